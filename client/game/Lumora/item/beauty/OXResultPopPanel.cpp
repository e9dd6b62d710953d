/*
 * Shows what came of the event with a beauty: two bonus lines, the item count and one result
 * picture with its banner. show fills the panel through setPanelInfo before putting it on the
 * scene, and setPanelInfo picks one of four outcomes in fixed priority: new stunt, hero that can
 * be raised, running stunt, nothing. That choice also stores the OK action, which onClickOk later
 * turns into a scene change. The labels live as long as the panel, while the picture is replaced
 * on each fill.
 */
#include "OXResultPopPanel.h"

#include "AwardIcons.h"
#include "BeautyPanelParts.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfBeauties.h"
#include "ConfigManager.h"
#include "DataTypes.h"
#include "PanelLayout.h"
#include "SceneBase.h"
#include "SceneIndex.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"

namespace tessel {

namespace {

const int kResultTitleAlign = 2;
const uint32_t kResultTitleColour = 0xFFFFFFFFu;
const uint32_t kResultNameColour = 0xFFE8DBC1u;
const uint32_t kResultCountColour = 0xFF1BE738u;
// The own hero's picture: the figure kind.
const int kResultFigureKind = 2;
// Both OK targets open on their entry of arg 3.
const int kResultOkArg = 3;

} // namespace

OXResultPopPanel::OXResultPopPanel(SceneBase* scene) : CommonPopPanel(scene), m_pScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    loadMapScene(kStudioScene);
    init();
}

OXResultPopPanel::~OXResultPopPanel() {
    // The picture is not on the recycle list, since it changes while the panel lives, so it has to
    // be deleted by hand.
    dropResultIcon();
}

void OXResultPopPanel::init() {
    // Hands each label to the window and the recycle list, and returns it so that those changed
    // later can be kept in a member.
    auto label = [this](StringItem* item) {
        append(item);
        addToRecycleList(item);
        return item;
    };
    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    StringItem* bonusTitle = label(newNormalValueString(element(kBonusTitleElement), "主将属性加成"));
    bonusTitle->setAlign(kResultTitleAlign);
    bonusTitle->setFrontColor(kResultTitleColour);
    m_pBonusLine1 = label(newNormalValueString(element(kBonusLine1Element), ""));
    m_pBonusLine1->setSupportRichTxt(true);
    m_pBonusLine2 = label(newNormalValueString(element(kBonusLine2Element), ""));
    m_pBonusLine2->setSupportRichTxt(true);
    StringItem* rewardTitle = label(newNormalKeyString(element(kRewardTitleElement), "获得物品"));
    rewardTitle->setAlign(kResultTitleAlign);
    rewardTitle->setFrontColor(kResultTitleColour);
    label(newNormalValueString(element(kRewardNameElement), "花红"))->setFrontColor(kResultNameColour);
    m_pRewardCount = label(newNormalValueString(element(kRewardCountElement), ""));
    m_pRewardCount->setFrontColor(kResultCountColour);
    m_pNothingText = label(newNormalValueString(element(kNothingElement), "未发生任何事情"));

    m_pResultBanner = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBannerSprite));
    m_pOkButton = panelSceneSprite(*this, kStudioScene, kOkSprite);
    if (auto* ok = dynamic_cast<CABase*>(m_pOkButton))
        ok->registerItemActionCallback(this, itemaction_selector(OXResultPopPanel::onClickOk));
}

// The name and the value run differ in colour: "攻击" and "50" give 攻击 in the name colour, then +50
// in the value colour.
std::string OXResultPopPanel::bonusLine(const std::string& name, const std::string& value) {
    return metaTag(kBonusFont, kBonusNameColour) + name + metaTag(kBonusFont, kBonusValueColour) + "+" +
           metaTag(kBonusFont, kBonusValueColour) + value;
}

void OXResultPopPanel::show(const ORVL::TBeautyCF& beauty) {
    if (m_pScene == nullptr)
        return;
    setPanelInfo(beauty);
    showCentredOn(*this, *m_pScene);
}

