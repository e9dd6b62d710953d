/*
 * Lets the player choose how many experience books to use on one general and previews the gain.
 * The slider callbacks, the plus and minus buttons and show all store the number in m_nUseCount
 * and end in loadPanelInfo, which recomputes the preview, the labels and the slider's range.
 * loadPanelInfo also sets m_bCanUse, which stepCount and itemAction test, so it has to run before
 * clicks are handled. Using or buying books changes no player data here: sendAddExp only queues a
 * request.
 */
#include "PetOptAddExp.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "CABase.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "GeneralMsg.h"
#include "PanelLayout.h"
#include "Progress.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kAddExpRichFont = 18;
const int kAddExpHintFont = 16;
const int kAddExpBarTextFont = 14;
const uint32_t kAddExpWhite = 0xFFFFFFFFu;
const uint32_t kAddExpGreen = 0xFF00FF00u;
const int kAddExpLevelsPerAvatarLevel = 3;
// The aptitude divisor of the attribute formula, and each attribute's factor.
const float kAddExpAptitudeDivisor = 3285.7f;
const int32_t kAddExpHpFactor = 120;
const int32_t kAddExpAttackFactor = 90;
const int32_t kAddExpDefenceFactor = 45;
const int32_t kAddExpInternalAttacker = 1;
// Added to whole-number slider maxima because the count is the slider value truncated. With a
// maximum of 5.0001, a value that lands a hair below the end still truncates to 5, not to 4.
const double kAddExpSliderMargin = 0.0001;

int32_t addExpClamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// One attribute's gain from level from to level to: the attribute formula's
// difference, in its 32-bit float steps. The integer products are held to the
// 32-bit range rather than wrapped, so a hostile aptitude cannot turn a gain negative.
int32_t addExpAttributeGain(int32_t aptitude, int32_t from, int32_t to, int32_t k) {
    const int64_t a = aptitude;
    // Both ends use aptitude * (level + 2) * k / divisor; the line for low only writes the product
    // out. For aptitude 1000, levels 10 to 11 and k 120, high is about 474.79 and low about
    // 438.26, a difference of 36.52.
    const float high = static_cast<float>(addExpClamp32(a * (int64_t(to) + 2) * k)) / kAddExpAptitudeDivisor;
    const float low =
        static_cast<float>(addExpClamp32(a * (int64_t(from) * k + 2 * int64_t(k)))) / kAddExpAptitudeDivisor;
    const float diff = high - low;
    // Adding 0.5 before the cut rounds a positive difference to the nearest whole number, so 36.52
    // becomes 37.
    return addExpClamp32(static_cast<int64_t>(static_cast<double>(diff) + 0.5));
}

// An avatar of level 20 lets a general reach level 60. Without data the cap is 0, so no books are
// needed and the preview shows no level gain.
int32_t addExpPlayerLevelCap(CommData* data) {
    return data != nullptr ? addExpClamp32(int64_t(kAddExpLevelsPerAvatarLevel) * data->getAvatarLvl()) : 0;
}
} // namespace

