#include "LoginAreaListScene.h"

#include <algorithm>
#include <vector>

#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "List.h"
#include "ListTeardown.h"
#include "LoginAreaContainer.h"
#include "LoginAreaItem.h"
#include "SceneManager.h"

namespace tessel {

namespace {
const int kListBase = 0;
const int kRecentBases[LoginAreaListScene::kRecentSlots] = {2, 3, 4};
const int kBackSprite = 0;
const int kSpriteLayer = 1;
} // namespace

LoginAreaListScene::LoginAreaListScene(CProject* project) : SceneBase(project) {
    setProject(project);
    // A copy of its own: the back button is taken out of the scene below, which
    // must not change the project's shared scene for the next screen built.
    loadMapScene(kStudioScene, true);
    setHasRollMsgBar(false, ROLL_BAR_POS_BOTTOM, ROLL_TYPE_WORLD);
    initItem();
}

LoginAreaListScene::~LoginAreaListScene() {
    clearList();
}

void LoginAreaListScene::initItem() {
    for (int i = 0; i < kRecentSlots; ++i) {
        auto* item = new LoginAreaItem(this);
        item->setVisible(false);
        if (CABase* base = getBaseInLayout(0, kRecentBases[i])) {
            item->setPosition(base->getX(), base->getY());
        }
        append(item);
        addToRecycleList(item);
        m_pRecentItems[i] = item;
    }
    m_pZoneList = new List();
    addToRecycleList(m_pZoneList);
    if (CABase* base = getBaseInLayout(0, kListBase)) {
        m_pZoneList->initBound(base);
    }
    append(m_pZoneList);

    // Out of the scene and onto the window, so it is drawn above the list.
    CMap* sprites = m_pScene != nullptr ? m_pScene->GetLayoutMap(kSpriteLayer) : nullptr;
    if (sprites != nullptr) {
        auto it = std::find_if(sprites->m_vPlaced.begin(), sprites->m_vPlaced.end(),
                               [](CABase* placed) { return placed != nullptr && placed->m_nType == kBackSprite; });
        if (it != sprites->m_vPlaced.end()) {
            m_pBackSprite = dynamic_cast<CSprite*>(*it);
        }
        if (m_pBackSprite != nullptr) {
            sprites->m_vPlaced.erase(it);
            // Its images no longer belong to the scene whose uses this window counts.
            m_pProject->FreeFileRes(m_pBackSprite);
            append(m_pBackSprite);
            addToRecycleList(m_pBackSprite);
            // A child now, so it clicks as a component does (the sprite's own flag is for scenes).
            m_pBackSprite->Component::m_bClickable = true;
            m_pBackSprite->setActionListener(this);
        }
    }
}

void LoginAreaListScene::showNotify() {
    StudioWindow::showNotify();
    clearList();
    const ORVL::TLoginParamOut& login = m_pCommData->m_stLoginParam;
    // Position p of the profile feeds slot p + 1; an unlisted id leaves its slot hidden.
    const std::vector<int32_t>& recent = login.userProfile.recentZoneIds;
    for (size_t p = 0; p < recent.size() && p < static_cast<size_t>(kRecentSlots); ++p) {
        ORVL::TServerCF zone;
        if (m_pCommData->getServerInfoById(recent[p], zone) != 0) {
            setRecentZoneInfo(static_cast<int>(p) + 1, zone);
        }
    }
    std::vector<ORVL::TServerCF> row;
    int rows = 0;
    auto addRow = [&]() {
        auto* container = new LoginAreaContainer(this);
        container->bindData(row);
        m_pZoneList->insertListItem(container, rows++);
        row.clear();
    };
    for (const ORVL::TServerCF& zone : login.servers) {
        row.push_back(zone);
        if (row.size() == static_cast<size_t>(LoginAreaContainer::kCellsPerRow)) {
            addRow();
        }
    }
    if (!row.empty()) {
        addRow();
    }
}

void LoginAreaListScene::hideNotify() {
    SceneBase::hideNotify();
    for (LoginAreaItem* item : m_pRecentItems) {
        item->setVisible(false);
    }
}

void LoginAreaListScene::clearList() {
    if (m_pZoneList == nullptr) {
        return;
    }
    deleteAllListItem(*m_pZoneList);
    m_pZoneList->setViewPortY(0);
}

void LoginAreaListScene::setRecentZoneInfo(int slot, ORVL::TServerCF& zone) {
    if (slot < 1 || slot > kRecentSlots) {
        return;
    }
    LoginAreaItem* item = m_pRecentItems[slot - 1];
    item->bindData(zone);
    item->setVisible(true);
}

bool LoginAreaListScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item)) {
        return true;
    }
    // The cells and the back button report their own taps, without a window.
    if (item != nullptr) {
        return false;
    }
    if (auto* cell = dynamic_cast<LoginAreaItem*>(source)) {
        const int32_t zoneId = cell->getServer().zoneId;
        m_pCommData->m_nZoneId = zoneId;
        TScenePara para;
        para.arg = zoneId;
        showSelectScene(&para);
        return true;
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr) {
        return false;
    }
    if (sprite->m_nType == kBackSprite) {
        showSelectScene(nullptr);
    }
    return true;
}

bool LoginAreaListScene::keyPressed(int key) {
    if (isBackKeyPressed(key)) {
        showSelectScene(nullptr);
        return true;
    }
    if (getPopComponentsCount() > 0 && m_pWaitingDialog != nullptr) {
        return true;
    }
    return SceneBase::keyPressed(key);
}

bool LoginAreaListScene::execute(int event, void* payload) {
    SceneBase::execute(event, payload);
    return false;
}

void LoginAreaListScene::showMap(const TScenePara*) {}

void LoginAreaListScene::showSelectScene(const TScenePara* para) {
    SceneManager::getInstance()->showScene(SCENE_LOGIN_SELECT, para, true);
}

} // namespace tessel
