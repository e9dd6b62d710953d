/*
 * Lets the player pick a number of flowers for one beauty and turns it into a request or a
 * recharge dialog. init builds the widgets once; show refills them for a beauty, sets the slider's
 * upper bound and decides whether flowers or yuanbao pay. The slider, minus and plus all write
 * m_nGiveCount and then call refreshPanel, so the texts follow that one number. The give button
 * hides the panel first and then acts on the number last chosen.
 */
#include "BeautyBatchLovePanel.h"

#include <algorithm>
#include <string>

#include "BeautyMsg.h"
#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "Progress.h"
#include "SceneBase.h"
#include "SceneRequest.h"
#include "ShellPanels.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace {

const int kLoveValueAlign = 1;
const int kLoveBarFont = 14;
const uint32_t kLoveBarTextColour = 0xFFFFFFFFu;
// Upper bound only until show sets the one for the beauty at hand; cut to an int it gives 20.
const float kLoveSliderMax = 20.0001f;
// Slightly above 1, so that cutting it to an int gives 1 and not 0.
const float kLoveSliderMin = 1.00001f;
// Added to a bound the favour sets, so that bound's whole number is reached.
const float kLoveBoundPad = 0.0001f;
const char* const kLoveNoYuanBao = "元宝不足";

// Holds a 64-bit value within int32 instead of letting it wrap: 3000000000 becomes 2147483647.
int32_t loveClamp(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

} // namespace

CBeautyBatchLovePanel::CBeautyBatchLovePanel(CProject* project, SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    setProject(project);
    loadMapScene(kStudioScene);
    init();
}

CBeautyBatchLovePanel::~CBeautyBatchLovePanel() {
    // The head is not on the recycle list because show replaces it for each beauty, so it has to
    // be detached and deleted here.
    if (m_pHead != nullptr) {
        remove(m_pHead);
        delete m_pHead;
        m_pHead = nullptr;
    }
}

// The label is appended and put on the recycle list here, so callers keep the pointer for later
// updates but must not delete it.
StringItem* CBeautyBatchLovePanel::valueText(int element, const char* text) {
    StringItem* label = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, element), text);
    label->setAlign(kLoveValueAlign);
    append(label);
    addToRecycleList(label);
    return label;
}

// A sprite that the lookup does not find is skipped, which leaves that button without a handler
// and the rest of the panel working.
void CBeautyBatchLovePanel::registerSprite(int id, SEL_ItemActionCallback callback) {
    if (CABase* sprite = panelSceneSprite(*this, kStudioScene, id))
        sprite->registerItemActionCallback(this, callback);
}

void CBeautyBatchLovePanel::init() {
    m_pTipText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTipElement), "好感值满可缠绵");
    append(m_pTipText);
    addToRecycleList(m_pTipText);

    m_pFavorBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(getProject(), kFavourBackObject);
    images.m_pBar = panelProjectSprite(getProject(), kFavourFillObject);
    m_pFavorBar->setImages(images);
    m_pFavorBar->m_nValTextFontHeight = kLoveBarFont;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kFavourElement)) {
        m_pFavorBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pFavorBar->setPosition(place->getX(), place->getY());
    }
    m_pFavorBar->setValTextVisible(true);
    m_pFavorBar->setValTextColor(kLoveBarTextColour);
    m_pFavorBar->setValTextAlign(VALTEXT_CENTER);
    append(m_pFavorBar);
    addToRecycleList(m_pFavorBar);

    m_pCountText = valueText(kCountElement, "");
    m_pCountLabel = valueText(kCountLabelElement, "赠送数量");
    m_pGainText = valueText(kGainElement, "");
    m_pGainLabel = valueText(kGainLabelElement, "好感");
    m_pCostLabel = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kCostLabelElement), "消耗");
    append(m_pCostLabel);
    addToRecycleList(m_pCostLabel);
    m_pCostText = valueText(kCostElement, "");

    CABase* iconPlace = panelLayoutBase(*this, kStudioScene, 0, kIconElement);
    // Both icons sit on the same layout element; show makes exactly one of them visible.
    m_pFlowerIcon = newBeautyAction(getProject(), kFlowerIconObject, kFlowerIconAction);
    m_pCurrencyIcon = newBeautyAction(getProject(), kCurrencyIconObject, 0);
    for (CAction* icon : {m_pFlowerIcon, m_pCurrencyIcon}) {
        if (iconPlace != nullptr)
            icon->setPosition(iconPlace->getX(), iconPlace->getY());
        append(icon);
        addToRecycleList(icon);
    }

    // The bar's picture is released after the slider that draws it (the recycle
    // list releases last-in first).
    m_pSliderBar = copyProjectSprite(getProject(), kSliderBarObject);
    if (m_pSliderBar != nullptr)
        addToRecycleList(m_pSliderBar);
    CABase* track = panelLayoutBase(*this, kStudioScene, 0, kSliderElement);
    // The progress part is made only when the bar picture could be copied; otherwise the slider
    // gets a null one.
    m_pSlider = new Slider(track, copyProjectSprite(getProject(), kSliderThumbObject),
                           m_pSliderBar != nullptr ? new Progress(m_pSliderBar) : nullptr);
    m_pSlider->setTouchIntercept(false);
    m_pSlider->setSlop(getSlop());
    m_pSlider->m_fMax = kLoveSliderMax;
    m_pSlider->m_fMin = kLoveSliderMin;
    m_pSlider->setOnSliderChangeListener(this);
    m_pSlider->m_fValue = 1.0f;
    m_pSlider->doSlideProgress(1.0f);
    append(m_pSlider);
    addToRecycleList(m_pSlider);

    registerSprite(kGiveSprite, itemaction_selector(CBeautyBatchLovePanel::giveFlowerItemAction));
    registerSprite(kCloseSprite, itemaction_selector(CBeautyBatchLovePanel::closeItemAction));
    registerSprite(kMinusSprite, itemaction_selector(CBeautyBatchLovePanel::onClickForawrdItemAction));
    registerSprite(kPlusSprite, itemaction_selector(CBeautyBatchLovePanel::onClickNextItemAction));
}

