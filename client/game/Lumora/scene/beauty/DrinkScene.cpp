/*
 * Plays a three-gesture drinking game against one beauty, in which the loser drinks and a draw
 * makes both drink. showMap() fixes the beauty and showNotify() draws her, the player's hero, the
 * cups, the energy and the favour from the profile. A tapped gesture is checked against favour and
 * cups, then a request is sent; the reply brings the outcome, which is replayed as hands, cups and
 * a banner. When the replay ends the scene is redrawn, and the favour remembered at the throw is
 * compared with the profile's to announce the rise. Input stays locked from the start of the
 * replay until that step.
 */
#include "DrinkScene.h"

#include <algorithm>
#include <exception>
#include <string>
#include <typeinfo>

#include "AwardIcons.h"
#include "BeautyGameMsg.h"
#include "BeautyMsg.h"
#include "CAction.h"
#include "CAddItemPanel.h"
#include "CCActions.h"
#include "CCArray.h"
#include "CScene.h"
#include "CSprite.h"
#include "ChatPaoPao.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "ReplySteps.h"
#include "SceneManager.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "Toast.h"
#include "UpgradeResultPanel.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kDrinkWidth = 800;
const int kDrinkHeight = 480;
const int kDrinkAlignCentre = 1;
const int kDrinkBarFont = 14;
const uint32_t kDrinkWhite = 0xFFFFFFFFu;
const int kDrinkNameFont = 20;
// The refusal of a throw the player has no energy for.
const int kDrinkOutOfEnergy = 171;
// The beauty's voice when the game opens.
const int kDrinkVoice = 7;
// The bubble's text box and font.
const int kDrinkChatWidth = 160;
const int kDrinkChatHeight = 60;
const int kDrinkChatFont = 18;
const char* const kDrinkPlayerDrunk = "哥哥你今天已经喝醉了，请明天再来吧";
const char* const kDrinkBeautyDrunk = "哥哥我喝醉了，明天再喝吧！";
const char* const kDrinkFavourRise = "对你的好感度增加";
const char* const kDrinkGoRecruit = "可前往将其招募";
const char* const kDrinkGoCourt = "可前往与其缠绵";

// Drawn mirrored about the middle of its action rectangle.
void drinkMirror(CAction* action) {
    const orect bounds = action->getActionRect();
    // Scaling by -1 flips about the scale centre, so the centre must be the middle of the
    // rectangle for the figure to stay in place: for a width of 120 it is 60, and a point 10 from
    // the left lands 10 from the right.
    action->setScaleCenter(bounds.getw() / 2, bounds.geth() / 2);
    action->setScaleX(-1.0f);
}

} // namespace

// The studio scene is loaded before initScene(), which looks up its sprites and layout positions.
DrinkScene::DrinkScene(CProject* project) : BeautyGameScene(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    // The screen's size, whatever the width of the studio layout.
    setSize(kDrinkWidth, kDrinkHeight);
    m_pProject = project;
    initScene();
}

DrinkScene::~DrinkScene() {
    // Running sequences call back into this scene, so they are removed before anything they would
    // touch is deleted.
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    removeAllPopComponent();
    delete m_pAddEnergyPanel;
    delete m_pFullFavourPanel;
    clearResource();
    // The gesture buttons are the studio scene's own sprites.
    for (CABase* button : m_pGestureButtons)
        if (button != nullptr)
            remove(button);
}

