/*
 * Creates the controls for all recruiting states up front and then only switches their visibility.
 * refresh first hides everything that depends on the state, reads the beauty's state, row and
 * favour, writes the bonus texts and shows the set for one of four cases: won, a friend's beauty
 * not yet won, ready to recruit, or still being courted. Several controls share a layout element,
 * so this hide-then-show order is what keeps them from overlapping. Button taps go straight to the
 * parent.
 */
#include "BeautyOXPanel.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "BeautyPanelParts.h"
#include "CSprite.h"
#include "CommData.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const uint32_t kOxTitleColour = 0xFF8C4433u;
const uint32_t kOxKeyColour = 0xFF392E1Fu;
const uint32_t kOxValueColour = 0xFF1C4960u;
const uint32_t kOxFullHintColour = 0xFFB329B5u;
const uint32_t kOxFavourColour = 0xFFCC274Au;
const uint32_t kOxWhite = 0xFFFFFFFFu;
const int kOxFontHeight = 16;
const int kOxGaugeFontHeight = 14;
const int kOxAlignCentre = 1;
const int kOxAlignRight = 2;
const int16_t kOxStatePursued = 2;
const int16_t kOxStateWon = 3;
const int16_t kTypeDrink = 1;
const int16_t kTypeFight = 2;
const int16_t kTypeQuiz = 3;

// Accepts null because buttons and the favour icon may be missing from the project or scene.
void oxShowIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

void oxSetText(StringItem* label, const std::string& text) {
    if (label != nullptr)
        label->setString(text.c_str());
}

// Narrows the gauge's 64-bit value without wrapping: 3000000000 becomes 2147483647.
int32_t oxClamp(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

} // namespace

BeautyOXPanel::BeautyOXPanel(Component* parent, CProject* project, bool own) : m_pParent(parent), m_bOwn(own) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    initScene();
}

BeautyOXPanel::~BeautyOXPanel() {
    // The recycle list deletes what the panel made after the children list is gone.
    removeAll();
}

// Returns null when the project has no such sprite; the field then stays null and showing or
// hiding it does nothing.
CSprite* BeautyOXPanel::addButton(int object, int element) {
    CSprite* button = copyProjectSprite(getProject(), object);
    if (button == nullptr)
        return nullptr;
    // The owner tells the buttons apart by the object they copy.
    button->m_nType = object;
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, element))
        button->setPosition(at->getX(), at->getY());
    button->setFocusable(true);
    button->m_bClickable = true;
    // The qualified name sets the flag that Component itself declares, so code reading it through
    // a Component pointer also finds the button clickable.
    button->Component::m_bClickable = true;
    button->setActionListener(m_pParent);
    append(button);
    addToRecycleList(button);
    return button;
}

