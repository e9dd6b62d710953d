/*
 * Shows a general's aptitudes, talent skills and the costs of the two kinds of rebuild, and sends
 * the rebuild request. loadPanelInfo redraws everything from the player model and decides whether
 * a rebuild must be confirmed; itemAction reads that decision when a button is tapped.
 * doPetRenewProcess keeps the old aptitudes and raises m_bShowChange before sending, and the next
 * show compares them with the new ones, places the markers and lowers the flag. Skill icons and
 * markers are replaced on each load, while labels and cost icons live as long as the window.
 */
#include "PetOptRenew.h"

#include <exception>
#include <string>

#include "CABase.h"
#include "CAction.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PetOptScene.h"
#include "ProtocolData.h"
#include "ProtocolTransfer.h"
#include "SceneBase.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {

const int kInternalAttack = 1;
const int kSkillSlots = 4;
const int kSelectionFrame = 4;
const int kCaptionFont = 16;
const int kCentred = 1;
const uint32_t kTipRed = 0xFFFF0000u;
const uint32_t kKeyColour = 0xFFFFED9Bu;
const uint32_t kWhite = 0xFFFFFFFFu;
const uint32_t kAdvancedColour = 0xFFFF9933u;
// The two top colours of an aptitude's range: three of them ask before a rebuild.
const uint32_t kPurple = 0xFFC12FDBu;
const uint32_t kOrange = 0xFFFF9933u;
const int kCostTextGap = 35;
const int kCostIconGap = 2;
const int kItemIconRaise = 4;
const int kOwnedTextRaise = 5;
const int kRenewOwnedAlign = 2;
const int kOverlayOffset = 5;
const int kMarkerOffset = 45;
const int kMinSkillsToConfirm = 3;
const int kTopColoursToConfirm = 3;

// A copy of the project object's action, placed and appended to the window; null
// (with the look-up's log line) when the project lacks it.
CAction* placedAction(StudioWindow& window, int objectId, int index, int x, int y) {
    // The copy becomes a child of the window; whoever keeps the pointer must take it off before
    // deleting it, as dropAction does.
    CAction* copy = copyProjectAction(window.getProject(), objectId, index);
    if (copy == nullptr)
        return nullptr;
    copy->setPosition(x, y);
    copy->setFocusable(false);
    window.append(copy);
    return copy;
}

// Takes the pointer by reference so that the caller's member becomes null; a second drop then does
// nothing.
void dropAction(StudioWindow& window, CAction*& action) {
    if (action == nullptr)
        return;
    window.remove(action);
    delete action;
    action = nullptr;
}

void setShown(Component* c, bool shown) {
    if (c != nullptr)
        c->setVisible(shown);
}

// Gives the tag alone; the text that is to carry the size and colour is joined on after it.
std::string richText(int size, uint32_t colour) {
    return metaTag(size, unsignedColour(static_cast<int32_t>(colour)));
}

// The first id of ids agreeing with candidate modulo 100, or 0 with found false.
int16_t sameIcon(const std::vector<int16_t>& ids, int32_t candidate, bool& found) {
    // Ids with the same last two digits share an icon. For candidate 312 and a list of 105 and
    // 512, the result is 512, the general's own id, not the candidate's.
    for (int16_t id : ids)
        if (id % 100 == candidate % 100) {
            found = true;
            return id;
        }
    found = false;
    return 0;
}

} // namespace

