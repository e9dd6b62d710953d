// The courtyard's replies (the plates, one plate opened, every plate opened),
// the level-up awards that follow them, and the stories of the beauty tutorial.
#include "CourtyardScene.h"

#include <algorithm>
#include <string>

#include "BeautyGameMsg.h"
#include "CCommAwardPanel.h"
#include "CommData.h"
#include "CommRefresh.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "CourtyardItem.h"
#include "CourtyardUpPopPanel.h"
#include "ProtocolTransfer.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

// The state written into a plate row whose plate has been opened, by the single opening and by
// open-all alike.
const int16_t kCourtReplyPlateOpened = 2;
const char* const kCourtReplyEmptyAwards = "奖励为空！";
const char* const kCourtReplyLevelUpTitle = "热情度升级！你获得如下奖励";

// Sums of counts are formed in 64 bits and brought back here, so they stop at the limits of the
// type instead of wrapping: 2147483000 + 1000 gives 2147483647.
int32_t courtReplyClampToInt(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

// A card, a plate row and the award lists count one piece of equipment per award.
ORVL::TAwardCF courtReplyCountedAward(ORVL::TAwardCF award) {
    // Equipment is counted in pieces whatever count the reply carries, so an equipment award with
    // count 0 or 30 leaves here with 1. Other types keep their count.
    if (award.type == ORVL::AWARD_EQUIP)
        award.count = 1;
    return award;
}

// Adds the award to the list: to the entry of its type for experience when byType,
// else to the entry of its type and id; appended when there is none.
void courtReplyMergeAward(std::vector<ORVL::TAwardCF>& list, const ORVL::TAwardCF& award, bool experienceByType) {
    // The award is counted before it is merged, so each merged equipment award adds one piece: two
    // of the same id end as one entry of 2. With experienceByType, experience of id 1 count 100
    // followed by id 2 count 50 becomes one entry of 150 that keeps the first id.
    const ORVL::TAwardCF counted = courtReplyCountedAward(award);
    const bool byType = experienceByType && counted.type == ORVL::AWARD_PET_EXP;
    auto same = std::find_if(list.begin(), list.end(), [&](const ORVL::TAwardCF& a) {
        return a.type == counted.type && (byType || a.id == counted.id);
    });
    if (same != list.end())
        same->count = courtReplyClampToInt(static_cast<int64_t>(same->count) + counted.count);
    else
        list.push_back(counted);
}

} // namespace

void CourtyardScene::showReplyError(int code) {
    showErrorDialog(code);
}

// Handles the three plate replies after the base class has had its turn. The handlers take their
// data from CommData and not from the payload, so the results must be stored there before this
// runs. A handled reply still returns false; true comes back only when the base class consumed the
// event.
bool CourtyardScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    // Others' replies, and a failed transfer, which the request queue reports itself.
    if (notify.cmd != CMD_OPEN_PLATE && notify.cmd != CMD_PLATE && notify.cmd != CMD_OPEN_PLATE_ALL)
        return false;
    // A refused request shows its error and changes no card, row or story key.
    if (notify.code != 0) {
        showReplyError(notify.code);
        return false;
    }
    switch (notify.cmd) {
    case CMD_OPEN_PLATE:
        setOpenCard();
        break;
    case CMD_PLATE:
        updateRefreshTime(*m_pCommData, REFRESH_BEAUTY);
        createPlate();
        // The story that waited for the plates plays after createPlate(), when the cards have been
        // rebuilt. The first key then moves on by one and the second returns to 0, so with keys
        // (3, 2) the next call made from here or from a closing dialog uses (4, 0).
        if (m_bStoryMode && m_bStoryOnPlates && m_pStoryPlay != nullptr) {
            m_pStoryPlay->doStory(m_nStoryKey1, m_nStoryKey2);
            ++m_nStoryKey1;
            m_nStoryKey2 = 0;
        }
        // The wait is good for one plate reply and is cleared even when no story played; a later
        // refresh of the plates does not start the story again.
        m_bStoryOnPlates = false;
        break;
    case CMD_OPEN_PLATE_ALL:
        setOpenAllCards();
        break;
    default:
        break;
    }
    return false;
}

