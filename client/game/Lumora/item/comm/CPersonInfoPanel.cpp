/*
 * Shows the player's profile in a pop-up and keeps two recovery count-downs running. The
 * constructor calls init() to build the widgets and then update() to copy the current profile into
 * them, an order that matters because update() writes to the widgets without checking most of
 * them. After that handle() drives the two time methods on each call; they write the tip and
 * count-down labels themselves and go back to update() when a point has been granted. Widgets
 * built in init() are collected in m_vOwned for deletion, while the portrait is held apart because
 * update() replaces it.
 */
#include "CPersonInfoPanel.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "ImageText.h"
#include "NotificationCenter.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "UserProfileBar.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kPersonDigitSprite = 935;
const int kIconSprite = 533;
// One pair of bar images serves both the experience and the charm bar.
const int kBarFill = 412;
const int kBarBack = 405;
// Added to the x of a count-down label so that it stands to the right of its tip, which uses the
// same layout place.
const int kCountDownOffset = 122;
const int kPersonCloseType = 5;
const int kCharmType = 2;
const int kVipType = 1;
const int kPersonSilverItem = 10000;

} // namespace

// Works from the largest unit down. 3725 passes the first test, writes "1:" and leaves 125, which
// gives "02:" and leaves 5, so the text is "1:02:05". Hours are not padded, while minutes and
// seconds get a leading zero.
std::string CPersonInfoPanel::countDownText(int s) {
    std::string out;
    // The comparison is strict, so exactly 3600 is left to the minutes branch, while 7200 gives
    // "2:00:00".
    if (s > 3600) {
        out += std::to_string(s / 3600) + ":";
        s %= 3600;
    }
    if (s <= 60) {
        out += "00:";
    } else {
        if (s < 600)
            out += "0";
        out += std::to_string(s / 60) + ":";
        s %= 60;
    }
    if (s <= 9)
        out += "0";
    return out + std::to_string(s);
}

CPersonInfoPanel::CPersonInfoPanel(StudioWindow* parent, CProject* project, int petId)
    : CommonPopPanel(parent), m_pParent(parent), m_nPetId(petId) {
    setProject(project);
    // A copy of its own: the button callbacks point at this panel only.
    loadMapScene(kStudioScene, true);
    init();
    update();
}

// m_pHeadAction needs its own delete since it is not in m_vOwned. Adding it there would leave a
// dangling entry as soon as update() replaces the portrait.
CPersonInfoPanel::~CPersonInfoPanel() {
    hide();
    removeAll();
    delete m_pHeadAction;
    for (Component* c : m_vOwned)
        delete c;
}

// Makes a fixed caption at a layout place. It is recorded in m_vOwned, so callers may ignore the
// returned pointer.
StringItem* CPersonInfoPanel::key(int id, const char* text) {
    StringItem* label = panelKeyLabel(*this, kStudioScene, id, text, 0, kFactory);
    m_vOwned.push_back(label);
    return label;
}

// Makes an empty label for update() or the time methods to fill. Every call creates a new one,
// even for an id already used.
StringItem* CPersonInfoPanel::value(int id) {
    StringItem* label = panelValueLabel(*this, kStudioScene, id, "", 0, kFactory);
    m_vOwned.push_back(label);
    return label;
}

EnergyBar* CPersonInfoPanel::bar(int id, bool valueText) {
    auto* energy = new EnergyBar();
    TEnergyBarUIParams images;
    // These two sprites are not put in m_vOwned, so the destructor here does not delete them; only
    // the bar itself is recorded.
    images.m_pBar = panelProjectSprite(getProject(), kBarFill);
    images.m_pBack = panelProjectSprite(getProject(), kBarBack);
    energy->setImages(images);
    // If the place is missing, the bar is still created and appended, with its size and position
    // untouched, so callers always get a usable pointer.
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, id)) {
        energy->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        energy->setPosition(place->getX(), place->getY());
    }
    energy->m_nValTextFontHeight = 12;
    energy->setValTextVisible(valueText);
    append(energy);
    m_vOwned.push_back(energy);
    return energy;
}

// Unlike the other helpers this one can return null, when the action cannot be copied; nothing is
// appended or recorded then.
CAction* CPersonInfoPanel::icon(int id, int action) {
    CAction* copy = copyProjectAction(getProject(), kIconSprite, action);
    if (copy == nullptr)
        return nullptr;
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, id))
        copy->setPosition(place->getX(), place->getY());
    append(copy);
    m_vOwned.push_back(copy);
    return copy;
}

