/*
 * Shows the configured stunts as a scrolling list of rows and explains the selected one in three
 * labels. On each show() the panel recounts the intimate beauties, rebuilds its rows, picks the
 * active or first row and then scrolls. Each row takes its own snapshot of the count in init() and
 * derives its lock state, bar and texts from it. A tap on a row's state sprite leads to the enable
 * request, while a tap on its other sprites goes back to the panel as a selection. Sending the
 * request changes no state here; refreshView() moves the active mark afterwards.
 */
#include "BeautyStuntPanel.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "BaseList.h"
#include "BeautyMsg.h"
#include "CSprite.h"
#include "CommonUtils.h"
#include "CommData.h"
#include "CommandTable.h"
#include "EnergyBar.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "ShellPanels.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kStuntNameColour = 0x00FFEFD1u;
const uint32_t kStuntProgressColour = 0x00FFF9F9u;
const int kStuntNameFontHeight = 18;
const int kStuntProgressFontHeight = 12;
const int kStuntProgressLift = 6;
const int kStuntIconDx = 22, kIconDy = 19;
const int kStuntIconFrameDx = 26, kIconFrameDy = 23;
// Colours of the requirement text's runs, decimal as the label markup reads them.
const int64_t kStuntConditionText = 4207396;
const int64_t kStuntConditionNeed = 12656672;
const int64_t kStuntConditionHave = 1668383;
const int kStuntConditionFont = 16;

// Out-of-range values stop at the nearest limit instead of wrapping: 3000000000 becomes
// 2147483647.
int32_t clampToInt(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The search resumes after the inserted value, so a value that contains the key is not replaced
// again and the loop ends. The key must not be empty.
void replaceAll(std::string& text, const std::string& key, const std::string& value) {
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
        text.replace(at, key.size(), value);
}

// The intimate beauties, recounted.
int32_t intimateCount() {
    // Reading the count has a side effect: the total stored in CommData is refreshed first, and
    // getStudyConditionStr() later reads that stored total.
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    data->updateBeautyOXCount();
    return data->m_nBeautyStuntCount;
}

} // namespace

// ---- BeautyStuntItem

BeautyStuntItem::BeautyStuntItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
}

// The children are detached before they are deleted. The state and select sprites belong to the
// studio scene, so they are not in m_vChildren and must not be deleted here.
BeautyStuntItem::~BeautyStuntItem() {
    removeAll();
    for (Component* child : m_vChildren)
        delete child;
}

