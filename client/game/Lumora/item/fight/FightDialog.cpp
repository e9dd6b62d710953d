/*
 * Plays one speaker's line as a timed entrance. show stores the speaker and the entry,
 * loadPanelInfo builds the figure and the texts from them, hideAllItems puts the pieces in their
 * starting places, and playToShow starts one group of actions that also calls showAllItems. The
 * order matters, since the later steps read the stored entry and need a figure that exists. The
 * entry's skillId is the message id for both text and voice, and attackerIsSelf picks the side.
 * The two labels last as long as the dialog, while the figure is made anew for each show.
 */
#include "FightDialog.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CCArray.h"
#include "CCActionManager.h"
#include "CCActions.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "FightUtil.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "app_sound.h"

namespace tessel {

namespace {

const uint32_t kDialogWhite = 0xFFFFFFFF;
const uint32_t kPink = 0xC5EC3CD6;
const uint32_t kGreen = 0xFF00FF00;
const uint32_t kRed = 0xFFFF0000;
const int kRightShift = 100;
const float kSlideSeconds = 0.2f;

// The colour goes into the tag as a decimal number, so kGreen, 0xFF00FF00, is written as
// 4278255360. A line with several colours is a chain of such runs, each restating its own colour.
std::string run(uint32_t colour, const char* text) {
    return "[meta fontColor=\"" + std::to_string(colour) + "\" /]" + text;
}

} // namespace

FightDialog::FightDialog(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    setProject(scene != nullptr ? scene->getProject() : nullptr);
    loadMapScene(kStudioScene);
    m_rcFigure = baseRect(0, 1);
    m_rcName = baseRect(0, 0);
    // The line has no base of its own in the studio scene: it takes the name's rectangle moved
    // down by 20.
    m_rcText = m_rcName;
    m_rcText.top += 20;
    m_rcText.bottom += 20;
    m_rcPlate = baseRect(1, 2);
    m_pTopStrip = getBaseInLayout(1, 0);
    m_pBottomStrip = getBaseInLayout(1, 1);
    m_pPlate = getBaseInLayout(1, 2);

    m_pNameLabel = newNormalValueString(getBaseInLayout(0, 0), "");
    m_pNameLabel->setPosition(m_rcName.left, m_rcName.top);
    m_pTextLabel = newNormalValueString(getBaseInLayout(0, 0), "");
    m_pTextLabel->setPosition(m_rcText.left, m_rcText.top);
    // Needed because the lines in m_mapMsgContent carry their colours as meta tags; the name label
    // gets plain text and a front colour instead.
    m_pTextLabel->setSupportRichTxt(true);
    for (StringItem* label : {m_pNameLabel, m_pTextLabel}) {
        addToRecycleList(label);
        append(label);
    }

    m_mapMsgContent[1] = run(kDialogWhite, "坏人！敢掳走我") + run(kPink, "香香") + run(kDialogWhite, "！我绝不饶你！");
    m_mapMsgContent[2] = run(kDialogWhite, "哼，我道是谁，原来是四大恶虫的老三啊。休伤我儿，我来会你！");
    m_mapMsgContent[3] = run(kDialogWhite, "王爷！他在拖延时间！") + run(kPink, "纪纹") +
                         run(kDialogWhite, "姐姐还被另一个坏人绑在") + run(kGreen, "山顶") + run(kDialogWhite, "！");
    m_mapMsgContent[4] = run(kDialogWhite, "你先带香香上山救人！我快速解决了他就来找你！");
    m_mapMsgContent[5] = run(kDialogWhite, "少主，从现在开始我也会") + run(kPink, "帮助你战斗") + run(kDialogWhite, "！");
    m_mapMsgContent[6] = run(kDialogWhite, "每次少主") + run(kGreen, "攻击") + run(kDialogWhite, "时，我的") + run(kRed, "怒气") +
                         run(kDialogWhite, "都会增加，当怒气满时，我就放") + run(kRed, "技能") + run(kDialogWhite, "了哦！");
    // Message 1 has a text but no voice, so its lookup gives an empty string and showAllItems
    // plays nothing for it.
    m_mapMsgSound[2] = "jq07.ogg";
    m_mapMsgSound[3] = "jq08.ogg";
    m_mapMsgSound[4] = "jq09.ogg";
    m_mapMsgSound[5] = "yd01.ogg";
    m_mapMsgSound[6] = "yd02.ogg";
}

// The scene hides the dialog before it goes; the dialog dies with the scene's recycle list.
FightDialog::~FightDialog() {
    clearResource();
}

orect FightDialog::baseRect(int layer, int index) {
    CABase* base = getBaseInLayout(layer, index);
    if (base == nullptr) {
        return orect();
    }
    return orect(opoint(base->getX(), base->getY()), fightutil::sizeOf(base));
}

std::string FightDialog::getMsgContentById(int id) {
    auto it = m_mapMsgContent.find(id);
    return it != m_mapMsgContent.end() ? it->second : std::string("...");
}

std::string FightDialog::getMsgSoundById(int id) {
    auto it = m_mapMsgSound.find(id);
    return it != m_mapMsgSound.end() ? it->second : std::string();
}

// The speaker and entry are stored before loadPanelInfo, which reads only the members. asPopup is
// stored too, because hide must take the dialog out of the same list that it was put into here.
void FightDialog::show(const ORVL::TPkUserProfile& speaker, const ORVL::TAttackData& entry, bool asPopup) {
    if (m_pScene == nullptr) {
        return;
    }
    m_bShowing = true;
    m_stSpeaker = speaker;
    m_stEntry = entry;
    m_bAsPopup = asPopup;
    loadPanelInfo();
    if (asPopup) {
        if (m_pScene->getPopComponentsCount() > 0) {
            // Taking the dialog out first lets show be called again while it is already up without
            // adding it a second time. The other branch does the same with remove and append.
            m_pScene->removePopComponent(this);
        }
        m_pScene->addPopComponent(this, true);
        m_pScene->m_bPopMaskEnabled = true;
        m_pScene->m_nPopMaskColor = kPopupMask;
    } else {
        m_pScene->remove(this);
        m_pScene->append(this);
    }
    setPosition(0, 0);
}

// Only detaches the dialog. The figure stays allocated until the next loadPanelInfo or the
// destructor calls clearResource.
void FightDialog::hide() {
    if (m_pScene == nullptr) {
        return;
    }
    m_bShowing = false;
    if (m_bAsPopup) {
        if (m_pScene->getPopComponentsCount() > 0) {
            m_pScene->removePopComponent(this);
        }
    } else {
        m_pScene->remove(this);
    }
}

// A sprite inside the dialog that the base class did not handle is still reported as handled, but
// nothing is closed here.
bool FightDialog::itemAction(Component* source, Component* item) {
    if (CommonPopPanel::itemAction(source, item)) {
        return true;
    }
    return dynamic_cast<FightDialog*>(item) != nullptr && getScene() != nullptr &&
           dynamic_cast<CSprite*>(source) != nullptr;
}

// The actions go first, because the group started by playToShow moves m_pFigure through a pointer
// and calls back into this dialog. The figure is not on the recycle list, unlike the labels, so it
// is deleted here; resetting the pointer makes a second call harmless.
void FightDialog::clearResource() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    if (m_pFigure != nullptr) {
        remove(m_pFigure);
        delete m_pFigure;
        m_pFigure = nullptr;
    }
}