// Builds what lasts as long as the scene: buttons, labels, name plates and favour bar. Texts that
// depend on the beauty or the player start empty and are filled by refresh(), which also makes the
// figures and cup counters anew.
void DrinkScene::initScene() {
    const int gestureSprites[3] = {kGestureZeroSprite, kGestureOneSprite, kGestureTwoSprite};
    for (int i = 0; i < 3; ++i) {
        m_pGestureButtons[i] = panelSceneSprite(*this, kStudioScene, gestureSprites[i]);
        // The chosen gesture keeps frame 1 until the throw ends: no press look of its own.
        if (auto* sprite = dynamic_cast<CSprite*>(m_pGestureButtons[i]))
            sprite->m_bPressEffect = false;
    }

    // Labels passed through here go on the recycle list; the returned pointer lets the caller keep
    // and adjust them.
    auto keep = [this](StringItem* label) {
        addToRecycleList(label);
        return label;
    };
    // Gives a name plate placed kPlateRise above its name's layout position. It may return null
    // when the project has no such action.
    auto plate = [this](int nameBase) {
        CAction* p = copyProjectAction(getProject(), kNamePlateObject, 0);
        if (p == nullptr)
            return p;
        p->setFocusable(false);
        if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, nameBase))
            p->setPosition(at->getX(), at->getY() - kPlateRise);
        append(p);
        addToRecycleList(p);
        return p;
    };

    m_pBeautyNameText = keep(panelKeyLabel(*this, kStudioScene, kBeautyNameBase, "", 0, kFactory));
    m_pBeautyNameText->setAlign(kDrinkAlignCentre);
    m_pBeautyNamePlate = plate(kBeautyNameBase);
    m_pGeneralNameText = keep(panelKeyLabel(*this, kStudioScene, kGeneralNameBase, "", 0, kFactory));
    m_pGeneralNameText->setAlign(kDrinkAlignCentre);
    // The general's name carries a font and colour tag put in front by refresh(), so this label
    // must read rich text; the beauty's name is plain.
    m_pGeneralNameText->setSupportRichTxt(true);
    m_pGeneralNamePlate = plate(kGeneralNameBase);

    keep(panelKeyLabel(*this, kStudioScene, kEnergyLabelBase, "精力", 0, kFactory));
    m_pEnergyText = keep(panelValueLabel(*this, kStudioScene, kEnergyBase, "", 0, kFactory));
    keep(panelKeyLabel(*this, kStudioScene, kCostBase, "每次消耗精力1", 0, kFactory))->setAlign(kDrinkAlignCentre);

    m_pFavourBar = makeFavourBar(kStudioScene, kFavourBarBase, kDrinkBarFont);
}

void DrinkScene::clearResource() {
    dropFigure(m_pBeautyFigure);
    dropFigure(m_pGeneralFigure);
    dropFigure(m_pBeautyCups);
    dropFigure(m_pPlayerCups);
}

// The caller chooses what a missing entry means: 0 for the bar and the throw, the remembered
// favour after the replay, so that a missing entry there reads as no rise.
int32_t DrinkScene::favourOf(int32_t beautyId, int32_t absent) const {
    const auto& favours = m_pCommData->m_stProfile.beautyFavors;
    auto it = favours.find(beautyId);
    return it != favours.end() ? it->second : absent;
}

