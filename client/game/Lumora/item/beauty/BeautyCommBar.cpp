/*
 * Draws the shared beauty strip from the charm data and switches screens when its tabs are tapped.
 * The constructor builds the widgets once with blank texts; setData then fills them and stores the
 * current screen in m_nItem. itemAction compares a tapped tab with m_nItem, so the tab of the open
 * screen does nothing. setData also stores the charm maximum in the shared model, and clear
 * empties the beauty marks kept there.
 */
#include "BeautyCommBar.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <string>

#include "CSprite.h"
#include "CScene.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "EnergyBar.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {

const int kBarTextFont = 16;
const uint32_t kBarTextColour = 0xFFFFFFFF;
const char* const kBarMarksKey = "beauty";

// Yields null when the sprite is absent or not a CSprite; barSetFrame accepts that. The press
// effect is switched off because these sprites show their state by frame.
CSprite* barTabSprite(BeautyCommBar& bar, int id, bool clickable) {
    auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(bar, BeautyCommBar::kStudioScene, id));
    if (sprite == nullptr)
        return nullptr;
    sprite->m_bPressEffect = false;
    sprite->Component::m_bClickable = clickable;
    return sprite;
}

void barSetFrame(CSprite* sprite, int frame) {
    if (sprite != nullptr)
        sprite->SetSubIndex(frame);
}

void barShowIf(Component* c, bool visible) {
    if (c != nullptr)
        c->setVisible(visible);
}

// The bar takes int; the server's values are clamped into it.
int charmToInt(int64_t v) {
    return static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX, v)));
}

} // namespace

BeautyCommBar::BeautyCommBar(CProject* project) {
    setProject(project);
    loadMapScene(kStudioScene, true);

    m_pCharmBar = new EnergyBar();
    TEnergyBarUIParams images;
    images.m_pBack = panelProjectSprite(project, kBarBack);
    images.m_pBar = panelProjectSprite(project, kBarFill);
    m_pCharmBar->setImages(images);
    if (CABase* place = panelLayoutBase(*this, kStudioScene, 0, 3)) {
        m_pCharmBar->setBarSize(place->getWidth(), place->getHeight(), 0, 0, 0);
        m_pCharmBar->setPosition(place->getX(), place->getY());
    }
    m_pCharmBar->setValTextAlign(VALTEXT_CENTER);
    // The bar's own number stays hidden because m_pValueText shows the value and the maximum.
    m_pCharmBar->setValTextVisible(false);
    append(m_pCharmBar);
    addToRecycleList(m_pCharmBar);

    m_pHallTab = barTabSprite(*this, kHallTab, true);
    m_pMeetTab = barTabSprite(*this, kMeetTab, true);
    m_pTitle = barTabSprite(*this, kTitle, false);
    // Neither tab is marked as open until setData names the screen.
    barSetFrame(m_pHallTab, 0);
    barSetFrame(m_pMeetTab, 0);

    m_pLevelText = newStringItem(panelLayoutBase(*this, kStudioScene, 0, 1), kBarTextFont, kBarTextColour, "");
    m_pValueText = newStringItem(panelLayoutBase(*this, kStudioScene, 0, 2), kBarTextFont, kBarTextColour, "");
    for (StringItem* label : {m_pLevelText, m_pValueText}) {
        append(label);
        addToRecycleList(label);
    }
    // 0 matches no EBeautyItem value, so before setData neither tab counts as the open one.
    m_nItem = 0;
}

BeautyCommBar::~BeautyCommBar() {
    // The recycle list deletes the bar and the labels after the children list is gone.
    removeAll();
}

void BeautyCommBar::handle(float dt) {
    StudioWindow::handle(dt);
}

