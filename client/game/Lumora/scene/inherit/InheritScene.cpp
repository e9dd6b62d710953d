/*
 * Runs the choice of a receiver and sends the inheritance request. showMap stores the giver, and
 * showNotify then draws the scene without a receiver and fills the candidate list. A tap on an
 * eligible candidate goes through clickOptItemAction to refesh, which stores both ids and rebuilds
 * the preview, the cost and the button state. The button sends those two ids, and a successful
 * reply comes back through execute, which shows the result and redraws both halves. The two stored
 * ids are the state that the methods share, so they must be set before the preview, the list or
 * the request is built.
 */
#include "InheritScene.h"

#include <algorithm>
#include <string>

#include "AwardIcons.h"
#include "BaseList.h"
#include "CAction.h"
#include "CABase.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "ImageText.h"
#include "InheritIntroductionPanel.h"
#include "InheritList.h"
#include "InheritOptItem.h"
#include "InheritRetPanel.h"
#include "InheritView.h"
#include "ListTeardown.h"
#include "ORVLDef.h"
#include "PanelLayout.h"
#include "ProtocolTransfer.h"
#include "SceneManager.h"
#include "SceneRegistry.h"
#include "SceneRequest.h"
#include "StringItem.h"
#include "Toast.h"

namespace tessel {

namespace {
const int kSceneCentre = 1;
const uint32_t kSceneHintColour = 0xFFA9A9A9u;
const char kSceneHint[] = "请在右侧列表选择镖师";
const char kScenePayBackNote[] = "返还100%升阶消耗";
const char kSceneTooHigh[] = "该镖师等级过高";
const float kSceneToastSeconds = 2.0f;
const int kScenePortraitKind = 2;
const int kSceneButtonFrameOn = 0;
const int kSceneButtonFrameOff = 2;
const int32_t kSceneFirstOwnHeroId = 10001;
} // namespace

void registerInheritScenes() {
    SceneRegistry::registerScene(SCENE_INHERIT, [](CProject* project) { return new InheritScene(project); });
}

InheritScene::InheritScene(CProject* project) : SceneBase(project) {
    setProject(project);
    loadMapScene(kStudioScene, true);
    auto element = [this](int id) { return panelLayoutBase(*this, kStudioScene, 0, id); };
    // For the widgets that last as long as the scene. The destructor here does not delete them; it
    // deletes only the preview row, the portraits and names, and the candidate rows.
    auto own = [this](Component* c) {
        append(c);
        addToRecycleList(c);
    };

    m_pYuanBaoLabel = newNormalValueString(element(kYuanBaoElement), "0");
    own(m_pYuanBaoLabel);
    m_pCostLabel = newNormalValueString(element(kCostElement), "0");
    own(m_pCostLabel);
    const struct {
        BaseList** list;
        int element;
    } lists[] = {{&m_pPreviewList, kPreviewElement}, {&m_pCandidateList, kCandidateElement}};
    for (const auto& l : lists) {
        *l.list = new BaseList();
        if (CABase* area = element(l.element))
            (*l.list)->initBound(area->getX(), area->getY(), area->getWidth(), area->getHeight());
        own(*l.list);
    }
    CScene* scene = getScene();
    // Stays null when the layout has no such sprite, which is why refesh tests the pointer before
    // each use.
    m_pInheritBtn = dynamic_cast<CSprite*>(scene != nullptr ? scene->GetSprite(kInheritSprite) : nullptr);
    if (m_pInheritBtn != nullptr)
        m_pInheritBtn->registerItemActionCallback(this, itemaction_selector(InheritScene::inheritItemAction));
    if (CABase* back = scene != nullptr ? scene->GetSprite(kBackSprite) : nullptr)
        back->registerItemActionCallback(this, itemaction_selector(InheritScene::backItemAction));

    auto centredKey = [&](int id, const char* text, uint32_t colour) {
        StringItem* l = newNormalKeyString(element(id), text);
        l->setAlign(kSceneCentre);
        l->setFontHeight(kInheritFont);
        l->setFrontColor(colour);
        l->setString(text);
        own(l);
        return l;
    };
    m_pHintLabel = centredKey(kHintElement, kSceneHint, kSceneHintColour);
    centredKey(kPayBackNoteElement, kScenePayBackNote, kInheritUpColour);

    // Both number texts are made once and kept; refesh only changes their string, visibility and
    // place in the component order.
    const struct {
        ImageText** text;
        int element;
    } pluses[] = {{&m_pMainPlusText, kMainPortraitElement}, {&m_pPassivePlusText, kPassivePortraitElement}};
    for (const auto& p : pluses) {
        *p.text = newInheritPlusText(project);
        if (CABase* place = element(p.element)) {
            (*p.text)->setPosition(place->getX() + 18, place->getY() + 50);
            (*p.text)->setSize(place->getWidth(), place->getHeight());
        }
        own(*p.text);
    }
}

InheritScene::~InheritScene() {
    // Pop-ups leave first, while the scene they point to is still whole. The two calls after this
    // use the preview and candidate lists, so those must still exist here.
    removeAllPopComponent();
    clear();
    clearCandidates();
}

void InheritScene::handle(float dt) {
    SceneBase::handle(dt);
}

void InheritScene::showMap(const TScenePara* para) {
    if (para != nullptr)
        m_nMainPetId = para->arg2;
}

void InheritScene::showNotify() {
    SceneBase::showNotify();
    // Each showing starts without a receiver, even when one was chosen before the scene was left.
    refesh(m_nMainPetId, 0);
    refeshOptList();
}

void InheritScene::hideNotify() {
    SceneBase::hideNotify();
}

void InheritScene::clear() {
    deleteAllListItem(*m_pPreviewList);
    for (Component* c : m_vItems) {
        remove(c);
        delete c;
    }
    // Emptied after the deletes, so that the next refesh or the destructor does not delete the
    // same components again.
    m_vItems.clear();
}

void InheritScene::clearCandidates() {
    deleteAllListItem(*m_pCandidateList);
}

// Redraws everything that depends on the chosen pair; a passiveId of 0 means no receiver. The ids
// are stored first because refeshList reads the members, and clear runs before anything is built
// because it deletes the previous row, portraits and names. The candidate list is not touched, so
// a candidate's tap handler can call this.
void InheritScene::refesh(int mainId, int passiveId) {
    m_nMainPetId = mainId;
    m_nPassivePetId = passiveId;
    clear();
    const ORVL::TGeneralInfo giver = inheritGeneral(mainId);

    // The two portraits, their "+N" and names; a missing general draws as an empty one.
    const struct {
        int32_t id;
        int portrait, name;
        ImageText* plus;
        // True for the receiver's side only: its portrait is fitted to the layout place, and its
        // number is hidden while no receiver is chosen. The giver's portrait keeps its own size.
        bool bound;
    } sides[] = {{mainId, kMainPortraitElement, kMainNameElement, m_pMainPlusText, false},
                 {passiveId, kPassivePortraitElement, kPassiveNameElement, m_pPassivePlusText, true}};
    for (const auto& side : sides) {
        const ORVL::TGeneralInfo g = inheritGeneral(side.id);
        ORVL::TSpeciesInfoCF species;
        m_pConfigManager->getSpeciesInfoCF(side.id, species);
        CABase* place = panelLayoutBase(*this, kStudioScene, 0, side.portrait);
        if (CAction* figure = getPetAction(*m_pConfigManager, side.id, kScenePortraitKind, true, inheritGrade(g))) {
            if (place != nullptr) {
                figure->setPosition(place->getX(), place->getY());
                if (side.bound)
                    figure->setSize(place->getWidth(), place->getHeight());
            }
            figure->setFocusable(false);
            append(figure);
            m_vItems.push_back(figure);
        }
        // Taken off and appended again so that the number comes after the new portrait in the
        // component order.
        remove(side.plus);
        append(side.plus);
        if (side.bound)
            side.plus->setVisible(side.id != 0);
        side.plus->setString(("+" + std::to_string(inheritClassLevel(g))).c_str());
        StringItem* name = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, side.name), "");
        name->setAlign(kSceneCentre);
        name->setFontHeight(kInheritFont);
        // Coloured by the species' quality, whereas the candidate rows colour the name by the
        // general's own grade; the same general can differ between the two.
        name->setFrontColor(static_cast<uint32_t>(ConfigManager::getColorByLevel(species.quality)));
        name->setString(species.name.c_str());
        append(name);
        m_vItems.push_back(name);
    }

    refeshList();
    m_pHintLabel->setVisible(passiveId < 1);
    const int32_t yuanBao = m_pCommData->getYuanBao(1);
    m_pYuanBaoLabel->setString(std::to_string(yuanBao).c_str());
    if (passiveId != 0) {
        // The cost depends on the giver's level alone, so it is the same for each receiver.
        const int32_t cost = m_pCommData->getCostByInHerit(giver.general.level);
        if (m_pInheritBtn != nullptr) {
            m_pInheritBtn->m_bPressEffect = true;
            m_pInheritBtn->SetSubIndex(kSceneButtonFrameOn);
        }
        // A cost equal to the balance still shows in the up colour: with 100 yuanbao a cost of 100
        // passes and 101 turns to the down colour. The button is armed either way.
        m_pCostLabel->setFrontColor(cost > yuanBao ? kInheritDownColour : kInheritUpColour);
        m_pCostLabel->setString(std::to_string(cost).c_str());
        // refeshList has just set the list to the row's width; with both columns shown it goes
        // back to the full width of its layout area. Without a receiver it keeps the halved width.
        if (CABase* area = panelLayoutBase(*this, kStudioScene, 0, kPreviewElement))
            m_pPreviewList->setSize(area->getWidth(), m_pPreviewList->getHeight());
    } else {
        // Only the look is switched off. The callback stays registered, and a tap then shows the
        // hint to choose a general.
        if (m_pInheritBtn != nullptr) {
            m_pInheritBtn->m_bPressEffect = false;
            m_pInheritBtn->SetSubIndex(kSceneButtonFrameOff);
        }
        m_pCostLabel->setString("0");
    }
    m_pPreviewList->updateView();
}

