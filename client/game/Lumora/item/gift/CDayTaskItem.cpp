/*
 * Builds one task cell of the first day and keeps its count-down text current. The constructor
 * looks the task up first, because the icon, the button and the timer all read m_stTaskInfo or
 * m_nTaskId, and then appends the parts one after another. After that only the timer label
 * changes: the icon and the button keep the look they got from the configuration and the status at
 * that moment. The shared data is fetched anew through panelCommData() at each use and may be
 * null, which every user here checks.
 */
#include "CDayTaskItem.h"

#include <climits>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "FirstDayAwardScene.h"
#include "PanelLayout.h"
#include "SevenDayTaskComm.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace cdaytaskitem {
const char* const kEnded = "活动已结束";
const char* const kEndPrefix = "距活动结束还有：";
const char* const kGiftTexts[3] = {"同时赠送九花玉露        X1", "同时赠送玫瑰花        X5", ""};
// The gift picture's action and its place from the gift label's top-left.
const int kGiftAction[3] = {2, 4, 0};
const int kGiftDx[3] = {130, 115, 100};
const int kGiftDy[3] = {-5, -5, 0};
const int kCentred = 1;

// The label keeps separate colours for its focus states. All three are set alike, so the text
// keeps its colour whichever state applies; the labels here are made unfocusable.
void colourEverywhere(StringItem* label, uint32_t colour) {
    label->setFrontColor(colour);
    label->m_nFocusTextColor = colour;
    label->m_nUnfocusableTextColor = colour;
}
} // namespace cdaytaskitem

CDayTaskItem::CDayTaskItem(CProject* project, SceneBase* scene, int32_t index) : m_nIndex(index), m_pOwnerScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    findTaskOfDay(index);

    m_pTitlePicture = copyProjectAction(project, kTitleObject, index);
    // A missing project picture is replaced by an empty action, so the calls below and the
    // destructor need no null test.
    if (m_pTitlePicture == nullptr)
        m_pTitlePicture = new CAction(nullptr);
    m_pTitlePicture->setPosition(0, 0);
    m_pTitlePicture->setFocusable(false);
    append(m_pTitlePicture);

    addSubTaskIcon(project);
    addClaimButton(project, scene);
    addTimerAndGift(project, index);

    // The first call fills the label at once instead of a second later. It must follow
    // addTimerAndGift, which creates the label that it writes to.
    updateTaskTimer(0);
    schedule(schedule_selector(CDayTaskItem::updateTaskTimer), 1.0f);
}

// The index counts from 0 and dayOrder from 1, so index 0 takes the row with openDay 1 and
// dayOrder 1. The first match wins. Without a match m_nTaskId and the three fields cleared here
// stay 0, and the later steps work with those zeros.
void CDayTaskItem::findTaskOfDay(int32_t index) {
    m_stTaskInfo.id = 0;
    m_stTaskInfo.openDay = 0;
    m_stTaskInfo.closeDay = 0;
    if (const CommData* data = panelCommData())
        for (const ORVL::TTaskInfo& row : sevenDayTaskRows(*data))
            if (row.openDay == 1 && row.dayOrder == index + 1) {
                m_stTaskInfo = row;
                m_nTaskId = row.id;
                break;
            }
}

void CDayTaskItem::addSubTaskIcon(CProject* project) {
    const CommData* data = panelCommData();
    if (data != nullptr && !m_stTaskInfo.subTaskIds.empty()) {
        auto sub = data->m_stConfData.subTaskInfos.find(m_stTaskInfo.subTaskIds.front());
        if (sub == data->m_stConfData.subTaskInfos.end()) {
            appLog("CDayTaskItem: task %d names sub-task %d, which the configuration lacks\n", m_nTaskId,
                   m_stTaskInfo.subTaskIds.front());
        } else {
            // The sum is made in 64 bits because conditionType comes from the configuration and
            // could overflow an int. Kind 3 gives object 981; a result outside 0 to INT32_MAX
            // gives no icon.
            const int64_t object = static_cast<int64_t>(kConditionObject) + sub->second.conditionType;
            m_pSubTaskIcon =
                object >= 0 && object <= INT32_MAX ? copyProjectAction(project, static_cast<int>(object), 0) : nullptr;
        }
    }
    if (m_pSubTaskIcon != nullptr) {
        // Centred across the element and level with its top: in an element 100 wide, an icon 60
        // wide starts 20 pixels in. A wider icon sticks out equally on both sides. Without the
        // element the icon keeps the position it came with.
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kConditionBase))
            m_pSubTaskIcon->setPosition(area->getX() + (area->getWidth() - m_pSubTaskIcon->getWidth()) / 2,
                                        area->getY());
        m_pSubTaskIcon->setFocusable(false);
        append(m_pSubTaskIcon);
    }
}

