/*
 * Shows configured groups in one list and the chosen group's members and detail rows beside it.
 * The constructor builds what stays for the scene's life: four member slots, both lists and the
 * tabs. Each showNotify refills the group list and selects its first entry; refreshInfo then
 * copies that group into m_stGroup, rebuilds figures and marks, and fills the tab picked by
 * m_bShowOffTeam. The tab methods read only m_stGroup, so a group has to be chosen before they
 * have rows to show. Taps come back through itemAction, which finds ids in the sprites' integer
 * value 0.
 */
#include "PetGroupViewScene.h"

#include <algorithm>
#include <map>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CMap.h"
#include "CProject.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GVAttrAddItem.h"
#include "GVPetItem.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "SceneManager.h"
#include "ScrollList.h"
#include "StringItem.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kGvGroupListBase = 1, kGvDetailListBase = 2, kGvFirstMemberBase = 3;
const int kGvBandTag = 6;
const float kGvBandScaleX = 1.15f;
const int kGvBandX = -6;
const int kGvCentre = 1;
const int kGvFigureKind = 0;
const float kGvFigureScale = 0.6f;
const float kGvMarkScale = 0.75f;
// Subtracted from a category key to get the header's index: key 4 gives 0, key 6 gives 2.
const int kGvCategoryFirstKey = 4;

// For children the scene owns outside its recycle list: detached first, so the parent keeps no
// pointer to a deleted component.
void dropChild(Component& parent, Component* child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    delete child;
}

// Appending again makes the child the last one, above its siblings; ownership does not change.
void toTop(Component& parent, Component* child) {
    if (child == nullptr)
        return;
    parent.remove(child);
    parent.append(child);
}
} // namespace

PetGroupViewScene::PetGroupViewScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_nBackMode = BACK_MODE_PREVIOUS;
    auto base = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };

    if (CABase* band = panelSceneSprite(*this, kStudioScene, kGvBandTag)) {
        band->setScaleX(kGvBandScaleX);
        band->setPosition(kGvBandX, band->getY());
    }
    // Each pass pushes one base, one effect and one name, null or not, so index i means the same
    // member slot in all three vectors.
    for (int i = 0; i < kMembers; ++i) {
        CABase* member = base(kGvFirstMemberBase + i);
        m_vMemberBases.push_back(member);
        const int bx = member != nullptr ? member->getX() : 0, by = member != nullptr ? member->getY() : 0;
        const int bw = member != nullptr ? member->getWidth() : 0, bh = member != nullptr ? member->getHeight() : 0;
        CAction* effect = copyProjectAction(project, kEffectObject, 0);
        // Without an effect the name hangs from the bottom edge of the base instead.
        int effectY = by + bh;
        if (effect != nullptr) {
            effect->setFocusable(false);
            // The effect overlaps the base by a quarter of its own height. With by 100, bh 200 and
            // an effect 40 high, effectY is 290 and the name starts at 300.
            effectY = by + bh - effect->getHeight() / 4;
            effect->setPosition(bx + (bw - effect->getWidth()) / 2, effectY);
            append(effect);
            addToRecycleList(effect);
        }
        m_vMemberEffects.push_back(effect);
        auto* name = newNormalValueString(nullptr, "");
        name->initBound(bx, effectY + 10, bw, name->getHeight());
        name->setAlign(kGvCentre);
        append(name);
        addToRecycleList(name);
        m_vMemberNames.push_back(name);
    }

    m_pDetailList = new ScrollList();
    if (CABase* area = base(kGvDetailListBase))
        m_pDetailList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pDetailList);
    addToRecycleList(m_pDetailList);
    m_pGroupList = new List();
    if (CABase* area = base(kGvGroupListBase))
        m_pGroupList->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
    append(m_pGroupList);
    addToRecycleList(m_pGroupList);

    m_pAttrTab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kAttrTabTag));
    m_pOffTeamTab = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kOffTeamTabTag));
    for (CSprite* tab : {m_pAttrTab, m_pOffTeamTab})
        if (tab != nullptr)
            tab->m_bPressEffect = false;

    // The back sprite leaves the scene for the window so it can stay above the figures.
    m_pBackSprite = dynamic_cast<CSprite*>(panelSceneSprite(*this, kStudioScene, kBackTag));
    CMap* sprites = getScene() != nullptr ? getScene()->GetLayoutMap(1) : nullptr;
    if (m_pBackSprite != nullptr && sprites != nullptr) {
        auto& placed = sprites->m_vPlaced;
        // Taken out of the layout's placed sprites before it is appended to the window, so that it
        // does not stand in both.
        placed.erase(std::remove(placed.begin(), placed.end(), m_pBackSprite), placed.end());
        getProject()->FreeFileRes(m_pBackSprite);
        append(m_pBackSprite);
        addToRecycleList(m_pBackSprite);
    }
}