void FightDialog::loadPanelInfo() {
    clearResource();
    ConfigManager* config = fightutil::configManager();
    CommData* data = fightutil::commData();
    const int speakerId = m_stEntry.attackerId;
    // Ids 1001 to 9999 take their figure from one shared sprite, at action id minus 1000, so 1001
    // uses action 1. Other positive ids are general ids, and 0 or less falls back to the speaker's
    // own generalId.
    const bool beauty = speakerId >= 1001 && speakerId <= 9999;
    if (beauty) {
        CSprite* figures =
            config != nullptr ? fightutil::projectSprite(m_pProject, config->getPetFemaleSpriteId(2, true)) : nullptr;
        m_pFigure = new CAction(m_pProject);
        m_pFigure->CopyFrom(figures != nullptr ? figures->GetAction(speakerId - 1000) : nullptr);
    } else {
        const int general = speakerId > 0 ? speakerId : m_stSpeaker.generalId;
        m_pFigure = config != nullptr ? getPetAction(*config, general, 0, true, m_stSpeaker.soulLevel) : nullptr;
        if (m_pFigure == nullptr) {
            // An empty action stands in when no figure can be had, so that the calls below and the
            // slide need no null test.
            m_pFigure = new CAction(m_pProject);
        }
    }
    m_pFigure->setFocusable(false);
    m_pFigure->setClipRectSetting(true);
    m_pFigure->setHeight(m_rcFigure.geth());
    append(m_pFigure);
    m_pTextLabel->setString(getMsgContentById(m_stEntry.skillId).c_str());
    if (beauty) {
        ORVL::TBeautyCF row;
        if (data != nullptr && data->getBeautyCF(speakerId, row) == 1) {
            m_pNameLabel->setString(row.name.c_str());
            m_pNameLabel->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(row.quality)));
        }
    } else {
        m_pNameLabel->setString(plainText(m_stSpeaker.generalName).c_str());
        if (config != nullptr) {
            m_pNameLabel->setFrontColor(
                static_cast<uint32_t>(config->getPetNameColor(m_stSpeaker.generalId, m_stSpeaker.classLvl)));
        }
    }
    // Must follow the creation of the figure, which hideAllItems positions without a null test,
    // and must come before playToShow, whose moves start from these places.
    hideAllItems();
    playToShow();
}