void InheritScene::refeshList() {
    auto* row = new InheritList(getProject());
    if (m_nPassivePetId == 0)
        row->setSize(row->getWidth() / 2, row->getHeight());
    row->setData(m_nMainPetId, m_nPassivePetId);
    // The index is the current size, so the row goes to the end; after clear that is position 0.
    m_pPreviewList->insertListItem(row, static_cast<int>(m_pPreviewList->getList().size()));
    m_pPreviewList->setSize(row->getWidth(), m_pPreviewList->getHeight());
}

void InheritScene::refeshOptList() {
    clearCandidates();
    const int32_t threshold = inheritConfInt(ORVLDef::INHERIT_PASSIVE_SOULLEVEL);
    std::vector<InheritOptItem*> rows;
    for (const auto& [id, general] : m_pCommData->m_stLoginData.generals) {
        // Leaves out ids from 10001 up, the giver itself and generals below the threshold; a grade
        // equal to the threshold is listed.
        if (id >= kSceneFirstOwnHeroId || id == m_nMainPetId || inheritGrade(general) < threshold)
            continue;
        auto* row = new InheritOptItem(getProject());
        row->setPetId(id, m_nMainPetId);
        row->registerItemActionCallback(this, itemaction_selector(InheritScene::clickOptItemAction));
        rows.push_back(row);
    }
    // Sorted before insertion, since the position in the vector becomes the list index. Being
    // stable, the sort keeps candidates with equal keys in the order in which the player's
    // generals are walked.
    std::stable_sort(rows.begin(), rows.end(),
                     [this](InheritOptItem* a, InheritOptItem* b) { return sortOptList(a, b); });
    for (size_t i = 0; i < rows.size(); ++i)
        m_pCandidateList->insertListItem(rows[i], static_cast<int>(i));
    m_pCandidateList->updateView();
}

