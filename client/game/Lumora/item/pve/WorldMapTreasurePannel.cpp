/*
 * A chapter's chips, treasure awards and open button are drawn on a shared studio scene, and the
 * pop-up asks for the treasure when the set is complete. show() first draws from the saved record,
 * which leaves new chips looking missing and queues their animations in m_vNewChipActions;
 * playActions() flies copies of them in, and actionEnd() redraws from the bag. m_nWorldMapId picks
 * the chapter for each of these steps, and m_nCollected, counted while drawing, decides whether
 * itemAction() may send the request. The owner scene is borrowed and can disappear, so code that
 * uses it tests it for null.
 */
#include "WorldMapTreasurePannel.h"

#include <algorithm>
#include <climits>
#include <exception>
#include <map>
#include <string>

#include "AwardDetail.h"
#include "CAction.h"
#include "CABase.h"
#include "CCActionCallFunc.h"
#include "CCActionComposite.h"
#include "CCArray.h"
#include "CGeneralInfoPanel.h"
#include "CItemDetailPanel.h"
#include "CSprite.h"
#include "CampaignMsg.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfDefs.h"
#include "ConfigManager.h"
#include "EquipInfoPanel.h"
#include "MapTreasureGetChipPanel.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TimeAction.h"
#include "Toast.h"
#include "WorldMapPannel.h"
#include "WorldMapTreasureItem.h"
#include "app_os.h"
#include "ogeometry.h"

namespace tessel {

namespace {

const char kChipsChipsKey[] = "mapchips";
const char kChipsChipWord[] = "残片";
const char kChipsTooFewChips[] = "收集8个地图碎片便可寻获宝物！";
const char kChipsEquipFull[] = "装备库满，请清理装备！";
const int kChipsEquipFullDialog = 11028;
const float kChipsToastSeconds = 2.0f;

const int kChipsPictureSprite = 2;
const int kChipsPieceSprite = 773;
const int kChipsHolderSprite = 1844;
const int kChipsChipAnimSprite = 1014;
// Layout 0 gives the single base 7 to all pieces, then runs of eight indexed by place: names on 8
// to 15, holders on 16 to 23, animations on 25 to 32.
const int kChipsPieceBase = 7;
const int kChipsNameBase = 8;
const int kChipsHolderBase = 16;
const int kChipsAnimBase = 25;
// The places are 3 to 10 of layout 1.
const int kChipsPlaceBase = 3;
const int kChipsLabelFont = 16;
const int kChipsAlignCentre = 1;
const uint32_t kChipsNameColour = 0xFF000000u;
const int kChipsOpenTakenFrame = 2;
// Award ids carry the equipment or general id in their low digits.
const int32_t kChipsEquipIdModulus = 5000;
const int32_t kChipsGeneralIdModulus = 20000;

// The art of an action is drawn at its own size, whatever the component's: a larger
// one is scaled down about its top-left corner to lie within width x height.
void chipsFitInto(CAction* action, int width, int height) {
    // Only shrinks, with one factor for both axes: 200 x 100 art in a 100 x 80 box gets min(0.5,
    // 0.8) = 0.5 and is drawn 100 x 50. Art with an empty rectangle returns early, which also
    // avoids dividing by zero.
    const orect art = action->getActionRect();
    const int w = art.right, h = art.bottom; // drawn from the component's origin
    if (w <= 0 || h <= 0 || (w <= width && h <= height))
        return;
    action->setScale(std::min(static_cast<float>(width) / static_cast<float>(w),
                              static_cast<float>(height) / static_cast<float>(h)));
}

// The name without its first "残片"; empty when the name lacks it.
std::string chipLabel(const std::string& name) {
    const size_t at = name.find(kChipsChipWord);
    if (at == std::string::npos)
        return "";
    // sizeof counts the literal's bytes and its closing zero, hence the - 1. A name that is
    // nothing but the word also gives an empty label, and loadChip() then draws no name.
    return name.substr(0, at) + name.substr(at + sizeof(kChipsChipWord) - 1);
}

} // namespace

WorldMapTreasurePannel::WorldMapTreasurePannel(SceneBase* owner) : CommonPopPanel(owner), m_pOwnerScene(owner) {
    // A null owner is accepted: the project is then null, no hook is set and show() does nothing.
    CProject* project = owner != nullptr ? owner->getProject() : nullptr;
    setProject(project);
    loadMapScene(kStudioScene, true);
    m_pTitleText = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, 0), "");
    m_pTitleText->setFontHeight(kChipsLabelFont);
    m_pTitleText->setAlign(kChipsAlignCentre);
    append(m_pTitleText);
    m_pInfoText = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, 1), "");
    m_pInfoText->setSupportRichTxt(true);
    append(m_pInfoText);
    // These three detail pop-ups are made once and reused for every award tapped; m_pGetChipPanel
    // waits until a missing chip is first tapped.
    m_pItemDetailPanel = new CItemDetailPanel(project, owner);
    m_pGeneralInfoPanel = new CGeneralInfoPanel(project, owner);
    m_pEquipInfoPanel = new EquipInfoPanel(owner);
    if (owner != nullptr)
        SceneBase::addDeletedHook(&WorldMapTreasurePannel::ownerDeleted, &m_stOwnerWatch);
}