PetOptAddExp::PetOptAddExp(SceneBase* scene) : m_pOwnerScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    CProject* project = getProject();

    panelKeyLabel(*this, kStudioScene, 0, "战力", 0, kFactory);
    m_pPowerText = panelValueLabel(*this, kStudioScene, 1, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 2, "等级", 0, kFactory);
    m_pLevelText = panelValueLabel(*this, kStudioScene, 3, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 4, "经验", 0, kFactory);
    m_pExpText = panelValueLabel(*this, kStudioScene, 6, "", 0, kFactory);
    // These three later receive metaTag colour markup, which needs rich text; the other labels get
    // plain strings.
    for (StringItem* rich : {m_pPowerText, m_pLevelText, m_pExpText})
        rich->setSupportRichTxt(true);
    m_pPriceText = panelValueLabel(*this, kStudioScene, 7, "0", 0, kFactory);
    StringItem* hint = panelKeyLabel(*this, kStudioScene, 17, "使用经验书可增加镖师经验", 0, kAddExpHintFont);
    hint->setAlign(1);
    panelKeyLabel(*this, kStudioScene, 18, "使用数量", 0, kFactory);
    m_pCountText = panelValueLabel(*this, kStudioScene, 19, "1", 0, kFactory);
    m_pOwnedText = panelValueLabel(*this, kStudioScene, 20, "0", 0, kFactory);

    m_pExpBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(project, kBarBackObject);
    images.m_pBar = panelProjectSprite(project, kBarObject);
    m_pExpBar->setImages(images);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 5)) {
        m_pExpBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pExpBar->setPosition(place->getX(), place->getY());
    }
    m_pExpBar->m_nValTextFontHeight = kAddExpBarTextFont;
    m_pExpBar->m_eValTextType = 1;
    m_pExpBar->setValTextAlign(VALTEXT_CENTER);
    m_pExpBar->setValTextVisible(true);
    m_pExpBar->setFocusable(false);
    append(m_pExpBar);

    // The slider keeps the track only for its place; its copy of the thumb and
    // the bar's sprite are its own. A missing object leaves that part out.
    if (CABase* track = panelLayoutBase(*this, kStudioScene, 0, 8)) {
        // This copy is handed to the slider but is not a child of the panel, so the destructor
        // deletes it separately.
        m_pSliderTrack = new CSprite(nullptr);
        m_pSliderTrack->CopyFrom(track);
        m_pSliderTrack->setPosition(track->getX(), track->getY());
        m_pSliderTrack->setSize(track->getWidth(), track->getHeight());
    }
    m_pBarSprite = copyProjectSprite(project, kSliderBarObject);
    CSprite* thumb = copyProjectSprite(project, kThumbObject);
    if (thumb != nullptr && m_pSliderTrack != nullptr)
        thumb->setPosition(0, 0);
    // The slider is built even when its parts are missing, so the other methods use m_pCountSlider
    // without a null check.
    m_pCountSlider = new Slider(m_pSliderTrack, thumb, m_pBarSprite != nullptr ? new Progress(m_pBarSprite) : nullptr);
    m_pCountSlider->setTouchIntercept(false);
    m_pCountSlider->m_fMin = kSliderMin;
    m_pCountSlider->m_fMax = kSliderMax;
    // The starting value is set before the listener is registered, so moving the slider here
    // cannot call back into a half-built panel.
    m_pCountSlider->m_fValue = 1.0f;
    m_pCountSlider->doSlideProgress(1.0f);
    m_pCountSlider->setOnSliderChangeListener(this);
    append(m_pCountSlider);
}

PetOptAddExp::~PetOptAddExp() {
    hide();
    // The labels, the bar and the slider are children: take them off before deleting them.
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
    // Neither sprite was appended, so the loop above does not reach them. They go last because the
    // slider, deleted in the loop, was built on them.
    delete m_pSliderTrack;
    delete m_pBarSprite;
}

void PetOptAddExp::show(int petId) {
    if (m_pOwnerScene == nullptr)
        return;
    m_nPetId = petId;
    // Every show starts again at one book. Counter and slider are reset together, because the
    // buttons step from the counter while dragging takes the slider's value.
    m_nUseCount = 1;
    m_pCountSlider->m_fValue = 1.0f;
    m_pCountSlider->doSlideProgress(1.0f);
    loadPanelInfo();
    if (m_pOwnerScene->getComponentIndexOf(this) < 0)
        m_pOwnerScene->append(this);
}

void PetOptAddExp::hide() {
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getComponentIndexOf(this) >= 0)
        m_pOwnerScene->remove(this);
}

// Adds up the experience of every level from the current one to the lower of the avatar's cap and
// kMaxLevel, subtracts what the general holds and divides by the experience of one book, rounding
// up. If the levels cost 1000, 250 is held and a book gave 100, the need is 750 and the result 8.
// The number of books owned plays no part.
int PetOptAddExp::getCanUseExpBookMaxCnt(const ORVL::TGeneralInfo& info) {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    const int32_t cap = addExpPlayerLevelCap(data);
    const int32_t level = info.general.level;
    int64_t sum = 0;
    if (level < kMaxLevel && level < cap && config != nullptr) {
        const int32_t top = std::min(cap, kMaxLevel);
        for (int32_t l = level; l < top; ++l) {
            ORVL::TLevelCF row;
            // getLevelCF reports success with 0; a level whose row cannot be read adds nothing to
            // the sum.
            if (config->getLevelCF(l, row) == 0)
                sum += row.generalExp;
        }
    }
    // At the cap nothing is needed, whatever experience the general holds.
    if (sum == 0)
        return 0;
    const int64_t need = sum - info.general.exp;
    // The experience held may already cover every level up to the cap; without this test the
    // division could give a negative count.
    if (need <= 0)
        return 0;
    return addExpClamp32((need + kBookExp - 1) / kBookExp);
}

// Returns the level reached, not the number gained, by paying for one level after another. From
// level 5 with 250 experience and costs of 100 and then 200, 150 is left at level 6, which is too
// little, so the result is 6. Experience equal to the cost is enough to go up.
int PetOptAddExp::getAddLvl(int64_t totalExp, const ORVL::TGeneralInfo& info) {
    ConfigManager* config = panelConfig();
    int32_t level = info.general.level;
    if (level >= kMaxLevel)
        return kMaxLevel;
    while (level < kMaxLevel) {
        ORVL::TLevelCF row;
        // A missing row gives 0, which getAbilityAddValue sees as below the current level and so
        // as no gain.
        if (config == nullptr || config->getLevelCF(level, row) != 0)
            return 0;
        if (totalExp < row.generalExp)
            return level;
        totalExp -= row.generalExp;
        ++level;
    }
    return level;
}