// Sets the starting pose: the strips lie outside the top and bottom edges, the figure waits below
// the bottom edge on its own side, and the plate and labels are invisible.
void FightDialog::hideAllItems() {
    if (m_pTopStrip != nullptr) {
        m_pTopStrip->setPosition(m_pTopStrip->getX(), -fightutil::heightOf(dynamic_cast<CABase*>(m_pTopStrip)));
    }
    if (m_pBottomStrip != nullptr) {
        m_pBottomStrip->setPosition(m_pBottomStrip->getX(),
                                    getHeight() + fightutil::heightOf(dynamic_cast<CABase*>(m_pBottomStrip)));
    }
    if (m_pPlate != nullptr) {
        m_pPlate->setVisible(false);
    }
    m_pNameLabel->setVisible(false);
    m_pTextLabel->setVisible(false);
    // For a speaker on the right, the name, line and plate move 100 to the left, leaving room for
    // the figure. The shift is always taken from the stored rectangles, not from the current x, so
    // repeated shows do not add up.
    const int shift = speakerOnLeft() ? 0 : kRightShift;
    m_pNameLabel->setX(m_rcName.left - shift);
    m_pTextLabel->setX(m_rcText.left - shift);
    if (m_pPlate != nullptr) {
        m_pPlate->setX(m_rcPlate.left - shift);
    }
    if (speakerOnLeft()) {
        m_pFigure->setPosition(-m_rcFigure.getw(), getHeight());
    } else {
        m_pFigure->setPosition(getWidth(), getHeight());
    }
}

void FightDialog::playToShow() {
    CCActionManager::sharedManager()->removeAllActionsFromTarget(this);
    // On the right the figure keeps the same margin as on the left. With a dialog 800 wide, a left
    // of 20 and a figure 240 wide, x is 800 - 20 - 240 = 540.
    const int x = speakerOnLeft() ? m_rcFigure.left : getWidth() - m_rcFigure.left - m_rcFigure.getw();
    auto* parts = CCArray::create();
    if (m_pTopStrip != nullptr) {
        parts->addObject(CCTargetedAction::create(m_pTopStrip, CCMoveTo::create(kSlideSeconds, opoint(0, 0))));
    }
    if (m_pBottomStrip != nullptr) {
        parts->addObject(CCTargetedAction::create(
            m_pBottomStrip,
            CCMoveTo::create(kSlideSeconds,
                             opoint(0, getHeight() - fightutil::heightOf(dynamic_cast<CABase*>(m_pBottomStrip))))));
    }
    // The figure sets off at 0.15 s, before the strips have landed at 0.2 s, and arrives at 0.35
    // s. It also rises, since its start lies at the bottom edge.
    parts->addObject(CCSequence::create(
        CCDelayTime::create(0.15f),
        CCTargetedAction::create(m_pFigure, CCMoveTo::create(kSlideSeconds, opoint(x, m_rcFigure.top))), nullptr));
    // The texts appear at 0.2 s, when the strips land and while the figure is still moving.
    parts->addObject(CCSequence::create(
        CCDelayTime::create(0.2f), CCCallFunc::create(this, callfunc_selector(FightDialog::showAllItems)), nullptr));
    // Everything runs on the dialog itself, with targeted actions moving the other pieces, so
    // removing the dialog's actions cancels the whole entrance at once.
    runAction(CCSpawn::create(parts));
}

void FightDialog::showAllItems() {
    if (m_pPlate != nullptr) {
        m_pPlate->setVisible(true);
    }
    m_pNameLabel->setVisible(true);
    m_pTextLabel->setVisible(true);
    const std::string voice = getMsgSoundById(m_stEntry.skillId);
    if (!voice.empty() && m_pScene != nullptr) {
        // Running effects are cut off only when there is a voice to play; a line without one
        // leaves them alone.
        effectSoundStop();
        m_pScene->playSound(voice);
    }
}

} // namespace tessel
