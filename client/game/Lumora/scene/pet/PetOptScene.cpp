/*
 * Runs the screen on which one general is developed, through a set of panels that share a header.
 * showMap picks the general and the starting panel, showNotify draws the header, and showPanel
 * does the switching from then on. Server replies arrive in execute: an experience reply redraws
 * its panel at once, a rebuild plays an overlay effect, and a level-up or class-up plays a
 * ceremony first and the effect after it. The end of the effect comes back through
 * NotifyActionEnd, which releases the input lock and shows the panel again. In story mode one
 * dialogue group precedes the level-up request and another follows the effect, after which the
 * scene leaves for home.
 */
#include "PetOptScene.h"

#include <exception>
#include <string>
#include <typeinfo>

#include "AwardIcons.h"
#include "CAction.h"
#include "CCActions.h"
#include "CCAppendAction.h"
#include "CCArray.h"
#include "CCRemoveAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "NumberEffects.h"
#include "PanelLayout.h"
#include "PetOptAbilityExt.h"
#include "PetOptAddExp.h"
#include "PetOptChnl.h"
#include "PetOptClassUp.h"
#include "PetOptRenew.h"
#include "PetRenewConfirmPanel.h"
#include "PetRoleLvUp.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StringItem.h"
#include "SystemManager.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kScreenWidth = 800;
const int kScreenHeight = 480;
// Layout 0: the figure's anchor, the name, where the panels stand, where the meridian panel stands.
const int kAnchorBase = 0;
const int kNameBase = 1;
const int kPanelBase = 2;
const int kChnlBase = 7;
// Layout 1: the star row and its frame, the currency icon.
const int kStarRowSprite = 4;
const int kStarSprite = 5;
const int kMoneySprite = 9;
const int kMoneyTextDx = 80;
const int kMoneyTextDy = -5;
const int kMoneyTextWidth = 160;
const int kMoneyTextHeight = 24;
// The "+N" mark sits at 0.8 of the anchor, pulled back by these.
const float kPlusAt = 0.8f;
const int kPlusLeft = 34;
const int kPlusUp = 18;
const int kHeaderFigureKind = 1;
const int kCeremonyFigureKind = 0;
const uint32_t kCurtainColour = 0xFF000000u;
const char* const kCeremonySound = "jingjie.ogg";
const int kHomeArg = 3;
const int kHomeMode = 8;
const float kStoryLeaveDelay = 0.01f;

// Lets a sequence that the scene runs animate another component: the wrapped action works on
// target, not on the node running the sequence.
CCFiniteTimeAction* on(Component* target, CCFiniteTimeAction* action) {
    return CCTargetedAction::create(target, action);
}
// Moves and scales over the same time span. The move is relative and the scale absolute, so a
// chain of 1.009, 1.018, 1.027 names the size reached at each step; the values are not multiplied
// together.
CCFiniteTimeAction* moveScale(float seconds, int dx, int dy, float scale) {
    return CCSpawn::create(CCMoveBy::create(seconds, opoint(dx, dy)), CCScaleTo::create(seconds, scale), nullptr);
}
} // namespace