STAbilityAddValue PetOptAddExp::getAbilityAddValue(int count, const ORVL::TGeneralInfo& info) {
    STAbilityAddValue p;
    const int64_t exp = int64_t(count) * kBookExp;
    // Filled before the early return below, so the preview shows the books' experience even when
    // they bring no new level.
    p.m_nAddExp = addExpClamp32(exp);
    // The experience already held counts towards the level reached, but not towards m_nAddExp.
    int32_t reached = getAddLvl(exp + info.general.exp, info);
    const int32_t cap = addExpPlayerLevelCap(panelCommData());
    // With a cap of 60, a general at 58 whose books would carry it to 63 is previewed as gaining 2
    // levels, and the attribute gains below use 60 as well.
    if (reached > cap)
        reached = cap;
    const int32_t level = info.general.level;
    // Also covers a cap below the current level, where the difference is negative.
    if (int64_t(reached) - level < 1)
        return p;
    p.m_nAddLvl = reached - level;

    ORVL::TSpeciesInfoCF species;
    if (ConfigManager* config = panelConfig())
        config->getSpeciesInfoCF(m_nPetId, species);
    const ORVL::TAbility& apt = info.general.ability;
    p.m_nAddHp = addExpAttributeGain(apt.hp, level, reached, kAddExpHpFactor);
    p.m_nAddAttack = addExpAttributeGain(species.attackType == kAddExpInternalAttacker ? apt.intAttack : apt.extAttack,
                                         level, reached, kAddExpAttackFactor);
    p.m_nAddExtDef = addExpAttributeGain(apt.extDefence, level, reached, kAddExpDefenceFactor);
    p.m_nAddIntDef = addExpAttributeGain(apt.intDefence, level, reached, kAddExpDefenceFactor);
    // Gains of 37 HP, 28 attack and 14 for each defence give 6.66 + 7.56 + 10.78 + 10.78 = 35.78;
    // with 0.5 added and the fraction cut, the power gain is 36.
    const double power =
        p.m_nAddHp * 0.18 + p.m_nAddAttack * 0.27 + p.m_nAddExtDef * 0.77 + p.m_nAddIntDef * 0.77 + 0.5;
    p.m_nAddPower = addExpClamp32(static_cast<int64_t>(power));
    return p;
}

void PetOptAddExp::buildColoredText(std::stringstream& ss, int value, int gain, int fontSize) {
    // str("") empties the text and clear() resets the stream's state flags, so one stream can
    // serve several labels in turn.
    ss.str("");
    ss.clear();
    ss << metaTag(fontSize, kAddExpWhite) << value << metaTag(fontSize, kAddExpGreen) << " + " << gain;
}

void PetOptAddExp::loadPanelInfo() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    ORVL::TGeneralInfo info;
    if (data != nullptr)
        data->getGeneralInfo(m_nPetId, info);

    const int canUse = getCanUseExpBookMaxCnt(info);
    // Depends on what the general needs, not on what the player owns: a player without books can
    // still buy while this is true.
    m_bCanUse = canUse > 0;
    const int32_t owned = data != nullptr ? data->getItemCount(kExpBook) : 0;
    // One owned book is enough to switch from buying to using, and the price is shown only while
    // buying.
    if (owned >= 1) {
        setSpriteShown(kUseButton, true);
        setSpriteShown(kBuyButton, false);
        m_pPriceText->setVisible(false);
        m_pCountSlider->m_fMax = static_cast<float>(static_cast<double>(owned) + kAddExpSliderMargin);
    } else {
        setSpriteShown(kUseButton, false);
        setSpriteShown(kBuyButton, true);
        m_pPriceText->setVisible(true);
        // The price follows the chosen count, so it has to be worked out again on each change; the
        // product is made in 64 bits.
        const int64_t price = int64_t(config != nullptr ? config->getItemPrice(kExpBook) : 0) * m_nUseCount;
        m_pPriceText->setString(std::to_string(price).c_str());
        m_pCountSlider->m_fMax = kSliderMax;
    }
    // The maximum set above stands only if books are both owned and needed. If none are needed it
    // becomes 1.0001; if 8 are needed and none owned it becomes 8.0001 in place of kSliderMax.
    m_pCountSlider->m_fMin = kSliderMin;
    // With books owned the slider reaches every one of them, however many are needed.
    if (!m_bCanUse)
        m_pCountSlider->m_fMax = static_cast<float>(1.0 + kAddExpSliderMargin);
    else if (owned <= 0)
        m_pCountSlider->m_fMax = static_cast<float>(static_cast<double>(canUse) + kAddExpSliderMargin);
    m_pOwnedText->setString(("x" + std::to_string(owned)).c_str());

    const STAbilityAddValue p = getAbilityAddValue(m_nUseCount, info);
    std::stringstream ss;
    buildColoredText(ss, info.fightPower, p.m_nAddPower, kAddExpRichFont);
    m_pPowerText->setString(ss.str().c_str());
    buildColoredText(ss, info.general.level, p.m_nAddLvl, kAddExpRichFont);
    m_pLevelText->setString(ss.str().c_str());
    m_pExpText->setString((metaTag(kAddExpRichFont, kAddExpGreen) + " + " + std::to_string(p.m_nAddExp)).c_str());
    // The bar may run past its maximum: it shows how far the books reach.
    m_pExpBar->setMaxAndCurVal(info.nextLevelExp, addExpClamp32(int64_t(info.general.exp) + p.m_nAddExp));
    m_pCountText->setString(std::to_string(m_nUseCount).c_str());
}

