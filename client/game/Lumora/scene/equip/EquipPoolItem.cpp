/*
 * Draws one pool card in an open or a closed look and reacts to a tap on it. The constructor
 * stacks the gauge, two raised layout sprites and the labels in that order, which is also their
 * drawing order. refresh stores the pool, has getOpenLv set m_bOpen, and then writes every text
 * for that state. itemAction relies on the m_bOpen of the last such call, so a change of role
 * level counts only after another one.
 */
#include "EquipPoolItem.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "CAction.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "RollEnergyBar.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kCardAlignCentre = 1;
const int kCardExpFont = 16;
const int kCardOpenTeamFont = 18;
const int kCardClosedTeamFont = 16;
const char kCardNotOpen[] = "未达到开启条件";

} // namespace

EquipPoolItem::EquipPoolItem(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };

    // The gauge is appended first because later children draw over it.
    m_pExpBar = new XProgressBar(element(kBarElement), copyProjectAction(project, kBarObject, 0), nullptr);
    append(m_pExpBar);
    addToRecycleList(m_pExpBar);
    // The back and the open mark draw over the bar: the back's art frames the gauge.
    m_pCardBack = raiseLayoutSprite(kCardBack);
    m_pOpenMark = raiseLayoutSprite(kOpenMark);

    // Each label is both a child and on the recycle list, so the destructor needs no deletes of
    // its own.
    auto add = [this](StringItem* label) {
        label->setAlign(kCardAlignCentre);
        append(label);
        addToRecycleList(label);
        return label;
    };
    m_pTitleText = add(newNormalKeyString(element(0), ""));
    m_pTitleText->setFontBold(true);
    m_pLevelText = add(newNormalValueString(element(1), ""));
    if (CABase* team = element(3))
        m_pLevelText->initBound(team->getX(), m_pLevelText->getY(), team->getWidth(), m_pLevelText->getHeight());
    m_pExpText = add(newNormalValueString(element(2), ""));
    m_pExpText->setFontHeight(kCardExpFont);
    m_pTeamText = add(newNormalKeyString(element(3), ""));
    m_pBonusText = add(newNormalValueString(element(4), ""));
}

EquipPoolItem::~EquipPoolItem() = default;

// Moves a sprite from the scene's layout to the window's children, which changes its place in the
// drawing order. Null means the sprite or the layer was not found; callers keep that null and
// refresh checks for it.
CSprite* EquipPoolItem::raiseLayoutSprite(int id) {
    auto* sprite = dynamic_cast<CSprite*>(getBaseInLayout(1, id));
    CMap* layer = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (sprite == nullptr || layer == nullptr) {
        appLog("EquipPoolItem: studio scene %d has no sprite %d; it is not drawn over the bar\n", kStudioScene, id);
        return nullptr;
    }
    auto& placed = layer->m_vPlaced;
    // Taken out of the layer's list first, so the sprite is not placed both there and among the
    // children.
    placed.erase(std::remove(placed.begin(), placed.end(), sprite), placed.end());
    // Its images no longer belong to the scene whose uses this window counts.
    getProject()->FreeFileRes(sprite);
    sprite->setFocusable(false);
    append(sprite);
    addToRecycleList(sprite);
    return sprite;
}

const char* EquipPoolItem::openLevelKey(int32_t poolType) {
    switch (poolType) {
    case 1:
        return ORVLDef::EQUIPPOOL_OPENLVL_HP;
    case 2:
        return ORVLDef::EQUIPPOOL_OPENLVL_AT;
    case 3:
        return ORVLDef::EQUIPPOOL_OPENLVL_MAT;
    case 4:
        return ORVLDef::EQUIPPOOL_OPENLVL_DF;
    case 5:
        return ORVLDef::EQUIPPOOL_OPENLVL_MDF;
    default:
        return "";
    }
}

// The comparison includes the level itself: with an open level of 20, a role of level 19 is closed
// out and one of level 20 gets in. Without a config the level is 0, and without role data the card
// is closed.
int32_t EquipPoolItem::getOpenLv() {
    ConfigManager* config = panelConfig();
    CommData* data = panelCommData();
    const int32_t level =
        config != nullptr ? TextUtil::strToInt(config->getCommConf(openLevelKey(m_stPoolInfo.poolType))) : 0;
    m_bOpen = data != nullptr && data->getAvatarLvl() >= level;
    return level;
}

void EquipPoolItem::refresh(const ORVL::TEquipPoolInfo& info) {
    // Must come before getOpenLv, which picks the key from the stored poolType and sets the
    // m_bOpen read below.
    m_stPoolInfo = info;
    const int32_t openLevel = getOpenLv();
    CSprite* back = m_pCardBack;
    // The enter button was not raised, so it is still looked up in the layout, unlike the back and
    // the open mark.
    CABase* enter = getBaseInLayout(1, kEnterButton);
    if (m_pOpenMark != nullptr)
        m_pOpenMark->setVisible(m_bOpen);
    if (auto* button = dynamic_cast<CSprite*>(enter))
        button->m_bPressEffect = m_bOpen;

    // Cards are refreshed in place, so the two branches set the same texts, colours and font
    // height; a property set in only one would linger after a change of state. With 30 of 100
    // experience, an open card shows "30/100".
    if (m_bOpen) {
        const std::string name = ConfigManager::getEquipPoolType(info.poolType);
        if (back != nullptr)
            back->SetSubIndex(0);
        if (enter != nullptr)
            enter->SetSubIndex(0);
        m_pTitleText->setString((name + "加成").c_str());
        m_pLevelText->setString(("Lv." + std::to_string(info.level)).c_str());
        m_pLevelText->setFrontColor(kOpenColour);
        m_pExpBar->setProgress(info.exp, info.levelExp);
        m_pExpText->setString((std::to_string(info.exp) + "/" + std::to_string(info.levelExp)).c_str());
        m_pTeamText->setString(("镖队" + name).c_str());
        m_pTeamText->setFrontColor(kOpenColour);
        m_pTeamText->setFontHeight(kCardOpenTeamFont);
        m_pBonusText->setString(("+" + std::to_string(info.bonus)).c_str());
        return;
    }
    if (back != nullptr)
        back->SetSubIndex(1);
    if (enter != nullptr)
        enter->SetSubIndex(2);
    m_pTitleText->setString("");
    m_pLevelText->setString("开启等级");
    m_pLevelText->setFrontColor(kClosedColour);
    m_pExpText->setString("");
    m_pTeamText->setString(("镖局等级 " + std::to_string(openLevel)).c_str());
    m_pTeamText->setFrontColor(kClosedColour);
    m_pTeamText->setFontHeight(kCardClosedTeamFont);
    m_pBonusText->setString("");
    // Empties the gauge against a fixed 100, so the pool's own experience does not show on a
    // closed card.
    m_pExpBar->setProgress(0, 100);
}

bool EquipPoolItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    // typeid matches this exact class, so an item of a derived class is refused. The null test
    // must stand first, because typeid on a dereferenced null pointer throws.
    if (item == nullptr || typeid(*item) != typeid(EquipPoolItem))
        return false;
    if (m_bOpen) {
        TScenePara para;
        // The upgrade scene learns which pool to show from arg.
        para.arg = m_stPoolInfo.poolType;
        SceneManager::getInstance()->showScene(SCENE_EQUIP_POOL_UPGRADE, &para, true);
    } else {
        Toast::show(kCardNotOpen, false, 2.0f, 0.0f);
    }
    // A tap on a closed card also counts as handled, after its toast.
    return true;
}

} // namespace tessel