// The panels are built once and reused for whichever general is shown. The studio scene is loaded
// before them because the layout and sprite lookups that follow refer to it.
PetOptScene::PetOptScene(CProject* project) : SceneBase(project) {
    setProject(project);
    setSize(kScreenWidth, kScreenHeight);
    loadMapScene(kStudioScene, true);

    // In this order: the ability panels, experience, rebuild, then the scene's own.
    m_pAbilityExtPanel = new PetOptAbilityExt(this, false);
    m_pAddExpPanel = new PetOptAddExp(this);
    m_pRenewPanel = new PetOptRenew(this);
    m_pAbilityExtPanel2 = new PetOptAbilityExt(this, true);
    m_pRoleLvUpPanel = new PetRoleLvUp(this);
    m_pClassUpPanel = new PetOptClassUp(this);
    // These six panels stand on one base point and would cover each other, which is why showPanel
    // hides them all before showing one.
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kPanelBase)) {
        for (Component* panel : std::initializer_list<Component*>{m_pAbilityExtPanel, m_pAddExpPanel, m_pRenewPanel,
                                                                  m_pAbilityExtPanel2, m_pRoleLvUpPanel,
                                                                  m_pClassUpPanel})
            panel->setPosition(at->getX(), at->getY());
    }
    m_pChnlPanel = new PetOptChnl(this);
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kChnlBase))
        m_pChnlPanel->setPosition(at->getX(), at->getY());
    m_pRenewConfirmPanel = new PetRenewConfirmPanel(this);

    m_pImageAnchor = panelLayoutBase(*this, kStudioScene, 0, kAnchorBase);
    m_pNameText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameBase), "");
    m_pNameText->setAlign(1);
    append(m_pNameText);
    // The destructor does not delete this text, nor the other components registered this way; they
    // are left to the recycle list.
    addToRecycleList(m_pNameText);

    // Yields null when the sprite is absent or is not a CSprite, so every use of a tab pointer
    // checks it first. The press effect is switched off here; the selected state is drawn through
    // the sub-index that showPanel sets.
    auto tab = [&](int tag) {
        auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, tag));
        if (sprite != nullptr)
            sprite->m_bPressEffect = false;
        return sprite;
    };
    m_pTabAddExp = tab(kTagAddExp);
    m_pTabRenew = tab(kTagRenew);
    m_pTabRoleLvUp = tab(kTagRoleLvUp);
    m_pTabChnl = tab(kTagChnl);
    m_pTabClassUp = tab(kTagClassUp);
    if (CABase* star = panelSceneSprite(*this, kStudioScene, kStarSprite))
        star->setFocusable(false);
    if (CABase* money = panelSceneSprite(*this, kStudioScene, kMoneySprite))
        m_pMoneyIcon = dynamic_cast<CAction*>(money->GetAction(0));

    // Created without a layout base, so its place and size are set by hand: 80 to the right of the
    // panel base and 5 above it.
    m_pMoneyText = newNormalValueString(nullptr, "");
    if (CABase* at = panelLayoutBase(*this, kStudioScene, 0, kPanelBase))
        m_pMoneyText->setPosition(at->getX() + kMoneyTextDx, at->getY() + kMoneyTextDy);
    m_pMoneyText->setSize(kMoneyTextWidth, kMoneyTextHeight);
    append(m_pMoneyText);
    addToRecycleList(m_pMoneyText);

    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(project, kClassDigitsObject));
    // The glyph table is the identity: character i of the string below uses frame i. "+12" is
    // therefore drawn with frames 10, 1 and 2, and the digit art must keep the plus sign in the
    // eleventh place.
    int* glyphs = new int[11];
    for (int i = 0; i < 11; ++i)
        glyphs[i] = i;
    m_pClassPlusText = new ImageText(new std::string("0123456789+"), digits, glyphs, 11);
    if (m_pImageAnchor != nullptr) {
        // The mark lands near the lower right of the figure's box. With an anchor at x 100 and a
        // width of 200, x is 100 + 160 - 34 = 226; the fraction is cut off only after the whole
        // sum.
        const int w = m_pImageAnchor->getWidth();
        const int h = m_pImageAnchor->getHeight();
        m_pClassPlusText->setPosition(static_cast<int>(m_pImageAnchor->getX() + w * kPlusAt - kPlusLeft),
                                      static_cast<int>(m_pImageAnchor->getY() + h * kPlusAt - kPlusUp));
        m_pClassPlusText->setSize(w, h);
    }
    m_pClassPlusText->setFocusable(false);
    m_pClassPlusText->setAlign(ImageText::ALIGN_CENTER);
    // Stays hidden until buildCommInfo meets a general that has a class to show.
    m_pClassPlusText->setVisible(false);
    append(m_pClassPlusText);
    addToRecycleList(m_pClassPlusText);

    m_pNumEffect = new NumEffect(this);
    addToRecycleList(m_pNumEffect);
}

PetOptScene::~PetOptScene() {
    // The back button is the studio scene's: it must not stay a child of ours.
    if (CABase* back = panelSceneSprite(*this, kStudioScene, kTagBack))
        remove(back);
    // Running actions call back into this scene and move its components, so they are dropped
    // before any of those objects is deleted.
    remvoveAllActions();
    clearResource();
    clearEffect();
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
    delete m_pRenewConfirmPanel;
    // Each panel takes itself off the scene.
    delete m_pAbilityExtPanel;
    delete m_pAddExpPanel;
    delete m_pRenewPanel;
    delete m_pAbilityExtPanel2;
    delete m_pRoleLvUpPanel;
    delete m_pClassUpPanel;
    delete m_pChnlPanel;
}