PetOptRenew::PetOptRenew(SceneBase* scene) : m_pOwnerScene(scene) {
    if (scene != nullptr)
        setProject(scene->getProject());
    // A copy of its own: the slots carry skill ids and the selection frame its place.
    loadMapScene(kStudioScene, true);
    // The frame moves over the skill slots by its sub-index, so it must not take part in taps
    // itself.
    if (CABase* frame = panelLayoutBase(*this, kStudioScene, 1, kSelectionFrame))
        frame->setFocusable(false);

    panelKeyLabel(*this, kStudioScene, 0, "战力", 0, kFactory);
    m_pPowerText = panelValueLabel(*this, kStudioScene, 1, "0", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 2, "气血资质", 0, kFactory);
    m_pHpAptText = panelValueLabel(*this, kStudioScene, 9, "", 0, kFactory);
    m_pAttackKeyText = panelKeyLabel(*this, kStudioScene, 3, "外攻资质", 0, kFactory);
    m_pAttackAptText = panelValueLabel(*this, kStudioScene, 8, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 4, "外防资质", 0, kFactory);
    m_pExtDefAptText = panelValueLabel(*this, kStudioScene, 7, "", 0, kFactory);
    panelKeyLabel(*this, kStudioScene, 5, "内防资质", 0, kFactory);
    m_pIntDefAptText = panelValueLabel(*this, kStudioScene, 6, "", 0, kFactory);
    // A missing element is stored as null too, so that slot w keeps matching skill w.
    for (int id = 10; id < 10 + kSkillSlots; ++id)
        m_vSkillSlots.push_back(panelLayoutBase(*this, kStudioScene, 0, id));
    m_pSkillInfoText = panelValueLabel(*this, kStudioScene, 14, "", 0, kFactory);
    m_pSkillInfoText->setSupportRichTxt(true);
    m_pSkillInfoText->setMultiLine(true);
    panelKeyLabel(*this, kStudioScene, 26, "天赋武功", 0, kFactory);

    // Normal cost: caption at the element, count 35 right of its right edge, the
    // icons 2 right of that edge (the item's 4 above the currency's).
    CABase* normalCost = panelLayoutBase(*this, kStudioScene, 0, 15);
    panelKeyLabel(*this, kStudioScene, 15, "消耗", 0, kFactory);
    m_pNormalCostText = panelValueLabel(*this, kStudioScene, 15, "x1", 0, kFactory);
    CABase* normalOwned = panelLayoutBase(*this, kStudioScene, 0, 16);
    m_pNormalOwnedText = panelValueLabel(*this, kStudioScene, 16, "0", 0, kFactory);
    CABase* advOwned = panelLayoutBase(*this, kStudioScene, 0, 29);
    m_pAdvOwnedText = panelValueLabel(*this, kStudioScene, 29, "0", 0, kFactory);
    CABase* advCost = panelLayoutBase(*this, kStudioScene, 0, 30);
    m_pAdvCostKeyText = panelKeyLabel(*this, kStudioScene, 30, "消耗", 0, kFactory);
    m_pAdvCostText = panelValueLabel(*this, kStudioScene, 30, "x1", 0, kFactory);
    if (normalCost != nullptr) {
        // For an element at x 100 and 40 wide, the right edge is 140, the count stands at 175 and
        // both icons at 142. The two icons share this place because showCosts shows one at a time.
        const int right = normalCost->getX() + normalCost->getWidth();
        m_pNormalCostText->setPosition(right + kCostTextGap, m_pNormalCostText->getY());
        m_pNormalItemCostIcon =
            placedAction(*this, kItemIconObject, 3, right + kCostIconGap, normalCost->getY() - kItemIconRaise);
        m_pNormalMoneyCostIcon = placedAction(*this, kMoneyIconObject, 0, right + kCostIconGap, normalCost->getY());
    }
    // The counts stand at the right end of their items, beside the icons at the left.
    m_pNormalOwnedText->setAlign(kRenewOwnedAlign);
    m_pAdvOwnedText->setAlign(kRenewOwnedAlign);
    if (normalOwned != nullptr) {
        m_pNormalOwnedText->setPosition(m_pNormalOwnedText->getX(), normalOwned->getY() - kOwnedTextRaise);
        m_pNormalOwnedIcon = placedAction(*this, kItemIconObject, 3, normalOwned->getX(), normalOwned->getY());
    }
    if (advOwned != nullptr) {
        m_pAdvOwnedText->setPosition(m_pAdvOwnedText->getX(), advOwned->getY() - kOwnedTextRaise);
        m_pAdvOwnedIcon = placedAction(*this, kItemIconObject, 34, advOwned->getX(), advOwned->getY());
    }
    if (advCost != nullptr) {
        const int right = advCost->getX() + advCost->getWidth();
        m_pAdvCostText->setPosition(right + kCostTextGap, m_pAdvCostText->getY());
        m_pAdvCostText->setSize(2 * advCost->getWidth(), m_pAdvCostText->getHeight());
        m_pAdvItemCostIcon =
            placedAction(*this, kItemIconObject, 34, right + kCostIconGap, advCost->getY() - kItemIconRaise);
        m_pAdvMoneyCostIcon = placedAction(*this, kMoneyIconObject, 0, right + kCostIconGap, advCost->getY());
    }

    StringItem* normalCaption = panelKeyLabel(*this, kStudioScene, 31, "随机重置资质技能", 0, kCaptionFont);
    normalCaption->setAlign(kCentred);
    StringItem* advCaption = panelKeyLabel(*this, kStudioScene, 32, "", 0, kCaptionFont);
    // Rich text is switched on so that the tags in the caption below set its two colours.
    advCaption->setSupportRichTxt(true);
    advCaption->setAlign(kCentred);
    advCaption->setString(
        (richText(kCaptionFont, kKeyColour) + "重置资质技能" + richText(kCaptionFont, kAdvancedColour) + "(资质不减)")
            .c_str());
    m_pVipTipText = panelKeyLabel(*this, kStudioScene, 33, "VIP4可使用", kTipRed, kFactory);
    m_pVipTipText->setAlign(kCentred);
}