void BeautyOXPanel::initScene() {
    auto keep = [this](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    keep(panelKeyLabel(*this, kStudioScene, kBonusTitleBase, "招募主将永久提升", kOxTitleColour, kFactory))
        ->setAlign(kOxAlignCentre);
    // Row 0 lies on elements 12 and 13, row 1 on 10 and 11. The label words are only starting
    // values; showBonus replaces them with the attributes that apply.
    m_pBonusLabels[0] = keep(panelKeyLabel(*this, kStudioScene, kBonusLabel0Base, "气血", kOxKeyColour, kOxFontHeight));
    m_pBonusLabels[1] = keep(panelKeyLabel(*this, kStudioScene, kBonusLabel1Base, "攻击", kOxKeyColour, kOxFontHeight));
    m_pBonusValues[0] = keep(panelValueLabel(*this, kStudioScene, kBonusValue0Base, "", kOxValueColour, kOxFontHeight));
    m_pBonusValues[1] = keep(panelValueLabel(*this, kStudioScene, kBonusValue1Base, "", kOxValueColour, kOxFontHeight));
    keep(panelKeyLabel(*this, kStudioScene, kConditionTitleBase, "招募条件", kOxTitleColour, kFactory))
        ->setAlign(kOxAlignCentre);
    m_pSwipeHint =
        keep(panelKeyLabel(*this, kStudioScene, kSwipeBase, "滑动右侧区域完成招募", kOxKeyColour, kOxFontHeight));
    m_pSwipeHint->setAlign(kOxAlignCentre);
    m_pEnergyCostText =
        keep(panelValueLabel(*this, kStudioScene, kEnergyCostBase, "需消耗3点精力", kOxValueColour, kOxFontHeight));
    m_pEnergyCostText->setAlign(kOxAlignCentre);
    m_pSpareText = keep(panelValueLabel(*this, kStudioScene, kRewardBase, "", kOxKeyColour, kOxFontHeight));
    m_pRewardText = keep(panelValueLabel(*this, kStudioScene, kRewardBase, "", 0, kFactory));
    m_pRewardText->setSupportRichTxt(true);
    // Shares its element with the swipe hint, as the hint below shares the energy cost's. refresh
    // must never show both texts of such a pair.
    m_pDoneText = keep(panelKeyLabel(*this, kStudioScene, kSwipeBase, "已完成招募", kOxKeyColour, kOxFontHeight));
    m_pDoneText->setAlign(kOxAlignCentre);
    m_pDoneHint =
        keep(panelKeyLabel(*this, kStudioScene, kEnergyCostBase, "主将属性已永久提升", kOxKeyColour, kOxFontHeight));
    m_pDoneHint->setAlign(kOxAlignCentre);
    m_pQuickFavourHint =
        keep(panelValueLabel(*this, kStudioScene, kQuickFavourBase, "快速提升好感", kOxKeyColour, kOxFontHeight));
    m_pQuickFavourHint->setAlign(kOxAlignCentre);
    m_pFavourFullHint =
        keep(panelValueLabel(*this, kStudioScene, kFavourFullBase, "好感值满可招募", kOxFullHintColour, kOxFontHeight));
    m_pFavourFullHint->setAlign(kOxAlignRight);

    m_pFavourBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kGaugeBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kGaugeFillObject);
    m_pFavourBar->setImages(images);
    // Without this element the bar keeps its default size and position.
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kGaugeBase)) {
        m_pFavourBar->setBarSize(at->getWidth(), at->getHeight(), 0, 0, 0);
        m_pFavourBar->setPosition(at->getX(), at->getY());
    }
    m_pFavourBar->setValTextAlign(VALTEXT_CENTER);
    m_pFavourBar->m_nValTextFontHeight = kOxGaugeFontHeight;
    m_pFavourBar->setValTextVisible(true);
    m_pFavourBar->setValTextColor(kOxWhite);
    m_pFavourBar->setFocusable(false);
    append(m_pFavourBar);
    addToRecycleList(m_pFavourBar);

    m_pFlowerButton = addButton(kFlowerObject, kFlowerButtonBase);
    // The three courting games share one place; showCourting shows at most one of them.
    m_pDrinkButton = addButton(kDrinkObject, kCourtingButtonBase);
    m_pQuizButton = addButton(kQuizObject, kCourtingButtonBase);
    m_pFightButton = addButton(kFightObject, kCourtingButtonBase);

    m_pFavourIcon = panelSceneSprite(*this, kStudioScene, kFavourIconSprite);
    m_pFavourLabel = keep(panelValueLabel(*this, kStudioScene, kSwipeBase, "好感", kOxFavourColour, kOxFontHeight));
    // The label is created on the swipe element and then moved to the right of the icon. An icon
    // at x 40 with width 30 puts it at 75. Without an icon it stays where it was created.
    if (m_pFavourIcon != nullptr)
        m_pFavourLabel->setPosition(m_pFavourIcon->getX() + m_pFavourIcon->getWidth() + kFavourLabelGap,
                                    m_pFavourIcon->getY());
    // Nothing of a state shows before the first beauty.
    clearResource();
}

// Changes visibility only, so texts and the gauge's value survive. A new control that depends on
// the state must be added to this list, or it stays visible when the state changes.
void BeautyOXPanel::clearResource() {
    for (Component* c : std::initializer_list<Component*>{m_pFavourFullHint, m_pQuickFavourHint, m_pFlowerButton,
                                                          m_pDrinkButton, m_pQuizButton, m_pFightButton, m_pFavourIcon,
                                                          m_pFavourLabel, m_pFavourBar, m_pSwipeHint, m_pEnergyCostText,
                                                          m_pSpareText, m_pRewardText, m_pDoneText, m_pDoneHint})
        oxShowIf(c, false);
}

// The value comes from showFavourGauge, which refresh calls only in the friend and courting cases.
// In the won and ready cases it is still that of an earlier call.
int32_t BeautyOXPanel::getFavorValue() {
    return m_pFavourBar != nullptr ? oxClamp(m_pFavourBar->m_llCurVal) : 0;
}