void PetOptScene::handle(float dt) {
    SceneBase::handle(dt);
}

namespace {
// The general as the model holds it; a missing one is the default record (star 1, level 0).
ORVL::TGeneralInfo generalOf(CommData& data, int32_t petId) {
    ORVL::TGeneralInfo info;
    // On a failed lookup the whole record is reset, so nothing written to it along the way is
    // kept.
    if (!data.getGeneralInfo(petId, info)) {
        info = ORVL::TGeneralInfo();
        info.star = 1;
    }
    return info;
}
} // namespace

// Chooses the general and panel that showNotify later draws. A caller may name both in arg2 and
// arg; without parameters, or when the return scene is the group detail, they come from the team
// position stored in the model.
void PetOptScene::showMap(const TScenePara* para) {
    // No back target: the back key goes along the history.
    SceneBase::showMap(nullptr);
    if (para != nullptr && para->returnScene != SCENE_GROUP_DETAIL) {
        m_nCurPanel = para->arg;
        m_nPetId = para->arg2;
    } else {
        m_nPetId = 0;
    }
    // Zero also covers a caller that passed no id in arg2. In that case the panel it asked for in
    // arg is replaced as well.
    if (m_nPetId == 0) {
        // Positions count from 1: with a team of three, position 2 reads team[1]. A position past
        // the end of the team leaves the id at 0.
        const int32_t pos = m_pCommData->m_nPendingTeamPos;
        const auto& team = m_pCommData->m_stLoginData.team;
        if (pos < 1)
            appLog("PetOptScene: selected team position %d is below 1; no general\n", pos);
        else if (static_cast<size_t>(pos) <= team.size())
            m_nPetId = team[static_cast<size_t>(pos) - 1].generalId;
        m_nCurPanel = CommData::isNaturalPet(m_nPetId) ? PET_OPT_ROLE_LV_UP : PET_OPT_RENEW;
    }

    const bool hero = CommData::isNaturalPet(m_nPetId);
    const ORVL::TGeneralInfo info = generalOf(*m_pCommData, m_nPetId);
    // Class-up is open from star 4 upward and not to natural pets. buildCommInfo uses the same
    // condition for the "+N" mark, so the two must change together.
    const bool classUp = !hero && info.star > 3;
    if (m_pTabRoleLvUp != nullptr)
        m_pTabRoleLvUp->setVisible(hero);
    if (m_pTabRenew != nullptr)
        m_pTabRenew->setVisible(!hero);
    if (m_pTabChnl != nullptr)
        m_pTabChnl->setVisible(true);
    if (m_pTabClassUp != nullptr)
        m_pTabClassUp->setVisible(classUp);
    // A caller can ask for the class-up panel for a general who has no such tab. The request then
    // falls back to the default panel for that kind of general.
    if (!classUp && m_nCurPanel == PET_OPT_CLASS_UP)
        m_nCurPanel = hero ? PET_OPT_ROLE_LV_UP : PET_OPT_RENEW;

    // Any earlier story player is deleted before it is replaced, since the pointer is the only
    // hold this scene has on it.
    if (para != nullptr && para->mode == kStoryMode) {
        delete m_pStoryPlay;
        m_pStoryPlay = new HomeTrigStoryPlay(this, SCENE_PET_OPT);
        m_pStoryPlay->m_nGuideType = kStoryGuideType;
        startStoryGroup(kStoryBefore);
    }
}

// Plays step 1 of the group and leaves m_nStoryStep at 2, the step that notifyPopComponentRemoved
// plays when the first dialogue closes.
void PetOptScene::startStoryGroup(int key) {
    if (m_pStoryPlay == nullptr)
        return;
    m_nStoryKey = key;
    m_nStoryStep = 1;
    m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
    ++m_nStoryStep;
}

void PetOptScene::showNotify() {
    SceneBase::showNotify();
    // The header comes before the panel: showPanel sets the visibility of the figure created here.
    // In the opposite order, a figure made after opening the channel panel would stay visible over
    // it.
    buildCommInfo();
    showPanel(m_nCurPanel);
}