PetOptRenew::~PetOptRenew() {
    hide();
    // Before the child loop, since skill icons and markers are children as well: the loop would
    // delete them and leave their pointers behind for a second delete.
    clearResource();
    // The labels and cost icons are children: take them off before deleting them.
    while (getComponentsCount() > 0) {
        Component* child = getComponent(0);
        remove(child);
        delete child;
    }
}

void PetOptRenew::show(int petId) {
    if (m_pOwnerScene == nullptr)
        return;
    // Stored first, as loadPanelInfo reads the general by this id.
    m_nPetId = petId;
    // The refresh that follows a rebuild still sees the flag: markers show once.
    loadPanelInfo();
    m_bShowChange = false;
    // A show while already on the scene only refreshes, without a second append.
    if (m_pOwnerScene->getComponentIndexOf(this) < 0)
        m_pOwnerScene->append(this);
}

void PetOptRenew::hide() {
    if (m_pOwnerScene != nullptr && m_pOwnerScene->getComponentIndexOf(this) >= 0)
        m_pOwnerScene->remove(this);
}

// Also sets the two need-to-buy flags, which doPetRenewProcess relies on, so the cost shown and
// the cost sent follow from the same count. With an item in stock the cost reads x1 beside the
// item icon; with none it is the item's price beside the currency icon.
void PetOptRenew::showCosts(CommData& data, ConfigManager& config) {
    const int32_t normalHeld = data.getItemCount(kNormalItem);
    m_bNormalNeedBuy = normalHeld < 1;
    setShown(m_pNormalMoneyCostIcon, m_bNormalNeedBuy);
    setShown(m_pNormalItemCostIcon, !m_bNormalNeedBuy);
    m_pNormalCostText->setString(m_bNormalNeedBuy ? ("x" + std::to_string(config.getItemPrice(kNormalItem))).c_str()
                                                  : "x1");
    m_pNormalOwnedText->setString(std::to_string(normalHeld).c_str());

    const int32_t advHeld = data.getItemCount(kAdvancedItem);
    m_bAdvNeedBuy = advHeld < 1;
    m_pAdvCostText->setString(m_bAdvNeedBuy ? ("x" + std::to_string(config.getItemPrice(kAdvancedItem))).c_str()
                                            : "x1");
    m_pAdvOwnedText->setString(std::to_string(advHeld).c_str());

    // Below the needed VIP level the red tip replaces the whole advanced cost row; the owned count
    // stays visible.
    const bool vipOpen = data.m_stProfile.vip.vipLvl >= kAdvancedVip;
    m_pVipTipText->setVisible(!vipOpen);
    m_pAdvCostKeyText->setVisible(vipOpen);
    m_pAdvCostText->setVisible(vipOpen);
    // Both conditions are needed: hiding by VIP level alone would leave the two icons on top of
    // each other once the row opens.
    setShown(m_pAdvMoneyCostIcon, vipOpen && m_bAdvNeedBuy);
    setShown(m_pAdvItemCostIcon, vipOpen && !m_bAdvNeedBuy);
}

