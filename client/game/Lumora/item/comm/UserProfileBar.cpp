/*
 * Fills the strip at the top of a screen from the player model, over a private copy of its studio
 * scene. The constructor builds the labels, digits and overlays once; after that
 * refreshUserProfile is the one path by which values reach them. The screen's showNotify, the
 * timer in handle and the posted notification all end there. The portrait is the exception to
 * building once: each refresh deletes it through clearResource and makes another, and the
 * destructor uses the same method for the last one.
 */
#include "UserProfileBar.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "ConfigManager.h"
#include "NotificationCenter.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kVipButtonType = 5;
const int kShowSpriteType = 4;
const int kVipFlashSprite = 1757;
const int kDigitSprite = 1110;
const int kDrawItem = 57;
const int kSilverItem = 10000;

} // namespace

// The division runs in the clock's own type and only the quotient is narrowed to 32 bits.
int32_t UserProfileBar::nowSecond() {
    return static_cast<int32_t>(appGetCurTime() / 1000);
}

UserProfileBar::UserProfileBar(SceneBase* scene, CProject* project) : m_pScene(scene) {
    setProject(project);
    // A copy of its own: the bar re-parents and re-orders sprites of its scene.
    loadMapScene(kStudioScene, true);
    m_pHeadLayer = panelLayoutBase(*this, kStudioScene, 0, 6);

    m_pStrengthText = panelValueLabel(*this, kStudioScene, 2, "", 0, 16);
    m_pYuanBaoText = panelValueLabel(*this, kStudioScene, 3, "", 0, 16);
    if (CABase* item = panelLayoutBase(*this, kStudioScene, 1, 2))
        item->setFocusable(false);
    m_pItemCountText = panelValueLabel(*this, kStudioScene, 7, "", 0, 16);
    m_pNameText = panelValueLabel(*this, kStudioScene, 0, "", 0, 16);
    m_pLevelText = panelValueLabel(*this, kStudioScene, 1, "", 0, 14);
    m_pLevelText->setAlign(1);
    m_pSilverText = panelValueLabel(*this, kStudioScene, 5, "", 0, 16);
    m_pSilverText->setAlign(1);
    // Every value stays on one line, cut at its box, instead of wrapping over the bar below.
    for (StringItem* label :
         {m_pStrengthText, m_pYuanBaoText, m_pItemCountText, m_pNameText, m_pLevelText, m_pSilverText})
        label->setMultiLine(false);

    m_pVipButton = panelSceneSprite(*this, kStudioScene, kVipButtonType);
    if (m_pVipButton != nullptr) {
        append(m_pVipButton);
        m_pVipButton->registerItemActionCallback(this, itemaction_selector(UserProfileBar::showVipScene));
        m_pVipButton->setShowPriority(10);
    }

    // This is a copy belonging to the bar, so the destructor deletes it, unlike the button above,
    // which stays the scene's.
    m_pVipFlash = copyProjectAction(project, kVipFlashSprite, 0);
    if (m_pVipFlash != nullptr) {
        // Lines up the right edges of flash and button: a button at x 100 and 80 wide with a flash
        // 20 wide puts the flash at 160.
        if (m_pVipButton != nullptr)
            m_pVipFlash->setPosition(m_pVipButton->getX() + m_pVipButton->getWidth() - m_pVipFlash->getWidth(),
                                     m_pVipButton->getY());
        m_pVipFlash->setFocusable(false);
        m_pVipFlash->setShowPriority(11);
        append(m_pVipFlash);
    }

    if (CABase* show = panelSceneSprite(*this, kStudioScene, kShowSpriteType)) {
        show->setFocusable(false);
        show->setShowPriority(11);
        append(show);
        m_pShowAction = dynamic_cast<CActionLayer*>(show->GetAction(0));
        if (m_pShowAction != nullptr) {
            // Rewound with looping off, here and on every showNotify, so the animation starts from
            // the beginning each time the bar comes up.
            m_pShowAction->Reset();
            m_pShowAction->m_bLoop = false;
        }
    }

    auto* glyphs = dynamic_cast<CSprite*>(panelProjectSprite(project, kDigitSprite));
    // An identity table: entry 7 holds 7, which is also the position of '7' in the digit string.
    int* frames = new int[10];
    for (int i = 0; i < 10; ++i)
        frames[i] = i;
    m_pVipDigits = new ImageText1(new std::string("0123456789"), glyphs, frames, 10);
    m_pVipDigits->setFocusable(false);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 4)) {
        m_pVipDigits->setPosition(place->getX(), place->getY());
        m_pVipDigits->SetDrawRect(orect(opoint(place->getX(), place->getY()),
                                        osize(place->getWidth(), place->getHeight())));
    }
    m_pVipDigits->setAlign(ImageText::ALIGN_LEFT);
    m_pVipDigits->setShowPriority(11);
    append(m_pVipDigits);

    // Comes after the last append, when every part has been given its show priority.
    sortSubComponent();
    m_nLastRefresh = nowSecond();
    // Registered last because the callback writes to the labels and digits without null checks, so
    // they must exist before a notification can arrive.
    NotificationCenter::sharedNotificationCenter()->addObserver(
        this, notification_selector(UserProfileBar::updateUserDate), kUpdateNotification, nullptr);
}