void OXResultPopPanel::hide() {
    if (m_pScene != nullptr && m_pScene->getPopComponentsCount() > 0)
        removeFromPopups(m_pScene);
}

void OXResultPopPanel::dropResultIcon() {
    if (m_pResultIcon == nullptr)
        return;
    // Detached before it is deleted, and the pointer is cleared so that a second call does
    // nothing.
    remove(m_pResultIcon);
    delete m_pResultIcon;
    m_pResultIcon = nullptr;
}

Component* OXResultPopPanel::stuntPicture(int32_t battlefieldId) {
    ORVL::TBeautyBattlefield row;
    if (CommData* data = panelCommData())
        data->beautyStunt(battlefieldId, row);
    // A missing row leaves the index empty, which reads as picture 0.
    return newBeautyAction(getProject(), kStuntIconObject, TextUtil::strToInt(row.icon));
}

// Takes over the picture, which must not be null. Call dropResultIcon first, because the old
// pointer is overwritten here. Without a layout anchor the picture is still appended, unplaced and
// unscaled.
void OXResultPopPanel::placeResultIcon(Component* picture) {
    m_pResultIcon = picture;
    if (CABase* anchor = panelLayoutBase(*this, kStudioScene, 0, kPictureElement)) {
        picture->setPosition(anchor->getX(), anchor->getY());
        auto* action = dynamic_cast<CAction*>(picture);
        // An action is measured by its action rectangle, other components by their own width. An
        // anchor 90 wide and a picture 180 wide give a scale of 0.5, applied to both axes so the
        // proportions hold.
        const int width = action != nullptr ? action->getActionRect().getw() : picture->getWidth();
        // An empty picture has no width to scale by.
        if (width > 0)
            picture->setScale(static_cast<float>(anchor->getWidth()) / static_cast<float>(width));
    }
    append(picture);
}

void OXResultPopPanel::setPanelInfo(const ORVL::TBeautyCF& beauty) {
    const ORVL::TPkAttr& bonus = beauty.pkAttr;
    std::string names[2], values[2];
    int pairs = 0;
    // Keeps the first two bonuses only, so the order of the tests below is their priority: with
    // attack, 气血 and 外防 all set, 外防 is dropped.
    auto add = [&](const char* name, int64_t value) {
        if (pairs < 2) {
            names[pairs] = name;
            values[pairs] = std::to_string(value);
            ++pairs;
        }
    };
    // External attack wins when both kinds are set; internal attack is shown only if the external
    // one is below 1.
    if (bonus.extAttack >= 1 || bonus.intAttack >= 1)
        add("攻击", bonus.extAttack >= 1 ? bonus.extAttack : bonus.intAttack);
    if (bonus.hp > 0)
        add("气血", bonus.hp);
    if (bonus.extDefence > 0)
        add("外防", bonus.extDefence);
    if (bonus.intDefence > 0)
        add("内防", bonus.intDefence);
    m_pBonusLine1->setString(bonusLine(names[0], values[0]).c_str());
    m_pBonusLine2->setString(bonusLine(names[1], values[1]).c_str());
    m_pRewardCount->setString(("x" + std::to_string(beauty.recruitBonus)).c_str());

    CommData* data = panelCommData();
    const bool canRaise = data != nullptr && data->checkRoleCanUp();
    const int32_t battlefield = getBeautyBattleFieldId();

    // Puts the parts back to their default before the outcome is chosen, because an earlier fill
    // may have hidden the banner and the OK button or shown the nothing text.
    dropResultIcon();
    if (m_pResultBanner != nullptr) {
        m_pResultBanner->m_bPressEffect = false;
        m_pResultBanner->setVisible(true);
    }
    m_pNothingText->setVisible(false);
    if (m_pOkButton != nullptr)
        m_pOkButton->setVisible(true);
    auto banner = [this](int frame) {
        if (m_pResultBanner != nullptr)
            m_pResultBanner->SetSubIndex(frame);
    };

    // A new stunt comes first, even when the hero can be raised too. Its id is kept so that OK can
    // pass it to the beauty scene.
    if (battlefield != 0) {
        placeResultIcon(stuntPicture(battlefield));
        banner(BANNER_NEW_STUNT);
        m_nOkAction = OK_BEAUTY_HALL;
        m_nBattlefieldId = battlefield;
        return;
    }
    ConfigManager* config = panelConfig();
    // canRaise already implies a model, so data is used below without another null test.
    if (canRaise && config != nullptr) {
        const int32_t hero = data->getNaturalPetId();
        ORVL::TGeneralInfo info;
        data->getGeneralInfo(hero, info);
        CAction* figure = getPetAction(*config, hero, kResultFigureKind, true, info.general.appearance);
        // An empty action stands in when the hero has no figure, since placeResultIcon
        // dereferences its argument.
        placeResultIcon(figure != nullptr ? figure : new CAction(nullptr));
        banner(BANNER_GENERAL);
        m_nOkAction = OK_GENERAL;
        return;
    }
    // A missing model lands here as well, which makes data non-null for the code after this block.
    // No picture is placed, and with OK hidden the close sprite is the way out.
    if (data == nullptr || data->m_stLoginData.beautyStunt == 0) {
        if (m_pResultBanner != nullptr)
            m_pResultBanner->setVisible(false);
        m_pNothingText->setVisible(true);
        if (m_pOkButton != nullptr)
            m_pOkButton->setVisible(false);
        return;
    }
    placeResultIcon(stuntPicture(battlefield));
    banner(BANNER_RUNNING_STUNT);
    if (m_pOkButton != nullptr)
        m_pOkButton->setVisible(false);
    m_nOkAction = OK_BEAUTY_HALL;
}