void CPersonInfoPanel::init() {
    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(getProject(), kPersonDigitSprite));
    // Maps each character of "0123456789" to the sprite frame of the same number, so level 12 uses
    // frames 1 and 2. The string and the array are handed to the ImageText and not freed here.
    int* frames = new int[10];
    for (int i = 0; i < 10; ++i)
        frames[i] = i;
    m_pVipDigits = new ImageText(new std::string("0123456789"), glyphs, frames, 10);
    m_pVipDigits->setFocusable(false);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 29))
        m_pVipDigits->setPosition(place->getX(), place->getY());
    append(m_pVipDigits);
    m_vOwned.push_back(m_pVipDigits);

    m_pHeadAction = new CAction(nullptr);

    m_pNameText = value(1);
    // The label holds the hero's name and the uid on one line and needs more room than its place:
    // a width of 100 becomes 230.
    if (CABase* place = getBaseInLayout(0, 1))
        m_pNameText->setWidth(2 * place->getWidth() + 30);
    // Needed because update() puts metaTag() markup into the string.
    m_pNameText->setSupportRichTxt(true);
    if (CABase* hidden = panelLayoutBase(*this, kStudioScene, 1, 14))
        hidden->setVisible(false);

    StringItem* classKey = key(2, "阶级");
    m_pClassText = value(3);
    // Caption and value move by the same 40, which keeps the distance between them.
    for (StringItem* moved : {classKey, m_pClassText})
        moved->setPosition(moved->getX() + 40, moved->getY());
    StringItem* powerKey = key(4, "镖队战力");
    m_pPowerText = value(5);
    // Hidden, but the value label must still exist because update() writes the score to it.
    powerKey->setVisible(false);
    m_pPowerText->setVisible(false);
    key(6, "镖局等级");
    m_pLevelText = value(7);
    m_pExpBar = bar(8, true);
    key(9, "魅力等级");
    m_pCharmLvlText = value(10);
    m_pCharmBar = bar(11, false);

    m_pStrengthIcon = icon(12, 1);
    key(13, "体力");
    m_pStrengthText = value(14);
    // The tip and the time are two labels on place 15; without the shift below they would lie on
    // top of each other. With x at 50 the time goes to 172. Energy does the same with place 19.
    m_pStrengthTip = value(15);
    m_pStrengthTime = value(15);
    m_pStrengthTime->setPosition(m_pStrengthTime->getX() + kCountDownOffset, m_pStrengthTime->getY());
    m_pEnergyIcon = icon(16, 2);
    key(17, "精力");
    m_pEnergyText = value(18);
    m_pEnergyTip = value(19);
    m_pEnergyTime = value(19);
    m_pEnergyTime->setPosition(m_pEnergyTime->getX() + kCountDownOffset, m_pEnergyTime->getY());

    key(21, "花红");
    m_pBonusText = value(22);
    key(30, "赠送元宝");
    m_pGiftYuanBaoText = value(31);
    key(23, "元宝");
    m_pYuanBaoText = value(24);
    key(25, "银两");
    m_pSilverText = value(26);
    key(27, "荣誉");
    m_pHonorText = value(28);

    const struct {
        int type;
        SEL_ItemActionCallback callback;
    } buttons[] = {{kPersonCloseType, itemaction_selector(CPersonInfoPanel::gotoCloseAction)},
                   {kCharmType, itemaction_selector(CPersonInfoPanel::gotoAddMeiLiAction)},
                   {kVipType, itemaction_selector(CPersonInfoPanel::gotoSeeVipAction)}};
    // A button the scene does not have is skipped, and the others still work.
    for (const auto& b : buttons)
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, b.type))
            sprite->registerItemActionCallback(this, b.callback);
}