// Needs setData() first, because the lock state, texts and icon all come from m_stData. It appends
// new children without removing earlier ones, so it is meant to run once per row.
void BeautyStuntItem::init() {
    m_nIntimateCount = intimateCount();
    // Reaching the requirement is enough: 5 beauties of 5 needed unlocks the row.
    m_bUnlocked = m_nIntimateCount >= m_stData.beautiesNeeded;

    m_pNameText =
        panelValueLabel(*this, kStudioScene, kNameElement, m_stData.name, kStuntNameColour, kStuntNameFontHeight);
    m_pNameText->setAlign(1);
    m_vChildren.push_back(m_pNameText);

    m_pBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBar = panelProjectSprite(getProject(), m_bUnlocked ? kUnlockedBarObject : kLockedBarObject);
    m_pBar->setImages(images);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 1, kBarSprite)) {
        m_pBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pBar->setPosition(place->getX(), place->getY());
    }
    m_pBar->setValTextVisible(false);
    m_pBar->setMaxAndCurVal(m_stData.beautiesNeeded, m_nIntimateCount);
    m_pBar->setFocusable(false);
    append(m_pBar);
    m_vChildren.push_back(m_pBar);

    m_pProgressText = panelValueLabel(*this, kStudioScene, kProgressElement, getProgressStr(), kStuntProgressColour,
                                      kStuntProgressFontHeight);
    m_pProgressText->setAlign(1);
    m_pProgressText->setPosition(m_pProgressText->getX(), m_pProgressText->getY() - kStuntProgressLift);
    m_pProgressText->setFocusable(false);
    m_vChildren.push_back(m_pProgressText);

    // The select sprite is also the anchor for the icon and its frame; without it their offsets
    // count from (0, 0).
    m_pSelectSprite = panelLayoutBase(*this, kStudioScene, 1, kSelectSprite);
    const int selX = m_pSelectSprite != nullptr ? m_pSelectSprite->getX() : 0;
    const int selY = m_pSelectSprite != nullptr ? m_pSelectSprite->getY() : 0;
    if (auto* select = dynamic_cast<CSprite*>(m_pSelectSprite)) {
        select->m_bPressEffect = false;
        select->SetSubIndex(0);
    }

    m_pIcon = copyProjectSprite(getProject(), kIconObject);
    if (m_pIcon != nullptr) {
        CommData* data = panelCommData();
        const int64_t rows = data != nullptr ? static_cast<int64_t>(data->m_stConfData.beautyBattlefields.size()) : 0;
        const int64_t icon = std::atoll(m_stData.icon.c_str());
        // The locked pictures follow the unlocked ones, one per configured stunt: with 6 stunts,
        // icon 2 shows picture 2 when unlocked and 8 when locked. Icon text that is not a number
        // reads as 0.
        m_pIcon->SetSubIndex(clampToInt(m_bUnlocked ? icon : icon + rows));
        m_pIcon->setPosition(selX + kStuntIconDx, selY + kIconDy);
        m_pIcon->setFocusable(false);
        append(m_pIcon);
        m_vChildren.push_back(m_pIcon);
    }
    m_pIconFrame = copyProjectSprite(getProject(), kIconFrameObject);
    if (m_pIconFrame != nullptr) {
        m_pIconFrame->setPosition(selX + kStuntIconFrameDx, selY + kIconFrameDy);
        m_pIconFrame->setFocusable(false);
        append(m_pIconFrame);
        m_vChildren.push_back(m_pIconFrame);
    }

    m_pStateSprite = panelLayoutBase(*this, kStudioScene, 1, kStateSprite);
    if (auto* state = dynamic_cast<CSprite*>(m_pStateSprite))
        state->m_bPressEffect = false;
    // A row starts only as locked or unlocked; the panel raises the active one later in
    // initCurrentSelectBeautyStunt().
    setStuntState(m_bUnlocked ? STATE_UNLOCKED : STATE_LOCKED);
}

// The state number doubles as the sprite's sub-index, so the enum's values must stay in step with
// the order of the sprite's pictures.
void BeautyStuntItem::setStuntState(int state) {
    m_nStuntState = state;
    if (m_pStateSprite != nullptr)
        m_pStateSprite->SetSubIndex(state);
}

// Changes the highlight only. Which row counts as selected is kept in the panel's m_pCurrentItem,
// and the panel updates the two together.
void BeautyStuntItem::setSelect(bool selected) {
    if (m_pSelectSprite != nullptr)
        m_pSelectSprite->SetSubIndex(selected ? 1 : 0);
}

void BeautyStuntItem::openStunt() {
    if (m_nStuntState == STATE_LOCKED)
        Toast::show("当前缠绵红颜数不够，不能启用", false, 2.0f, 0);
    else if (m_nStuntState == STATE_UNLOCKED)
        sendSetStuntRequest();
}

// The scene is reached through the panel, so a row without a panel or scene sends nothing. The row
// keeps its unlocked look until the panel's refreshView() runs.
void BeautyStuntItem::sendSetStuntRequest() {
    SceneBase* scene = m_pPanel != nullptr ? m_pPanel->m_pScene : nullptr;
    if (scene == nullptr)
        return;
    ORVL::TSetBeautyBattlefieldParamIn in;
    in.battlefieldId = m_stData.id;
    queueSceneRequest(*scene, CMD_BEAUTY_STUNT, in, true, false);
}

std::string BeautyStuntItem::getProgressStr() const {
    return std::to_string(m_nIntimateCount) + "/" + std::to_string(m_stData.beautiesNeeded);
}

