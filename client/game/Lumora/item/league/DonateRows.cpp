/*
 * Lets a player choose how much to donate with a slider or with step buttons, and shows what the
 * donation brings. DonateGold handles vouchers, or their price in yuanbao when none are held;
 * DonateResource handles packs of wood or stone. Both turn the slider's float into a count through
 * donateWhole, so labels and count() agree. DonateGold fixes its range in the constructor and then
 * updates only labels, while DonateResource keeps the count in m_nCount and redraws the whole row
 * through bindData at each change.
 */
#include "DonateRows.h"

#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "LeagueCommon.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "Progress.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace {
const int kDonateThumbObject = 422;
const int kDonateBarObject = 415;
const int kDonateIconObject = 533;
const int kDonateStoneIcon = 47;
const int kDonateWoodIcon = 44;
const int32_t kDonateLeader = 6;
const int32_t kDonateBuyMost = 100;
const int32_t kDonateGoldGain = 20;
const int32_t kDonatePackGain = 10;

// Alignment 0 leaves the label as the helper made it. The row's recycle list takes the label, so
// callers keep a plain pointer and do not delete it.
StringItem* donateLabel(StudioWindow& row, int scene, int tag, bool key, const std::string& text, int align) {
    StringItem* l =
        key ? panelKeyLabel(row, scene, tag, text, 0, kFactory) : panelValueLabel(row, scene, tag, text, 0, kFactory);
    if (align != 0)
        l->setAlign(align);
    l->setFocusable(false);
    row.addToRecycleList(l);
    return l;
}
void donateShow(StudioWindow& row, int scene, int tag, bool shown) {
    if (auto* s = dynamic_cast<CSprite*>(panelSceneSprite(row, scene, tag)))
        s->setVisible(shown);
}
std::string donateNumber(int64_t n) {
    return std::to_string(n);
}
// The whole part of a slider value as a count: in 64 bits, as a float past
// INT32_MAX does not fit an int32, then within 1 and INT32_MAX.
int32_t donateWhole(float value) {
    // A double holds each int32 exactly, so the comparison with INT32_MAX is exact. The negated
    // test also sends NaN to 1. Thus 3.7 gives 3, 0.2 gives 1 and 3e9 gives 2147483647.
    const double whole = std::floor(static_cast<double>(value));
    if (!(whole >= 1.0))
        return 1;
    return whole >= static_cast<double>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(whole);
}
} // namespace

Slider* newDonateSlider(StudioWindow& row, int sceneId, int trackBase, Slider::OnSliderChangeListener* listener) {
    CABase* track = panelLayoutBase(row, sceneId, 0, trackBase);
    CSprite* bar = copyProjectSprite(row.getProject(), kDonateBarObject);
    auto* slider = new Slider(track, copyProjectSprite(row.getProject(), kDonateThumbObject),
                              bar != nullptr ? new Progress(bar) : nullptr);
    slider->setTouchIntercept(false);
    // Widens the slider by the slop on both sides while its middle stays put: with slop 10, x 100
    // and width 300 become x 90 and width 320.
    const int slop = row.getSlop();
    slider->setPosition(slider->getX() - slop, slider->getY());
    slider->setSize(slider->getWidth() + 2 * slop, slider->getHeight());
    // Starting range of 1 to 20. DonateGold replaces both ends; DonateResource replaces only the
    // maximum in bindData and keeps this minimum.
    slider->m_fMax = 20.0001f;
    slider->m_fMin = 1.00001f;
    slider->setOnSliderChangeListener(listener);
    row.append(slider);
    row.addToRecycleList(slider);
    return slider;
}

// ---- DonateGold