void PetOptRenew::showTalentSkills(const ORVL::TGeneralDb& general, const ORVL::TSpeciesInfoCF& species) {
    // Talent skills: a learned skill with the candidate's icon shows plainly; one
    // only in the other list, or none at all, shows under the overlay.
    for (int w = 0; w < kSkillSlots && w < static_cast<int>(species.skillRates.size()); ++w) {
        const int32_t candidate = species.skillRates[static_cast<size_t>(w)].skillId;
        bool found = false;
        // Searched first, so a learned skill wins over an entry with the same icon in the other
        // list.
        int32_t id = sameIcon(general.skills, candidate, found);
        bool overlay = false;
        if (!found) {
            overlay = true;
            id = sameIcon(general.auxList14, candidate, found);
            // In neither list: the candidate itself is shown, so the player can still read what
            // the species may learn.
            if (!found)
                id = candidate;
        }
        CABase* slot = m_vSkillSlots[static_cast<size_t>(w)];
        if (slot != nullptr) {
            // Icons are stored by the last two digits of the id, the same rule sameIcon matches
            // by. The icon goes in before its cover, and both are kept in m_vSkillIcons for
            // clearResource.
            if (CAction* icon = placedAction(*this, kSkillIconObject, id % 100, slot->getX(), slot->getY()))
                m_vSkillIcons.push_back(icon);
            if (overlay)
                if (CAction* cover = placedAction(*this, kSkillOverlayObject, 0, slot->getX() - kOverlayOffset,
                                                  slot->getY() - kOverlayOffset))
                    m_vSkillIcons.push_back(cover);
        }
        // The tappable sprite carries the id found above; itemAction reads it back to describe the
        // skill.
        if (CABase* sprite = panelLayoutBase(*this, kStudioScene, 1, w + kFirstSkillSlot))
            sprite->setIntValue(0, id);
        // The first skill is described on every load, which also brings the selection frame back
        // to its first position.
        if (w == 0)
            showSkillInfo(1, id);
    }
}

// Writes the four values in their colours and returns how many reached a top colour, 0 to 4. One
// attack only is painted and counted, the one the species uses.
int PetOptRenew::paintAptitudes(const ORVL::TAbilAttr& range, const ORVL::TAbility& apt, bool internal) {
    // Each pair is (upper, lower) of the range, tags 0/1, 2/3, 6/7, 8/9, 10/11.
    int topColours = 0;
    const auto paint = [&topColours](StringItem* label, int32_t upper, int32_t lower, int32_t value) {
        const uint32_t colour = static_cast<uint32_t>(ConfigManager::getPetGiftColor(upper, lower, value));
        label->setString(std::to_string(value).c_str());
        label->setFrontColor(colour);
        // The count rests on the exact colour getPetGiftColor returns, so a change of its top
        // colours must be made in these constants too.
        if (colour == kPurple || colour == kOrange)
            ++topColours;
    };
    paint(m_pHpAptText, range.hpMin, range.hpMax, apt.hp);
    if (internal)
        paint(m_pAttackAptText, range.intAttackMin, range.intAttackMax, apt.intAttack);
    else
        paint(m_pAttackAptText, range.extAttackMin, range.extAttackMax, apt.extAttack);
    paint(m_pExtDefAptText, range.extDefenceMin, range.extDefenceMax, apt.extDefence);
    paint(m_pIntDefAptText, range.intDefenceMin, range.intDefenceMax, apt.intDefence);
    return topColours;
}

// The indices follow the order doPetRenewProcess saves in: 0 external attack, 1 external defence,
// 2 HP, 3 internal attack, 4 internal defence. Change both places together.
void PetOptRenew::markAptitudeChanges(const ORVL::TAbility& apt, bool internal) {
    const auto mark = [this](int kind, int32_t old, int32_t now, StringItem* label) {
        showChangePic(kind, old, now, label->getX(), label->getY());
    };
    mark(kChangeAttack, internal ? m_stOldAbility[3] : m_stOldAbility[0], internal ? apt.intAttack : apt.extAttack,
         m_pAttackAptText);
    mark(kChangeHp, m_stOldAbility[2], apt.hp, m_pHpAptText);
    mark(kChangeExtDef, m_stOldAbility[1], apt.extDefence, m_pExtDefAptText);
    mark(kChangeIntDef, m_stOldAbility[4], apt.intDefence, m_pIntDefAptText);
}