// Redraws everything that depends on the profile. The old figures and cup counters are dropped
// first because new ones are made on every call, on entry and after each replay.
void DrinkScene::refresh() {
    clearResource();
    CProject* project = getProject();
    const ORVL::TProfileDb& profile = m_pCommData->m_stProfile;

    auto wine = profile.wines.find(m_nBeautyId);
    // Without a wine record, or with a limit below 1, there is no cup limit to show and both
    // counters stay away; throwGesture() uses the same condition.
    if (wine != profile.wines.end() && wine->second.maxCups >= 1) {
        auto counter = [&](int object, int cups, int base) {
            // The number of cups drunk serves as the action index of the counter object, so 3 cups
            // show its action 3.
            CAction* c = copyProjectAction(project, object, cups);
            if (c == nullptr)
                return c;
            c->setFocusable(false);
            if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, base))
                c->setPosition(at->getX(), at->getY());
            append(c);
            return c;
        };
        m_pBeautyCups = counter(kBeautyCupsObject, wine->second.beautyCups, kBeautyCupsBase);
        m_pPlayerCups = counter(kPlayerCupsObject, wine->second.selfCups, kPlayerCupsBase);
    }

    m_pEnergyText->setString(std::to_string(profile.energy).c_str());

    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(m_nBeautyId, row);
    const int32_t most = row.favourNeeded;
    // Favour above the need is cut to it, so 120 of 100 fills the bar as 100 of 100.
    m_pFavourBar->setMaxAndCurVal(most, std::min(most, favourOf(m_nBeautyId, 0)));

    const int32_t figures = m_pConfigManager->getPetFemaleSpriteId(1, true);
    // The last two digits of the id choose the action within the shared figure object: beauty 1008
    // uses action 8.
    m_pBeautyFigure = copyProjectAction(project, figures, m_nBeautyId % 100);
    placeFigure(m_pBeautyFigure, kStudioScene, kBeautyFigureBase);
    // The plate is raised first and the name after it, so that the name ends on top of both the
    // new figure and the plate.
    toTop(m_pBeautyNamePlate);
    m_pBeautyNameText->setString(row.name.c_str());
    toTop(m_pBeautyNameText);

    // The own hero of the battle team; with none the general's side stays empty.
    int32_t hero = 0;
    for (const ORVL::TTeamGeneralDb& slot : m_pCommData->m_stLoginData.team) {
        if (CommData::isNaturalPet(slot.generalId)) {
            hero = slot.generalId;
            break;
        }
    }
    std::string generalName;
    if (hero != 0) {
        auto general = m_pCommData->m_stLoginData.generals.find(hero);
        // A hero in the team without an entry among the generals is drawn with 1 star.
        const int32_t star = general != m_pCommData->m_stLoginData.generals.end() ? general->second.star : 1;
        m_pGeneralFigure = getPetAction(*m_pConfigManager, hero, 0, true, star);
        if (m_pGeneralFigure != nullptr)
            drinkMirror(m_pGeneralFigure);
        placeFigure(m_pGeneralFigure, kStudioScene, kGeneralFigureBase);
        generalName = metaTag(kDrinkNameFont, m_pConfigManager->getPetNameColor(hero, 0)) +
                      m_pConfigManager->getSpecName(hero) + " ";
    }
    toTop(m_pGeneralNamePlate);
    // With no hero this writes an empty name, which also clears the one left by an earlier
    // refresh.
    m_pGeneralNameText->setString(generalName.c_str());
    toTop(m_pGeneralNameText);
    addToFreshRect(0, 0, getWidth(), getHeight());
}

void DrinkScene::handle(float dt) {
    SceneBase::handle(dt);
}

// Must run before showNotify(), whose refresh() and voice use the id set here. Null parameters
// keep the previous beauty.
void DrinkScene::showMap(const TScenePara* para) {
    SceneBase::showMap(para);
    if (para == nullptr)
        return;
    m_nBeautyId = static_cast<int16_t>(para->arg);
    // The shared copy is what the voice, the favour comparison after the replay and the delayed
    // toast read, so it has to match the scene's own id.
    m_pCommData->m_nPendingBeautyId = m_nBeautyId;
}

void DrinkScene::showNotify() {
    SceneBase::showNotify();
    refresh();
    m_pCommData->playBeautySound(kDrinkVoice, m_pCommData->m_nPendingBeautyId);
}

void DrinkScene::hideNotify() {
    SceneBase::hideNotify();
}

// Maps a gesture button to 0, 1 or 2, the numbers the win arithmetic and the hand actions use; -1
// marks any other sprite, which itemAction() relies on to tell the back button apart.
int DrinkScene::gestureOf(int spriteId) {
    switch (spriteId) {
    case kGestureZeroSprite:
        return 0;
    case kGestureOneSprite:
        return 1;
    case kGestureTwoSprite:
        return 2;
    default:
        return -1;
    }
}

void DrinkScene::setGestureFrames(int frame) {
    for (CABase* button : m_pGestureButtons)
        if (button != nullptr)
            button->SetSubIndex(frame);
}