DonateGold::DonateGold(StudioWindow* window) : m_pWindow(window) {
    if (window != nullptr)
        setProject(window->getProject());
    loadMapScene(kStudioScene, true);
    m_pSlider = newDonateSlider(*this, kStudioScene, kTrackBase, this);
    m_pSlider->m_fValue = 0.0f;
    m_pSlider->doSlideProgress(0.0f);

    CommData* data = panelCommData();
    const ORVL::TLeaguePlayersDb* own = data != nullptr ? leagueOwnMember(*data) : nullptr;
    // A player without a member record counts as position 0 with nothing counted yet.
    const int32_t position = own != nullptr ? own->position : 0;
    const int32_t counted = own != nullptr ? own->aux6 : 0;
    const int32_t held = data != nullptr ? data->getItemCount(kVoucherItem) : 0;
    const int32_t yuanbao = data != nullptr ? data->getYuanBao(1) : 0;
    ConfigManager* config = panelConfig();
    // Subtracted in 64 bits, so it cannot overflow. A limit of 30 with 12 counted leaves 18; with
    // 30 or more counted it is zero or negative, which the m < 1 tests below turn into a maximum
    // of 1.
    const int64_t allowance =
        int64_t{config != nullptr ? TextUtil::strToInt(config->getCommConf(ORVLDef::LEAGUE_NOVIP_CONT_MAX)) : 0} -
        counted;
    // A VIP level above 0 or position 6 lifts the allowance from the range below.
    const bool free = (data != nullptr && data->m_stProfile.vip.vipLvl > 0) || position == kDonateLeader;
    // Vouchers in hand come first, yuanbao second; with neither, the range shrinks to 1. With the
    // allowance lifted, 7 held vouchers give 1 to 7, and buying with yuanbao gives up to 100.
    if (held >= 1) {
        const int64_t m = free ? held : allowance;
        m_pSlider->m_fMax = m < 1 ? 1.0f : static_cast<float>(m);
        m_pSlider->m_fMin = 1.0f;
    } else if (yuanbao >= 1) {
        const int64_t m = free ? kDonateBuyMost : allowance;
        // The added 0.0001 keeps the maximum just above the whole number, so 18.0001 still floors
        // to 18 in onClickNext.
        m_pSlider->m_fMax = m < 1 ? 1.0001f : static_cast<float>(m) + 0.0001f;
        m_pSlider->m_fMin = 1.00001f;
    } else {
        m_pSlider->m_fMax = 1.0001f;
        m_pSlider->m_fMin = 1.00001f;
    }
    donateShow(*this, kStudioScene, kNoVoucherTag, held < 1);

    const int32_t funds = data != nullptr ? data->m_stLeagueData.funds : 0;
    donateLabel(*this, kStudioScene, 0, true, "当前帮派资金", 2);
    m_pFundsText = donateLabel(*this, kStudioScene, 1, false, donateNumber(funds), 0);
    donateLabel(*this, kStudioScene, 2, true, "捐赠金券数量", 1);
    m_pCountText = donateLabel(*this, kStudioScene, 3, false, "0", 1);
    donateLabel(*this, kStudioScene, 4, true, "可得帮贡", 0);
    m_pGainText = donateLabel(*this, kStudioScene, 5, false, "0", 0);
    donateLabel(*this, kStudioScene, 6, true, "帮派资金", 0);
    m_pFundsGainText = donateLabel(*this, kStudioScene, 7, false, "0", 0);
    // The cost caption and the cost picture further down share this condition: they belong only to
    // a donation paid in yuanbao.
    if (held == 0 && yuanbao > 0)
        donateLabel(*this, kStudioScene, 8, true, "消耗", 0);
    m_pCostText = donateLabel(*this, kStudioScene, 9, false, "", 0);
    donateLabel(*this, kStudioScene, 10, true, "拖动选择捐赠数量", 0);
    donateLabel(*this, kStudioScene, 11, true, "持有金券", 2);
    m_pHeldText = donateLabel(*this, kStudioScene, 12, false, donateNumber(held), 0);
    donateShow(*this, kStudioScene, kCostPictureTag, held == 0 && yuanbao > 0);

    // Done last because onProgressChanged writes to the count, gain and cost labels, which must
    // all exist by now. It replaces their first texts with those for a count of 1.
    m_pSlider->m_fValue = 1.0f;
    m_pSlider->doSlideProgress(1.0f);
    onProgressChanged(*m_pSlider, 1.0f);
}

DonateGold::~DonateGold() = default;

int32_t DonateGold::count() const {
    return donateWhole(m_pSlider->m_fValue);
}