void WorldMapTreasurePannel::ownerDeleted(void* watch, SceneBase* scene) {
    WorldMapTreasurePannel* self = static_cast<OwnerWatch*>(watch)->panel;
    // The hook was registered without naming a scene, so the deleted one has to be compared with
    // the owner.
    if (self->m_pOwnerScene != scene)
        return;
    self->m_pOwnerScene = nullptr;
    // The pop-ups keep their own copies of the scene pointer, so clearing only this panel's would
    // leave theirs dangling.
    self->m_pItemDetailPanel->m_pOwnerScene = nullptr;
    self->m_pGeneralInfoPanel->m_pOwnerScene = nullptr;
    self->m_pEquipInfoPanel->m_pScene = nullptr;
    if (self->m_pGetChipPanel != nullptr)
        self->m_pGetChipPanel->m_pOwnerScene = nullptr;
}

WorldMapTreasurePannel::~WorldMapTreasurePannel() {
    // Unhooked first, so a scene deleted later cannot call back into a destroyed panel. The key is
    // the address of m_stOwnerWatch, the same one the constructor registered.
    SceneBase::removeDeletedHook(&m_stOwnerWatch);
    // The flying copies belong to the running actions, which go before the children.
    remvoveAllActions();
    clearAwards();
    clearChips();
    // The two texts are still children here and must be detached before they are deleted below.
    removeAll();
    delete m_pTitleText;
    delete m_pInfoText;
    delete m_pItemDetailPanel;
    delete m_pGeneralInfoPanel;
    delete m_pEquipInfoPanel;
    delete m_pGetChipPanel;
}

void WorldMapTreasurePannel::show(int chapter) {
    if (m_pOwnerScene == nullptr)
        return;
    // A show during a fly-in restarts it: one animation, one redraw at its end.
    remvoveAllActions();
    // Set before loading, because loadPannelInfo() reads the chapter from this field.
    m_nWorldMapId = chapter;
    // Must come before playActions(), which consumes the queue this call fills. With true instead,
    // chips in the bag would be drawn as collected at once and nothing would be queued to fly in.
    loadPannelInfo(false);
    playActions();
    showCentredOn(*this, *m_pOwnerScene);
}

void WorldMapTreasurePannel::hide() {
    if (m_pOwnerScene != nullptr)
        removeFromPopups(m_pOwnerScene);
}

// Each item is detached before it is deleted, so the panel keeps no child pointer to freed memory.
void WorldMapTreasurePannel::clearAwards() {
    for (Component* item : m_vAwardItems) {
        remove(item);
        delete item;
    }
    m_vAwardItems.clear();
}

void WorldMapTreasurePannel::clearChips() {
    for (Component* piece : m_vChipItems) {
        remove(piece);
        delete piece;
    }
    m_vChipItems.clear();
    // The queue only borrows pointers from m_vChipItems, whose objects have just been deleted, so
    // it has to be emptied with them. The count restarts too, since loadChip() adds to it on each
    // redraw.
    m_vNewChipActions.clear();
    m_nCollected = 0;
}

// Takes ownership: the piece becomes a child and is deleted by clearChips(). It is made
// unfocusable because taps belong to the places, which carry the callback.
void WorldMapTreasurePannel::addChip(Component* piece) {
    piece->setFocusable(false);
    append(piece);
    m_vChipItems.push_back(piece);
}

