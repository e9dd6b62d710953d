/*
 * Fills one reusable pop-up with a general's record and turns its button taps into scene changes
 * or a request. The constructor builds the fixed widgets once; bindData() then drops the previous
 * figure and rows, stores copies of the record and the extra map, and runs showFigure(),
 * showName() and fillRows() in turn. The button handlers work from those stored copies, so
 * bindData() has to run before the panel is shown. hide() leaves the copies in place, which lets a
 * handler hide the panel first and still use them.
 */
#include "CGeneralInfoPanel.h"

#include <vector>

#include "AwardIcons.h"
#include "CAction.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralCards.h"
#include "GeneralRows.h"
#include "GeneralMsg.h"
#include "List.h"
#include "ListTeardown.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

// Places in the scene's layouts: kBox, kNameColumn and kListArea are looked up in layout 0,
// kTypeSpot in layout 1.
const int kBox = 0;
const int kNameColumn = 1;
const int kListArea = 2;
const int kTypeSpot = 4;
const int kCloseType = 0;
// Project sprite ids; makeSprite() copies each of them for this panel.
const int kGenerateSprite = 13;
const int kChangeSprite = 23;
const int kDownSprite = 1532;
const int kBadgeSprite = 1529;
const int kTypeIconSprite = 496;
const int kSpotSprite = 1705;

} // namespace

CGeneralInfoPanel::CGeneralInfoPanel(CProject* project, SceneBase* owner)
    : CommonPopPanel(owner), m_pOwnerScene(owner) {
    setProject(project);
    // A copy of its own: the close control's callback points at this panel only.
    loadMapScene(kStudioScene, true);

    m_pNameLabel = newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kNameColumn), "");
    m_pNameLabel->setFontHeight(16);
    m_pNameLabel->setShowPriority(10);
    append(m_pNameLabel);

    m_pList = new List();
    // The guard the list area keeps: without it the list stays at the origin, empty.
    if (CABase* area = getBaseInLayout(0, kListArea)) {
        m_pList->setPosition(area->getX(), area->getY());
        m_pList->setSize(area->getWidth(), area->getHeight());
    }
    append(m_pList);

    // Without the box the rectangle is all zeros, so the buttons and the badge are placed from 0,0
    // and no null pointer is read.
    CABase* box = getBaseInLayout(0, kBox);
    const int bx = box != nullptr ? box->getX() : 0, by = box != nullptr ? box->getY() : 0;
    const int bw = box != nullptr ? box->getWidth() : 0, bh = box != nullptr ? box->getHeight() : 0;
    m_pGenerateBtn = makeSprite(kGenerateSprite, 9, true);
    m_pChangeBtn = makeSprite(kChangeSprite, 9, true);
    m_pDownBtn = makeSprite(kDownSprite, 9, true);
    // Both paired buttons are laid out with this one width, and the rest of the box is cut into
    // three gaps. With bw 300 and wc 90 a gap is 40: change starts at bx + 40 and down at bx + 90
    // + 80 = bx + 170, which leaves 40 on the right if down is as wide as change.
    const int wc = m_pChangeBtn != nullptr ? m_pChangeBtn->getWidth() : 0;
    if (m_pGenerateBtn != nullptr) {
        m_pGenerateBtn->setPosition(bx + (bw - m_pGenerateBtn->getWidth()) / 2, by + bh);
        m_pGenerateBtn->registerItemActionCallback(this,
                                                   itemaction_selector(CGeneralInfoPanel::generateGeneralItemAction));
    }
    if (m_pChangeBtn != nullptr) {
        m_pChangeBtn->setPosition(bx + (bw - 2 * wc) / 3, by + bh);
        m_pChangeBtn->registerItemActionCallback(this, itemaction_selector(CGeneralInfoPanel::changeGeneralItemAction));
    }
    if (m_pDownBtn != nullptr) {
        m_pDownBtn->setPosition(bx + wc + (2 * (bw - 2 * wc)) / 3, by + bh);
        m_pDownBtn->registerItemActionCallback(this, itemaction_selector(CGeneralInfoPanel::downGeneralItemAction));
    }

    if (CABase* close = panelSceneSprite(*this, kStudioScene, kCloseType))
        close->registerItemActionCallback(this, itemaction_selector(CGeneralInfoPanel::closeItemAction));

    m_pBadge = makeSprite(kBadgeSprite, 9, false);
    if (m_pBadge != nullptr)
        m_pBadge->setPosition(bx + bw - 50, by);
    CABase* spot = panelLayoutBase(*this, kStudioScene, 1, kTypeSpot);
    // Only a place for the type pictures: no tap of its own.
    if (spot != nullptr)
        spot->setFocusable(false);
    // The frames of the icon and the badge are not chosen here; bindData() sets them from the
    // species.
    m_pTypeIcon = makeSprite(kTypeIconSprite, 10, false);
    if (m_pTypeIcon != nullptr && spot != nullptr)
        m_pTypeIcon->setPosition(spot->getX(), spot->getY() + spot->getHeight());
    m_pSpotSprite = makeSprite(kSpotSprite, 9, false);
    if (m_pSpotSprite != nullptr && spot != nullptr)
        m_pSpotSprite->setPosition(spot->getX(), spot->getY());
}