void PetOptScene::hideNotify() {
    SceneBase::hideNotify();
    m_pNumEffect->hide();
    // Later story callbacks test this pointer for null, so once the scene is hidden they do
    // nothing.
    delete m_pStoryPlay;
    m_pStoryPlay = nullptr;
}

// Switches panels and also serves as a refresh: called with the current panel, it hides that panel
// and shows it again with the general's present data.
void PetOptScene::showPanel(int panel) {
    // Hides any gain number still on screen, so a caller that wants to show one must do it after
    // this call.
    m_pNumEffect->hide();
    m_nCurPanel = panel;
    m_pRenewPanel->hide();
    m_pAddExpPanel->hide();
    m_pAbilityExtPanel->hide();
    m_pAbilityExtPanel2->hide();
    m_pRoleLvUpPanel->hide();
    m_pClassUpPanel->hide();
    m_pChnlPanel->hide();

    // A value outside the panels (TScenePara.arg is the caller's) selects none.
    const bool known = panel >= PET_OPT_RENEW && panel <= PET_OPT_CLASS_UP;
    // The two ability panels have no entry here, so opening either leaves every tab in its
    // unselected frame.
    const struct {
        CSprite* tab;
        int panel;
    } tabs[] = {{m_pTabAddExp, PET_OPT_ADD_EXP},
                {m_pTabRenew, PET_OPT_RENEW},
                {m_pTabRoleLvUp, PET_OPT_ROLE_LV_UP},
                {m_pTabChnl, PET_OPT_CHNL},
                {m_pTabClassUp, PET_OPT_CLASS_UP}};
    for (const auto& t : tabs)
        if (t.tab != nullptr)
            t.tab->SetSubIndex(known && t.panel == panel ? 1 : 0);

    // The balance is shown just for rebuild and experience; its icon, animation and text are
    // switched together.
    const bool money = panel == PET_OPT_RENEW || panel == PET_OPT_ADD_EXP;
    if (CABase* icon = panelSceneSprite(*this, kStudioScene, kMoneySprite))
        icon->setVisible(money);
    if (m_pMoneyIcon != nullptr)
        m_pMoneyIcon->setVisible(money);
    m_pMoneyText->setVisible(money);
    refreshMoney();

    // The channel panel is shown without the star row, name and figure.
    const bool header = panel != PET_OPT_CHNL;
    for (int id : {kStarRowSprite, kStarSprite})
        if (CABase* sprite = panelSceneSprite(*this, kStudioScene, id))
            sprite->setVisible(header);
    m_pNameText->setVisible(header);
    if (m_pPetImage != nullptr)
        m_pPetImage->setVisible(header);

    switch (panel) {
    case PET_OPT_RENEW:
        m_pRenewPanel->show(m_nPetId);
        break;
    case PET_OPT_ADD_EXP:
        m_pAddExpPanel->show(m_nPetId);
        break;
    case PET_OPT_ABILITY_EXT:
        m_pAbilityExtPanel->show(m_nPetId);
        break;
    case PET_OPT_ABILITY_EXT2:
        m_pAbilityExtPanel2->show(m_nPetId);
        break;
    case PET_OPT_ROLE_LV_UP:
        m_pRoleLvUpPanel->show(m_nPetId);
        break;
    case PET_OPT_CHNL:
        m_pChnlPanel->show(m_nPetId);
        break;
    case PET_OPT_CLASS_UP:
        m_pClassUpPanel->show(m_nPetId);
        break;
    default:
        break;
    }

    // The back button over the panels, reporting its clicks to us directly.
    if (CABase* back = panelSceneSprite(*this, kStudioScene, kTagBack)) {
        // Removing and appending again puts the button last among the children, above the panel
        // just shown. This is repeated on each switch.
        remove(back);
        append(back);
        // With the scene as direct listener, a click on this button reaches itemAction with a null
        // item.
        back->setActionListener(this);
        back->Component::m_bClickable = true;
    }
    addToFreshRect(0, 0, getWidth(), getHeight());
}