void DonateGold::onProgressChanged(Slider&, float value) {
    const int32_t n = donateWhole(value);
    // Both gains are 20 per voucher, so 5 vouchers show 100. The product is taken in 64 bits,
    // since 20 times a large count can pass INT32_MAX.
    m_pGainText->setString(donateNumber(int64_t{kDonateGoldGain} * n).c_str());
    m_pFundsGainText->setString(donateNumber(int64_t{kDonateGoldGain} * n).c_str());
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Checks the holdings anew at each change. With neither vouchers nor yuanbao the count label
    // keeps its text, and the cost is written only on the yuanbao path.
    if (data->getItemCount(kVoucherItem) >= 1) {
        m_pCountText->setString(donateNumber(n).c_str());
    } else if (data->getYuanBao(1) >= 1) {
        m_pCountText->setString(donateNumber(n).c_str());
        const int32_t saleId = data->getSaleId(kVoucherItem, 1);
        std::map<int32_t, ORVL::TSaleItemCF> sales;
        data->getSaleCf(sales);
        // Without a sale entry the cost label keeps its former text.
        if (sales.count(saleId) != 0)
            m_pCostText->setString(donateNumber(int64_t{data->getSalePrice(saleId, 1)} * n).c_str());
    }
}

void DonateGold::onStartTrackingTouch(Slider&, float) {}
void DonateGold::onStopTrackingTouch(Slider&) {}

// Sets the value, moves the thumb and then calls the handler itself, so the labels follow a button
// step as they follow a drag.
void DonateGold::slideTo(float value) {
    m_pSlider->m_fValue = value;
    m_pSlider->doSlideProgress(value);
    onProgressChanged(*m_pSlider, value);
}

void DonateGold::onClickNext() {
    // Compares with the floored maximum: at 18.0001 a value of 18 stops, while 17.4 goes to
    // floor(18.4) = 18.
    if (m_pSlider->m_fValue < std::floor(m_pSlider->m_fMax))
        slideTo(std::floor(m_pSlider->m_fValue + 1.0f));
}

void DonateGold::onClickForawrd() {
    // A step also drops the fraction: 3.7 goes to floor(2.7) = 2. A value of exactly 1 stays,
    // whether the minimum is 1.0 or 1.00001.
    if (m_pSlider->m_fValue > m_pSlider->m_fMin)
        slideTo(std::floor(m_pSlider->m_fValue - 1.0f));
}

// ---- DonateResource

DonateResource::DonateResource(StudioWindow* window) : m_pWindow(window) {
    if (window != nullptr)
        setProject(window->getProject());
    loadMapScene(kStudioScene, true);
    m_pSlider = newDonateSlider(*this, kStudioScene, kTrackBase, this);
    m_pSlider->m_fValue = 1.0f;
    m_pSlider->doSlideProgress(1.0f);
    struct Text {
        int tag;
        bool key;
        const char* first;
        int align;
    };
    const Text texts[] = {
        {0, true, "-", 2}, {1, true, "存量", 0},       {2, false, "", 0},  {3, true, "-", 1},
        {4, false, "", 1}, {5, true, "可获得帮贡", 0}, {6, false, "", 0},  {7, true, "拖动选择捐赠数量", 0},
        {8, true, "-", 2}, {9, false, "", 0},          {12, true, "-", 0}, {13, false, "", 0}};
    // Each label is stored under its layout tag, so the indexes in bindData are tags. Labels
    // starting as "-" or empty get their text there; 1, 5 and 7 keep the one given here.
    for (const Text& t : texts)
        m_pTexts[t.tag] = donateLabel(*this, kStudioScene, t.tag, t.key, t.first, t.align);
}

DonateResource::~DonateResource() {
    // The icon is not on the recycle list, as bindData replaces it, so the row has to take it out
    // and delete it itself.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
}

// Any type other than kWood counts as stone, the same split bindData makes.
int32_t DonateResource::item() const {
    return m_nType == kWood ? 41 : 40;
}

int32_t DonateResource::count() const {
    return donateWhole(m_pSlider->m_fValue);
}