void WorldMapTreasurePannel::loadPannelInfo(bool fromBag) {
    clearAwards();
    m_vNewChipActions.clear();
    m_pTitleText->setAlign(kChipsAlignCentre);
    m_pTitleText->setString("");
    m_pInfoText->setString("");
    CommData* data = panelCommData();

    if (CABase* picture = panelSceneSprite(*this, kStudioScene, kChipsPictureSprite)) {
        if (auto* sprite = dynamic_cast<CSprite*>(picture))
            sprite->m_bPressEffect = false;
        picture->SetSubIndex(gradeFrame(m_nWorldMapId));
    }
    if (data != nullptr)
        loadAwards(*data);

    // Only a stored value of 1 means taken; an absent chapter or another value leaves the button
    // usable. count() is asked first because at() throws on an absent key.
    const bool taken = data != nullptr && data->m_stLoginData.mapTreasures.count(m_nWorldMapId) > 0 &&
                       data->m_stLoginData.mapTreasures.at(m_nWorldMapId) == 1;
    if (CABase* open = panelLayoutBase(*this, kStudioScene, 1, kOpenSprite)) {
        // Both settings are written on every draw, since the same button serves whichever chapter
        // is shown next.
        open->SetSubIndex(taken ? kChipsOpenTakenFrame : 0);
        open->setFocusable(!taken);
    }

    // Done before the early returns below, so without data or without a map list the old chips
    // still vanish and the collected count is 0.
    clearChips();
    if (data == nullptr)
        return;
    auto section = data->m_stConfData.pveMapIdsBySection.find(m_nWorldMapId);
    if (section == data->m_stConfData.pveMapIdsBySection.end())
        return;
    // A static empty map lets the reference below bind without a copy; when nothing was recorded,
    // every chip then has a record of 0.
    static const std::map<int32_t, int32_t> kNoRecord;
    auto chips = data->m_mapLocalConfig.find(kChipsChipsKey);
    const std::map<int32_t, int32_t>& recorded = chips == data->m_mapLocalConfig.end() ? kNoRecord : chips->second;
    CABase* pieceBase = panelLayoutBase(*this, kStudioScene, 0, kChipsPieceBase);
    int i = 0;
    for (int32_t mapId : section->second) {
        // The position in the chapter's list, not the map id, chooses the artwork: the third map
        // has index 2 and so uses place 5, name base 10, holder base 18 and animation base 27.
        const int index = i++;
        auto entry = recorded.find(mapId);
        loadChip(*data, index, mapId, entry == recorded.end() ? 0 : entry->second, pieceBase, fromBag);
    }
}

void WorldMapTreasurePannel::loadAwards(CommData& data) {
    auto awards = data.m_stConfData.mapTreasureAwards.find(m_nWorldMapId);
    if (awards == data.m_stConfData.mapTreasureAwards.end())
        return;
    // Awards use bases 1 to 6 of layout 0. A seventh gets no base, is logged and ends the loop, so
    // the awards after it are not drawn either.
    int k = 1;
    for (const ORVL::TAwardCF& award : awards->second) {
        // Bases from the chip piece's on hold the chips.
        CABase* base = k < kChipsPieceBase ? getBaseInLayout(0, k) : nullptr;
        if (base == nullptr) {
            appLog("WorldMapTreasurePannel: studio scene %d has no base for award %d of chapter %d\n", kStudioScene, k,
                   m_nWorldMapId);
            break;
        }
        auto* item = new WorldMapTreasureItem(m_pOwnerScene);
        item->setPosition(base->getX(), base->getY());
        item->setSize(base->getWidth(), base->getHeight());
        item->bindData(award);
        // Taps on the award come back to itemAction() of this panel, which opens the details.
        item->setActionListener(this);
        append(item);
        m_vAwardItems.push_back(item);
        ++k;
    }
}