// Redraws the header from the model. It must run again whenever the general's star or class
// changes, because nothing here follows the model by itself.
void PetOptScene::buildCommInfo() {
    // The old figure goes first, as m_pPetImage is overwritten below and the old object could no
    // longer be removed or deleted.
    clearResource();
    const ORVL::TGeneralInfo info = generalOf(*m_pCommData, m_nPetId);
    m_pPetImage = getPetAction(*m_pConfigManager, m_nPetId, kHeaderFigureKind, true, info.star);
    if (m_pPetImage != nullptr) {
        if (m_pImageAnchor != nullptr)
            m_pPetImage->setPosition(m_pImageAnchor->getX(), m_pImageAnchor->getY());
        append(m_pPetImage);
    }
    if (info.star < 4 || CommData::isNaturalPet(m_nPetId)) {
        m_pClassPlusText->setVisible(false);
    } else {
        // A general of star 5 with classPlus 2 gets "+2"; a classPlus of 0 still shows, as "+0".
        m_pClassPlusText->setString(("+" + std::to_string(info.general.classPlus)).c_str());
        m_pClassPlusText->setVisible(true);
        // The figure has just been appended and would cover the mark, so the mark is moved back to
        // the top.
        remove(m_pClassPlusText);
        append(m_pClassPlusText);
    }
    if (CABase* star = panelSceneSprite(*this, kStudioScene, kStarSprite))
        star->SetSubIndex(gradeFrame(info.star));
    m_pNameText->setString(m_pConfigManager->getSpecName(m_nPetId).c_str());
    m_pNameText->setFrontColor(static_cast<uint32_t>(m_pConfigManager->getPetNameColor(m_nPetId, info.star)));
    refreshMoney();
}

// The balance is read afresh on each call and not kept, so the text is only as recent as the last
// call.
void PetOptScene::refreshMoney() {
    m_pMoneyText->setString(std::to_string(m_pCommData->getYuanBao(1)).c_str());
}

// The scene owns the figure: it is taken out of the children before deletion, and the cleared
// pointer makes a second call harmless.
void PetOptScene::clearResource() {
    if (m_pPetImage == nullptr)
        return;
    remove(m_pPetImage);
    delete m_pPetImage;
    m_pPetImage = nullptr;
}

// Does nothing when no effect exists, so callers may use it freely before startEffect.
void PetOptScene::clearEffect() {
    if (m_pEffect == nullptr)
        return;
    remove(m_pEffect);
    m_pEffect->StopAnim();
    // The recycle list lets go of it; its own end notice may be running, so it
    // goes at the end of the frame.
    for (auto it = m_pRecycleList.begin(); it != m_pRecycleList.end(); ++it) {
        if (*it == m_pEffect) {
            // The erase invalidates the iterator, so the loop has to stop here.
            m_pRecycleList.erase(it);
            break;
        }
    }
    SystemManager::deleteGC(m_pEffect);
    m_pEffect = nullptr;
}

// Placed relative to the rebuild panel. The level-up and class-up panels stand on the same base
// point, so the one offset serves them too. Call clearEffect first, because m_pEffect is
// overwritten.
void PetOptScene::startEffect() {
    const opoint at = {m_pRenewPanel->getX() - kEffectLeft, m_pRenewPanel->getY() - kEffectUp};
    m_pEffect = dynamic_cast<CAction*>(createAnimation(this, this, kEffectObject, 0, at, true, -1, 1));
    // Without an effect no end notice would arrive to release the lock, so none is taken.
    if (m_pEffect == nullptr)
        return;
    m_pEffect->StartAnim(false);
    // Input stays locked while the effect plays; NotifyActionEnd takes this count back.
    ++m_nInputLockCount;
}

void PetOptScene::showRenewConfirmPanel() {
    m_pRenewConfirmPanel->show();
}

void PetOptScene::doPetRenewProcess() {
    m_pRenewPanel->doPetRenewProcess();
}

// Accepts any trigger, whatever the two arguments are.
bool PetOptScene::isStoryTrig(int, int) {
    return true;
}