// Copies the whole profile into the widgets. It runs at construction and again after a granted
// point, so it must be repeatable: the portrait is rebuilt and each text overwritten.
void CPersonInfoPanel::update() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr) {
        appLog("CPersonInfoPanel: no player model to show\n");
        return;
    }
    const ORVL::TProfileDb& p = data->m_stProfile;
    if (m_pHeadAction != nullptr) {
        // Detached before deletion and then set to null, so a failed getPetAction() leaves no
        // stale pointer.
        remove(m_pHeadAction);
        delete m_pHeadAction;
        m_pHeadAction = nullptr;
    }
    m_pVipDigits->setString(std::to_string(p.vip.vipLvl).c_str());
    ORVL::TGeneralInfo hero;
    data->getGeneralInfo(m_nPetId, hero);
    m_pHeadAction = getPetAction(*config, m_nPetId, 1, true, hero.general.appearance);
    if (m_pHeadAction != nullptr) {
        if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 0))
            m_pHeadAction->setPosition(place->getX(), place->getY());
        append(m_pHeadAction);
    }
    // The hero's name takes the colour for its species and star; " ID" and the uid each follow a
    // tag with a fixed value.
    const std::string name = metaTag(18, config->getPetNameColor(m_nPetId, hero.star)) + config->getSpecName(m_nPetId) +
                             metaTag(16, 4294962587) + " ID" + metaTag(16, 4294967295) +
                             std::to_string(data->m_stLoginParam.uid);
    m_pNameText->setString(name.c_str());
    ORVL::TSpeciesClassLvlCF classLevel;
    // Here 0 means the class was found; any other result blanks the label so that no earlier class
    // name remains.
    m_pClassText->setString(config->getSpeciesClassLvlCF(hero.general.classPlus, classLevel) == 0
                                ? classLevel.name.c_str()
                                : "");
    setFittedNumber(m_pPowerText, data->getTotalScore());
    setFittedNumber(m_pLevelText, p.avatarLvl);
    m_pExpBar->setMaxAndCurVal(data->m_stProfileBrief.nextLevelExp, p.exp);
    setFittedNumber(m_pCharmLvlText, p.charmLvl);
    m_pCharmBar->setMaxAndCurVal(data->m_stProfileBrief.nextCharmLevelValue, p.charmExp);
    setFittedNumber(m_pStrengthText, p.strength);
    setFittedNumber(m_pEnergyText, p.energy);
    setFittedNumber(m_pBonusText, p.advancePoints);
    setFittedNumber(m_pGiftYuanBaoText, data->getYuanBao(3));
    setFittedNumber(m_pYuanBaoText, data->getYuanBao(2));
    // Silver is counted as an item, not read from a profile field.
    setFittedNumber(m_pSilverText, data->getItemCount(kPersonSilverItem));
    setFittedNumber(m_pHonorText, p.rankBattle.honourBalance);
}

void CPersonInfoPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
    updateStrengthTime();
    updateEnergyTime();
}

// The order of the tests matters: a full bar and a used-up quota both return before
// updateStrenth(), so no point is requested in those states.
void CPersonInfoPanel::updateStrengthTime() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    const ORVL::TProfileDb& p = data->m_stProfile;
    if (p.strength >= p.strengthMax) {
        m_pStrengthTip->setString("体力已满");
        m_pStrengthTime->setVisible(false);
        return;
    }
    if (p.strengthResumeQuota <= 0) {
        m_pStrengthTip->setString("体力透支完成");
        m_pStrengthTime->setVisible(false);
        return;
    }
    int left = 0;
    // A positive result means points were granted. The profile has then changed, so the panel is
    // refreshed and the profile bar elsewhere is notified. The variable left receives the seconds
    // for the count-down.
    if (data->updateStrenth(0, left) > 0) {
        update();
        NotificationCenter::sharedNotificationCenter()->postNotification(UserProfileBar::kUpdateNotification);
    }
    m_pStrengthTip->setString("下一点体力恢复时间");
    // Shown again each time, because an earlier call may have hidden it when stamina was full or
    // the quota was used up.
    m_pStrengthTime->setVisible(true);
    m_pStrengthTime->setString(countDownText(left).c_str());
}

void CPersonInfoPanel::updateEnergyTime() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    // The limit comes from the configuration, not from the profile as for stamina. With a limit of
    // 50, energy 49 still counts down and 50 reads as full.
    if (data->m_stProfile.energy < TextUtil::strToInt(config->getCommConf(ORVLDef::ENERGY_RESUME_LIMIT))) {
        int left = 0;
        if (data->updateEnergy(0, left) > 0)
            update();
        m_pEnergyTip->setString("下一点精力恢复时间");
        m_pEnergyTime->setVisible(true);
        m_pEnergyTime->setString(countDownText(left).c_str());
    } else {
        m_pEnergyTip->setString("精力已满");
        m_pEnergyTime->setVisible(false);
    }
}

void CPersonInfoPanel::show() {
    if (m_pParent == nullptr)
        return;
    showCentredOn(*this, *m_pParent);
}

// Takes the panel off the parent's pop-ups without deleting it.
void CPersonInfoPanel::hide() {
    removeFromPopups(m_pParent);
}

bool CPersonInfoPanel::gotoCloseAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

bool CPersonInfoPanel::gotoSeeVipAction(XAPPNode*, XAPPNode*) {
    hide();
    SceneManager::getInstance()->showScene(SCENE_VIP, nullptr, true);
    return true;
}

bool CPersonInfoPanel::gotoAddMeiLiAction(XAPPNode*, XAPPNode*) {
    ConfigManager* config = panelConfig();
    if (config == nullptr)
        return true;
    // Once the feature is open the panel gives way to the new scene. Otherwise it stays up, and
    // the toast names the required level from the same configuration key that was checked.
    if (config->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false)) {
        hide();
        TScenePara para;
        para.arg2 = 6;
        SceneManager::getInstance()->showScene(SCENE_CHUANG_DANG, &para, true);
    } else {
        Toast::show("漂漂拳馆需镖局等级" + config->getCommConf(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL) + "级开启", false, 2.0f,
                    0.0f);
    }
    return true;
}

} // namespace tessel