void WorldMapTreasurePannel::loadChip(CommData& data, int index, int32_t mapId, int32_t record, CABase* pieceBase,
                                      bool fromBag) {
    CProject* project = getProject();
    // Eight places: the sprites after them are the pop-up's buttons.
    CABase* place = index < kChipsToOpen ? getBaseInLayout(1, kChipsPlaceBase + index) : nullptr;
    if (place == nullptr) {
        appLog("WorldMapTreasurePannel: studio scene %d has no place %d for map %d\n", kStudioScene,
               kChipsPlaceBase + index, mapId);
        return;
    }
    // A map id too large to have a chip item has none.
    if (mapId > INT32_MAX - WorldMapPannel::kChipItemBase)
        return;
    // The test above subtracts from INT32_MAX instead of adding first, so this sum cannot
    // overflow.
    const int32_t chip = mapId + WorldMapPannel::kChipItemBase;
    // Slot 0 carries the map id to OnClickMapItemAction(), which reads it back from the tapped
    // place.
    place->setIntValue(0, mapId);
    place->registerItemActionCallback(this, itemaction_selector(WorldMapTreasurePannel::OnClickMapItemAction));
    // Read even when drawing from the record, because the test for a new chip at the end compares
    // the two.
    const int32_t inBag = data.getItemCount(chip);
    const int32_t count = fromBag ? inBag : record;
    if (count > 0) {
        // All pieces are put at the same base, so index + 1, from 1 to 8, is what tells them
        // apart.
        CAction* piece = copyProjectAction(project, kChipsPieceSprite, index + 1);
        if (piece != nullptr && pieceBase != nullptr) {
            piece->setPosition(pieceBase->getX(), pieceBase->getY());
            addChip(piece);
        } else {
            delete piece;
        }
        // Counted even if the piece could not be drawn, so missing artwork does not keep the
        // treasure from being opened.
        ++m_nCollected;
        return;
    }
    if (CABase* base = panelLayoutBase(*this, kStudioScene, 0, kChipsHolderBase + index)) {
        if (CAction* holder = copyProjectAction(project, kChipsHolderSprite, 0)) {
            holder->setPosition(base->getX(), base->getY());
            addChip(holder);
        }
    }
    ConfigManager* config = panelConfig();
    const std::string label = chipLabel(config != nullptr ? config->getCommItemName(1, chip) : "");
    if (!label.empty()) {
        StringItem* name = newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kChipsNameBase + index), label);
        name->setFontHeight(kChipsLabelFont);
        name->setAlign(kChipsAlignCentre);
        name->setFrontColor(kChipsNameColour);
        addChip(name);
    }
    CABase* animBase = panelLayoutBase(*this, kStudioScene, 0, kChipsAnimBase + index);
    CAction* anim = copyProjectAction(project, kChipsChipAnimSprite, 0);
    // Either one may be missing; deleting a null copy is harmless, and the chip is then simply not
    // queued to fly in.
    if (anim == nullptr || animBase == nullptr) {
        delete anim;
        return;
    }
    anim->setPosition(animBase->getX(), animBase->getY());
    anim->setSize(animBase->getWidth(), animBase->getHeight());
    chipsFitInto(anim, animBase->getWidth(), animBase->getHeight());
    // The animation stands still in its place; playActions() starts a copy, not this one.
    anim->StopAnim();
    addChip(anim);
    // With 1 in the bag and 0 recorded, a draw from the record gets here and queues the chip. The
    // redraw from the bag sees a count of 1 and has already returned with the piece, so it queues
    // nothing and the animation is not repeated.
    if (inBag > 0 && record < 1)
        m_vNewChipActions.push_back(anim);
}

void WorldMapTreasurePannel::playActions() {
    if (m_vNewChipActions.empty())
        return;
    auto* flights = CCArray::create();
    for (CAction* anim : m_vNewChipActions) {
        // The standing animation is hidden so that only its flying copy is seen; the redraw in
        // actionEnd() later deletes it.
        anim->setVisible(false);
        auto* copy = new CAction(nullptr);
        copy->CopyFrom(anim);
        // The source was hidden just before it was copied, so visibility is set explicitly.
        copy->setVisible(true);
        copy->setFocusable(false);
        // The copy plays once, matching the single play time handed to the time action below.
        copy->m_bLoop = false;
        copy->resetAction();
        copy->StartAnim(false);
        opoint at(anim->getX(), anim->getY());
        // The time action owns the copy: it appends it here and deletes it at the end.
        flights->addObject(TimeAction::create(copy->GetActionTotalTimeOfSecond(), this, copy, &at, true));
    }
    // A spawn lasts as long as its longest part: flights of 0.8 and 1.2 seconds end together after
    // 1.2, so actionEnd() runs once and not per chip.
    CCSpawn* together = CCSpawn::create(flights);
    // The spawn holds its parts; the array is ours to delete, so a flight taken
    // off early is released (and its copy deleted) with the sequence.
    delete flights;
    runAction(CCSequence::create(
        together, CCCallFunc::create(this, callfunc_selector(WorldMapTreasurePannel::actionEnd)), nullptr));
}

void WorldMapTreasurePannel::actionEnd() {
    if (ConfigManager* config = panelConfig())
        config->saveLocConfig();
    // Counts come from the bag, so the new chips appear as pieces even if there was no
    // configuration to save.
    loadPannelInfo(true);
}