PetGroupViewScene::~PetGroupViewScene() {
    // These calls go through m_pGroupList and m_pDetailList, so they have to run here, while the
    // scene's children still exist.
    clearGroupList();
    clearOnlineResource();
    clearOfflineResource();
    // Off the pop-ups first: the base still walks them after this destructor.
    if (m_pInfoPanel != nullptr && hasPopComponent(m_pInfoPanel))
        removePopComponent(m_pInfoPanel);
    delete m_pInfoPanel;
}

void PetGroupViewScene::handle(float dt) {
    SceneBase::handle(dt);
}

void PetGroupViewScene::showNotify() {
    SceneBase::showNotify();
    // Every showing starts over: the entries are made anew and the first group is selected,
    // whatever was chosen before.
    buildGroupList();
}

void PetGroupViewScene::hideNotify() {
    SceneBase::hideNotify();
}

bool PetGroupViewScene::execute(int event, void* payload) {
    return SceneBase::execute(event, payload);
}

void PetGroupViewScene::showMap(const TScenePara*) {}

// Compares pointers only and never reads through c, so a component of another kind is simply not
// found.
bool PetGroupViewScene::isGroupSprite(Component* c) const {
    return c != nullptr && std::find(m_vGroupEntries.begin(), m_vGroupEntries.end(), c) != m_vGroupEntries.end();
}

// Two kinds of tap arrive here. With item set to this scene, the source is a layout sprite told
// apart by its tag; with item null, it is a component that was given this scene as listener, such
// as a group entry, the back sprite or a member figure. Another item is refused with false.
bool PetGroupViewScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (item != nullptr) {
        if (item != this || sprite == nullptr)
            return false;
        if (sprite->m_nType == kOffTeamTabTag) {
            showPetOfflineTeam();
        } else if (sprite->m_nType == kAttrTabTag) {
            showPetAttrAddValue();
        } else if (sprite->m_nType == kBackTag) {
            playClickSound();
            SceneManager::getInstance()->backScene(nullptr);
        }
        return true;
    }
    if (sprite != nullptr) {
        // A group sprite copies its project object, whose tag says nothing of its role here.
        if (isGroupSprite(sprite)) {
            refreshInfo(sprite);
        } else if (sprite->m_nType == kBackTag) {
            playClickSound();
            SceneManager::getInstance()->backScene(nullptr);
        }
        return true;
    }
    if (auto* figure = dynamic_cast<CAction*>(source)) {
        // Integer value 0 of a figure is the general's id, stored by refreshInfo.
        showGeneralInfoPanel(figure->getIntValue(0), CGeneralInfoPanel::GENERAL_INFO_PANEL_SOUL,
                             CGeneralInfoPanel::GENERAL_INFO_BTN_NONE, false);
        return true;
    }
    return true;
}

void PetGroupViewScene::clearGroupList() {
    // Deletes the entries the selection points into, so the pointer below is reset with them;
    // otherwise refreshInfo would call SetSubIndex on a deleted sprite.
    deleteAllListItem(*m_pGroupList, m_vGroupEntries);
    m_pSelGroupSprite = nullptr;
}