int32_t OXResultPopPanel::getBeautyBattleFieldId() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return 0;
    // Brings the stunt count up to date first; the row test below compares against it.
    data->updateBeautyOXCount();
    if (!data->showBeautyStuntEnterTip())
        return 0;
    int32_t id = 0;
    // The last qualifying row in configuration order wins, not the one with the highest need. With
    // rows needing 5, 10 and 20 and a count of 12, the second row's id is returned; 0 means that
    // none qualifies.
    for (const ORVL::TBeautyBattlefield& row : data->m_stConfData.beautyBattlefields)
        if (row.beautiesNeeded <= data->m_nBeautyStuntCount)
            id = row.id;
    return id;
}

// Opens the scene chosen by the last fill, with the stunt or the hero as the second argument. The
// sound and the hide follow for any action, so the panel closes even if no scene was opened.
bool OXResultPopPanel::onClickOk(XAPPNode*, XAPPNode*) {
    CommData* data = panelCommData();
    if (m_nOkAction == OK_BEAUTY_HALL) {
        TScenePara para;
        para.arg = kResultOkArg;
        para.arg2 = m_nBattlefieldId;
        SceneManager::getInstance()->showScene(SCENE_BEAUTY, &para, true);
    } else if (m_nOkAction == OK_GENERAL) {
        TScenePara para;
        para.arg = kResultOkArg;
        para.arg2 = data != nullptr ? data->getNaturalPetId() : 0;
        SceneManager::getInstance()->showScene(SCENE_PET_OPT, &para, true);
    }
    if (m_pScene != nullptr)
        m_pScene->playClickSound();
    hide();
    return true;
}

void OXResultPopPanel::handle(float dt) {
    // Calls StudioWindow's step directly rather than going through CommonPopPanel.
    StudioWindow::handle(dt);
}

bool OXResultPopPanel::itemAction(Component* source, Component* item) {
    // The base class gets the tap first; only a tap it does not take is tested against the close
    // sprite.
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite != nullptr && sprite->m_nType == kCloseSprite) {
        if (m_pScene != nullptr)
            m_pScene->playClickSound();
        hide();
    }
    return true;
}

bool OXResultPopPanel::execute(int, void*) {
    return false;
}

} // namespace tessel
