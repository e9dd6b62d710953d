/*
 * Shows one friend message as rich text by filling the title template named in its record with the
 * record's parameters. bindData first copies the record's fields, then looks up the template and
 * writes the text; a failure in either step is logged and does not stop the row from being bound.
 */
#include "FriendMsgItem.h"

#include <map>
#include <string>

#include "CABase.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "ProfileExt.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

FriendMsgItem::FriendMsgItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTextBase), "");
    m_pText->setSupportRichTxt(true);
    m_pText->setFocusable(false);
    append(m_pText);
    addToRecycleList(m_pText);
}

FriendMsgItem::~FriendMsgItem() = default;

void FriendMsgItem::bindData(const ORVL::TTitleRecordDb& record) {
    m_nMsgId = record.msgId;
    m_nTemplateId = record.title.templateId;
    m_mapParams = record.title.params;
    m_nSendTime = record.time;
    m_nStatus = record.aux3;
    m_nGiftId = record.awardId;
    m_nGiftState = record.handleState;
    m_nExtValue = record.aux6;

    ORVL::TTitleTemplateCF tmpl;
    ConfigManager* config = panelConfig();
    if (config == nullptr || config->getMsgTitleTemplateCF(m_nTemplateId, tmpl) != 0)
        appLog("FriendMsgItem: no title template %d\n", static_cast<int>(m_nTemplateId));
    std::string text;
    const std::map<std::string, std::string> noRefs;
    if (GenMsg(noRefs, m_mapParams, tmpl.title, text) != 0)
        appLog("FriendMsgItem: title template %d is not filled whole\n", static_cast<int>(m_nTemplateId));
    // Set even after a failure, so that a row bound again does not keep the previous message's
    // text.
    m_pText->setString(text.c_str());
}

} // namespace tessel