// Growth is the value per extra beauty times the beauties beyond the requirement. With base 100,
// 20 per beauty, 8 of 5 needed, growth is 60; a maximum of 150 cuts it to 50, so that base plus
// growth stays at the cap. A maximum of 0 means no cap. The sums use 64 bits so that the product
// cannot overflow before it is clamped.
int32_t BeautyStuntItem::getAddition() const {
    if (!m_bUnlocked)
        return 0;
    const int64_t growth = static_cast<int64_t>(m_stData.externalValue) *
                           (static_cast<int64_t>(m_nIntimateCount) - m_stData.beautiesNeeded);
    if (m_stData.maxValue != 0 && static_cast<int64_t>(m_stData.baseValue) + growth > m_stData.maxValue)
        return clampToInt(static_cast<int64_t>(m_stData.maxValue) - m_stData.baseValue);
    return clampToInt(growth);
}

std::string BeautyStuntItem::getFloatStr(int64_t value) {
    // The sign is taken off first because the remainder of a negative number is negative and would
    // give wrong digit characters: -7 becomes "-0.07".
    if (value < 0)
        return "-" + getFloatStr(-value);
    const int64_t whole = value / 100;
    const int64_t cents = value % 100;
    if (cents == 0)
        return std::to_string(whole);
    // Both digits are built, then a trailing zero is dropped: 150 gives "50" and ends as "1.5",
    // while 7 keeps its leading zero as "07". Whole values such as 300 have already returned as
    // "3".
    std::string digits = {static_cast<char>('0' + cents / 10), static_cast<char>('0' + cents % 10)};
    if (digits[1] == '0')
        digits.pop_back();
    return std::to_string(whole) + "." + digits;
}

std::string BeautyStuntItem::valueText(int64_t value) const {
    if (m_stData.id == 1 || m_stData.id == 2)
        return std::to_string(value);
    return getFloatStr(value);
}

// Uses the count stored in CommData, not the row's own snapshot. Each metaTag sets font and colour
// for the run after it, so the label needs rich text switched on.
std::string BeautyStuntItem::getStudyConditionStr() const {
    CommData* data = panelCommData();
    const int32_t have = data != nullptr ? data->m_nBeautyStuntCount : 0;
    return metaTag(kStuntConditionFont, kStuntConditionText) + "需缠绵红颜数" +
           metaTag(kStuntConditionFont, kStuntConditionNeed) + std::to_string(m_stData.beautiesNeeded) +
           metaTag(kStuntConditionFont, kStuntConditionText) + ", 已缠绵红颜" +
           metaTag(kStuntConditionFont, kStuntConditionHave) + std::to_string(have);
}

// For a row with 8 beauties of 5 needed, ${y} becomes 3 and ${x} the capped growth; both are 0
// while the row is locked. Placeholders other than these three stay in the text as they are.
std::string BeautyStuntItem::getSkillEffectStr() const {
    std::string text = m_stData.effectText;
    replaceAll(text, "${base_value}", valueText(m_stData.baseValue));
    replaceAll(text, "${x}", valueText(getAddition()));
    const int64_t beyond = m_bUnlocked ? static_cast<int64_t>(m_nIntimateCount) - m_stData.beautiesNeeded : 0;
    replaceAll(text, "${y}", std::to_string(beyond));
    return text;
}

std::string BeautyStuntItem::getUpdateConditionStr() const {
    std::string text = m_stData.upgradeText;
    replaceAll(text, "${max_value}", valueText(m_stData.maxValue));
    replaceAll(text, "${external_value}", valueText(m_stData.externalValue));
    return text;
}

// The base class gets the event first and can end it. A tap on the state sprite does not select
// the row; a tap on another sprite of this row does. Events for other items return false.
bool BeautyStuntItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr || item != this)
        return false;
    if (sprite == m_pStateSprite)
        openStunt();
    else if (m_pPanel != nullptr)
        m_pPanel->setCurrentClickItem(this);
    return true;
}