// Eligibility outweighs quality: under a giver of level 50, a level 40 candidate of quality 3 goes
// before a level 60 one of quality 5. Two equal keys give false in both directions, which the sort
// requires of its comparison.
bool InheritScene::sortOptList(InheritOptItem* a, InheritOptItem* b) {
    const int32_t giverLevel = inheritGeneral(m_nMainPetId).general.level;
    struct Key {
        bool eligible;
        int32_t quality;
        int32_t classLevel;
    };
    auto keyOf = [&](InheritOptItem* row) {
        const ORVL::TGeneralInfo g = inheritGeneral(row->m_nPetId);
        ORVL::TSpeciesInfoCF species;
        m_pConfigManager->getSpeciesInfoCF(row->m_nPetId, species);
        return Key{g.general.level <= giverLevel, species.quality, inheritClassLevel(g)};
    };
    const Key ka = keyOf(a), kb = keyOf(b);
    if (ka.eligible != kb.eligible)
        return ka.eligible;
    if (ka.quality != kb.quality)
        return ka.quality > kb.quality;
    return ka.classLevel > kb.classLevel;
}

bool InheritScene::clickOptItemAction(XAPPNode* source, XAPPNode*) {
    auto* row = dynamic_cast<InheritOptItem*>(source);
    if (row == nullptr)
        return false;
    // Checked against the current data, not the label on the row. A refused tap leaves an earlier
    // choice and its preview in place.
    if (inheritGeneral(row->m_nPetId).general.level > inheritGeneral(m_nMainPetId).general.level) {
        Toast::show(kSceneTooHigh, false, kSceneToastSeconds, 0.0f);
        return true;
    }
    for (Component* c : m_pCandidateList->getList())
        if (auto* other = dynamic_cast<InheritOptItem*>(c))
            other->setSelect(other == row);
    // Only the preview is rebuilt. Calling refeshOptList here would delete the very row whose tap
    // is being handled.
    refesh(m_nMainPetId, row->m_nPetId);
    return true;
}

