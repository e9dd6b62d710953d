/*
 * Builds a slot's fixed parts in the constructor and switches between its filled, open and locked
 * looks in setPetId. The looks share one frame, name label and add button; the figure or
 * empty-slot animation in m_pSlotAni is made anew for each. Children appended later lie on top, so
 * setPetId also restacks some of them. itemAction works out the state again from m_nPetId and the
 * current level, then opens the detail, shows a toast or opens the roster.
 */
#include "OffTeamItem.h"

#include <map>
#include <string>
#include <vector>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "ImageText.h"
#include "PanelLayout.h"
#include "PetMainScene.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
const int kOtiFrameBase = 0, kOtiNameBase = 1;
const int kOtiHighlightTag = 0, kOtiFrameTag = 1;
const int kOtiFilledFrame = 0, kOtiEmptyFrame = 1;
const int kOtiOpenAction = 0, kOtiLockedAction = 1;
const int kOtiFigureKind = 2, kOtiFigurePortrait = 3;
const int kOtiCentre = 1;
const float kOtiToastSeconds = 2.0f;

// The second-team map's entry for the slot; null when the slot is empty.
const ORVL::TGeneralInfo* slotGeneral(CommData& data, int32_t slot) {
    auto at = data.m_stTeamAllInfo.m_mapGenerals.find(slot);
    return at != data.m_stTeamAllInfo.m_mapGenerals.end() ? &at->second : nullptr;
}
} // namespace

OffTeamItem::OffTeamItem(SceneBase* owner, int slot) : m_pScene(owner), m_nSlot(slot) {
    CProject* project = owner != nullptr ? owner->getProject() : nullptr;
    setProject(project);
    loadMapScene(kStudioScene, true);

    m_pSlotFrame = panelLayoutBase(*this, kStudioScene, 0, kOtiFrameBase);
    const int fx = m_pSlotFrame != nullptr ? m_pSlotFrame->getX() : 0;
    const int fy = m_pSlotFrame != nullptr ? m_pSlotFrame->getY() : 0;

    m_pNameLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kOtiNameBase), "");
    m_pNameLabel->setAlign(kOtiCentre);
    append(m_pNameLabel);
    addToRecycleList(m_pNameLabel);

    m_pAddButton = copyProjectAction(project, kSlotObject, kOtiOpenAction);
    if (m_pAddButton != nullptr) {
        m_pAddButton->setPosition(fx - 2, fy);
        m_pAddButton->Component::m_bClickable = true;
        m_pAddButton->setActionListener(this);
        // The mark by which itemAction knows this button from other actions that report here.
        m_pAddButton->setIntValue(0, kAddButtonValue);
        append(m_pAddButton);
        addToRecycleList(m_pAddButton);
    }

    m_pHighlight = panelSceneSprite(*this, kStudioScene, kOtiHighlightTag);
    if (m_pHighlight != nullptr)
        m_pHighlight->setVisible(false);
    m_pFrameSprite = panelSceneSprite(*this, kStudioScene, kOtiFrameTag);

    auto* digits = dynamic_cast<CSprite*>(panelProjectSprite(project, kDigitsObject));
    // Glyph i stands for character i of the digit string, so the table is simply 0 to 9.
    int* glyphs = new int[10];
    for (int i = 0; i < 10; ++i)
        glyphs[i] = i;
    m_pLockLevel = new ImageText(new std::string("0123456789"), digits, glyphs, 10);
    m_pLockLevel->setPosition(fx + 20, fy + 20);
    m_pLockLevel->setFocusable(false);
    append(m_pLockLevel);
    addToRecycleList(m_pLockLevel);

    m_pLockCaption = copyProjectAction(project, kLockCaptionObject, 0);
    if (m_pLockCaption != nullptr) {
        m_pLockCaption->setPosition(fx + 14, fy + 18);
        m_pLockCaption->setFocusable(false);
        append(m_pLockCaption);
        addToRecycleList(m_pLockCaption);
    }
}