void CDayTaskItem::addClaimButton(CProject* project, SceneBase* scene) {
    m_pClaimButton = copyProjectSprite(project, kButtonObject);
    if (m_pClaimButton == nullptr)
        m_pClaimButton = new CSprite(nullptr);
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kButtonBase))
        m_pClaimButton->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pClaimButton);
    // Int value 0 carries the status with the button: 1 claimable, 2 claimed, 0 for everything
    // else, a task without a record included. Int value 1, the task id, is set for a claimable
    // task only, so read it only when value 0 is 1.
    const int32_t status = getTaskStatus();
    if (status == SEVEN_DAY_TASK_CLAIMABLE) {
        m_pClaimButton->SetSubIndex(kClaimActive);
        m_pClaimButton->m_bPressEffect = true;
        m_pClaimButton->setIntValue(0, 1);
        m_pClaimButton->setIntValue(1, m_nTaskId);
    } else if (status == SEVEN_DAY_TASK_CLAIMED) {
        m_pClaimButton->SetSubIndex(kClaimTaken);
        m_pClaimButton->m_bPressEffect = false;
        m_pClaimButton->setIntValue(0, 2);
    } else {
        m_pClaimButton->SetSubIndex(kClaimNotYet);
        m_pClaimButton->m_bPressEffect = false;
        m_pClaimButton->setIntValue(0, 0);
    }
    m_pClaimButton->m_bClickable = true;
    // The qualified name reaches the base class's field even if CSprite declares one of the same
    // name, which would hide it.
    m_pClaimButton->Component::m_bClickable = true;
    // The selector names a method of FirstDayAwardScene, so the scene handed to the constructor
    // must be one, although the parameter is only a SceneBase.
    if (scene != nullptr)
        m_pClaimButton->registerItemActionCallback(scene, itemaction_selector(FirstDayAwardScene::getAwardAction));
}

void CDayTaskItem::addTimerAndGift(CProject* project, int32_t index) {
    namespace k = cdaytaskitem;
    m_pTimerLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kTimerBase), "");
    m_pTimerLabel->setAlign(k::kCentred);
    m_pTimerLabel->setFontHeight(kFontHeight);
    k::colourEverywhere(m_pTimerLabel, kTimerColour);
    m_pTimerLabel->setFocusable(false);
    append(m_pTimerLabel);

    // An index outside 0 to 2 falls back to entry 2, which has an empty text and a hidden picture.
    // Index 1 takes the second text and action 4, placed 115 pixels right of the gift element's
    // left edge and 5 above its top.
    const int gift = index >= 0 && index < 3 ? index : 2;
    CABase* giftArea = panelLayoutBase(*this, kStudioScene, 0, kGiftBase);
    m_pGiftLabel = newNormalValueString(giftArea, k::kGiftTexts[gift]);
    m_pGiftLabel->setFontHeight(kFontHeight);
    k::colourEverywhere(m_pGiftLabel, kGiftColour);
    m_pGiftLabel->setFocusable(false);
    append(m_pGiftLabel);
    m_pGiftPicture = copyProjectAction(project, kGiftObject, k::kGiftAction[gift]);
    if (m_pGiftPicture == nullptr)
        m_pGiftPicture = new CAction(nullptr);
    if (giftArea != nullptr)
        m_pGiftPicture->setPosition(giftArea->getX() + k::kGiftDx[gift], giftArea->getY() + k::kGiftDy[gift]);
    m_pGiftPicture->setVisible(gift != 2);
    m_pGiftPicture->setFocusable(false);
    append(m_pGiftPicture);
}

CDayTaskItem::~CDayTaskItem() {
    // The tick is stopped first, since it writes to the label deleted below. The parts are then
    // taken out of the window before they are deleted, so that it holds no pointer to a dead one.
    // The sub-task icon may be null, which delete accepts.
    unschedule(schedule_selector(CDayTaskItem::updateTaskTimer));
    removeAll();
    delete m_pTitlePicture;
    delete m_pSubTaskIcon;
    delete m_pGiftPicture;
    delete m_pClaimButton;
    delete m_pTimerLabel;
    delete m_pGiftLabel;
}

int32_t CDayTaskItem::getTaskStatus() const {
    const CommData* data = panelCommData();
    return data != nullptr ? sevenDayTaskStatus(*data, m_nTaskId) : SEVEN_DAY_TASK_NO_RECORD;
}

void CDayTaskItem::updateTaskTimer(float) {
    namespace k = cdaytaskitem;
    const CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Anything below 1 counts as ended, so a remainder of exactly 0 already shows the ended text.
    // Without data the label keeps its last text.
    const int64_t s = sevenDayLeft(*data, m_stTaskInfo.closeDay);
    const std::string text =
        s < 1 ? std::string(k::kEnded) : sevenDayCountDown(k::kEndPrefix, s, LastMinute::Ended, k::kEnded);
    m_pTimerLabel->setString(text.c_str());
}

} // namespace tessel