// Returns true once a click is dealt with. The base class has the first say, then the directly
// reported clicks with a null item, then the studio sprites, told apart by their m_nType tag.
bool PetOptScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item == nullptr) {
        // The raised back button; other such clicks are swallowed.
        if (sprite != nullptr && sprite->m_nType == kTagBack) {
            playClickSound();
            SceneManager::getInstance()->backScene(nullptr);
        }
        return true;
    }
    // Exactly this class: the tutorial's subclass dispatches its own clicks.
    if (typeid(*item) != typeid(PetOptScene) || getScene() == nullptr || sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kTagBack:
        playClickSound();
        SceneManager::getInstance()->backScene(nullptr);
        break;
    case kTagAddExp:
        playClickSound();
        showPanel(PET_OPT_ADD_EXP);
        break;
    case kTagRenew:
        playClickSound();
        showPanel(PET_OPT_RENEW);
        break;
    case kTagRoleLvUp:
        playClickSound();
        showPanel(PET_OPT_ROLE_LV_UP);
        break;
    case kTagChnl: {
        playClickSound();
        const ORVL::TGeneralInfo info = generalOf(*m_pCommData, m_nPetId);
        const int32_t needed = m_pConfigManager->getChnlLineOpenLv(info.star, 1);
        // The level needed depends on the star. If it is 30, a general of level 29 gets the notice
        // and stays on the current panel, while level 30 opens the channel panel.
        if (info.general.level < needed)
            Toast::show("需镖师达到" + std::to_string(needed) + "级开启此功能", false, 2.0f, 0.0f);
        else
            showPanel(PET_OPT_CHNL);
        break;
    }
    case kTagClassUp:
        playClickSound();
        showPanel(PET_OPT_CLASS_UP);
        break;
    default:
        break;
    }
    return true;
}

void PetOptScene::showReplyError(int code) {
    showErrorDialog(code);
}

// Returning true marks the event as consumed. Replies to commands not listed here return false and
// are left to others.
bool PetOptScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    // The cast is unchecked: whoever raises EVENT_NET_REPLY must pass a TTransNotify.
    const TTransNotify& notify = *static_cast<TTransNotify*>(payload);
    switch (notify.cmd) {
    case CMD_PET_REBUILD:
        if (notify.code != 0) {
            // The rebuild did not happen, so the panel must not present a change the next time it
            // is shown.
            m_pRenewPanel->m_bShowChange = false;
            showReplyError(notify.code);
            return true;
        }
        clearEffect();
        startEffect();
        return true;
    case CMD_PET_ADD_EXP:
        if (notify.code != 0)
            showReplyError(notify.code);
        else
            showPanel(PET_OPT_ADD_EXP);
        return true;
    case CMD_ROLE_LV_UP:
    case CMD_PET_CLASS_UP:
        if (notify.code != 0) {
            showReplyError(notify.code);
            return true;
        }
        // The two figures come from different moments: the old look was noted earlier, while the
        // star is read from the model now. The header is left alone until the ceremony is over.
        playRoleUpAni(m_nPetId, m_nOldLook, generalOf(*m_pCommData, m_nPetId).star);
        return true;
    default:
        return false;
    }
}