void PetOptRenew::loadPanelInfo() {
    // First of all, because showTalentSkills adds new icons to the list and the old ones would
    // stay on the window under them.
    clearResource();
    // Reset before the early return, so that a load without data does not keep the answer for
    // another general.
    m_bNeedConfirm = false;
    CommData* data = panelCommData();
    ConfigManager* config = panelConfig();
    if (data == nullptr || config == nullptr)
        return;
    showCosts(*data, *config);

    ORVL::TGeneralInfo info;
    data->getGeneralInfo(m_nPetId, info);
    ORVL::TSpeciesInfoCF species;
    config->getSpeciesInfoCF(m_nPetId, species);
    m_pPowerText->setString(std::to_string(info.fightPower).c_str());
    const ORVL::TGeneralDb& general = info.general;
    showTalentSkills(general, species);

    const bool internal = species.attackType == kInternalAttack;
    m_pAttackKeyText->setString(internal ? "内攻资质" : "外攻资质");

    // The species' own range serves unless a class row exists for the star and class step, which
    // then replaces it.
    ORVL::TAbilAttr range = species.abilAttr;
    ORVL::TSpeciesClassCF classRow;
    if (config->getSpeciesClassCF(m_nPetId, info.star, general.classPlus, false, classRow))
        range = classRow.abilAttr;
    const int topColours = paintAptitudes(range, general.ability, internal);
    // Both limits must be met. Three skills with aptitudes in purple, orange, orange and a lower
    // colour need a confirmation; the same colours with two skills do not.
    m_bNeedConfirm =
        static_cast<int>(general.skills.size()) >= kMinSkillsToConfirm && topColours >= kTopColoursToConfirm;
    // The markers stand relative to the aptitude labels and are made only for the load that
    // follows a rebuild.
    if (m_bShowChange)
        markAptitudeChanges(general.ability, internal);
}

// The kind selects the member that owns the marker; an unknown kind places nothing.
void PetOptRenew::showChangePic(int kind, int oldValue, int newValue, int x, int y) {
    CAction** slot = nullptr;
    switch (kind) {
    case kChangeExtDef:
        slot = &m_pExtDefChangeIcon;
        break;
    case kChangeIntDef:
        slot = &m_pIntDefChangeIcon;
        break;
    case kChangeHp:
        slot = &m_pHpChangeIcon;
        break;
    case kChangeAttack:
        slot = &m_pAttackChangeIcon;
        break;
    default:
        return;
    }
    // A marker left from an earlier call would be lost: replace it.
    dropAction(*this, *slot);
    // Frame 2 stands for a fall, 1 for a rise and 0 for no change: 80 becoming 95 gives 1, and 95
    // becoming 80 gives 2.
    const int index = oldValue > newValue ? 2 : oldValue < newValue ? 1 : 0;
    *slot = placedAction(*this, kChangeObject, index, x + kMarkerOffset, y);
}

void PetOptRenew::showSkillInfo(int slot, int skillId) {
    ORVL::TSkillCF skill;
    if (ConfigManager* config = panelConfig())
        config->getSkillCF(skillId, skill);
    // A tag holds until the next one, so the text switches between the two colours piece by piece:
    // name and brackets in the key colour, layer and description in white.
    const std::string key = richText(kCaptionFont, kKeyColour);
    const std::string white = richText(kCaptionFont, kWhite);
    const std::string text =
        key + skill.name + key + "【" + white + std::to_string(skill.layer) + "重" + key + "】 " + white + skill.desc;
    m_pSkillInfoText->setString(text.c_str());
    // The frame keeps one sub-index per slot, so choosing a slot is a change of frame, not of
    // position.
    if (CABase* frame = panelLayoutBase(*this, kStudioScene, 1, kSelectionFrame))
        frame->SetSubIndex(slot);
}