bool WorldMapTreasurePannel::OnClickMapItemAction(XAPPNode* place, XAPPNode*) {
    auto* node = dynamic_cast<Component*>(place);
    CommData* data = panelCommData();
    if (node == nullptr || data == nullptr)
        return false;
    const int32_t mapId = node->getIntValue(0);
    // The bag decides here, not the record, so a chip that is still flying in counts as held and
    // its tap is consumed without a pop-up.
    if (mapId > INT32_MAX - WorldMapPannel::kChipItemBase ||
        data->getItemCount(mapId + WorldMapPannel::kChipItemBase) > 0)
        return true;
    if (m_pGetChipPanel == nullptr)
        m_pGetChipPanel = new MapTreasureGetChipPanel(m_pOwnerScene, this);
    m_pGetChipPanel->show(mapId);
    return true;
}

bool WorldMapTreasurePannel::itemAction(Component* source, Component* item) {
    // An award's own sprites report the award as the item; the award itself as the source.
    for (Component* c : {item, source}) {
        if (auto* award = dynamic_cast<WorldMapTreasureItem*>(c)) {
            showAwardDetail(award);
            return true;
        }
    }
    auto* sprite = dynamic_cast<CSprite*>(source);
    if (sprite == nullptr || item != this)
        return CommonPopPanel::itemAction(source, item);
    // From here the tap is on one of the panel's own sprites; those other than close and open are
    // reported as not handled.
    if (sprite->m_nType == kCloseSprite) {
        hide();
        return true;
    }
    if (sprite->m_nType != kOpenSprite)
        return false;
    CommData* data = panelCommData();
    // Tested before the chips, so a player with full equipment sees this dialog even when chips
    // are missing.
    if (data != nullptr && data->isEquipFull()) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->showEquipFullOkDialog(kChipsEquipFull, kChipsEquipFullDialog, SCENE_POINTS);
        return true;
    }
    // The count is that of the last draw, so chips still flying in do not count until the redraw.
    // It cannot pass eight, because loadChip() returns before counting when the index is 8 or
    // more.
    if (data == nullptr || m_nCollected != kChipsToOpen) {
        Toast::show(kChipsTooFewChips, false, kChipsToastSeconds, 0.0f);
        return true;
    }
    ProtocolTransfer* queue = m_pOwnerScene != nullptr ? m_pOwnerScene->m_pProtocolTransfer : nullptr;
    if (queue == nullptr || data->m_pProtocolData == nullptr) {
        appLog("WorldMapTreasurePannel: no request queue; the treasure of chapter %d is not asked for\n",
               m_nWorldMapId);
        return true;
    }
    ORVL::TWorldMapAwardParamIn in;
    in.uid = std::to_string(data->m_stLoginParam.uid);
    in.mapId = m_nWorldMapId;
    try {
        queue->addTask(data->m_pProtocolData->genRequestString(CMD_WORLD_MAP_AWARD, in), CMD_WORLD_MAP_AWARD, true,
                       false);
    } catch (const std::exception& e) {
        // The pop-up stays open when the request fails, so the button can be tapped again; it is
        // hidden only after the task is queued.
        appLog("WorldMapTreasurePannel: the treasure request is not sent: %s\n", e.what());
        return true;
    }
    hide();
    return true;
}

void WorldMapTreasurePannel::showAwardDetail(const Component* item) {
    const auto* award = dynamic_cast<const WorldMapTreasureItem*>(item);
    CommData* data = panelCommData();
    if (award == nullptr || data == nullptr)
        return;
    const ORVL::TAwardCF& real = award->m_stAward;
    if (real.type == ORVL::AWARD_EQUIP || real.type == ORVL::AWARD_EQUIP_CHIP) {
        // The remainder is the id to show: award id 12034 opens equipment 2034.
        openEquipmentDetail(m_pOwnerScene, real.id % kChipsEquipIdModulus, m_pEquipInfoPanel);
        return;
    }
    if (real.type == ORVL::AWARD_PET) {
        ORVL::TGeneralInfo general;
        const int32_t generalId = real.id % kChipsGeneralIdModulus;
        data->getGeneralInfo(generalId, general);
        openGeneralDetail(m_pOwnerScene, generalId, general, m_pGeneralInfoPanel);
        return;
    }
    // Award types not handled above are shown as plain items.
    openItemDetail(m_pOwnerScene, real, m_pItemDetailPanel);
}

} // namespace tessel