// Builds the whole ceremony as one parallel group followed by clean-up steps. Each piece of art is
// optional and skipped when null; the curtain always exists, so the group is never empty and the
// end callback is still reached. The new figure's part lasts 2.0 + 0.2 + 0.3 + 2.0 = 4.5 seconds,
// so the group takes at least that long when the figure exists.
void PetOptScene::playRoleUpAni(int petId, int oldLook, int newStar) {
    playSound(kCeremonySound);
    CAction* oldFigure = getPetAction(*m_pConfigManager, petId, kCeremonyFigureKind, true, oldLook);
    CAction* newFigure = getPetAction(*m_pConfigManager, petId, kCeremonyFigureKind, true, newStar);
    CAction* glow = copyProjectAction(getProject(), kGlowObject, 0);
    CAction* halo = copyProjectAction(getProject(), kHaloObject, 0);
    CAction* burst = nullptr;
    if (CABase* object = panelProjectSprite(getProject(), kBurstObject))
        burst = dynamic_cast<CAction*>(object->GetAction(0));
    auto* curtain = new Component();
    curtain->setSize(kScreenWidth, kScreenHeight);
    curtain->setBackColor(kCurtainColour);

    const opoint origin(0, 0);
    // Curtain, halo, glow and old figure are all appended at the start, in this order, so the
    // curtain lies beneath the rest.
    CCArray* parts = CCArray::create();
    parts->addObject(CCSequence::create(CCAppendAction::create(this, curtain, origin, false),
                                        on(curtain, CCFadeIn::create(0.2f)), nullptr));
    if (halo != nullptr) {
        halo->setScaleCenter(halo->getWidth() / 2, halo->getHeight() / 2);
        halo->setScale(1.1f);
        parts->addObject(
            CCSequence::create(CCAppendAction::create(this, halo, origin, false),
                               on(halo, CCSequence::create(CCFadeIn::create(0.6f), CCScaleTo::create(1.5f, 1.0f),
                                                           CCScaleTo::create(0.3f, 1.1f), nullptr)),
                               nullptr));
    }
    if (glow != nullptr) {
        glow->setScaleCenter(glow->getWidth() / 2, glow->getHeight() / 2);
        glow->setScale(1.2f);
        glow->StartAnim(true);
        parts->addObject(CCSequence::create(CCAppendAction::create(this, glow, origin, false),
                                            CCDelayTime::create(0.6f), on(glow, CCFadeOut::create(0.4f)),
                                            CCRemoveAction::create(this, glow, true, false), nullptr));
    }
    if (oldFigure != nullptr) {
        oldFigure->setScaleCenter(oldFigure->getWidth() / 2, oldFigure->getHeight() / 2);
        // One pixel right and back in 0.2 seconds. Five repeats take a second and leave the figure
        // where it was.
        CCFiniteTimeAction* shake =
            CCSequence::create(CCMoveBy::create(0.1f, opoint(1, 0)), CCMoveBy::create(0.1f, opoint(-1, 0)), nullptr);
        // The old figure slides from x 117 to 272, close to the 273 at which the new one appears.
        // Its fade runs from 1.8 to 2.2 seconds, so it overlaps the new figure's entry at 2.0.
        parts->addObject(CCSequence::create(
            CCAppendAction::create(this, oldFigure, opoint(117, 73), false),
            on(oldFigure, CCSequence::create(CCMoveBy::create(0.4f, opoint(155, 0)), CCRepeat::create(shake, 5),
                                             moveScale(0.1f, 0, -2, 1.009f), moveScale(0.05f, -2, -2, 1.018f),
                                             moveScale(0.2f, 0, -2, 1.027f), moveScale(0.05f, -1, -1, 1.031f),
                                             CCFadeOut::create(0.4f), nullptr)),
            CCRemoveAction::create(this, oldFigure, true, false), nullptr));
    }
    if (burst != nullptr) {
        burst->StartAnim(false);
        // The burst is the project object's own action, not a copy like the glow and halo, hence
        // the different first flag on its removal. Its stay on screen is taken from the length of
        // its animation.
        parts->addObject(CCSequence::create(CCDelayTime::create(0.6f),
                                            CCAppendAction::create(this, burst, origin, false),
                                            CCDelayTime::create(burst->GetActionTotalTimeOfSecond()),
                                            CCRemoveAction::create(this, burst, false, false), nullptr));
    }
    if (newFigure != nullptr) {
        newFigure->setScaleCenter(newFigure->getWidth() / 2, newFigure->getHeight() / 2);
        // Enters at three times its size, drops 93 pixels from y -20 to 73 while shrinking to 2,
        // settles at 1 and is held for two seconds.
        newFigure->setScale(3.0f);
        parts->addObject(CCSequence::create(
            CCDelayTime::create(2.0f), CCAppendAction::create(this, newFigure, opoint(273, -20), false),
            on(newFigure, CCSequence::create(moveScale(0.2f, 0, 93, 2.0f), CCScaleTo::create(0.3f, 1.0f),
                                             CCDelayTime::create(2.0f), nullptr)),
            CCRemoveAction::create(this, newFigure, true, false), nullptr));
    }
    CCArray* steps = CCArray::create();
    steps->addObject(CCSpawn::create(parts));
    // The curtain and halo have no removal in their own parts, so they stay behind the figures
    // until the longest part is done and go here.
    steps->addObject(CCRemoveAction::create(this, curtain, true, false));
    if (halo != nullptr)
        steps->addObject(CCRemoveAction::create(this, halo, true, false));
    steps->addObject(CCCallFunc::create(this, callfunc_selector(PetOptScene::playRoleUpAniEnd)));
    runAction(CCSequence::create(steps));
}

// Only now does the header take on the new star and look; the closing effect then leads to the
// panel refresh in NotifyActionEnd.
void PetOptScene::playRoleUpAniEnd() {
    buildCommInfo();
    clearEffect();
    startEffect();
}