CGeneralInfoPanel::~CGeneralInfoPanel() {
    // The rows go first because clearList() works through m_pList, which is deleted below.
    clearList();
    // The children are detached before they are deleted, so the panel keeps no pointer to a dead
    // widget. Sprites that could not be made are null, and deleting null does nothing.
    removeAll();
    delete m_pFigure;
    delete m_pNameLabel;
    delete m_pList;
    delete m_pGenerateBtn;
    delete m_pChangeBtn;
    delete m_pDownBtn;
    delete m_pBadge;
    delete m_pTypeIcon;
    delete m_pSpotSprite;
}

// Copies a project sprite and appends it to the panel. The caller stores the pointer and the
// destructor deletes it. A failed copy gives null with nothing appended, so every use of the
// result checks for null.
CSprite* CGeneralInfoPanel::makeSprite(int spriteId, int priority, bool focusable) {
    CSprite* sprite = copyProjectSprite(getProject(), spriteId);
    if (sprite == nullptr)
        return nullptr;
    sprite->setShowPriority(priority);
    // Focus is only ever turned off here; with true the copy keeps whatever setting it came with.
    if (!focusable)
        sprite->setFocusable(false);
    append(sprite);
    return sprite;
}

void CGeneralInfoPanel::bindData(int id, const ORVL::TGeneralInfo& general, GeneralInfoPanelType type,
                                 std::map<std::string, std::string>& extra, GeneralInfoPanelBtnType btn,
                                 bool toSecondRow) {
    // The old figure leaves the panel before it is deleted. The pointer must become null as well,
    // because showFigure() does not assign it when there is no configuration, and the destructor
    // would otherwise delete the figure twice.
    if (m_pFigure != nullptr) {
        remove(m_pFigure);
        delete m_pFigure;
        m_pFigure = nullptr;
    }
    clearList();
    // From here on the code uses the copies, so the caller may change or drop its own record and
    // map once this call returns.
    m_stGeneral = general;
    m_mapExtra = extra;
    // A petId of 0 means no general: star and appearance left in the record are cleared so that
    // they do not affect the figure or the name colour.
    if (m_stGeneral.general.petId == 0) {
        m_stGeneral.star = 0;
        m_stGeneral.general.appearance = 0;
    }
    auto showIf = [](CSprite* button, bool on) {
        if (button != nullptr)
            button->setVisible(on);
    };
    // GENERAL_INFO_BTN_NONE matches none of these tests and hides all three. Each binding sets
    // every button again, so nothing stays visible from the last one.
    showIf(m_pGenerateBtn, btn == GENERAL_INFO_BTN_GENERATE);
    showIf(m_pChangeBtn, btn == GENERAL_INFO_BTN_CHANGE_DOWN);
    showIf(m_pDownBtn, btn == GENERAL_INFO_BTN_CHANGE_DOWN);

    // For the soul type the id argument decides what is shown, but the stored record stays as
    // passed in, and the button handlers go by the record's petId.
    const int shownId = type == GENERAL_INFO_PANEL_SOUL ? id : m_stGeneral.general.petId;
    ConfigManager* config = panelConfig();
    showFigure(config, shownId);

    // Stays default-constructed without a configuration; the name, icon, badge and rows are then
    // filled from those defaults.
    ORVL::TSpeciesInfoCF species;
    if (config != nullptr)
        config->getSpeciesInfoCF(shownId, species);
    showName(config, shownId, type, species);
    if (m_pTypeIcon != nullptr)
        m_pTypeIcon->SetSubIndex(gradeFrame(species.speciesType));
    if (m_pBadge != nullptr)
        m_pBadge->SetSubIndex(species.emblem);
    fillRows(species, type, toSecondRow);
}