void PetOptAddExp::setSpriteShown(int tag, bool shown) {
    if (CABase* sprite = panelSceneSprite(*this, kStudioScene, tag))
        sprite->setVisible(shown);
}

void PetOptAddExp::capToast() {
    Toast::show("已达当前最大等级，提升镖局等级可继续升级", false, 2.0f, 0);
}

void PetOptAddExp::stepCount(int step) {
    if (!m_bCanUse) {
        capToast();
        return;
    }
    // The limits are truncated like the count itself: with a maximum of 5.0001, plus does nothing
    // at 5.
    if (step > 0 ? m_nUseCount >= static_cast<int>(m_pCountSlider->m_fMax)
                 : m_nUseCount <= static_cast<int>(m_pCountSlider->m_fMin))
        return;
    m_nUseCount += step;
    m_pCountSlider->m_fValue = static_cast<float>(m_nUseCount);
    m_pCountSlider->doSlideProgress(m_pCountSlider->m_fValue);
    // Called directly, so the labels follow the new count whether or not doSlideProgress notifies
    // the listener.
    loadPanelInfo();
}

// saleId is 0 when owned books are used and a sale's id when they are bought. The request is only
// queued; if the data, the protocol object or the queue is missing, a log line is all that
// happens.
void PetOptAddExp::sendAddExp(int32_t saleId) {
    CommData* data = panelCommData();
    ProtocolTransfer* queue = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pProtocolTransfer : nullptr;
    if (data == nullptr || data->m_pProtocolData == nullptr || queue == nullptr) {
        appLog("PetOptAddExp: no request queue; command %d is not sent\n", kCommand);
        return;
    }
    ORVL::TAddGeneralExpParamIn in;
    in.uid = std::to_string(data->m_stLoginParam.uid);
    in.saleId = saleId;
    in.count = m_nUseCount;
    in.petId = static_cast<int16_t>(m_nPetId);
    in.useCount = m_nUseCount;
    std::string body;
    // A request that cannot be built ends here with a log line, so the exception does not reach
    // the click handler and nothing is queued.
    try {
        body = data->m_pProtocolData->genRequestString(kCommand, in);
    } catch (const std::exception& e) {
        appLog("PetOptAddExp: command %d is not sent: %s\n", kCommand, e.what());
        return;
    }
    queue->addTask(body, kCommand, true, false);
}

void PetOptAddExp::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetOptAddExp::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kBuyButton:
    // Buying and using share one path and differ only in the sale id.
    case kUseButton: {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        if (!m_bCanUse) {
            capToast();
            return true;
        }
        int32_t saleId = 0;
        if (sprite->m_nType == kBuyButton) {
            CommData* data = panelCommData();
            saleId = data != nullptr ? data->getSaleId(kExpBook, 1) : 0;
            // A purchase needs a sale id of at least 1; otherwise the click counts as handled, but
            // nothing is sent.
            if (saleId < 1)
                return true;
        }
        sendAddExp(saleId);
        return true;
    }
    case kPlusButton:
        stepCount(1);
        return true;
    case kMinusButton:
        stepCount(-1);
        return true;
    default:
        return false;
    }
}

bool PetOptAddExp::execute(int, void*) {
    return false;
}

void PetOptAddExp::onProgressChanged(Slider&, float value) {
    // Truncation means a book counts only once the slider has fully reached it: 3.9 is still 3.
    m_nUseCount = static_cast<int32_t>(value);
    loadPanelInfo();
}

void PetOptAddExp::onStartTrackingTouch(Slider&, float value) {
    // A touch already sets the count, so the preview is right before any dragging starts.
    m_nUseCount = static_cast<int32_t>(value);
    loadPanelInfo();
}

// Nothing is left to do on release, as the two callbacks above have already stored the count and
// refreshed the panel.
void PetOptAddExp::onStopTrackingTouch(Slider&) {}

} // namespace tessel