void PetGroupViewScene::buildGroupList() {
    clearGroupList();
    CSprite* first = nullptr;
    int32_t lastHeader = 0;
    for (const auto& [key, rows] : m_pCommData->m_stConfData.petGroupRecommends) {
        // An empty category gets no header, and neither does key 0, which equals the starting
        // value of lastHeader.
        if (key != lastHeader && !rows.empty()) {
            lastHeader = key;
            CAction* header = copyProjectAction(getProject(), kCategoryObject, key - kGvCategoryFirstKey);
            if (header != nullptr) {
                header->setFocusable(false);
                // Makes room around the header: a copy 30 high at y 0 becomes 45 high at y 10.
                header->setSize(header->getWidth(), header->getHeight() + 15);
                header->setPosition(header->getX(), header->getY() + 10);
                m_vGroupEntries.push_back(header);
                // The current size as index puts the entry at the end, so headers and groups keep
                // the order of the configuration.
                m_pGroupList->insertListItem(header, static_cast<int>(m_pGroupList->getList().size()));
            }
        }
        for (const ORVL::TPetGroupRecommendCF& row : rows) {
            CSprite* entry = copyProjectSprite(getProject(), kGroupObject);
            if (entry == nullptr)
                continue;
            entry->m_bPressEffect = false;
            entry->Component::m_bClickable = true;
            entry->setActionListener(this);
            // The row id is all the entry keeps of its group; refreshInfo looks the row up again
            // from it.
            entry->setIntValue(0, row.id);
            auto* label = newNormalValueString(nullptr, row.name);
            label->initBound(0, 0, entry->getWidth(), label->getHeight());
            // Centred vertically, then raised by 3: an entry 50 high with a label 20 high gives y
            // 12.
            label->setPosition(0, (entry->getHeight() - label->getHeight()) / 2 - 3);
            label->setFocusable(false);
            label->setAlign(kGvCentre);
            label->setString(row.name.c_str());
            entry->append(label);
            // Registered with the entry and not with the scene, because entries are replaced at
            // each refill while the scene lives on.
            entry->addToRecycleList(label);
            m_vGroupEntries.push_back(entry);
            m_pGroupList->insertListItem(entry, static_cast<int>(m_pGroupList->getList().size()));
            if (first == nullptr)
                first = entry;
        }
    }
    m_pGroupList->updateView();
    // Selecting the first group also fills the member slots and the current tab.
    if (first != nullptr)
        refreshInfo(first);
}

// Figures and marks belong to one group and are deleted here; the effects and names of the slots
// stay and are reused by the next group.
void PetGroupViewScene::clearOnlineResource() {
    for (CAction* figure : m_vMemberFigures)
        dropChild(*this, figure);
    m_vMemberFigures.clear();
    for (CAction* mark : m_vMemberMarks)
        dropChild(*this, mark);
    m_vMemberMarks.clear();
}

void PetGroupViewScene::clearOfflineResource() {
    deleteAllListItem(*m_pDetailList, m_vDetailRows);
    // Puts the view back to the start, so the scroll offset of the previous rows does not carry
    // over to the new ones.
    m_pDetailList->setViewPortX(0);
}

void PetGroupViewScene::refreshInfo(CSprite* sprite) {
    clearOnlineResource();
    // The old entry is reset before the new one is marked, so tapping the selected group again
    // still leaves it at sub-index 1.
    if (m_pSelGroupSprite != nullptr)
        m_pSelGroupSprite->SetSubIndex(0);
    if (sprite != nullptr)
        sprite->SetSubIndex(1);
    m_pSelGroupSprite = sprite;

    ORVL::TPetGroupRecommendCF group;
    // The lookup fills a local copy, and m_stGroup is replaced only when the id is found.
    if (sprite != nullptr && getPetGroupRecommendCF(sprite->getIntValue(0), group) == 1) {
        m_stGroup = group;
        // Bounded by the group and by the slots: six members fill four slots, two members use
        // slots 0 and 1.
        for (size_t i = 0; i < m_stGroup.memberIds.size() && i < static_cast<size_t>(kMembers); ++i) {
            const int32_t id = m_stGroup.memberIds[i];
            if (id < 1)
                continue;
            CAction* figure = getPetAction(*m_pConfigManager, id, kGvFigureKind, true, m_stGroup.star);
            if (figure != nullptr) {
                figure->setScale(kGvFigureScale);
                figure->setIntValue(0, id);
                figure->Component::m_bClickable = true;
                figure->setActionListener(this);
                // A slot whose base is missing from the layout holds null; its figure then keeps
                // its own position and size.
                if (CABase* base = m_vMemberBases[i]) {
                    figure->setPosition(base->getX(), base->getY());
                    figure->setSize(base->getWidth(), base->getHeight());
                }
                append(figure);
                m_vMemberFigures.push_back(figure);
            }
            ORVL::TSpeciesInfoCF species;
            const bool known = m_pConfigManager->getSpeciesInfoCF(id, species) == 1;
            // The mark is placed relative to the figure, so without a figure there is none.
            if (known && species.emblem > 0 && figure != nullptr) {
                if (CAction* mark = copyProjectAction(getProject(), kMarkObject, species.emblem)) {
                    mark->setFocusable(false);
                    mark->setScale(kGvMarkScale);
                    // Near the upper right corner of the figure: at x 100, y 50 and width 120 the
                    // mark goes to x 184, y 68.
                    mark->setPosition(figure->getX() + figure->getWidth() - 36, figure->getY() + 18);
                    append(mark);
                    m_vMemberMarks.push_back(mark);
                }
            }
            // The new figure and mark were appended above the slot's lasting effect and name, so
            // these two are lifted over them again, the name last.
            toTop(*this, m_vMemberEffects[i]);
            toTop(*this, m_vMemberNames[i]);
            // The colour follows the star of the group, the same value the figure was made with,
            // not one of the single member.
            m_vMemberNames[i]->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(m_stGroup.star)));
            m_vMemberNames[i]->setString(known ? species.name.c_str() : "");
        }
        // The tab stays the same when another group is chosen; only its rows change.
        if (m_bShowOffTeam)
            showPetOfflineTeam();
        else
            showPetAttrAddValue();
    }
    if (m_pBackSprite != nullptr) {
        // Done last, since every figure, mark, effect and name appended above would otherwise
        // cover the back sprite.
        toTop(*this, m_pBackSprite);
        m_pBackSprite->Component::m_bClickable = true;
        m_pBackSprite->setActionListener(this);
    }
}