void CGeneralInfoPanel::showFigure(ConfigManager* config, int shownId) {
    if (config != nullptr)
        m_pFigure = getPetAction(*config, shownId, 0, true, m_stGeneral.star);
    if (m_pFigure != nullptr) {
        append(m_pFigure);
        // The guard the box keeps: without it the figure stays where it was made.
        if (CABase* box = getBaseInLayout(0, kBox)) {
            m_pFigure->setPosition(box->getX(), box->getY());
            m_pFigure->setSize(box->getWidth(), box->getHeight());
        }
    }
}

void CGeneralInfoPanel::showName(ConfigManager* config, int shownId, GeneralInfoPanelType type,
                                 const ORVL::TSpeciesInfoCF& species) {
    std::string name;
    uint32_t colour;
    if (type == GENERAL_INFO_PANEL_MAIN) {
        // A missing "sNick" gives an empty name; find() is used because operator[] would add the
        // key to the map.
        auto nick = m_mapExtra.find("sNick");
        name = nick != m_mapExtra.end() ? nick->second : std::string();
        colour = static_cast<uint32_t>(ConfigManager::getColorByLevel(m_stGeneral.general.appearance));
    } else {
        name = species.name;
        // Without a configuration the colour is -1, which becomes 0xFFFFFFFF in the unsigned type.
        colour = static_cast<uint32_t>(config != nullptr ? config->getPetNameColor(shownId, m_stGeneral.star) : -1);
    }
    m_pNameLabel->setString(name.c_str());
    m_pNameLabel->setFrontColor(colour);
    // Shorter names start further from the column's y, 9 units for every two bytes below 10: 6
    // bytes give (10 - 6) / 2 * 9 = 18, 12 bytes give -9. The cast to int matters, since an
    // unsigned subtraction would wrap for names over 10 bytes. The offset is taken from the
    // column, not from the label, so repeated bindings do not add up.
    if (CABase* column = getBaseInLayout(0, kNameColumn))
        m_pNameLabel->setPosition(m_pNameLabel->getX(),
                                  column->getY() + ((10 - static_cast<int>(name.size())) / 2) * 9);
}

// Builds the rows at fixed indexes 0 to 3 and expects an empty list, which bindData() ensures by
// calling clearList() first. The rows are not kept in members; clearList() deletes them through
// the list.
void CGeneralInfoPanel::fillRows(const ORVL::TSpeciesInfoCF& species, GeneralInfoPanelType type, bool toSecondRow) {
    CProject* project = getProject();
    int cardHeight = 0;
    if (type == GENERAL_INFO_PANEL_NORMAL) {
        auto* card = new CNormalGeneralCommItem(project);
        card->bindData(species, m_stGeneral);
        m_pList->insertListItem(card, 0);
        // The height is read after the card is bound and serves as the scroll offset to the second
        // row.
        cardHeight = card->getHeight();
    } else if (type == GENERAL_INFO_PANEL_MAIN) {
        auto* card = new CMainGeneralCommItem(project);
        card->bindData(species, m_stGeneral);
        m_pList->insertListItem(card, 0);
        cardHeight = card->getHeight();
    } else {
        auto* card = new CGeneralSoulCommItem(project);
        card->bindData(species);
        m_pList->insertListItem(card, 0);
        cardHeight = card->getHeight();
    }
    if (type == GENERAL_INFO_PANEL_MAIN) {
        auto* row = new CMainGeneralCombiItem(project);
        row->bindData(species);
        m_pList->insertListItem(row, 1);
    } else {
        auto* row = new CGeneralSoulCombiAttItem(project);
        row->bindData(species, type == GENERAL_INFO_PANEL_NORMAL);
        m_pList->insertListItem(row, 1);
    }
    // With a card 200 high, toSecondRow scrolls by 200 and puts row 1 at the top. The main type
    // ignores the flag and starts at 0.
    m_pList->setViewPortY(type != GENERAL_INFO_PANEL_MAIN && toSecondRow ? cardHeight : 0);
    auto* love = new CGeneralLoveInfoItem(project);
    love->bindData(species, type == GENERAL_INFO_PANEL_MAIN);
    m_pList->insertListItem(love, 2);
    auto* clothes = new CGeneralClothesAttItem(project);
    clothes->bindData(species);
    m_pList->insertListItem(clothes, 3);
}

void CGeneralInfoPanel::show() {
    if (m_pOwnerScene == nullptr)
        return;
    showCentredOn(*this, *m_pOwnerScene);
}