bool DrinkScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    // The exact type is required, so a scene derived from this one does not have its sprites read
    // as gesture buttons here.
    if (item == this && typeid(*this) == typeid(DrinkScene) && getScene() != nullptr && sprite != nullptr) {
        if (gestureOf(sprite->m_nType) >= 0)
            throwGesture(sprite->m_nType);
        else if (sprite->m_nType == kBackSprite)
            SceneManager::getInstance()->backScene(nullptr);
        return true;
    }
    if (item != nullptr && item == m_pFullFavourPanel && sprite != nullptr)
        return fullFavourTap(sprite->m_nType);
    // A sprite reported without an item opens the interaction scene with the value it carries.
    if (item == nullptr && sprite != nullptr) {
        TScenePara para;
        para.arg = sprite->getIntValue(0);
        SceneManager::getInstance()->showScene(SCENE_INTERACT, &para, true);
        return true;
    }
    return false;
}

// Checks the full favour first, then the player's cups, then hers, and sends nothing when one of
// them stops the throw. With both at the cup limit the player's message is the one shown.
void DrinkScene::throwGesture(int spriteId) {
    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(m_nBeautyId, row);
    const int32_t most = row.favourNeeded;
    // Without an entry her favour is 0, never what the last beauty played with had.
    m_nFavour = std::min(most, favourOf(m_nBeautyId, 0));
    if (m_nFavour >= most) {
        showDrinkDialog();
        return;
    }
    // An absent wine record counts as no limit.
    auto wine = m_pCommData->m_stProfile.wines.find(m_nBeautyId);
    if (wine != m_pCommData->m_stProfile.wines.end() && wine->second.maxCups >= 1) {
        if (wine->second.selfCups >= wine->second.maxCups) {
            Toast::showText(kDrinkPlayerDrunk);
            return;
        }
        if (wine->second.beautyCups >= wine->second.maxCups) {
            Toast::showText(kDrinkBeautyDrunk);
            return;
        }
    }
    sendDrinkRequest(m_nBeautyId);
    // Kept until the reply, when showResultAc() turns it back into the player's hand; the pressed
    // frame shows the same choice meanwhile.
    m_nGestureId = spriteId;
    for (CABase* button : m_pGestureButtons)
        if (button != nullptr && button->m_nType == spriteId)
            button->SetSubIndex(1);
}

// The request carries only the beauty. The chosen gesture stays on the client, and her hand is
// later derived from it and the outcome that comes back.
void DrinkScene::sendDrinkRequest(short beautyId) {
    ORVL::TComposeBeautyParamIn in;
    in.beautyId = beautyId;
    queueSceneRequest(*this, CMD_DRINK, in, true, false);
}

bool DrinkScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_DRINK: {
        if (notify.code == kDrinkOutOfEnergy) {
            showAddEneryPanel();
            return true;
        }
        if (notify.code != 0) {
            showReplyError(notify.code);
            setGestureFrames(0);
            return true;
        }
        ORVL::TWineWithBeautyParamOut out;
        try {
            // A notification without a reply object is decoded from an empty string instead of
            // following a null pointer, so a failure there ends in the catch below.
            decodeReply(notify.reply != nullptr ? notify.reply->stPacks.stCallRpcFunSC.data : std::string(), out);
        } catch (const std::exception& e) {
            // The reply handler took it; a second decode failing leaves the throw unplayed.
            appLog("DrinkScene: the drink reply does not decode (%s)\n", e.what());
            setGestureFrames(0);
            return true;
        }
        // Only the outcome is taken from the decoded reply. Cups, energy and favour are read from
        // the profile once the replay is over, so the screen does not give the result away early.
        m_nResult = out.outcome;
        showResultAc(m_nResult, callfunc_selector(DrinkScene::NotifyDrinkResultActionEnd));
        return true;
    }
    default:
        return sharedReply(notify, payload);
    }
}

