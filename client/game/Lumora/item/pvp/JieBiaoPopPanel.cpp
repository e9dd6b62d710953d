/*
 * Shows the owner of a chosen board cell and lets the player fight, ask a friend for help or
 * close. show() takes over the rows, the cell and its grid info, then fills the labels and
 * portrait before stacking the panel. itemAction sends the fight button to onRequestPk, which
 * either queues the request or, with no tries left, offers more tries or says they are used up.
 * The friend-help and extra-tries panels belong to the board, which is reached through
 * confirmBoard.
 */
#include "JieBiaoPopPanel.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "HotDataKeys.h"
#include "JieBiaoItem.h"
#include "JieBiaoOwner.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {
const char* const kConfirmNoTries = "今天挑战次数已用完";
const char* const kConfirmLevelKey = "镖局等级";
const char* const kConfirmCountOf = "/3";
// The owner's portrait: the small kind of general picture, its variant from hot-data
// value 14, "1" when the owner has none.
const int32_t kConfirmPortraitKind = 1;
const char* const kConfirmDefaultStyle = "1";

// Casts sideways from the scene to the JieBiaoOwner interface, which works only when the scene's
// class implements both. A null scene also gives null, so callers must test the result; what only
// fills the log line.
JieBiaoOwner* confirmBoard(SceneBase* scene, const char* what) {
    auto* board = dynamic_cast<JieBiaoOwner*>(scene);
    if (board == nullptr)
        appLog("JieBiaoPopPanel: the owner is no robbery board; %s is not shown\n", what);
    return board;
}
} // namespace

JieBiaoPopPanel::JieBiaoPopPanel(SceneBase* owner, int32_t kind)
    : CommonPopPanel(owner), m_pScene(owner), m_nPanelKind(kind) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    // This sprite comes from the loaded scene and stays null when it is missing or of another
    // class, hence the check before its frame is set.
    m_pKindSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kKindSprite));

    m_pNameText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), "");
    m_pNameText->setAlign(1);
    StringItem* levelKey = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kLevelKeyBase), kConfirmLevelKey);
    m_pLevelText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kLevelBase), "");
    m_pCountText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kCountBase), "");
    m_pCountText->setAlign(1);
    // The level key has no field because its text stays the same; the recycle list is what frees
    // it.
    for (StringItem* label : {m_pNameText, levelKey, m_pLevelText, m_pCountText}) {
        label->setFocusable(false);
        append(label);
        addToRecycleList(label);
    }
}

JieBiaoPopPanel::~JieBiaoPopPanel() {
    // The portrait is replaced at each showing and is not in the recycle list, so it has to be
    // detached and deleted by hand.
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
    // The recycle list deletes the labels after the children list is gone.
    removeAll();
}

// The rows and the info arrive by value and are moved into the panel, so it works on its own
// copies. The cells themselves are not copied; their pointers serve only to find the chosen one.
void JieBiaoPopPanel::show(std::vector<std::vector<JieBiaoItem*>> rows, JieBiaoItem* cell, ORVL::TMatrixGridInfo info) {
    if (m_pScene == nullptr)
        return;
    m_vItemRows = std::move(rows);
    m_pItem = cell;
    m_stGridInfo = std::move(info);
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void JieBiaoPopPanel::loadPanelInfo() {
    // Drop the portrait of the last showing first, or it would stay on the panel beneath the new
    // one and leak.
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
    // The frame is the type's distance from ROBBERY_CELL_GOLD, the same sum that picks a cart's
    // picture on the board, so gold shows frame 0.
    if (m_pKindSprite != nullptr)
        m_pKindSprite->SetSubIndex(m_stGridInfo.cellType - ORVL::ROBBERY_CELL_GOLD);
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    // A tally of 2 reads "2/3"; the total is fixed text, not a value from the data.
    m_pCountText->setString((std::to_string(data->m_stProfile.rankBattle.tally) + kConfirmCountOf).c_str());

    ORVL::THotDataInfo owner;
    data->getOtherUserHotData(m_stGridInfo.uid, false, owner);
    const int32_t style =
        TextUtil::strToInt(CommData::getHotDataValue(owner, ORVL::HOT_DATA_HEAD_STYLE, kConfirmDefaultStyle));
    if (CAction* picture =
            getPetAction(*m_pScene->m_pConfigManager, m_stGridInfo.petId, kConfirmPortraitKind, false, style)) {
        // The picture is copied into an action of the panel's own, so deleting m_pPortrait later
        // leaves the one from getPetAction alone.
        m_pPortrait = new CAction(nullptr);
        m_pPortrait->CopyFrom(picture);
    } else {
        appLog("JieBiaoPopPanel: general %d has no portrait\n", m_stGridInfo.petId);
        // An empty action keeps m_pPortrait non-null for the placing and appending below.
        m_pPortrait = new CAction(nullptr);
    }
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kPortraitBase))
        m_pPortrait->setBound(*area);
    else
        m_pPortrait->initBound(0, 0, 0, 0);
    m_pPortrait->setFocusable(false);
    append(m_pPortrait);

    m_pNameText->setString(plainText(m_stGridInfo.name).c_str());
    m_pLevelText->setString(std::to_string(m_stGridInfo.level).c_str());
}