// Only leaves the pop-ups: the widgets and the bound data survive, so show() can bring the panel
// back.
void CGeneralInfoPanel::hide() {
    removeFromPopups(m_pOwnerScene);
}

void CGeneralInfoPanel::clearList() {
    deleteAllListItem(*m_pList);
    m_pList->setViewPortY(0);
}

// A missing "sIndex" reads as slot 0, so callers cannot tell it from a real slot 0.
int32_t CGeneralInfoPanel::slotOfExtra() {
    auto slot = m_mapExtra.find("sIndex");
    return slot != m_mapExtra.end() ? TextUtil::strToInt(slot->second) : 0;
}

bool CGeneralInfoPanel::generateGeneralItemAction(XAPPNode*, XAPPNode*) {
    hide();
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    TScenePara para;
    // The first argument depends on whether the species is a natural one, the second carries the
    // species itself.
    para.arg = CommData::isNaturalPet(m_stGeneral.general.petId) ? 3 : 6;
    para.arg2 = m_stGeneral.general.petId;
    SceneManager::getInstance()->showScene(SCENE_PET_OPT, &para, true);
    return true;
}

bool CGeneralInfoPanel::changeGeneralItemAction(XAPPNode*, XAPPNode*) {
    if (m_pOwnerScene != nullptr)
        m_pOwnerScene->playClickSound();
    std::vector<ORVL::TGeneralInfo> candidates;
    // The list is fetched only to learn whether there is any candidate; it is not handed to the
    // next scene.
    CommData* data = panelCommData();
    if (data != nullptr)
        data->getGeneralInfoList(false, true, m_stGeneral.star, candidates);
    // Null data also ends here, because the list is then still empty. That is what allows data to
    // be used below without another check. The panel stays open in this case.
    if (candidates.empty()) {
        Toast::show("没有可更换的镖师", false, 2.0f, 0.0f);
        return true;
    }
    hide();
    const int32_t slot = slotOfExtra();
    ConfigManager* config = panelConfig();
    // The level the slot opens at. If it is 20 and the agency is at 15, the toast names 20 and no
    // scene opens; the panel is already hidden by then.
    const int32_t need = config != nullptr ? config->getOffTeamPosOpenLv(slot) : 0;
    if (data->getAvatarLvl() < need) {
        Toast::show("镖局等级" + std::to_string(need) + "级开启", false, 2.0f, 0.0f);
        return true;
    }
    TScenePara para;
    para.arg = slot;
    para.arg2 = m_stGeneral.general.petId;
    para.returnScene = SCENE_PET_MAIN;
    para.mode = 1;
    // Passes the address of the panel's own field, not a copy, so it is valid only as long as the
    // panel lives and follows a later bindData().
    para.extra = &m_stGeneral.star;
    SceneManager::getInstance()->showScene(SCENE_PET_LIST, &para, false);
    return true;
}

bool CGeneralInfoPanel::downGeneralItemAction(XAPPNode*, XAPPNode*) {
    hide();
    if (m_pOwnerScene == nullptr)
        return true;
    m_pOwnerScene->playClickSound();
    CommData* data = m_pOwnerScene->m_pCommData;
    // All three are needed to build and queue the request; if one is absent the tap ends with a
    // log line.
    if (data == nullptr || data->m_pProtocolData == nullptr || m_pOwnerScene->m_pProtocolTransfer == nullptr) {
        appLog("CGeneralInfoPanel: no request queue; the take-down is not sent\n");
        return true;
    }
    ORVL::TModifyOffTeamParamIn in;
    in.uid = std::to_string(data->m_stLoginParam.uid);
    in.generalId = m_stGeneral.general.petId;
    in.opType = 2;
    in.teamSlot = static_cast<int16_t>(slotOfExtra());
    std::string body;
    // Building the request may throw; catching it here keeps the exception out of the tap
    // dispatch, and nothing is queued.
    try {
        body = data->m_pProtocolData->genRequestString(CMD_MODIFY_OFF_TEAM, in);
    } catch (const OrvlProtocol_Invalid& e) {
        appLog("CGeneralInfoPanel: the take-down is not sent: %s\n", e.what());
        return true;
    }
    // The owner refreshes itself on the reply.
    m_pOwnerScene->m_pProtocolTransfer->addTask(m_pOwnerScene, body, CMD_MODIFY_OFF_TEAM, true, false);
    return true;
}

bool CGeneralInfoPanel::closeItemAction(XAPPNode*, XAPPNode*) {
    hide();
    return true;
}

} // namespace tessel