// Can be called again for another screen; texts, bar, frames and visibility are all set anew.
// Without a model the level, value and maximum read 0.
void BeautyCommBar::setData(EBeautyItem item) {
    CommData* data = panelCommData();
    const int32_t level = data != nullptr ? data->m_stProfile.charmLvl : 0;
    const int32_t value = data != nullptr ? data->m_stProfile.charmExp : 0;
    m_pLevelText->setString(("魅力Lv." + std::to_string(level)).c_str());
    if (data != nullptr) {
        // The first row of the current level supplies the maximum: with 120 charm and a row
        // needing 500 the text reads 120/500. When no row has the level, the maximum already in
        // the model stays in use.
        for (const ORVL::TMeiLiLvlCF& row : data->m_stConfData.meiliLvls) {
            if (row.level == level) {
                data->m_nCharmMax = row.charmNeeded;
                break;
            }
        }
    }
    const int32_t max = data != nullptr ? data->m_nCharmMax : 0;
    m_pValueText->setString((std::to_string(value) + "/" + std::to_string(max)).c_str());
    m_pCharmBar->setMaxAndCurVal(charmToInt(max), charmToInt(value));
    m_nItem = item;

    CABase* boxing = panelSceneSprite(*this, kStudioScene, kBoxingButton);
    // Everything is shown first and the courtyard hides it again below, so a bar that moves from
    // the courtyard to another screen gets its parts back. The boxing button may be null, which
    // barShowIf skips.
    for (Component* c : {static_cast<Component*>(m_pLevelText), static_cast<Component*>(m_pValueText),
                         static_cast<Component*>(m_pCharmBar), static_cast<Component*>(boxing)})
        barShowIf(c, true);

    // At most one tab has frame 1. The title has a frame for each screen: 0 hall, 1 meet, 2
    // courtyard. Another value leaves the frames as they were.
    switch (item) {
    case BEAUTY_ITEM_HALL:
        barSetFrame(m_pHallTab, 1);
        barSetFrame(m_pMeetTab, 0);
        barSetFrame(m_pTitle, 0);
        break;
    case BEAUTY_ITEM_MEET:
        barSetFrame(m_pHallTab, 0);
        barSetFrame(m_pMeetTab, 1);
        barSetFrame(m_pTitle, 1);
        break;
    case BEAUTY_ITEM_COURTYARD:
        barSetFrame(m_pHallTab, 0);
        barSetFrame(m_pMeetTab, 0);
        barSetFrame(m_pTitle, 2);
        for (Component* c : {static_cast<Component*>(m_pLevelText), static_cast<Component*>(m_pValueText),
                             static_cast<Component*>(m_pCharmBar), static_cast<Component*>(boxing)})
            barShowIf(c, false);
        break;
    default:
        break;
    }
}

void BeautyCommBar::clear() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    auto marks = data->m_mapLocalConfig.find(kBarMarksKey);
    if (marks != data->m_mapLocalConfig.end())
        marks->second.clear();
}

// The first argument is the tapped sprite and the second the component that reports it;
// BeautyAwardListPanel::itemAction gives the same positions the opposite names.
bool BeautyCommBar::itemAction(Component* item, Component* source) {
    if (Component::itemAction(item, source))
        return true;
    // The null test must come first, since typeid on a dereferenced null pointer throws. The match
    // is on the exact type, so a class derived from BeautyCommBar would not pass.
    auto* bar =
        source != nullptr && typeid(*source) == typeid(BeautyCommBar) ? static_cast<BeautyCommBar*>(source) : nullptr;
    auto* sprite = dynamic_cast<CSprite*>(item);
    if (bar == nullptr || bar->getScene() == nullptr || sprite == nullptr)
        return false;
    switch (sprite->m_nType) {
    case kHallTab:
        if (m_nItem == BEAUTY_ITEM_HALL)
            return true;
        // The marks are emptied only when the tap really leaves for the hall; the meet tab changes
        // screen without touching them.
        clear();
        SceneManager::getInstance()->showScene(SCENE_BEAUTY, nullptr, true);
        break;
    case kMeetTab:
        if (m_nItem == BEAUTY_ITEM_MEET)
            return true;
        SceneManager::getInstance()->showScene(SCENE_PONY_ROLL, nullptr, true);
        break;
    case kBoxingButton: {
        ConfigManager* config = panelConfig();
        if (config == nullptr)
            break;
        // Below the required level the tap ends in a toast naming that level, with the marks kept
        // and the screen unchanged. It still counts as handled.
        if (!config->checkOpen(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL, false)) {
            Toast::show("漂漂拳馆需镖局等级" + config->getCommConf(ORVLDef::OPEN_BEAUTY_QUIXIANG_LVL) + "级开启", false,
                        2.0f, 0.0f);
            break;
        }
        clear();
        TScenePara para;
        para.arg2 = kBoxingTab;
        SceneManager::getInstance()->showScene(SCENE_CHUANG_DANG, &para, true);
        break;
    }
    default:
        break;
    }
    return true;
}

} // namespace tessel