int64_t CBeautyBatchLovePanel::favourPerFlower() const {
    ConfigManager* config = panelConfig();
    return config != nullptr ? TextUtil::strToInt(config->getCommConf(ORVLDef::BEAUTY_GIVEFLOWER_GETLOVER)) : 0;
}

// Keeps the division in show defined. refreshPanel uses the raw value instead, so a configured 0
// displays a gain of +0 while the bound still counts one favour per flower.
int64_t CBeautyBatchLovePanel::favourPerFlowerDivisor() const {
    return std::max<int64_t>(1, favourPerFlower());
}

void CBeautyBatchLovePanel::show(int beautyId) {
    if (m_pScene == nullptr)
        return;
    // Taken off the stack before refilling, so a panel that is already up is not stacked twice.
    // The early return below therefore also leaves it off the scene.
    if (m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
    m_nBeautyId = beautyId;
    CommData* data = panelCommData();
    // The beauty must be among the owned ones and have a configuration row; getBeautyCF reports a
    // found row with 1.
    ORVL::TBeautyCF row;
    if (data == nullptr || data->m_stLoginData.beauties.count(beautyId) == 0 || data->getBeautyCF(beautyId, row) != 1)
        return;

    if (m_pHead != nullptr) {
        remove(m_pHead);
        delete m_pHead;
    }
    // The head's action index is the beauty id less 1000, so id 1005 uses action 5.
    m_pHead = newBeautyAction(getProject(), kHeadObject, beautyId - 1000);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, kHeadElement)) {
        m_pHead->setPosition(place->getX(), place->getY());
        m_pHead->setSize(place->getWidth(), place->getHeight());
    }
    m_pHead->setFocusable(false);
    append(m_pHead);

    // Server numbers: 64 bits, clamped where they meet the widgets.
    const int64_t need = row.favourNeeded;
    auto favour = data->m_stProfile.beautyFavors.find(beautyId);
    // Capped at the need, so the missing favour below cannot go negative: a stored 120 against a
    // need of 100 counts as 100 and leaves 0 missing.
    const int64_t have = std::min<int64_t>(favour != data->m_stProfile.beautyFavors.end() ? favour->second : 0, need);
    m_pFavorBar->setMaxAndCurVal(loveClamp(need), loveClamp(have));

    auto held = data->m_stLoginData.items.find(ORVL::ITEMID_REDFLOWER);
    m_nFlowerCount = held != data->m_stLoginData.items.end() ? held->second : 0;
    const int64_t per = favourPerFlowerDivisor();
    const int64_t missing = need - have;
    // Rounds up, because a part of a flower cannot be given: 25 missing at 10 per flower is (25 +
    // 9) / 10 = 3 flowers.
    const int64_t flowersToFill = (missing + per - 1) / per;
    const bool flowers = m_nFlowerCount >= 1;
    // The stock is the bound only when giving all of it does not overshoot the need. With 25
    // missing at 10 each, 2 held flowers bring 20 and the bound is 2; 5 would bring 50, so the
    // bound becomes 3 plus the pad. With no flowers the missing favour sets the bound as well. The
    // cast makes the product 64 bits wide.
    if (flowers && static_cast<int64_t>(m_nFlowerCount) * per <= missing)
        m_pSlider->m_fMax = static_cast<float>(m_nFlowerCount);
    else
        m_pSlider->m_fMax = static_cast<float>(flowersToFill) + kLoveBoundPad;
    // The visibility is also state: refreshPanel asks the flower icon which currency applies, so
    // both icons must be set before it runs.
    m_pFlowerIcon->setVisible(flowers);
    m_pCurrencyIcon->setVisible(!flowers);

    // The count is set back to one before the texts are drawn from it, so the number chosen for
    // the last beauty does not carry over.
    m_nGiveCount = 1;
    refreshPanel();
    m_pSlider->m_fValue = kLoveSliderMin;
    m_pSlider->doSlideProgress(kLoveSliderMin);
    showCentredOn(*this, *m_pScene);
}