void BeautyOXPanel::showBonus(const ORVL::TBeautyCF& row) {
    const int64_t text = unsignedColour(static_cast<int32_t>(kOxKeyColour));
    const int64_t value = unsignedColour(static_cast<int32_t>(kOxValueColour));
    // The tags switch between the text and value colours, so the fielding note and the reward
    // amount stand out from the words around them.
    oxSetText(m_pRewardText, metaTag(kOxFontHeight, text) + "完成招募" + metaTag(kOxFontHeight, value) + "可上阵 " +
                                 metaTag(kOxFontHeight, text) + "且获得 " + metaTag(kOxFontHeight, value) +
                                 std::to_string(row.recruitBonus) + "个花红 ");

    // The first two bonuses that apply, in this order, fill the rows.
    const ORVL::TPkAttr& bonus = row.pkAttr;
    std::vector<std::pair<const char*, int32_t>> candidates;
    // External attack wins over internal, and the two are never added. External 30 with internal
    // 40 gives 30; external 0 with internal 40 gives 40.
    if (bonus.extAttack >= 1 || bonus.intAttack >= 1)
        candidates.push_back({"攻击", bonus.extAttack >= 1 ? bonus.extAttack : bonus.intAttack});
    if (bonus.hp > 0)
        candidates.push_back({"气血", bonus.hp});
    if (bonus.extDefence > 0)
        candidates.push_back({"外防", bonus.extDefence});
    if (bonus.intDefence > 0)
        candidates.push_back({"内防", bonus.intDefence});
    // With attack 30, health 200 and external defence 15, the rows show +30 and +200 and the
    // defence is left out.
    for (size_t i = 0; i < 2 && i < candidates.size(); ++i) {
        oxSetText(m_pBonusLabels[i], candidates[i].first);
        oxSetText(m_pBonusValues[i], "+" + std::to_string(candidates[i].second));
    }
}

void BeautyOXPanel::showFavourGauge(int32_t need, int32_t shown) {
    for (Component* c : std::initializer_list<Component*>{m_pFavourIcon, m_pFavourLabel, m_pFavourBar})
        oxShowIf(c, true);
    if (m_pFavourBar != nullptr)
        m_pFavourBar->setMaxAndCurVal(need, shown);
}

// Flowers are offered for every personality, a game only for types 1 to 3. Any other type leaves
// the game's place empty.
void BeautyOXPanel::showCourting(const ORVL::TBeautyCF& row, int32_t need, int32_t shown) {
    oxShowIf(m_pQuickFavourHint, true);
    oxShowIf(m_pFavourFullHint, true);
    oxShowIf(m_pFlowerButton, true);
    switch (row.personality) {
    case kTypeDrink:
        oxShowIf(m_pDrinkButton, true);
        break;
    case kTypeFight:
        oxShowIf(m_pFightButton, true);
        break;
    case kTypeQuiz:
        oxShowIf(m_pQuizButton, true);
        break;
    default:
        break;
    }
    showFavourGauge(need, shown);
}

void BeautyOXPanel::refresh(int32_t beautyId, int32_t) {
    clearResource();
    m_nBeautyId = beautyId;
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    int16_t state = 0;
    ORVL::TBeautyCF row;
    // Fills state and row for the map that m_bOwn selects. On failure nothing below runs, so the
    // controls hidden above stay hidden.
    if (!shownBeautyRow(*data, m_bOwn, beautyId, state, row))
        return;
    showBonus(row);

    const ORVL::TProfileDb& profile = m_bOwn ? data->m_stProfile : data->m_stFriendProfile;
    auto favour = profile.beautyFavors.find(beautyId);
    const int32_t need = row.favourNeeded;
    // A missing entry counts as 0, and the cap keeps the gauge from passing its maximum: favour
    // 130 with 100 needed shows 100.
    const int32_t shown = std::min(favour != profile.beautyFavors.end() ? favour->second : 0, need);
    // Tested before the friend case, so a friend's won beauty also shows the finished texts.
    if (state == kOxStateWon) {
        oxSetText(m_pDoneText, "已完招募");
        // Set again each time because the friend case writes its own message into this same label.
        oxSetText(m_pDoneHint, "主将属性已永久提升");
        oxShowIf(m_pDoneText, true);
        oxShowIf(m_pDoneHint, true);
    } else if (!m_bOwn) {
        // A friend's beauty gets a message and the gauge but no buttons, so nothing here can be
        // acted on.
        oxSetText(m_pDoneHint, "该红颜未被好友招募");
        oxShowIf(m_pDoneHint, true);
        oxShowIf(m_pFavourFullHint, true);
        showFavourGauge(need, shown);
    } else if (state == kOxStatePursued && shown >= need) {
        // Needs both state 2 and full favour. Since shown is capped, full means equal to need, and
        // a need of 0 is full at once.
        for (Component* c :
             std::initializer_list<Component*>{m_pSwipeHint, m_pEnergyCostText, m_pSpareText, m_pRewardText})
            oxShowIf(c, true);
    } else {
        // Also reached with full favour while the state is not yet 2: at state 1 with 100 of 100
        // the gauge is full, but the swipe hint stays hidden.
        showCourting(row, need, shown);
    }
}

bool BeautyOXPanel::itemAction(Component*, Component*) {
    return false;
}

} // namespace tessel
