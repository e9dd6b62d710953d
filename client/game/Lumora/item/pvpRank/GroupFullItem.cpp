/*
 * Builds one row for an opponent: the constructor makes four labels with placeholder texts, and
 * bindData() overwrites them and puts in a new portrait. The labels last as long as the row and
 * belong to its recycle list. The portrait changes with each bind, so it stays off that list and
 * is deleted by hand.
 */
#include "GroupFullItem.h"

#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CABase.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlainText.h"
#include "SceneBase.h"
#include "StringItem.h"

namespace tessel {

GroupFullItem::GroupFullItem(SceneBase* owner) : m_pParentScene(owner) {
    if (owner != nullptr)
        setProject(owner->getProject());
    loadMapScene(kStudioScene, true);
    auto label = [this](int base, const char* text) {
        StringItem* l = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, base), text);
        l->setAlign(1);
        l->setFocusable(false);
        append(l);
        addToRecycleList(l);
        return l;
    };
    m_pNameLabel = label(kNameBase, "-");
    m_pRankLabel = label(kRankBase, "0");
    m_pLevelLabel = label(kLevelBase, "-");
    m_pPowerLabel = label(kPowerBase, "0");
}

GroupFullItem::~GroupFullItem() {
    if (m_pPortrait != nullptr) {
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
    // The recycle list deletes the labels after the children list is gone.
    removeAll();
}

float GroupFullItem::portraitScale(int baseWidth, int pictureWidth) {
    // A general without a figure gives an empty picture of width 0: it keeps scale 1.
    if (baseWidth <= 0 || pictureWidth <= 0)
        return 1.0f;
    // A base 60 wide and a picture 120 wide give 0.5, where integer division would give 0.
    return static_cast<float>(static_cast<double>(baseWidth) / static_cast<double>(pictureWidth));
}

void GroupFullItem::bindData(const ORVL::TArenaUserData& user) {
    m_stUser = user;
    if (m_pPortrait != nullptr) {
        // The old portrait leaves the children before it is deleted, so the row never holds a
        // dangling pointer.
        remove(m_pPortrait);
        delete m_pPortrait;
        m_pPortrait = nullptr;
    }
    ConfigManager* config = m_pParentScene != nullptr ? m_pParentScene->m_pConfigManager : panelConfig();
    m_pPortrait = config != nullptr ? getPetAction(*config, user.petId, kPortraitKind, true, user.appearance) : nullptr;
    // With no config or no picture an empty action takes the portrait's place, so the lines below
    // need no null test.
    if (m_pPortrait == nullptr)
        m_pPortrait = new CAction(nullptr);
    CABase* base = panelLayoutBase(*this, kStudioScene, 0, kPortraitBase);
    m_pPortrait->setScale(portraitScale(base != nullptr ? base->getWidth() : 0, m_pPortrait->getWidth()));
    if (base != nullptr)
        m_pPortrait->setPosition(base->getX(), base->getY());
    m_pPortrait->setFocusable(false);
    append(m_pPortrait);

    m_pNameLabel->setString(plainText(user.name).c_str());
    m_pRankLabel->setString(std::to_string(user.rank).c_str());
    m_pLevelLabel->setString(std::to_string(user.listValue).c_str());
    m_pPowerLabel->setString(std::to_string(user.fightPower).c_str());
}

} // namespace tessel