void CourtyardScene::writePlateRow(int32_t beautyId, const ORVL::TAwardCF& award) {
    auto& plates = m_pCommData->m_stProfile.plate.plates;
    auto row =
        std::find_if(plates.begin(), plates.end(), [&](const ORVL::TBeautyPlate& p) { return p.beautyId == beautyId; });
    if (row == plates.end()) {
        // A beauty without a row gets one for a real award.
        if (award.id == 0)
            return;
        ORVL::TBeautyPlate plate;
        plate.beautyId = static_cast<int16_t>(beautyId);
        // Appending can move the vector's storage, so the iterator is taken again from the new end
        // before the row is filled.
        plates.push_back(plate);
        row = plates.end() - 1;
    }
    row->state = kCourtReplyPlateOpened;
    row->awardType = static_cast<int16_t>(award.type);
    row->awardId = award.id;
    row->awardCount = award.count;
}

// Acts only for the guided beauty in story mode, judged by the id of the last request. The keys
// are set before doStory(), and the second is back at 0 afterwards, so a dialog closing later
// continues with (7, 0).
void CourtyardScene::storyAfterGuidedGift() {
    if (!m_bStoryMode || m_nOpenBeautyId != kStoryBeauty || m_pStoryPlay == nullptr)
        return;
    m_nStoryKey1 = kStoryAfterOpenKey1;
    m_nStoryKey2 = kStoryAfterOpenKey2;
    m_pStoryPlay->doStory(m_nStoryKey1, m_nStoryKey2);
    m_nStoryKey2 = 0;
}

// Only the first award of the reply is used. It is shown first, then written to the row and the
// card, and the warmth is redrawn last. An empty or worthless reply returns before any of this,
// leaving the card closed.
void CourtyardScene::setOpenCard() {
    const std::vector<ORVL::TAwardCF>& awards = m_pCommData->m_stOpenPlateResult.awards;
    // A count below 1 is no gain (equipment counts as one piece whatever it says).
    if (awards.empty() || (awards.front().count < 1 && awards.front().type != ORVL::AWARD_EQUIP)) {
        if (!awards.empty())
            appLog("CourtyardScene: the opened card of %d carries a count of %d; no award\n", m_nOpenBeautyId,
                   awards.front().count);
        Toast::show(kCourtReplyEmptyAwards, false, 2.0f, 0.0f);
        return;
    }
    // The card and the row are those of the beauty the request named: the last card
    // tapped may be another's, or gone with a rebuild.
    const int32_t beautyId = m_nOpenBeautyId;
    ORVL::TAwardCF award = awards.front();
    // The warmth shown in the toast is worked out here from the grade: grade 3 gives 5 * 3 = 15,
    // and a beauty without configuration gives 0.
    const int64_t gain = static_cast<int64_t>(kWarmthPerGrade) * gradeOf(beautyId);
    switch (award.type) {
    case ORVL::AWARD_PET_EXP:
    case ORVL::AWARD_MONEY: {
        const char* what = award.type == ORVL::AWARD_PET_EXP ? "镖师经验，红颜们的热情度+" : "银两，红颜们的热情度+";
        Toast::show(("获得" + std::to_string(award.count) + what + std::to_string(gain)).c_str(), false, 2.0f, 0.0f);
        // Experience and money open no award panel, so the level-up awards and the guided story
        // are started here directly. For the other awards the story waits until
        // notifyPopComponentRemoved() sees the panel go.
        if (!m_pCommData->m_stOpenPlateResult.lvlAwards.empty())
            checkUp();
        storyAfterGuidedGift();
        break;
    }
    default:
        Toast::show(("红颜们的热情度+" + std::to_string(gain)).c_str(), false, 2.0f, 0.0f);
        // The counted copy replaces the award before the panel, the row and the card receive it,
        // so all three show the same number of pieces.
        award = courtReplyCountedAward(award);
        m_pOpenAwardPanel->appendAwards({award});
        m_pOpenAwardPanel->show();
        break;
    }
    writePlateRow(beautyId, award);
    if (CourtyardItem* card = cardOf(beautyId))
        card->openCard(award);
    else
        appLog("CourtyardScene: no card of beauty %d to turn; her row is written\n", beautyId);
    refresh();
}