OffTeamItem::~OffTeamItem() {
    clearResource();
}

void OffTeamItem::clearResource() {
    if (m_pSlotAni == nullptr)
        return;
    // Unlike the other parts this one is not on the recycle list, so it is deleted here; the
    // pointer is reset so that a second call does nothing.
    remove(m_pSlotAni);
    delete m_pSlotAni;
    m_pSlotAni = nullptr;
}

void OffTeamItem::setPetId(int petId) {
    // Stored before the early return below, so the id is kept even when there is no game data to
    // draw from.
    m_nPetId = petId;
    clearResource();
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : nullptr;
    if (data == nullptr || config == nullptr)
        return;
    if (m_pAddButton != nullptr) {
        // Taking the button out and appending it again lifts it above the older children. The
        // figure or animation is appended over it later, but without focus, so the button remains
        // the touch target.
        remove(m_pAddButton);
        append(m_pAddButton);
    }
    if (auto* frame = dynamic_cast<CSprite*>(m_pFrameSprite)) {
        frame->m_bPressEffect = false;
        frame->setFocusable(false);
    }
    // Hidden first, since an earlier call may have shown them; only the locked case below shows
    // them again.
    m_pLockLevel->setVisible(false);
    if (m_pLockCaption != nullptr)
        m_pLockCaption->setVisible(false);
    const int fx = m_pSlotFrame != nullptr ? m_pSlotFrame->getX() : 0;
    const int fy = m_pSlotFrame != nullptr ? m_pSlotFrame->getY() : 0;

    if (petId < 1) {
        if (m_pFrameSprite != nullptr)
            m_pFrameSprite->SetSubIndex(kOtiEmptyFrame);
        const int32_t level = config->getOffTeamPosOpenLv(m_nSlot);
        // Reaching the opening level is enough: with 30 needed, 29 is locked and 30 is open.
        const bool locked = data->getAvatarLvl() < level;
        m_pSlotAni = copyProjectAction(getProject(), kSlotObject, locked ? kOtiLockedAction : kOtiOpenAction);
        if (m_pSlotAni != nullptr) {
            m_pSlotAni->setFocusable(false);
            if (m_pAddButton != nullptr)
                m_pSlotAni->setPosition(m_pAddButton->getX(), m_pAddButton->getY());
            append(m_pSlotAni);
        }
        if (locked) {
            // One digit sits further right than two, so both look centred.
            m_pLockLevel->setPosition(level < 10 ? fx + 20 : fx + 10, fy + 20);
            m_pLockLevel->setString(std::to_string(level).c_str());
            m_pLockLevel->setVisible(true);
            // The digits sit inside the caption's band, so they go on top of it.
            if (m_pLockCaption != nullptr) {
                // Caption and digits are appended again after the animation, which would otherwise
                // cover them.
                m_pLockCaption->setVisible(true);
                remove(m_pLockCaption);
                append(m_pLockCaption);
            }
            remove(m_pLockLevel);
            append(m_pLockLevel);
        }
        m_pNameLabel->setString("");
        return;
    }

    if (m_pFrameSprite != nullptr)
        m_pFrameSprite->SetSubIndex(kOtiFilledFrame);
    m_pSlotAni = getPetAction(*config, petId, kOtiFigureKind, true, kOtiFigurePortrait);
    if (m_pSlotAni != nullptr) {
        const int fw = m_pSlotFrame != nullptr ? m_pSlotFrame->getWidth() : 0;
        const int fh = m_pSlotFrame != nullptr ? m_pSlotFrame->getHeight() : 0;
        // Centred, then moved 4 left and 2 up: a 60 wide figure in an 80 wide frame at x 10 gets
        // 10 + 10 - 4 = 16.
        m_pSlotAni->setPosition(fx + (fw - m_pSlotAni->getWidth()) / 2 - 4,
                                fy + (fh - m_pSlotAni->getHeight()) / 2 - 2);
        m_pSlotAni->setFocusable(false);
        append(m_pSlotAni);
    }
    // The name colour depends on the star, which is kept in the second-team map, so the entry is
    // looked up by general. If none matches, the colour is asked for with id 0 and star 1; the
    // name text uses petId either way.
    int32_t star = 1, id = 0;
    for (const auto& entry : data->m_stTeamAllInfo.m_mapGenerals) {
        if (entry.second.general.petId == petId) {
            star = entry.second.star;
            id = entry.second.general.petId;
            break;
        }
    }
    m_pNameLabel->setFrontColor(static_cast<uint32_t>(config->getPetNameColor(id, star)));
    m_pNameLabel->setString(config->getSpecName(petId).c_str());
}