bool InheritScene::inheritItemAction(XAPPNode*, XAPPNode*) {
    if (m_nPassivePetId <= 0) {
        Toast::show(kSceneHint, false, kSceneToastSeconds, 0.0f);
        return true;
    }
    ORVL::TInheritIn in;
    in.zoneId = m_pCommData->m_nZoneId;
    // Giver first, then receiver. The receiver's id fits in 16 bits because the candidate list
    // holds only ids below 10001.
    in.generalIds = {static_cast<int16_t>(m_nMainPetId), static_cast<int16_t>(m_nPassivePetId)};
    in.option = true;
    // The server decides, also when the cost shown is above the balance.
    queueSceneRequest(*this, CMD_INHERIT, in, true, false);
    return true;
}

bool InheritScene::backItemAction(XAPPNode*, XAPPNode*) {
    SceneManager::getInstance()->backScene(nullptr);
    return true;
}

bool InheritScene::itemAction(Component* source, Component* item) {
    if (SceneBase::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr || getScene() == nullptr || getScene()->GetSprite(kRulesTag) != sprite)
        return false;
    playClickSound();
    // Made on the first tap and reused afterwards.
    if (m_pIntroPanel == nullptr) {
        m_pIntroPanel = new InheritIntroductionPanel(this);
        addToRecycleList(m_pIntroPanel);
    }
    m_pIntroPanel->show();
    return true;
}

// Acts on the inheritance reply but still returns false for it; true comes only from the base
// class. On an error code the chosen pair and the preview stay as they were, so the player can try
// again.
bool InheritScene::execute(int event, void* payload) {
    if (SceneBase::execute(event, payload))
        return true;
    if (event != EVENT_NET_REPLY || payload == nullptr)
        return false;
    const auto& notify = *static_cast<TTransNotify*>(payload);
    if (notify.cmd != CMD_INHERIT)
        return false;
    if (notify.code != 0) {
        showErrorDialog(notify.code);
        return false;
    }
    if (m_pRetPanel == nullptr) {
        m_pRetPanel = new InheritRetPanel(this);
        addToRecycleList(m_pRetPanel);
    }
    // The result panel must get the receiver's id before the next call, which resets it to 0.
    m_pRetPanel->show(m_nPassivePetId);
    refesh(m_nMainPetId, 0);
    // The candidates are rebuilt too, because their levels, grades and eligibility are read from
    // the player's data when the rows are made.
    refeshOptList();
    return false;
}

} // namespace tessel