// Redraws the whole row for a type, using the count in m_nCount, so a caller that changes the
// count must store it there first. It serves both the choice of a type and each change of the
// slider.
void DonateResource::bindData(int type) {
    m_nType = type;
    CommData* data = panelCommData();
    const int32_t held = data != nullptr ? data->getItemCount(item()) : 0;
    // Seven held packs give 7.0001, which floors to 7. With none held the slider still has the
    // single step 1.
    m_pSlider->m_fMax = held >= 1 ? static_cast<float>(held) + 0.0001f : 1.0001f;

    const bool wood = type == kWood;
    const int32_t building = wood ? ORVL::LEAGUE_WOOD_STORE_BUILDING : ORVL::LEAGUE_STONE_STORE_BUILDING;
    int32_t stock = 0;
    int32_t capacity = 0;
    if (data != nullptr) {
        stock = wood ? data->m_stLeagueData.agarwood : data->m_stLeagueData.basalt;
        ORVL::TLeagueBuildingDb db;
        // A building the player's data lacks is looked up at level 0; if that level has no row
        // either, the capacity stays 0.
        const int32_t level = data->getLeagueBuildDb(building, db) != 0 ? db.level : 0;
        ORVL::TLeagueBuildingCF row;
        if (data->getLeagueBuildCf(building, level, row) != 0)
            capacity = row.storageLimit;
    }
    m_pTexts[0]->setString(wood ? "帮派沉香木" : "帮派玄武石");
    m_pTexts[2]->setString((donateNumber(stock) + "/" + donateNumber(capacity)).c_str());
    m_pTexts[3]->setString(wood ? "捐赠沉香木包数量" : "捐赠玄武石包数量");
    m_pTexts[12]->setString(wood ? "帮派沉香木" : "帮派玄武石");
    m_pTexts[8]->setString(wood ? "持有沉香木包" : "持有玄武石包");
    m_pTexts[9]->setString(donateNumber(held).c_str());

    // Writes the whole count back to the slider, so after a drag to 3.7 the value becomes 3.
    m_pSlider->m_fValue = static_cast<float>(m_nCount);
    m_pSlider->doSlideProgress(static_cast<float>(m_nCount));
    m_pTexts[4]->setString(donateNumber(m_nCount).c_str());
    // The player's gain equals the number of packs, while the league receives ten units for each:
    // 3 packs show 3 here and 30 in text 13.
    m_pTexts[6]->setString(donateNumber(m_nCount).c_str());
    m_pTexts[13]->setString(donateNumber(int64_t{kDonatePackGain} * m_nCount).c_str());

    if (auto* picture = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kPictureTag))) {
        picture->m_bPressEffect = false;
        picture->SetSubIndex(type);
    }
    // The type may differ from the last call, so the icon is made anew; the old one leaves the row
    // before it is deleted.
    if (m_pIcon != nullptr) {
        remove(m_pIcon);
        delete m_pIcon;
        m_pIcon = nullptr;
    }
    m_pIcon = copyProjectAction(getProject(), kDonateIconObject, wood ? kDonateWoodIcon : kDonateStoneIcon);
    if (m_pIcon != nullptr) {
        m_pIcon->setFocusable(false);
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kIconBase))
            m_pIcon->initBound(place->getX(), place->getY(), place->getWidth(), place->getHeight());
        append(m_pIcon);
    }
}

void DonateResource::onProgressChanged(Slider&, float value) {
    // Stored before bindData, which reads the count from m_nCount and not from the slider.
    m_nCount = donateWhole(value);
    bindData(m_nType);
}

void DonateResource::onStartTrackingTouch(Slider&, float) {}
void DonateResource::onStopTrackingTouch(Slider&) {}

void DonateResource::onClickNext() {
    // With a maximum of 7.0001, a value of 6 goes to 7 and a value of 7 stays.
    if (m_pSlider->m_fValue < std::floor(m_pSlider->m_fMax)) {
        m_nCount = donateWhole(m_pSlider->m_fValue + 1.0f);
        bindData(m_nType);
    }
}

void DonateResource::onClickForawrd() {
    // The minimum 1.00001 floors to 1, so a value of 1 stays. From 1.6 the step gives 0.6, which
    // donateWhole raises to 1.
    if (m_pSlider->m_fValue > std::floor(m_pSlider->m_fMin)) {
        m_nCount = donateWhole(m_pSlider->m_fValue - 1.0f);
        bindData(m_nType);
    }
}

} // namespace tessel