void CourtyardScene::setOpenAllCards() {
    ORVL::TOpenAllPlateParamOut& result = m_pCommData->m_stOpenAllPlatesResult;
    // The reply asks for fresh plates instead of bringing awards. Nothing is opened here, and the
    // open-all flag stays as it was.
    if (result.refreshPlates) {
        onRequestGet();
        return;
    }
    m_bOpenAllShown = true;
    if (result.awardsByBeauty.empty()) {
        Toast::show(kCourtReplyEmptyAwards, false, 2.0f, 0.0f);
    } else {
        std::vector<ORVL::TAwardCF> summary;
        int64_t gain = 0;
        for (const auto& [beautyId, awards] : result.awardsByBeauty) {
            // An empty list leaves her card closed and adds nothing.
            if (awards.empty())
                continue;
            // The summary takes the award before the card is looked up, so a beauty without a card
            // still counts in the panel, though she adds no warmth to the toast and gets no row
            // here.
            courtReplyMergeAward(summary, awards.front(), true);
            CourtyardItem* card = cardOf(beautyId);
            if (card == nullptr)
                continue;
            const ORVL::TAwardCF award = courtReplyCountedAward(awards.front());
            card->openCard(award);
            writePlateRow(beautyId, award);
            gain += static_cast<int64_t>(kWarmthPerGrade) * gradeOf(beautyId);
        }
        Toast::show(("红颜们的热情度+" + std::to_string(gain)).c_str(), false, 2.0f, 0.0f);
        m_pOpenAwardPanel->appendAwards(summary);
        m_pOpenAwardPanel->show();
    }
    refresh();
}

// Shows one batch of level-up awards per call, those of a single opening first. Each batch is
// emptied once handed to the panel, so a second call does not show it again.
void CourtyardScene::checkUp() {
    std::vector<ORVL::TAwardCF>& single = m_pCommData->m_stOpenPlateResult.lvlAwards;
    auto& byLevel = m_pCommData->m_stOpenAllPlatesResult.lvlAwardsByLvl;
    if (!single.empty()) {
        m_pLevelUpAwardPanel->setTitleAndCmd(kCourtReplyLevelUpTitle, "", -1, std::nullopt, true);
        m_pLevelUpAwardPanel->appendAwards(single);
        m_pLevelUpAwardPanel->show();
        single.clear();
        return;
    }
    // The awards by level wait for the flag set in setOpenAllCards(); it is cleared here, so one
    // open-all leads to one panel.
    if (!m_bOpenAllShown || byLevel.empty())
        return;
    m_bOpenAllShown = false;
    std::vector<ORVL::TAwardCF> merged;
    // Several levels may be passed at once, and their awards are joined by type and id. Experience
    // of different ids stays apart here, unlike in the open-all summary.
    for (const auto& [level, awards] : byLevel)
        for (const ORVL::TAwardCF& award : awards)
            courtReplyMergeAward(merged, award, false);
    m_pLevelUpAwardPanel->setTitleAndCmd(kCourtReplyLevelUpTitle, "", -1, std::nullopt, true);
    m_pLevelUpAwardPanel->appendAwards(merged);
    m_pLevelUpAwardPanel->show();
    byLevel.clear();
}

// Closing a popup moves the tutorial on: a story dialog plays whatever the current keys name,
// while an award or level-up panel may start the story after the guided gift.
void CourtyardScene::notifyPopComponentRemoved(Component* c) {
    if (c == nullptr || m_pStoryPlay == nullptr)
        return;
    if (dynamic_cast<StoryDialogPanel*>(c) != nullptr)
        m_pStoryPlay->doStory(m_nStoryKey1, m_nStoryKey2);
    if (dynamic_cast<CCommAwardPanel*>(c) != nullptr || dynamic_cast<CourtyardUpPopPanel*>(c) != nullptr)
        storyAfterGuidedGift();
}

void CourtyardScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    switch (group.triggerType) {
    case kStoryAfterOpenEnd:
        m_nStoryKey2 = 0;
        break;
    case kStoryOpenEnd:
        // Her card becomes the current one, as a tap would make it, when it exists. The request
        // goes out in either case, since the reply finds its card by the beauty's id.
        if (CourtyardItem* card = cardOf(kStoryBeauty))
            m_pCurItem = card;
        onRequestOpen(kStoryBeauty);
        m_nStoryKey2 = 0;
        break;
    default:
        break;
    }
}

} // namespace tessel
