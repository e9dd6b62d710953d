/*
 * Fills two scrolling lists, one of world messages and one of an event ranking, from the model
 * reached through the scene host. In the message panel, requestMsg only queues a server request;
 * the rows change when reset turns the stored messages into texts and hands them to setMsg. In the
 * ranking panel, reset picks one of two layouts by the player's own place and builds a
 * CActiveRankItem for each row through addRow. A rebuild empties the list first, so reset can be
 * called repeatedly. The list objects are made on the heap and deleted by their panel's
 * destructor.
 */
#include "ActiveListPanels.h"

#include <algorithm>
#include <map>

#include "CABase.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "GenMsg.h"
#include "ImageText.h"
#include "List.h"
#include "ListTeardown.h"
#include "NoticeMsg.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "SocialMsg.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace active_list_panels {

// Keys into the values map of a ranking entry, read by CActiveRankItem::bindData.
const int kNickKey = 2;
const int kEventValueKey = 10000;
const char* const kGlyphs = "0123456789/%";
// Must equal the length of kGlyphs: ten digits, the slash and the percent sign.
const int kGlyphCount = 12;

// Null while there is no scene host, so callers check the result before reading from it.
CommData* model() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

ConfigManager* configuration() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getConfigManager() : nullptr;
}

// Appending does not hand over ownership: the calling panel stores the pointer and its destructor
// removes and deletes the list. If the layout lacks the base, the list is still made and appended,
// only without initBound.
List* newListOver(StudioWindow& window, int base) {
    auto* list = new List();
    if (CABase* place = window.getBaseInLayout(0, base))
        list->initBound(place);
    window.append(list);
    return list;
}

void emptyList(List* list) {
    if (list == nullptr)
        return;
    deleteAllListItem(*list);
}

// Null when the tag is absent or names something other than a CSprite, hence the null checks at
// the uses. The sprite comes from the loaded scene, and the panels here do not delete it.
CSprite* sceneSprite(StudioWindow& window, int tag) {
    return dynamic_cast<CSprite*>(window.getBaseInLayout(1, tag));
}

} // namespace active_list_panels

CActiveMsgListPanel::CActiveMsgListPanel(CProject* project, SceneBase* owner) : m_pOwnerScene(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pList = active_list_panels::newListOver(*this, kListBase);
}

// The rows are deleted while the list still exists, and the list is detached from the window
// before its own deletion, so the window keeps no pointer to freed memory.
CActiveMsgListPanel::~CActiveMsgListPanel() {
    clearMsgList();
    remove(m_pList);
    delete m_pList;
}

// A message becomes a row only if its template is found, that template's kind is kTemplate and
// GenMsg can fill in the title; otherwise it is skipped without a log line. Without a model or
// configuration the texts stay empty and setMsg still runs, which leaves an empty list instead of
// old rows.
void CActiveMsgListPanel::reset() {
    CommData* data = active_list_panels::model();
    ConfigManager* config = active_list_panels::configuration();
    std::vector<std::string> texts;
    if (data != nullptr && config != nullptr) {
        const std::map<std::string, std::string> noDefaults;
        for (const ORVL::TWorldMsg& msg : data->m_vWorldMsgs) {
            ORVL::TTitleTemplateCF tmpl;
            // A nonzero result means the lookup failed, so tmpl.kind is tested only after a
            // successful one.
            if (config->getMsgTitleTemplateCF(msg.templateId, tmpl) != 0 || tmpl.kind != kTemplate)
                continue;
            std::string text;
            if (GenMsg(noDefaults, msg.params, tmpl.title, text) == 0)
                texts.push_back(text);
        }
    }
    setMsg(texts);
}