// Runs on a tap on the tab and from refreshInfo. The flag is stored first so that the next chosen
// group opens on this tab too.
void PetGroupViewScene::showPetAttrAddValue() {
    m_bShowOffTeam = false;
    clearOfflineResource();
    if (m_pAttrTab != nullptr)
        m_pAttrTab->SetSubIndex(1);
    if (m_pOffTeamTab != nullptr)
        m_pOffTeamTab->SetSubIndex(0);
    for (size_t i = 0; i < m_stGroup.memberIds.size() && i < static_cast<size_t>(kMembers); ++i) {
        auto* row = new GVAttrAddItem(this, m_stGroup, m_stGroup.memberIds[i]);
        m_vDetailRows.push_back(row);
        // The list was just emptied and no member is skipped, so i is also the row's position in
        // it.
        m_pDetailList->insertListItem(row, static_cast<int>(i));
    }
    m_pDetailList->updateView();
}

void PetGroupViewScene::showPetOfflineTeam() {
    m_bShowOffTeam = true;
    clearOfflineResource();
    if (m_pOffTeamTab != nullptr)
        m_pOffTeamTab->SetSubIndex(1);
    if (m_pAttrTab != nullptr)
        m_pAttrTab->SetSubIndex(0);
    // Six ids at most get a row; a shorter list gives fewer, and an empty one leaves the tab
    // blank.
    for (size_t i = 0; i < m_stGroup.secondTeamIds.size() && i < static_cast<size_t>(kSecondTeamShown); ++i) {
        auto* row = new GVPetItem(this, m_stGroup.secondTeamIds[i]);
        m_vDetailRows.push_back(row);
        m_pDetailList->insertListItem(row, static_cast<int>(i));
    }
    m_pDetailList->updateView();
}

void PetGroupViewScene::showGeneralInfoPanel(int id, CGeneralInfoPanel::GeneralInfoPanelType type,
                                             CGeneralInfoPanel::GeneralInfoPanelBtnType buttons, bool scroll) {
    // Made on the first request and kept until the destructor; later calls only bind new data to
    // the same panel.
    if (m_pInfoPanel == nullptr)
        m_pInfoPanel = new CGeneralInfoPanel(getProject(), this);
    std::map<std::string, std::string> extras;
    // A default general record and an empty map are passed along, so the id is the only thing here
    // that says which general to show.
    m_pInfoPanel->bindData(id, ORVL::TGeneralInfo(), type, extras, buttons, scroll);
    m_pInfoPanel->show();
}

// Walks the categories in order and stops at the first match, so of two rows with the same id the
// later one is never returned.
int PetGroupViewScene::getPetGroupRecommendCF(int id, ORVL::TPetGroupRecommendCF& out) {
    for (const auto& category : m_pCommData->m_stConfData.petGroupRecommends) {
        for (const ORVL::TPetGroupRecommendCF& row : category.second) {
            if (row.id == id) {
                out = row;
                return 1;
            }
        }
    }
    return 0;
}

} // namespace tessel
