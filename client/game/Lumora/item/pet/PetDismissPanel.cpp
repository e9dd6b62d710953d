/*
 * Fills a pop-up for one general and turns its buttons into dismissal requests. show stores the id
 * in m_nPetId and runs loadPanelInfo, and the five count methods each look that id up again, so
 * they follow whatever general is stored. Labels are made once in the constructor and kept in
 * m_vLabels, while icons are rebuilt on each fill and kept in m_vIcons; the panel deletes both. A
 * button press reaches itemAction, which either asks the owner scene for a confirmation or calls
 * sendDismiss, then hides the panel.
 */
#include "PetDismissPanel.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <string>

#include "AwardIcons.h"
#include "CAction.h"
#include "CScene.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommUtil.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "OwnPetScene.h"
#include "PanelLayout.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "TextUtil.h"
#include "app_os.h"

namespace tessel {

namespace {

// Layout bases of scene 115.
const int kDsmTokenArea = 0, kDsmTokenText = 1, kDsmExpIcon = 2, kDsmExpText = 3, kDsmGnosisIcon = 4,
          kDsmGnosisText = 5;
const int kDsmXiuLianIcon = 6, kDsmXiuLianText = 7, kDsmCostIconBase = 12, kDsmCostText = 13, kDsmHeldName = 14;
const int kDsmHeldIconBase = 15, kDsmHeldText = 16, kDsmTitle = 17;
// Sprite tags of scene 115.
const int kDsmTokenFrameSprite = 0, kDsmNormalButton = 2, kDsmFullButton = 3, kDsmCloseButton = 4, kDsmCancelButton = 8;

const int kDsmTokenBacking = 477;
const int kDsmPillIcons = 532;
const int kDsmExpTokenFrame = 6, kDsmGnosisFrame = 13, kDsmXiuLianFrame = 30, kDsmShengjieFrame = 62;
const int kDsmItemIcons = 533;
const int kDsmPriceIcon = 535;
const int kDsmHeadPortrait = 2;
const int kDsmTextSize = 18;
const int kDsmTitleSize = 20;
const int64_t kDsmWhite = 4294967295LL;
const uint32_t kDsmHintRed = 0xFFFF0000u;
const int kDsmCentre = 1, kDsmRight = 2;
// Experience that makes one returned token; getExpItemCount drops the remainder.
const int32_t kDsmExpPerToken = 10000;
const int kDsmShopKind = 1;

// Insight pills returned for a skill of layer 0 to 10; other layers return none.
const int32_t kDsmGnosisByLayer[] = {0, 0, 2, 3, 6, 8, 10, 15, 22, 29, 36};

// One label whose text the fills never change. key picks panelKeyLabel over panelValueLabel, and
// an align of 0 leaves the label's alignment as made.
struct DsmFixedText {
    int base;
    const char* text;
    bool key;
    uint32_t colour;
    int align;
};
const DsmFixedText kDsmFixedTexts[] = {
    {8, "70%返还", false, 0, kDsmCentre},
    {9, "免费", true, 0, kDsmCentre},
    {10, "100%返还", false, 0, kDsmCentre},
    {11, "消耗", true, 0, 0},
    {18, "(可提升镖师经验)", false, kDsmHintRed, 0},
    {19, "(提升奇经八脉属性)", false, kDsmHintRed, 0},
    {20, "(可提升技能重数)", false, kDsmHintRed, 0},
    {21, "(镖师升阶使用)", false, kDsmHintRed, 0},
};

// Sums are kept in 64 bits and cut to the int range only here: 3000000000 becomes 2147483647
// instead of wrapping.
int32_t dsmClamp(int64_t v) {
    return static_cast<int32_t>(std::max<int64_t>(std::numeric_limits<int32_t>::min(),
                                                  std::min<int64_t>(std::numeric_limits<int32_t>::max(), v)));
}

// The general shown and its species; false when either is missing.
bool dsmSubject(int32_t petId, ORVL::TGeneralInfo& general, ORVL::TSpeciesInfoCF& species) {
    // The order matters: the pointers are tested before use, so a true result also tells callers
    // that panelCommData and panelConfig are not null.
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    return data != nullptr && config != nullptr && data->getGeneralInfo(petId, general) &&
           config->getSpeciesInfoCF(petId, species) == 1;
}

// The class rows the general has passed: below its star, or at its star up to its class-up level.
std::vector<ORVL::TSpeciesClassCF> dsmPassedClassRows(const ORVL::TGeneralInfo& general) {
    // At star 3 and class level 2 this takes the rows of stars 1 and 2 whole, plus those of star 3
    // up to class level 2. A species without rows gives an empty list, and the rows need not be
    // sorted.
    std::vector<ORVL::TSpeciesClassCF> out;
    CommData* data = panelCommData();
    if (data == nullptr)
        return out;
    auto rows = data->m_stConfData.speciesClasses.find(general.general.petId);
    if (rows == data->m_stConfData.speciesClasses.end())
        return out;
    for (const ORVL::TSpeciesClassCF& row : rows->second)
        if (row.star < general.star || (row.star == general.star && row.classLevel <= general.general.classPlus))
            out.push_back(row);
    return out;
}

std::string dsmCountText(const char* name, int32_t n) {
    return std::string(name) + std::to_string(n);
}

} // namespace

PetDismissPanel::PetDismissPanel(SceneBase* owner)
    : CommonPopPanel(owner), m_pOwner(owner), m_pOwnerScene(dynamic_cast<OwnPetScene*>(owner)) {
    // The project must be set before any icon is made, since addIcon copies from getProject().
    setProject(owner != nullptr ? owner->getProject() : nullptr);
    loadMapScene(kStudioScene, true);

    // Every label goes through keep, because the destructor frees just the labels that m_vLabels
    // lists. An align of 0 skips setAlign.
    auto keep = [this](StringItem* label, int align) {
        if (align != 0)
            label->setAlign(align);
        m_vLabels.push_back(label);
        return label;
    };
    keep(panelKeyLabel(*this, kStudioScene, kDsmTitle, "遣散返还", 0, kDsmTitleSize), kDsmCentre);
    for (const DsmFixedText& t : kDsmFixedTexts) {
        StringItem* label = t.key ? panelKeyLabel(*this, kStudioScene, t.base, t.text, t.colour, kFactory)
                                  : panelValueLabel(*this, kStudioScene, t.base, t.text, t.colour, kFactory);
        keep(label, t.align);
    }
    m_pSoulLabel = keep(panelValueLabel(*this, kStudioScene, kDsmTokenText, "", 0, kFactory), 0);
    // Rich text is needed because showTokens writes colour tags into this label.
    m_pSoulLabel->setSupportRichTxt(true);
    m_pExpLabel = keep(panelValueLabel(*this, kStudioScene, kDsmExpText, "", 0, kFactory), 0);
    m_pGnosisLabel = keep(panelValueLabel(*this, kStudioScene, kDsmGnosisText, "", 0, kFactory), 0);
    m_pXiuLianLabel = keep(panelValueLabel(*this, kStudioScene, kDsmXiuLianText, "", 0, kFactory), 0);
    // The class-up line: at the y of the insight text and the x of the cultivation text.
    m_pShengjieLabel = keep(panelValueLabel(*this, kStudioScene, kDsmXiuLianText, "", 0, kFactory), 0);
    if (CABase* row = getBaseInLayout(0, kDsmGnosisText))
        m_pShengjieLabel->setPosition(m_pShengjieLabel->getX(), row->getY());
    m_pCostLabel = keep(panelValueLabel(*this, kStudioScene, kDsmCostText, "0", 0, kFactory), 0);
    ORVL::TItemInfoCF item;
    CommData* data = panelCommData();
    const std::string itemName =
        data != nullptr && data->getItemInbfoCF(kFullDismissItem, item) == 1 ? item.name : std::string();
    m_pHeldNameLabel = keep(panelKeyLabel(*this, kStudioScene, kDsmHeldName, itemName, 0, kFactory), kDsmRight);
    m_pHeldLabel = keep(panelValueLabel(*this, kStudioScene, kDsmHeldText, "0", 0, kFactory), 0);

    // This sprite belongs to the loaded scene, so it is not put in m_vIcons and clearResource
    // doesn't delete it. showTokens hides and shows it instead.
    m_pTokenFrame = panelSceneSprite(*this, kStudioScene, kDsmTokenFrameSprite);
}

PetDismissPanel::~PetDismissPanel() {
    // Icons and labels are taken out of the panel before they are deleted, so it keeps no pointer
    // to freed objects.
    clearResource();
    for (StringItem* label : m_vLabels) {
        remove(label);
        delete label;
    }
}

void PetDismissPanel::clearResource() {
    for (CAction* icon : m_vIcons) {
        remove(icon);
        delete icon;
    }
    m_vIcons.clear();
    // These two point at icons already deleted through m_vIcons, so they are only reset.
    m_pCostIcon = nullptr;
    m_pHeldIcon = nullptr;
}

CAction* PetDismissPanel::addIcon(int object, int index, int x, int y) {
    CAction* icon = copyProjectAction(getProject(), object, index);
    // A failed copy is not recorded, so m_vIcons holds no null and clearResource can use each
    // entry untested.
    if (icon == nullptr)
        return nullptr;
    icon->setPosition(x, y);
    icon->setFocusable(false);
    append(icon);
    m_vIcons.push_back(icon);
    return icon;
}

void PetDismissPanel::show(int petId) {
    if (m_pOwner == nullptr)
        return;
    m_nPetId = petId;
    loadPanelInfo();
    showCentredOn(*this, *m_pOwner);
}

CABase* PetDismissPanel::layoutArea(int id) {
    return panelLayoutBase(*this, kStudioScene, 0, id);
}

CAction* PetDismissPanel::iconAt(int object, int index, CABase* area, int dx, int dy) {
    return area != nullptr ? addIcon(object, index, area->getX() + dx, area->getY() + dy) : nullptr;
}

void PetDismissPanel::showTokens(ConfigManager& config, const ORVL::TGeneralInfo& general,
                                 const ORVL::TSpeciesInfoCF& species) {
    // The count comes from m_nPetId, so the general and species passed in must be that id's.
    const int32_t souls = getSoulCount();
    if (souls < 1) {
        if (m_pTokenFrame != nullptr)
            m_pTokenFrame->setVisible(false);
        m_pSoulLabel->setString((metaTag(kDsmTextSize, kDsmWhite) + "无").c_str());
        return;
    }
    CABase* area = layoutArea(kDsmTokenArea);
    iconAt(kDsmTokenBacking, 0, area, -8, -7);
    // The portrait isn't made by addIcon, so it is appended and recorded by hand; left out of
    // m_vIcons it would stay on the panel after the next fill.
    if (CAction* head = getPetAction(config, m_nPetId, kDsmHeadPortrait, true, general.general.appearance)) {
        if (area != nullptr) {
            head->setPosition(area->getX(), area->getY());
            head->setSize(area->getWidth(), area->getHeight());
        }
        head->setFocusable(false);
        append(head);
        m_vIcons.push_back(head);
    }
    if (m_pTokenFrame != nullptr) {
        m_pTokenFrame->setVisible(true);
        if (auto* frame = dynamic_cast<CSprite*>(m_pTokenFrame))
            frame->m_bPressEffect = false;
        m_pTokenFrame->setFocusable(false);
        m_pTokenFrame->SetSubIndex(gradeFrame(species.quality));
    }
    const int32_t colour = config.getPetNameColor(m_nPetId, general.star);
    // The first tag colours the name by star, the second returns to white for the count: 30 tokens
    // end in " x 30".
    m_pSoulLabel->setString((metaTag(kDsmTextSize, colour) + species.name + "信物" + metaTag(kDsmTextSize, kDsmWhite) +
                             " x " + std::to_string(souls))
                                .c_str());
}

void PetDismissPanel::showFullDismissal(CommData& data, const ORVL::TSpeciesInfoCF& species) {
    // Holdings of item 48.
    ORVL::TItemInfoCF item;
    const bool hasItem = data.getItemInbfoCF(kFullDismissItem, item) == 1;
    const int itemIcon = TextUtil::strToInt(item.iconId);
    if (hasItem)
        m_pHeldIcon = iconAt(kDsmItemIcons, itemIcon, layoutArea(kDsmHeldIconBase), 0, 0);
    const int32_t held = data.getItemCount(kFullDismissItem);
    m_pHeldLabel->setString(("x" + std::to_string(held)).c_str());

    // The cost of the full dismissal: the items when held, else their price.
    const int32_t cost = species.fullDismissItems;
    // Holding exactly the cost is enough: 3 held of 3 shows the item icon and "x3".
    if (held >= cost) {
        if (hasItem)
            m_pCostIcon = iconAt(kDsmItemIcons, itemIcon, layoutArea(kDsmCostIconBase), 0, 0);
        m_pCostLabel->setString(("x" + std::to_string(cost)).c_str());
    } else {
        CABase* area = layoutArea(kDsmCostIconBase);
        m_pCostIcon = iconAt(kDsmPriceIcon, 0, area, -2, 0);
        if (m_pCostIcon != nullptr && area != nullptr)
            m_pCostIcon->setSize(area->getWidth(), area->getHeight());
        // The price covers the full cost and not just what is lacking: cost 5 with 4 held at 20
        // each shows "x100". The product is taken in 64 bits so that a high price doesn't overflow
        // an int.
        const int64_t unit = data.getSalePrice(data.getSaleId(kFullDismissItem, kDsmShopKind), kDsmShopKind);
        m_pCostLabel->setString(("x" + std::to_string(static_cast<int64_t>(cost) * unit)).c_str());
    }
}

void PetDismissPanel::loadPanelInfo() {
    // Comes first so that a refill doesn't stack new icons on the old ones, and so that a missing
    // general leaves no icons of the last one.
    clearResource();
    ORVL::TGeneralInfo general;
    ORVL::TSpeciesInfoCF species;
    if (!dsmSubject(m_nPetId, general, species)) {
        appLog("PetDismissPanel: general %d or its species is missing; nothing is filled", m_nPetId);
        return;
    }
    // Neither pointer needs a test, as dsmSubject has just succeeded with both.
    ConfigManager* config = panelConfig();
    CommData* data = panelCommData();

    // 1. Tokens.
    showTokens(*config, general, species);

    // 2 to 5. Experience tokens, insight, cultivation and class-up pills.
    iconAt(kDsmPillIcons, kDsmExpTokenFrame, layoutArea(kDsmExpIcon), 0, 0);
    m_pExpLabel->setString(dsmCountText("突飞令 x", getExpItemCount()).c_str());
    iconAt(kDsmPillIcons, kDsmGnosisFrame, layoutArea(kDsmGnosisIcon), 0, 0);
    m_pGnosisLabel->setString(dsmCountText("感悟丹 x", getGnosisDanCount()).c_str());
    iconAt(kDsmPillIcons, kDsmXiuLianFrame, layoutArea(kDsmXiuLianIcon), 0, 0);
    m_pXiuLianLabel->setString(dsmCountText("修炼丹 x", getXiuLianCount()).c_str());
    // Placed like its label: x from the cultivation icon, y from the insight icon. Both elements
    // are needed, otherwise the icon is left out.
    CABase* column = layoutArea(kDsmXiuLianIcon);
    CABase* row = layoutArea(kDsmGnosisIcon);
    if (column != nullptr && row != nullptr)
        addIcon(kDsmPillIcons, kDsmShengjieFrame, column->getX(), row->getY());
    m_pShengjieLabel->setString(dsmCountText("升阶丹 x", getShengjieDanCnt()).c_str());

    // 6 and 7. Item 48 held and the full dismissal's cost.
    showFullDismissal(*data, species);
}

int PetDismissPanel::getSoulCount() {
    ORVL::TGeneralInfo general;
    ORVL::TSpeciesInfoCF species;
    if (!dsmSubject(m_nPetId, general, species))
        return 0;
    // The recruiting cost is the base and each passed class row adds its own: 10 to recruit plus
    // rows of 5 and 15 returns 30.
    int64_t souls = species.recruitSouls;
    for (const ORVL::TSpeciesClassCF& row : dsmPassedClassRows(general))
        souls += row.soulCost;
    return dsmClamp(souls);
}

int PetDismissPanel::getShengjieDanCnt() {
    ORVL::TGeneralInfo general;
    ORVL::TSpeciesInfoCF species;
    if (!dsmSubject(m_nPetId, general, species))
        return 0;
    // Same rows as getSoulCount but without a base amount, so a general that has passed no row
    // returns 0.
    int64_t pills = 0;
    for (const ORVL::TSpeciesClassCF& row : dsmPassedClassRows(general))
        pills += row.pillCost;
    return dsmClamp(pills);
}

int PetDismissPanel::getExpItemCount() {
    ORVL::TGeneralInfo general;
    ORVL::TSpeciesInfoCF species;
    if (!dsmSubject(m_nPetId, general, species))
        return 0;
    const std::vector<ORVL::TLevelCF>& levels = panelCommData()->m_stConfData.levels;
    const int32_t level = general.general.level;
    int64_t before = 0;
    // The experience of the levels already passed; an empty table has none to read.
    if (level >= 2 && !levels.empty()) {
        // Level 2 reads row 0 and level 5 row 3. A level past the table reads the last row: level
        // 15 with 10 rows uses index 9, not 13.
        const size_t row = std::min<size_t>(static_cast<size_t>(level - 2), levels.size() - 1);
        before = levels[row].totalGeneralExp;
    }
    // With 2500 experience on top of 38000 the sum 40500 gives 4 tokens. One operand is widened
    // first so that the addition doesn't overflow an int.
    return dsmClamp((static_cast<int64_t>(general.general.exp) + before) / kDsmExpPerToken);
}

int PetDismissPanel::getGnosisDanCount() {
    ORVL::TGeneralInfo general;
    ORVL::TSpeciesInfoCF species;
    if (!dsmSubject(m_nPetId, general, species))
        return 0;
    ConfigManager* config = panelConfig();
    int64_t pills = 0;
    // Both lists count alike, and ids without a level row are skipped. Layers 3, 5 and 0 add 3, 8
    // and 0, making 11.
    for (const std::vector<int16_t>* ids : {&general.general.skills, &general.general.auxList14})
        for (int16_t id : *ids) {
            ORVL::TSkillLvlCF row;
            if (config->getSkillLvlCF(id, row) != 1)
                continue;
            // Also keeps the index inside the table, whose size sets the upper bound, so a further
            // layer only needs a further entry.
            if (row.layer >= 0 && row.layer < static_cast<int32_t>(std::size(kDsmGnosisByLayer)))
                pills += kDsmGnosisByLayer[row.layer];
        }
    return dsmClamp(pills);
}

int PetDismissPanel::getXiuLianCount() {
    ORVL::TGeneralInfo general;
    ORVL::TSpeciesInfoCF species;
    if (!dsmSubject(m_nPetId, general, species))
        return 0;
    CommData* data = panelCommData();
    // Channels of 3 and 2 points read rows 1, 2, 3 and then 1, 2. With opening costs of 1, 2 and 4
    // that makes 7 + 3 = 10 pills; a row that isn't found adds nothing.
    int64_t pills = 0;
    // Point k of every channel costs what channel point row k says, counted from 1 in each channel.
    for (const ORVL::TGeneralChannel& channel : general.general.channels)
        for (size_t k = 1; k <= channel.points.size(); ++k) {
            ORVL::TGeneralChannelInfoCF row;
            if (data->getChanneInfoCf(static_cast<int32_t>(k), row) == 1)
                pills += row.openCost;
        }
    return dsmClamp(pills);
}

void PetDismissPanel::handle(float dt) {
    CommonPopPanel::handle(dt);
}

bool PetDismissPanel::itemAction(Component* source, Component* item) {
    // The scene is asked for the sprite with this tag and must return the same object, since a
    // component from elsewhere may carry an equal number. Anything else goes to the base class.
    auto* sprite = dynamic_cast<CABase*>(source);
    // Only the panel's own buttons.
    if (sprite == nullptr || m_pScene == nullptr || m_pScene->GetSprite(sprite->m_nType) != sprite)
        return CommonPopPanel::itemAction(source, item);
    const int tag = sprite->m_nType;
    if (tag == kDsmNormalButton || tag == kDsmFullButton) {
        const eDismissType type = tag == kDsmNormalButton ? DISMISS_TYPE_NORMAL : DISMISS_TYPE_FULL;
        ORVL::TGeneralInfo general;
        CommData* data = panelCommData();
        // The star is read again at the press, not taken from the last fill.
        const int32_t star = data != nullptr && data->getGeneralInfo(m_nPetId, general) ? general.star : 0;
        if (star >= kConfirmStar) {
            if (m_pOwnerScene != nullptr)
                m_pOwnerScene->showDismissConfirmPanel(m_nPetId, type);
            else
                appLog("PetDismissPanel: no own generals scene to confirm the dismissal of general %d", m_nPetId);
        } else {
            // The result isn't used here: the panel closes either way, and a failure is logged by
            // sendDismiss.
            sendDismiss(m_pOwner, m_nPetId, type);
        }
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
        return true;
    }
    if (tag == kDsmCloseButton || tag == kDsmCancelButton) {
        if (m_pOwner != nullptr)
            m_pOwner->playClickSound();
        hide();
        return true;
    }
    return false;
}

bool PetDismissPanel::execute(int, void*) {
    return false;
}

void PetDismissPanel::hide() {
    if (m_pOwner != nullptr && m_pOwner->getPopComponentsCount() > 0)
        removeFromPopups(m_pOwner);
}

bool PetDismissPanel::sendDismiss(SceneBase* scene, int32_t petId, eDismissType type) {
    // Works from the scene's own pointers and no panel member, so it can be called without an open
    // panel.
    CommData* data = scene != nullptr ? scene->m_pCommData : nullptr;
    if (data == nullptr || data->m_pProtocolData == nullptr || scene->m_pProtocolTransfer == nullptr) {
        appLog("PetDismissPanel: no request queue; the dismissal of general %d is not sent", petId);
        return false;
    }
    const std::string uid = std::to_string(data->m_stLoginParam.uid);
    const int cmd = type == DISMISS_TYPE_FULL ? CMD_PET_DISMISS_FULL : CMD_PET_DISMISS;
    std::string body;
    // Building the body may throw. The exception ends here as a false result, before addTask, so
    // no half-made request is queued.
    try {
        if (type == DISMISS_TYPE_FULL) {
            ORVL::TDismissPetFullParamIn in;
            in.uid = uid;
            in.petId = petId;
            ORVL::TSpeciesInfoCF species;
            const int32_t cost =
                scene->m_pConfigManager != nullptr && scene->m_pConfigManager->getSpeciesInfoCF(petId, species) == 1
                    ? species.fullDismissItems
                    : 0;
            // The opposite of showFullDismissal's test, and the two must stay in step: 2 held of 3
            // sets lacksItems, 3 of 3 doesn't. The holding is read at sending time, so it may
            // differ from what the panel showed.
            in.lacksItems = data->getItemCount(kFullDismissItem) < cost;
            body = data->m_pProtocolData->genRequestString(cmd, in);
        } else {
            ORVL::TDismissPetParamIn in;
            in.uid = uid;
            in.petId = petId;
            body = data->m_pProtocolData->genRequestString(cmd, in);
        }
    } catch (const std::exception& e) {
        appLog("PetDismissPanel: the dismissal of general %d is not sent: %s", petId, e.what());
        return false;
    }
    scene->m_pProtocolTransfer->addTask(body, cmd, true, false);
    return true;
}

} // namespace tessel