void JieBiaoPopPanel::onRequestPk() {
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    if (data == nullptr)
        return;
    // Any value but 0 counts as a try left and sends the fight; the limit on bought tries matters
    // only once none remain.
    if (data->m_stRankBattleInfo.attemptsLeft != 0) {
        int32_t row = 0, column = 0;
        bool found = false;
        int64_t cells = 0;
        // The whole grid is walked even after the match, because cellCount needs every row. With
        // rows of 5, 5 and 4 cells and the chosen one first in the last row, row is 2, column is 0
        // and the count is 14.
        for (size_t r = 0; r < m_vItemRows.size(); ++r) {
            for (size_t c = 0; c < m_vItemRows[r].size(); ++c) {
                if (!found && m_vItemRows[r][c] == m_pItem) {
                    row = static_cast<int32_t>(r);
                    column = static_cast<int32_t>(c);
                    found = true;
                }
            }
            cells += static_cast<int64_t>(m_vItemRows[r].size());
        }
        ORVL::TPkGridPlayerParamIn in;
        // The target is named by the uid in the stored grid info, so the cell is not read here.
        in.targetId = m_stGridInfo.uid;
        in.column = column;
        in.row = row;
        in.cellCount = static_cast<int32_t>(std::min<int64_t>(cells, INT32_MAX));
        queueSceneRequest(*m_pScene, CMD_JU_ZHEN_PK, in, true, false);
        hide();
        return;
    }
    const int32_t limit = TextUtil::strToInt(m_pScene->m_pConfigManager->getCommConf(ORVLDef::ADD_JIEBIAOTIMES_LIMIT));
    // The limit comes from the configuration as text. With a limit of 3, a player who bought 2
    // gets the extra-tries panel, while one who bought 3 gets the dialog.
    if (data->m_stProfile.rankBattle.attemptsBought < limit) {
        if (JieBiaoOwner* board = confirmBoard(m_pScene, "the extra-tries panel"))
            board->showAddJieBiaoTimesPanel();
    } else {
        m_pScene->showOkDialog(kConfirmNoTries, DLG_NOTICE, EVENT_DIALOG_CONFIRM);
    }
}

// Takes the panel off the scene's pop-ups without deleting it, so show() can stack it again.
void JieBiaoPopPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

bool JieBiaoPopPanel::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr)
        return true;
    // The three known tags break out to the hide() below, so each of them closes the panel;
    // another tag returns early and leaves it open.
    switch (sprite->m_nType) {
    case kHelpTag:
        // The board is asked to open its panel before this one closes. On a scene that is no board
        // only the log line is written, and the panel still closes.
        if (JieBiaoOwner* board = confirmBoard(m_pScene, "the friend-help panel"))
            board->showHelpFriend();
        break;
    case kFightTag:
        onRequestPk();
        break;
    case kCloseTag:
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        break;
    default:
        return true;
    }
    hide();
    return true;
}

bool JieBiaoPopPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