// Prepares one animation to play once from its first frame and wraps it in an action lasting its
// whole length, so pieces can be put in sequence. A missing project action gives null, which the
// caller leaves out.
CCFiniteTimeAction* DrinkScene::replayPiece(int object, int action, int x, int y, bool mirrored) {
    CAction* piece = copyProjectAction(getProject(), object, action);
    if (piece == nullptr)
        return nullptr;
    piece->setFocusable(false);
    piece->m_bLoop = false;
    piece->resetAction();
    piece->SetSubIndex(0);
    piece->StartAnim(false);
    if (mirrored)
        drinkMirror(piece);
    opoint at(x, y);
    return TimeAction::create(piece->GetActionTotalTimeOfSecond(), this, piece, &at, true);
}

void DrinkScene::showResultAc(int result, SEL_CallFunc callback) {
    const int mine = std::max(0, gestureOf(m_nGestureId));
    // Her hand is derived from the outcome: a gesture beats the next one up, counting round by
    // three. With the player's 2, a win gives her (2 + 1) % 3 = 0, a loss gives her (2 + 2) % 3 =
    // 1, and any other outcome gives her the same 2.
    const int hers = result == kPlayerWins ? (mine + 1) % 3 : result == kBeautyWins ? (mine + 2) % 3 : mine;
    const bool sheDrinks = result != kBeautyWins;
    const bool heDrinks = result != kPlayerWins;

    // Fills the point only when the layout has the base. Callers share one point, so each must
    // test the result before reading it.
    auto at = [this](int base, opoint& out) {
        CABase* e = panelLayoutBase(*this, kStudioScene, 0, base);
        if (e != nullptr)
            out = opoint(e->getX(), e->getY());
        return e != nullptr;
    };
    // Chains the pieces that exist into one track, hand before cup; a track with no piece is null
    // and is left out of the spawn.
    auto track = [](std::initializer_list<CCFiniteTimeAction*> pieces) -> CCFiniteTimeAction* {
        CCArray* steps = CCArray::create();
        for (CCFiniteTimeAction* p : pieces)
            if (p != nullptr)
                steps->addObject(p);
        return steps->count() > 0 ? CCSequence::create(steps) : nullptr;
    };

    opoint p;
    CCFiniteTimeAction* herHand =
        at(kBeautyHandBase, p) ? replayPiece(kHandsObject, hers, p.x - kHandInset, p.y, false) : nullptr;
    CCFiniteTimeAction* herCup =
        sheDrinks && at(kBeautyCupBase, p) ? replayPiece(kHandsObject, kCupAction, p.x, p.y, false) : nullptr;
    // His hand stands past the studio layout's right edge, mirrored in place.
    const int width = getScene() != nullptr ? getScene()->getWidth() : getWidth();
    CCFiniteTimeAction* hisHand =
        at(kPlayerHandBase, p) ? replayPiece(kHandsObject, mine, width + kHandInset, p.y, true) : nullptr;
    CCFiniteTimeAction* hisCup =
        heDrinks && at(kPlayerCupBase, p) ? replayPiece(kHandsObject, kCupAction, p.x, p.y, true) : nullptr;
    CCFiniteTimeAction* banner = at(kBannerBase, p) ? replayPiece(kBannerObject, result, p.x, p.y, false) : nullptr;

    CCArray* tracks = CCArray::create();
    // The three tracks run side by side. The banner's track holds at least its delay, so the spawn
    // is never empty and the callback comes even when no animation was found.
    for (CCFiniteTimeAction* t :
         {track({herHand, herCup}), track({hisHand, hisCup}), track({CCDelayTime::create(kBannerDelay), banner})})
        if (t != nullptr)
            tracks->addObject(t);
    // Counted up here and down in NotifyDrinkResultActionEnd(); a callback other than that one
    // would have to release the lock itself.
    ++m_nInputLockCount;
    runAction(CCSequence::create(CCSpawn::create(tracks), CCCallFunc::create(this, callback), nullptr));
}