void PetOptScene::NotifyActionEnd(Component* c) {
    // Only the cultivation effect: story animations end on the story's own terms.
    if (c == nullptr || c != m_pEffect)
        return;
    // The effect is hidden but not deleted, as this call is its own end notice. clearEffect
    // disposes of it later.
    m_pEffect->setVisible(false);
    m_pEffect->setFocusable(false);
    // The check keeps the count from dropping below zero.
    if (m_nInputLockCount > 0)
        --m_nInputLockCount;
    // Must run after showPanel, which hides the number effect. The pending gain is set to zero
    // once shown, so the same gain is not announced twice.
    auto showGain = [&] {
        if (m_pCommData->m_nPendingPowerGain > 0) {
            m_pNumEffect->show(m_pCommData->m_nPendingPowerGain);
            m_pCommData->m_nPendingPowerGain = 0;
        }
    };
    switch (m_nCurPanel) {
    case PET_OPT_RENEW:
        showPanel(PET_OPT_RENEW);
        break;
    case PET_OPT_CLASS_UP:
        showPanel(PET_OPT_CLASS_UP);
        showGain();
        break;
    case PET_OPT_ROLE_LV_UP:
        showPanel(PET_OPT_ROLE_LV_UP);
        showGain();
        // In story mode the closing dialogue waits until the effect has ended and the refreshed
        // panel is visible.
        if (m_pStoryPlay != nullptr)
            startStoryGroup(kStoryAfter);
        break;
    default:
        break;
    }
}

void PetOptScene::notifyPopComponentRemoved(Component* c) {
    SceneBase::notifyPopComponentRemoved(c);
    if (c != nullptr && dynamic_cast<StoryDialogPanel*>(c) != nullptr && m_pStoryPlay != nullptr) {
        // Closing a dialogue moves the story on: after startStoryGroup has played step 1, the
        // first close plays step 2 and leaves the counter at 3.
        m_pStoryPlay->doStory(m_nStoryKey, m_nStoryStep);
        ++m_nStoryStep;
    }
}

// Sends the level-up for the current general; the outcome comes back through execute as
// CMD_ROLE_LV_UP.
void PetOptScene::sendRoleLvUp() {
    ORVL::TUpgradeGeneralClassParamIn in;
    in.uid = std::to_string(m_pCommData->m_stLoginParam.uid);
    in.generalId = static_cast<int16_t>(m_nPetId);
    if (m_pCommData->m_pProtocolData == nullptr || m_pProtocolTransfer == nullptr) {
        appLog("PetOptScene: no request queue; the level-up of %d is not sent\n", m_nPetId);
        return;
    }
    // Building the request may throw. The failure is logged and goes no further, so the scene
    // carries on, but no request has been queued.
    try {
        const std::string body = m_pCommData->m_pProtocolData->genRequestString(CMD_ROLE_LV_UP, in);
        m_pProtocolTransfer->addTask(this, body, CMD_ROLE_LV_UP, true, false);
    } catch (const std::exception& e) {
        appLog("PetOptScene: the level-up of %d is not sent: %s\n", m_nPetId, e.what());
    }
}

// The group's trigger type tells which half of the story has ended: the first sends the request
// and the second leaves the scene. Groups of other types are ignored.
void PetOptScene::storyEndNotify(const ORVL::TStoryGroupCF& group) {
    if (group.triggerType == kStoryBefore) {
        sendRoleLvUp();
        m_nOldLook = generalOf(*m_pCommData, m_nPetId).general.appearance;
    } else if (group.triggerType == kStoryAfter) {
        // hideNotify deletes the story player, so the scene change is put off to a later action
        // step and not made inside the story's own end notice.
        runAction(CCSequence::create(CCDelayTime::create(kStoryLeaveDelay),
                                     CCCallFunc::create(this, callfunc_selector(PetOptScene::leaveAfterStory)),
                                     nullptr));
    }
}

void PetOptScene::leaveAfterStory() {
    doEndUpGradeStory();
}

void PetOptScene::doEndUpGradeStory() {
    // The parameters live on the stack, so the pointer handed over is valid only while showScene
    // runs.
    TScenePara para;
    para.arg = kHomeArg;
    para.mode = kHomeMode;
    SceneManager::getInstance()->showScene(SCENE_HOME, &para, false);
}

} // namespace tessel