void CActiveMsgListPanel::setMsg(const std::vector<std::string>& texts) {
    m_pList->setViewPortY(0);
    clearMsgList();
    CABase* area = getBaseInLayout(0, kListBase);
    // The label is given the width of the layout base, or the list's own width if the base is
    // missing.
    const int width = area != nullptr ? area->getWidth() : m_pList->getWidth();
    int total = 0;
    // Each inserted at the end, from the last text on: the last text is the top row.
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        auto* label = new StringItem();
        label->setFontHeight(kFontHeight);
        label->setSupportRichTxt(true);
        label->setString(it->c_str(), width, true);
        label->setFocusable(false);
        // Read after setString, so the sum counts the height of the label with its text in place.
        total += label->getHeight();
        m_pList->insertListItem(label, static_cast<int>(m_pList->m_vItems.size()));
    }
    // Scrolls to the end only on overflow: rows of 500 in a list 300 high open at 200, while rows
    // of 120 open at 0.
    m_pList->setViewPortY(total < m_pList->getHeight() ? 0 : total - m_pList->getHeight());
}

void CActiveMsgListPanel::clearMsgList() {
    active_list_panels::emptyList(m_pList);
}

// Needs the model, its protocol data and the owner scene's transfer queue; if one is absent it
// logs and sends nothing. The rows on screen are not touched here.
void CActiveMsgListPanel::requestMsg() {
    CommData* data = active_list_panels::model();
    ProtocolTransfer* queue = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pProtocolTransfer : nullptr;
    if (data == nullptr || data->m_pProtocolData == nullptr || queue == nullptr) {
        appLog("event messages: no request queue; the messages are not fetched\n");
        return;
    }
    const std::string body = data->m_pProtocolData->genRequestLoadWorldMsg(
        CMD_LOAD_WORLD_MSG, std::to_string(data->m_stLoginParam.uid), 0, kMsgCount);
    // An empty body is treated as a failure to build the request, so it never reaches the queue.
    if (body.empty()) {
        appLog("event messages: the request could not be built\n");
        return;
    }
    queue->addTask(m_pOwnerScene, body, CMD_LOAD_WORLD_MSG, false, false);
}

CActiveRankListPanel::CActiveRankListPanel(CProject* project, SceneBase* owner) : m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    init();
}

CActiveRankListPanel::~CActiveRankListPanel() {
    clearList();
    remove(m_pList);
    delete m_pList;
}

// Must run only once, from the constructor and after loadMapScene: it allocates the list and
// overwrites m_pList, and it looks up the base and the header in the loaded scene.
void CActiveRankListPanel::init() {
    m_pList = active_list_panels::newListOver(*this, kListBase);
    m_pHeader = active_list_panels::sceneSprite(*this, kHeaderSprite);
    if (m_pHeader != nullptr)
        m_pHeader->setFocusable(false);
}

void CActiveRankListPanel::clearList() {
    active_list_panels::emptyList(m_pList);
}

void CActiveRankListPanel::clearMsgList() {
    clearList();
}

// index is the zero-based place. The new row is handed to the list, and clearList deletes it later
// with the others.
void CActiveRankListPanel::addRow(const ORVL::THotDataInfo& entry, bool filled, int index) {
    auto* row = new CActiveRankItem(getProject(), this);
    row->bindData(entry, filled, index, 0);
    m_pList->insertListItem(row, index);
}

// The list is emptied before the model is checked, so a missing model leaves no rows. The own
// place is one-based: 1 to 50 selects the full table with header frame 0, and anything else, such
// as 0 or 51, selects the short bar with header frame 1.
void CActiveRankListPanel::reset() {
    clearList();
    CommData* data = active_list_panels::model();
    if (data == nullptr)
        return;
    const std::vector<ORVL::THotDataInfo>& entries = data->m_vActiveRankList;
    // Capped before the cast so that a huge size cannot become a negative int.
    const int n = static_cast<int>(std::min<size_t>(entries.size(), INT32_MAX));
    const int32_t own = data->m_stActiveRankExtra.position;
    const ORVL::THotDataInfo empty;
    if (own >= 1 && own <= kShownPlaces) {
        if (m_pHeader != nullptr)
            m_pHeader->SetSubIndex(0);
        const int filled = std::min(n, static_cast<int>(kShownPlaces));
        // With 30 entries, indices 0 to 29 carry data and the next loop adds blank rows for 30 to
        // 49, so the table has 50 rows however few entries there are.
        for (int i = 0; i < filled; ++i)
            addRow(entries[static_cast<size_t>(i)], true, i);
        for (int i = filled; i < kShownPlaces; ++i)
            addRow(empty, false, i);
        return;
    }
    if (m_pHeader != nullptr)
        m_pHeader->SetSubIndex(1);
    const int extra = n > kEntryBarFirst - 1 ? n - kEntryBarFirst : 0;
    // With 45 entries extra is 6: this loop shows indices 39 to 44 and the next adds five blank
    // rows, 45 to 49. With 20 entries extra is 0 and all 11 rows are blank.
    for (int i = 0; i < extra; ++i)
        addRow(entries[static_cast<size_t>(kEntryBarFirst + i)], true, kEntryBarFirst + i);
    for (int k = 0; k < kEntryBarRows - extra; ++k)
        addRow(empty, false, kEntryBarFirst + extra + k);
}