bool OffTeamItem::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* action = dynamic_cast<CAction*>(source);
    // Accepts only an action that reports with a null item.
    if (item != nullptr || action == nullptr)
        return false;
    if (action->getIntValue(0) != kAddButtonValue)
        return true;
    CommData* data = m_pScene != nullptr ? m_pScene->m_pCommData : nullptr;
    ConfigManager* config = m_pScene != nullptr ? m_pScene->m_pConfigManager : nullptr;
    // Only the player's own team is edited.
    if (data == nullptr || config == nullptr || !data->m_bShowingOwnTeam)
        return true;

    // The filled case comes first, so everything after this block deals with an empty slot.
    if (m_nPetId >= 1) {
        auto* formation = dynamic_cast<PetMainScene*>(m_pScene);
        if (formation == nullptr) {
            appLog("OffTeamItem: slot %d has no formation to show general %d", m_nSlot, m_nPetId);
            return true;
        }
        // The map is read at the time of the tap; if the slot has no entry by then, a default
        // general is passed instead.
        const ORVL::TGeneralInfo* placed = slotGeneral(*data, m_nSlot);
        const ORVL::TGeneralInfo general = placed != nullptr ? *placed : ORVL::TGeneralInfo();
        const char* name = m_pNameLabel->getString();
        // The label's text may be null, and a std::string cannot be built from a null pointer.
        // Slot 3 gives sIndex the text 3.
        std::map<std::string, std::string> extras{{"sNick", name != nullptr ? name : ""},
                                                  {"sIndex", std::to_string(m_nSlot)}};
        formation->showGeneralInfoPanel(m_nPetId, general,
                                        CommData::isNaturalPet(m_nPetId) ? CGeneralInfoPanel::GENERAL_INFO_PANEL_MAIN
                                                                         : CGeneralInfoPanel::GENERAL_INFO_PANEL_NORMAL,
                                        extras, CGeneralInfoPanel::GENERAL_INFO_BTN_CHANGE_DOWN, false);
        return true;
    }

    // Compared again on the tap, not remembered from setPetId, so a level gained meanwhile opens
    // the slot even if it still looks locked.
    const int32_t level = config->getOffTeamPosOpenLv(m_nSlot);
    if (data->getAvatarLvl() < level) {
        Toast::show("镖局等级" + std::to_string(level) + "级开启", false, kOtiToastSeconds, 0);
        return true;
    }
    std::vector<ORVL::TGeneralInfo> free;
    // Checked before the scene change, so the roster is not opened with nobody to place.
    data->getGeneralInfoList(false, false, 0, free);
    if (free.empty()) {
        Toast::show("当前无镖师可上阵,快前往将录中招募镖师", false, kOtiToastSeconds, 0);
        return true;
    }
    TScenePara para;
    para.arg = m_nSlot;
    // Below 1 at this point, as a filled slot has already returned above.
    para.arg2 = m_nPetId;
    para.returnScene = SCENE_PET_MAIN;
    para.mode = 1;
    para.extra = nullptr;
    SceneManager::getInstance()->showScene(SCENE_PET_LIST, &para, false);
    return true;
}

} // namespace tessel