// ---- BeautyStuntPanel

BeautyStuntPanel::BeautyStuntPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // The scene has to be loaded before init(), which looks up the places of the labels and the
    // list in it.
    loadMapScene(kStudioScene);
    init();
}

// The rows are deleted while the list still exists, then removeAll() detaches the list and labels
// before they are deleted in turn.
BeautyStuntPanel::~BeautyStuntPanel() {
    clearBeautyStuntList();
    removeAll();
    delete m_pList;
    delete m_pRequirementText;
    delete m_pEffectText;
    delete m_pGrowthText;
}

void BeautyStuntPanel::init() {
    auto text = [this](int element) {
        StringItem* label = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, element), "");
        // The requirement text carries metaTag markup, which the label shows as colours only with
        // rich text on.
        label->setSupportRichTxt(true);
        append(label);
        return label;
    };
    m_pRequirementText = text(kRequirementElement);
    m_pEffectText = text(kEffectElement);
    m_pGrowthText = text(kGrowthElement);
    m_pList = new BaseList();
    if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kListElement))
        m_pList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pList);
}

// The stunt id and scroll pattern have to be set before this call, since loadPanelInfo() already
// scrolls by them.
void BeautyStuntPanel::show() {
    if (m_pScene == nullptr)
        return;
    loadPanelInfo();
    showCentredOn(*this, *m_pScene);
}

void BeautyStuntPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

// The order matters: the old rows go before new ones are built, and selecting and scrolling both
// search the new rows.
void BeautyStuntPanel::loadPanelInfo() {
    if (CommData* data = panelCommData())
        data->updateBeautyOXCount();
    m_pCurrentItem = nullptr;
    clearBeautyStuntList();
    buildBeautyStuntList();
    initCurrentSelectBeautyStunt();
    scrollList();
}

void BeautyStuntPanel::clearBeautyStuntList() {
    deleteAllListItem(*m_pList);
    // The selected row was one of those just deleted, so the pointer must not outlive them.
    m_pCurrentItem = nullptr;
}

void BeautyStuntPanel::buildBeautyStuntList() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // The rows are copied, so the loop does not depend on the configuration vector while each
    // row's init() works with CommData.
    const std::vector<ORVL::TBeautyBattlefield> rows = data->m_stConfData.beautyBattlefields;
    for (size_t i = 0; i < rows.size(); ++i) {
        auto* row = new BeautyStuntItem(getProject());
        row->setData(rows[i]);
        row->setPanel(this);
        // Comes after setData(), as it builds the row from that data.
        row->init();
        m_pList->insertListItem(row, static_cast<int>(i));
    }
    m_pList->updateView();
}

// The row whose id equals the stored active stunt becomes both active and selected. Without a
// match the first row is selected but keeps its locked or unlocked state; an empty list leaves no
// selection and the labels unchanged.
void BeautyStuntPanel::initCurrentSelectBeautyStunt() {
    CommData* data = panelCommData();
    const int32_t active = data != nullptr ? data->m_stLoginData.beautyStunt : 0;
    const std::vector<Component*>& rows = m_pList->getList();
    for (Component* c : rows) {
        auto* row = static_cast<BeautyStuntItem*>(c);
        if (row->m_stData.id == active) {
            m_pCurrentItem = row;
            row->setStuntState(BeautyStuntItem::STATE_ACTIVE);
            row->setSelect(true);
            refreshStuntView();
            return;
        }
    }
    if (!rows.empty()) {
        m_pCurrentItem = static_cast<BeautyStuntItem*>(rows.front());
        m_pCurrentItem->setSelect(true);
        refreshStuntView();
    }
}

