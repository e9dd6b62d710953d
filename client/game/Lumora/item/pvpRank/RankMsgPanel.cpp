/*
 * Filters the player's message records down to contest messages and lists them as filled-in text.
 * The panel looks up a record's template to decide whether it belongs, and the row looks it up
 * again in bindData() to build its text. The base class's show() reaches upDataContent() through
 * fill(), which rebuilds the rows from the model.
 */
#include "RankMsgPanel.h"

#include <map>
#include <string>
#include <vector>

#include "BaseList.h"
#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "RankPopPanel.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

namespace rank_msg_panel {

const int32_t kContestCategory = 3;
const int32_t kContestTemplates[] = {79, 80, 81, 82, 97, 98, 99};
// Personal message boxes, the first listed first.
const int kBoxes[] = {1, 0};

ORVL::TTitleTemplateCF templateOf(int32_t id) {
    ORVL::TTitleTemplateCF found;
    ConfigManager* config = panelConfig();
    if (config == nullptr || config->getMsgTitleTemplateCF(id, found) != 0)
        found = ORVL::TTitleTemplateCF();
    // After a failed lookup this is a default-constructed template, so anything the call wrote to
    // found before failing is dropped.
    return found;
}

} // namespace rank_msg_panel

bool isRankMsgTemplate(int32_t kind, int32_t category) {
    if (category != rank_msg_panel::kContestCategory)
        return false;
    for (int32_t id : rank_msg_panel::kContestTemplates)
        if (id == kind)
            return true;
    return false;
}

RankMsgItem::RankMsgItem(SceneBase* owner) : m_pParentScene(owner) {
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);
    m_pTextLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTextBase), "-");
    m_pTextLabel->setAlign(1);
    m_pTextLabel->setSupportRichTxt(true);
    m_pTextLabel->setFocusable(false);
    append(m_pTextLabel);
    addToRecycleList(m_pTextLabel);
}

RankMsgItem::~RankMsgItem() = default;

void RankMsgItem::bindData(const ORVL::TTitleRecordDb& record) {
    const ORVL::TTitleTemplateCF tmpl = rank_msg_panel::templateOf(record.title.templateId);
    std::string text;
    // A placeholder without its value stops the filling there.
    GenMsg({}, record.title.params, tmpl.title, text);
    m_pTextLabel->setString(text.c_str());
}

RankMsgPanel::RankMsgPanel(SceneBase* owner)
    : RankListPopPanel(owner, kStudioScene, kListBase, 0, kTitleSprite, 0, kCloseSprite) {}

RankMsgPanel::~RankMsgPanel() = default;

void RankMsgPanel::upDataContent() {
    clear();
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    int count = 0;
    for (int box : rank_msg_panel::kBoxes) {
        const std::vector<ORVL::TTitleRecordDb>& records = data->m_vMsgRecordsByKind[box];
        // The test comes before the decrement, so the unsigned index never wraps: 3 records are
        // visited as 2, 1, 0, and an empty box runs no pass.
        for (size_t i = records.size(); i-- > 0;) {
            const ORVL::TTitleTemplateCF tmpl = rank_msg_panel::templateOf(records[i].title.templateId);
            if (!isRankMsgTemplate(tmpl.kind, tmpl.category))
                continue;
            auto* row = new RankMsgItem(m_pParentScene);
            row->bindData(records[i]);
            // count runs on across both boxes and grows only for accepted records, which keeps
            // positions free of gaps: if box 1 gives 2 rows, the first row of box 0 goes to
            // position 2.
            m_pList->insertListItem(row, count++);
        }
    }
}

} // namespace tessel