CActiveRankItem::CActiveRankItem(CProject* project, StudioWindow* owner) : m_pOwner(owner) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pValueLabel = newNormalValueString(getBaseInLayout(0, kValueBase), "");
    append(m_pValueLabel);
    m_pNameLabel = newNormalValueString(getBaseInLayout(0, kNameBase), "");
    append(m_pNameLabel);
    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(project, kDigitsObject));
    // An identity map from glyph to action: the digit 7 uses action 7, the slash action 10 and the
    // percent sign action 11.
    int* actions = new int[active_list_panels::kGlyphCount];
    for (int i = 0; i < active_list_panels::kGlyphCount; ++i)
        actions[i] = i;
    m_pRankNumber =
        new ImageText(new std::string(active_list_panels::kGlyphs), digits, actions, active_list_panels::kGlyphCount);
    append(m_pRankNumber);
    m_pRankNumber->setFocusable(false);
    m_pRankNumber->setAlign(ImageText::ALIGN_CENTER);
    if (CABase* base = getBaseInLayout(0, kNumberBase))
        m_pRankNumber->setPosition(base->getX() + kNumberDx, base->getY());
    m_pMedal = active_list_panels::sceneSprite(*this, kMedalSprite);
    if (m_pMedal != nullptr)
        m_pMedal->setFocusable(false);
    m_pNoValueMark = active_list_panels::sceneSprite(*this, kNoValueSprite);
}

CActiveRankItem::~CActiveRankItem() {
    // Only the children created in the constructor are deleted; the medal and the no-value mark
    // came with the scene.
    for (Component* child : {static_cast<Component*>(m_pValueLabel), static_cast<Component*>(m_pNameLabel),
                             static_cast<Component*>(m_pRankNumber)}) {
        remove(child);
        delete child;
    }
}

// Indices 0 to 2 show the medal frame of the same number; from index 3 on the medal is hidden and
// the number is index + 1, so index 3 reads 4. Each branch sets the visibility of medal and
// number, so a row can be bound again to another place.
void CActiveRankItem::bindData(const ORVL::THotDataInfo& entry, bool showValues, int index, int) {
    if (index <= 2) {
        if (m_pMedal != nullptr) {
            m_pMedal->setVisible(true);
            m_pMedal->SetSubIndex(index);
        }
        m_pRankNumber->setVisible(false);
    } else {
        if (m_pMedal != nullptr)
            m_pMedal->setVisible(false);
        m_pRankNumber->setVisible(true);
        m_pRankNumber->setString(std::to_string(index + 1).c_str());
    }
    m_pValueLabel->setVisible(showValues);
    m_pNameLabel->setVisible(showValues);
    if (m_pNoValueMark != nullptr)
        m_pNoValueMark->setVisible(!showValues);
    if (!showValues)
        return;
    // A key missing from the entry leaves the label's text as it was, which is empty on a first
    // bind.
    auto value = entry.values.find(active_list_panels::kEventValueKey);
    if (value != entry.values.end())
        m_pValueLabel->setString(value->second.c_str());
    auto nick = entry.values.find(active_list_panels::kNickKey);
    if (nick != entry.values.end())
        m_pNameLabel->setString(plainText(nick->second).c_str());
}

} // namespace tessel