// Id 0 or an id that no row has leaves the list where it is. Otherwise the offset is worked out
// from the row's index, taking the first row's height for all rows.
void BeautyStuntPanel::scrollList() {
    const std::vector<Component*>& rows = m_pList->getList();
    if (m_nBeautyStuntId == 0 || rows.empty())
        return;
    auto at = std::find_if(rows.begin(), rows.end(), [this](Component* c) {
        return static_cast<BeautyStuntItem*>(c)->m_stData.id == m_nBeautyStuntId;
    });
    if (at == rows.end())
        return;
    // The list is updated before its content height is read for the limits below.
    m_pList->updateView();
    const int64_t a = at - rows.begin();
    const int64_t h = rows.front()->getHeight();
    const int64_t view = m_pList->getHeight();
    const int64_t content = m_pList->m_nContentHeight;
    int64_t y = 0;
    // With rows 40 high, a view of 100 and the row at index 5, which spans 200 to 240, top gives
    // 200, centre 170 and bottom 140.
    switch (m_nScrollPattern) {
    case SCROLL_TOP:
        y = a * h;
        break;
    case SCROLL_CENTRE:
        y = (a + 1) * h - view / 2 - h / 2;
        break;
    case SCROLL_BOTTOM:
        y = (a + 1) * h - view;
        break;
    default:
        y = 0;
        break;
    }
    // The last useful offset is content minus view: for content 400 and view 100, a wanted 360
    // becomes 300. For content 80 that limit is -20, which the final max lifts to 0.
    if (y > content - view)
        y = content - view;
    else if (y < 0)
        y = 0;
    // Content shorter than the view: the top.
    m_pList->setViewPortY(clampToInt(std::max<int64_t>(y, 0)));
}

void BeautyStuntPanel::refreshStuntView() {
    if (m_pCurrentItem == nullptr)
        return;
    m_pRequirementText->setString(m_pCurrentItem->getStudyConditionStr().c_str());
    m_pEffectText->setString(m_pCurrentItem->getSkillEffectStr().c_str());
    m_pGrowthText->setString(m_pCurrentItem->getUpdateConditionStr().c_str());
}

// Tapping the selected row again does nothing. The row must not be null, and it becomes
// m_pCurrentItem before the labels are refreshed because they read from that pointer.
void BeautyStuntPanel::setCurrentClickItem(BeautyStuntItem* row) {
    if (row == m_pCurrentItem)
        return;
    if (m_pCurrentItem != nullptr)
        m_pCurrentItem->setSelect(false);
    m_pCurrentItem = row;
    refreshStuntView();
    row->setSelect(true);
}

// The old active row drops back to unlocked before the new one is marked, so two rows never show
// as active together. The selection moves to the active row as well, even if the player had picked
// another. Rows are not rebuilt, so their counts stay as init() took them.
void BeautyStuntPanel::refreshView() {
    if (m_pCurrentItem != nullptr)
        m_pCurrentItem->setSelect(false);
    for (Component* c : m_pList->getList()) {
        auto* row = static_cast<BeautyStuntItem*>(c);
        if (row->getStuntState() == BeautyStuntItem::STATE_ACTIVE) {
            row->setStuntState(BeautyStuntItem::STATE_UNLOCKED);
            // One row at most is marked by the selection step, so the search can stop here.
            break;
        }
    }
    initCurrentSelectBeautyStunt();
}

void BeautyStuntPanel::handle(float dt) {
    // Calls StudioWindow directly, so any handling in CommonPopPanel is passed over.
    StudioWindow::handle(dt);
}

// The base result is ignored and the event is reported as handled in every case. Only sprites of
// the panel itself are matched here, by m_nType; rows answer their own taps in
// BeautyStuntItem::itemAction().
bool BeautyStuntPanel::itemAction(Component* source, Component* item) {
    Component::itemAction(source, item);
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && item == this) {
        if (sprite->m_nType == kHelpSprite && m_pScene != nullptr) {
            m_pScene->showFaqPanel(m_pScene, static_cast<FaqUrlTag>(kHelpPage));
        } else if (sprite->m_nType == kCloseSprite) {
            if (m_pScene != nullptr)
                m_pScene->playClickSound();
            hide();
        }
    }
    return true;
}

// Reports each event as not handled.
bool BeautyStuntPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