// Order matters: the observer goes first so no refresh reaches a bar being torn down, and
// removeAll detaches the children before the labels, digits and flash are deleted.
UserProfileBar::~UserProfileBar() {
    NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
    clearResource();
    removeAll();
    for (StringItem* label :
         {m_pStrengthText, m_pYuanBaoText, m_pItemCountText, m_pNameText, m_pSilverText, m_pLevelText})
        delete label;
    delete m_pVipDigits;
    delete m_pVipFlash;
}

// Does nothing without a portrait. Clearing the pointer after the delete lets refresh and
// destructor both call it, in any order and repeatedly.
void UserProfileBar::clearResource() {
    if (m_pHeadAction == nullptr)
        return;
    if (m_pHeadLayer != nullptr)
        m_pHeadLayer->remove(m_pHeadAction);
    delete m_pHeadAction;
    m_pHeadAction = nullptr;
}

void UserProfileBar::refreshUserProfile() {
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr) {
        appLog("UserProfileBar: no player model to show\n");
        return;
    }
    const ORVL::TProfileDb& p = data->m_stProfile;
    // Too long a pair keeps the stamina the player has.
    setFittedNumber(m_pStrengthText, p.strength, false,
                    {std::to_string(p.strength) + "/" + std::to_string(p.strengthMax),
                     getNumberText(p.strength) + "/" + getNumberText(p.strengthMax)});
    // The first natural pet in the team gives the name and its colour. If no slot holds one, the
    // label keeps its previous text.
    for (const ORVL::TTeamGeneralDb& slot : data->m_stLoginData.team) {
        if (!CommData::isNaturalPet(slot.generalId))
            continue;
        ORVL::TGeneralInfo hero;
        data->getGeneralInfo(slot.generalId, hero);
        m_pNameText->setString(config->getSpecName(slot.generalId).c_str());
        m_pNameText->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(slot.generalId, hero.star)));
        break;
    }
    m_pLevelText->setString(std::to_string(p.avatarLvl).c_str());
    setFittedNumber(m_pSilverText, data->getItemCount(kSilverItem), false);
    setFittedNumber(m_pYuanBaoText, data->getYuanBao(1));
    setFittedNumber(m_pItemCountText, data->getItemCount(kDrawItem));

    // The old portrait must go before m_pHeadAction is overwritten, or it would stay on the layer
    // with nothing left to delete it.
    clearResource();
    const int32_t heroId = data->getNaturalPetId();
    ORVL::TGeneralInfo hero;
    data->getGeneralInfo(heroId, hero);
    m_pHeadAction = getPetAction(*config, heroId, 2, true, hero.general.appearance);
    // With no layer the new portrait is never attached, but the member still holds it, so
    // clearResource deletes it later.
    if (m_pHeadAction != nullptr && m_pHeadLayer != nullptr) {
        m_pHeadLayer->append(m_pHeadAction);
        m_pHeadAction->setVisible(m_bHeadVisible);
    }
    m_pVipDigits->setString(std::to_string(p.vip.vipLvl).c_str());
    if (m_pVipFlash != nullptr)
        m_pVipFlash->setVisible(false);
}

void UserProfileBar::updateUserDate(void*) {
    refreshUserProfile();
}

void UserProfileBar::handle(float dt) {
    StudioWindow::handle(dt);
    const int32_t now = nowSecond();
    // The comparison is strict: after a refresh at second 100 the next comes at 161, not 160.
    // Refreshes from showNotify or the notification do not restart this interval.
    if (now - m_nLastRefresh > kRefreshSeconds) {
        // Stamped before the refresh, which may return early without a model; the retry and its
        // log line then wait for the next interval instead of coming every frame.
        m_nLastRefresh = now;
        refreshUserProfile();
    }
}

void UserProfileBar::showNotify() {
    StudioWindow::showNotify();
    if (m_pShowAction != nullptr) {
        m_pShowAction->Reset();
        m_pShowAction->m_bLoop = false;
    }
    refreshUserProfile();
}

// The base class answers first. Otherwise the action counts as taken only if a sprite sent it to a
// bar that was given a scene.
bool UserProfileBar::itemAction(Component* source, Component* item) {
    if (StudioWindow::itemAction(source, item))
        return true;
    auto* bar = dynamic_cast<UserProfileBar*>(item);
    return bar != nullptr && bar->m_pScene != nullptr && dynamic_cast<CSprite*>(source) != nullptr;
}

bool UserProfileBar::showVipScene(XAPPNode*, XAPPNode*) {
    TScenePara para;
    para.arg = 1;
    SceneManager::getInstance()->showScene(SCENE_VIP, &para, true);
    return true;
}

} // namespace tessel