// Only takes the panel off the scene's stack; the object and its chosen count live on, which
// giveFlowerItemAction relies on.
void CBeautyBatchLovePanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void CBeautyBatchLovePanel::refreshPanel() {
    m_pCountText->setString(std::to_string(m_nGiveCount).c_str());
    m_pGainText->setString(("+" + std::to_string(favourPerFlower() * m_nGiveCount)).c_str());
    // Paying with held flowers costs exactly the number given, so neither a price nor the yuanbao
    // balance is needed.
    if (m_pFlowerIcon->isVisible()) {
        m_pCostText->setString(std::to_string(m_nGiveCount).c_str());
        return;
    }
    CommData* data = panelCommData();
    ORVL::TItemInfoCF item;
    // Without a model or an item row the price is 0, so the cost reads 0.
    const int64_t price =
        data != nullptr && data->getItemInbfoCF(ORVL::ITEMID_REDFLOWER, item) == 1 ? item.yuanBaoPrice : 0;
    const int64_t cost = price * m_nGiveCount;
    m_pCostText->setString(std::to_string(cost).c_str());
    const int64_t yuanBao = data != nullptr ? data->getYuanBao(1) : 0;
    // The cost turns red only when the balance is below it: 3 flowers at 10 yuanbao cost 30, so 29
    // shows red and 30 shows white.
    m_pCostText->setFrontColor(yuanBao < cost ? kShortColour : kEnoughColour);
}

// Common end of minus and plus: moves the count, the slider and the texts together. Limits are not
// checked here, so callers must pass a count within the slider's bounds.
void CBeautyBatchLovePanel::setGiveCount(int count) {
    m_nGiveCount = count;
    m_pSlider->m_fValue = static_cast<float>(count);
    m_pSlider->doSlideProgress(static_cast<float>(count));
    refreshPanel();
}

bool CBeautyBatchLovePanel::onClickForawrdItemAction(XAPPNode*, XAPPNode*) {
    const float v = m_pSlider->m_fValue;
    // The minimum is cut to 1 for the test. From 3 the step gives 2; from the opening value
    // 1.00001 the result is held at the minimum, which cuts to a count of 1.
    if (v > static_cast<float>(static_cast<int>(m_pSlider->m_fMin))) {
        const float w = std::max(v - 1.0f, m_pSlider->m_fMin);
        setGiveCount(static_cast<int>(w));
    }
    return true;
}

bool CBeautyBatchLovePanel::onClickNextItemAction(XAPPNode*, XAPPNode*) {
    const float v = m_pSlider->m_fValue;
    // The bound loses its fraction here, so a bound of 3.0001 lets 2 step up to 3 and stops at 3.
    if (v < static_cast<float>(static_cast<int>(m_pSlider->m_fMax)))
        setGiveCount(static_cast<int>(v + 1.0f));
    return true;
}

void CBeautyBatchLovePanel::onProgressChanged(Slider&, float value) {
    // The fraction is dropped, so a slider at 2.9 means 2 flowers. This is why a bound set by the
    // favour carries a small pad.
    m_nGiveCount = static_cast<int>(value);
    refreshPanel();
}

void CBeautyBatchLovePanel::onStartTrackingTouch(Slider&, float) {}

void CBeautyBatchLovePanel::onStopTrackingTouch(Slider&) {}

bool CBeautyBatchLovePanel::closeItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CBeautyBatchLovePanel::giveFlowerItemAction(XAPPNode*, XAPPNode*) {
    // The panel closes whatever the outcome. m_nGiveCount and m_nBeautyId are untouched by hide
    // and are still valid below.
    hide();
    if (m_nGiveCount <= 0)
        return true;
    CommData* data = panelCommData();
    if (data == nullptr || m_pScene == nullptr)
        return true;
    const int32_t state = data->getUseItemState(ORVL::ITEMID_REDFLOWER, m_nGiveCount);
    // States 0 and 1 both send the request; any other state opens the recharge dialog and sends
    // nothing.
    if (state == 0 || state == 1)
        sendFlowerRequest(static_cast<short>(m_nBeautyId), m_nGiveCount);
    else
        m_pScene->showRechargeDialog(IRechargePanel::CHARGE_TITLE_0, kLoveNoYuanBao, m_pScene);
    return true;
}

// The pending id is written before the request is queued, so it is already in place when the reply
// is handled.
void CBeautyBatchLovePanel::sendFlowerRequest(short beautyId, int count) {
    if (m_pScene == nullptr)
        return;
    // The reply stores the new favour under the pending beauty.
    if (m_pScene->m_pCommData != nullptr)
        m_pScene->m_pCommData->m_nPendingBeautyId = beautyId;
    ORVL::TUpgradeFavorParamIn in;
    in.beautyId = beautyId;
    in.flowerCount = count;
    queueSceneRequest(*m_pScene, CMD_FLOWER, in, true, true);
}

} // namespace tessel