// Sends the rebuild m_bAdvanced selects, without asking; the VIP and confirmation tests are made
// in itemAction before this call.
void PetOptRenew::doPetRenewProcess() {
    CommData* data = panelCommData();
    if (data == nullptr)
        return;
    // Stays 0 when the item is owned; a sale id is looked up only when the item has to be bought.
    int32_t saleId = 0;
    if (m_bAdvanced && m_bAdvNeedBuy)
        saleId = data->getSaleId(kAdvancedItem, 1);
    else if (!m_bAdvanced && m_bNormalNeedBuy)
        saleId = data->getSaleId(kNormalItem, 1);
    // A purchase without a valid sale id ends here, before the snapshot and the flag are touched,
    // so a later show draws no markers for it.
    if ((m_bAdvanced ? m_bAdvNeedBuy : m_bNormalNeedBuy) && saleId < 1)
        return;

    ORVL::TGeneralInfo info;
    data->getGeneralInfo(m_nPetId, info);
    const ORVL::TAbility& apt = info.general.ability;
    // Taken before the request goes out, while the model still holds the old aptitudes. Both
    // attacks are saved, because the choice between them is made later, when the markers are
    // drawn.
    const int32_t snapshot[5] = {apt.extAttack, apt.extDefence, apt.hp, apt.intAttack, apt.intDefence};
    for (int i = 0; i < 5; ++i)
        m_stOldAbility[i] = snapshot[i];
    m_bShowChange = true;

    ORVL::TRebuildGeneralParamIn in;
    in.uid = std::to_string(data->m_stLoginParam.uid);
    in.saleId = saleId;
    in.count = 1;
    in.generalId = static_cast<int16_t>(m_nPetId);
    in.advanced = m_bAdvanced;
    std::string body;
    if (data->m_pProtocolData != nullptr) {
        // A failure to build the request is logged and leaves body empty, which the test below
        // treats like a missing queue.
        try {
            body = data->m_pProtocolData->genRequestString(kCommand, in);
        } catch (const std::exception& e) {
            appLog("PetOptRenew: request %d for general %d is not sent: %s\n", kCommand, m_nPetId, e.what());
        }
    }
    if (body.empty() || m_pOwnerScene == nullptr || m_pOwnerScene->m_pProtocolTransfer == nullptr) {
        // Nothing goes out: no reply will clear the flag, so no markers either.
        appLog("PetOptRenew: no request queue; request %d for general %d is not sent\n", kCommand, m_nPetId);
        m_bShowChange = false;
        return;
    }
    m_pOwnerScene->m_pProtocolTransfer->addTask(body, kCommand, true, false);
}

void PetOptRenew::clearResource() {
    // Each icon leaves the window before it is deleted, and the list is emptied after, so no stale
    // pointer is freed on the next load.
    for (CAction* icon : m_vSkillIcons) {
        remove(icon);
        delete icon;
    }
    m_vSkillIcons.clear();
    // dropAction accepts null, so markers that were not made need no test here.
    dropAction(*this, m_pHpChangeIcon);
    dropAction(*this, m_pAttackChangeIcon);
    dropAction(*this, m_pExtDefChangeIcon);
    dropAction(*this, m_pIntDefChangeIcon);
}

void PetOptRenew::handle(float dt) {
    StudioWindow::handle(dt);
}

bool PetOptRenew::itemAction(Component* source, Component* item) {
    if (Component::itemAction(source, item))
        return true;
    auto* sprite = dynamic_cast<CABase*>(source);
    if (sprite == nullptr)
        return false;
    const int tag = sprite->m_nType;
    if (tag == kNormalButton || tag == kAdvancedButton) {
        if (m_pOwnerScene != nullptr)
            m_pOwnerScene->playClickSound();
        // Set before anything else is decided, since doPetRenewProcess chooses the item and the
        // request's kind by it.
        m_bAdvanced = tag == kAdvancedButton;
        CommData* data = panelCommData();
        // A missing player model counts as too low a VIP level, so the advanced rebuild is refused
        // then as well.
        if (m_bAdvanced && (data == nullptr || data->m_stProfile.vip.vipLvl < kAdvancedVip)) {
            Toast::show("成为VIP4后可使用高级洗髓功能", false, 2.0f, 0);
            return true;
        }
        // The question comes only if the last load found a general worth keeping and
        // m_bPetRenewFirst is still set; otherwise the request goes out at once. Either way the
        // tap ends here as handled.
        if (m_bNeedConfirm && data != nullptr && data->m_bPetRenewFirst) {
            // Only the cultivation scene can ask; a rebuild that must be confirmed is
            // never sent unasked.
            if (auto* host = dynamic_cast<PetOptScene*>(m_pOwnerScene))
                host->showRenewConfirmPanel();
            else
                appLog("PetOptRenew: the host of general %d cannot confirm a rebuild\n", m_nPetId);
            return true;
        }
        doPetRenewProcess();
        return true;
    }
    if (tag >= kFirstSkillSlot && tag <= kLastSkillSlot) {
        // The sprite's tag less 4 gives the sub-index of the selection frame, and the id is the
        // one showTalentSkills stored on it.
        showSkillInfo(tag - 4, sprite->getIntValue(0));
        return true;
    }
    // Other sprites are left to the caller as not handled.
    return false;
}

bool PetOptRenew::execute(int, void*) {
    return false;
}

} // namespace tessel