// Redraws from the profile first, then frees the gesture buttons, announces the favour gained and
// releases the input lock taken by showResultAc().
void DrinkScene::NotifyDrinkResultActionEnd() {
    refresh();
    setGestureFrames(0);
    m_bDrunkBonus = false;
    const int32_t favour = favourOf(m_pCommData->m_nPendingBeautyId, m_nFavour);
    bool rose = false;
    int32_t most = 0;
    ORVL::TBeautyCF row;
    // Favour that did not grow, or a beauty without a configuration row, brings neither a toast
    // nor the full-favour dialog.
    if (m_nFavour < favour && m_pCommData->getBeautyCF(m_pCommData->m_nPendingBeautyId, row) == 1) {
        rose = true;
        most = row.favourNeeded;
        int64_t rise = static_cast<int64_t>(favour) - m_nFavour;
        // A rise above the bonus is told in two toasts: the part beyond the bonus now, the bonus
        // itself after a delay. If the bonus were 5, a rise of 8 would show 3 and then 5, while a
        // rise of exactly 5 would show whole in one toast.
        if (rise > kDrunkBonus) {
            m_bDrunkBonus = true;
            runAction(CCSequence::create(CCDelayTime::create(kDrunkToastDelay),
                                         CCCallFunc::create(this, callfunc_selector(DrinkScene::drinkFullToast)),
                                         nullptr));
            rise -= kDrunkBonus;
        }
        Toast::showText(row.name + kDrinkFavourRise + std::to_string(rise));
        m_nFavour = favour;
    }
    // Asks for a rise in this throw, so the dialog appears when the favour has just become full;
    // later throws at full favour get it from throwGesture().
    if (rose && most >= 1 && favour >= most)
        showDrinkDialog();
    if (m_nInputLockCount >= 1)
        --m_nInputLockCount;
    DrinkChat();
}

void DrinkScene::drinkFullToast() {
    // The callback takes no arguments, so the name is looked up again from the shared beauty id.
    ORVL::TBeautyCF row;
    m_pCommData->getBeautyCF(m_pCommData->m_nPendingBeautyId, row);
    Toast::showText(row.name + kDrinkFavourRise + std::to_string(kDrunkBonus));
}

void DrinkScene::DrinkChat() {
    // The background is made on first use and kept for later throws, while each throw gets a new
    // bubble around it.
    if (m_pBubbleBack == nullptr) {
        m_pBubbleBack = copyProjectSprite(getProject(), kBubbleObject);
        if (m_pBubbleBack != nullptr) {
            m_pBubbleBack->setFocusable(false);
            addToRecycleList(m_pBubbleBack);
        }
    }
    auto* bubble = new ChatPaoPao();
    if (m_pBubbleBack != nullptr)
        bubble->append(m_pBubbleBack);
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kBubbleBase)) {
        bubble->setPosition(at->getX(), at->getY());
        bubble->setSize(at->getWidth(), at->getHeight());
    }
    // The lines speak for the player: he boasts after a win and accepts a cup after a loss. Any
    // other outcome takes the draw line, matching the cups shown in the replay.
    const char* text = m_nResult == kPlayerWins   ? "哇哈哈！我赢了！快喝！快喝！"
                       : m_nResult == kBeautyWins ? "被你看破了，好！我罚一杯！"
                                                  : "咱两真是心有灵犀，都喝一杯！";
    orect box(0, 0, kDrinkChatWidth, kDrinkChatHeight);
    bubble->setString(text, &box, kDrinkChatFont, static_cast<int>(kDrinkWhite));
    bubble->show(this);
}

// Reached from a throw at full favour and from the throw that fills it. The platform decides only
// which invitation the panel shows.
void DrinkScene::showDrinkDialog() {
    showFullFavourPanel(m_pCommData->getPlatformID() == kRecruitPlatform ? kDrinkGoRecruit : kDrinkGoCourt);
}

} // namespace tessel
