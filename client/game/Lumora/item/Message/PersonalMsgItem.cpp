/*
 * Builds one mail row from a message record and lets the player view or take its gift. The
 * constructor fills the title from a template, then branches by message type: a gift gets expiry,
 * level and button state, a message gets its time, and other types keep only the title and the new
 * mark. Gift details are looked up again in the configuration whenever they are needed, by the id
 * the row stores. Taking goes through the mail scene's claim panel, while setHandle records the
 * taken state on the button, in the row and in the shared player model.
 */
#include "PersonalMsgItem.h"

#include <ctime>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CABase.h"
#include "CCommAwardPanel.h"
#include "CSprite.h"
#include "CommData.h"
#include "CommonUtils.h"
#include "ConfAwards.h"
#include "ConfDefs.h"
#include "ConfItems.h"
#include "ConfTasks.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PersonalMsg.h"
#include "ProfileExt.h"
#include "SceneBase.h"
#include "SocialGameCommDef.h"
#include "StringItem.h"
#include "Toast.h"
#include "app_os.h"

namespace tessel {

namespace {
// Award ids that stand for a bag of items.
const int32_t kPersonalMsgItemFirstBag = 1001;
// Both ends belong to the range: 1001 and 3999 are bags, 1000 and 4000 are ordinary awards.
const int32_t kPersonalMsgItemLastBag = 3999;
const int kPersonalMsgItemRaise = 10;

// Null when the scene lacks the tag or holds something other than a CSprite there, so callers
// check the result.
CSprite* personalMsgItemSprite(PersonalMsgItem& row, int tag) {
    return dynamic_cast<CSprite*>(panelSceneSprite(row, PersonalMsgItem::kStudioScene, tag));
}

void personalMsgItemHide(PersonalMsgItem& row, int tag) {
    if (CSprite* sprite = personalMsgItemSprite(row, tag))
        sprite->setVisible(false);
}

// Common last step for each label of the row. The label goes on the recycle list, and the
// destructor here does not delete it.
StringItem* personalMsgItemLabel(PersonalMsgItem& row, StringItem* label) {
    label->setFocusable(false);
    row.append(label);
    row.addToRecycleList(label);
    return label;
}
} // namespace

// The scene must not be null: it is used here without a check and again by the later methods.
PersonalMsgItem::PersonalMsgItem(SceneBase* scene, eMsgType type, const ORVL::TTitleRecordDb& record, bool isNew)
    : m_pScene(scene), m_eType(type) {
    m_nMsgId = record.msgId;
    m_nTemplateId = record.title.templateId;
    m_mapParams = record.title.params;
    m_nSendTime = record.time;
    m_nStatus = record.aux3;
    m_nGiftId = record.awardId;
    m_nGiftState = record.handleState;
    m_nExtValue = record.aux6;
    setProject(scene->getProject());
    loadMapScene(kStudioScene, true);
    m_pViewPanel = new CCommAwardPanel(scene, kAwardTitle, true);
    addToRecycleList(m_pViewPanel);

    for (int tag : {kMessageMarkTag, kViewTag})
        if (CSprite* sprite = personalMsgItemSprite(*this, tag))
            sprite->m_bPressEffect = false;
    if (CSprite* mark = personalMsgItemSprite(*this, kNewTag)) {
        mark->setVisible(isNew);
        mark->setFocusable(false);
    }

    std::string text;
    ORVL::TTitleTemplateCF tmpl;
    ConfigManager* config = panelConfig();
    // A missing template is only logged. The default-made tmpl is then used, so the row is still
    // built.
    if (config == nullptr || config->getMsgTitleTemplateCF(m_nTemplateId, tmpl) != 0)
        appLog("PersonalMsgItem: no title template %d\n", static_cast<int>(m_nTemplateId));
    const std::map<std::string, std::string> noRefs;
    if (GenMsg(noRefs, m_mapParams, tmpl.title, text) != 0)
        appLog("PersonalMsgItem: title template %d is not filled whole\n", static_cast<int>(m_nTemplateId));
    std::string timeText;
    msgTimeToStr(m_nSendTime, timeText);

    CABase* textPlace = panelLayoutBase(*this, kStudioScene, 0, kTextBase);
    m_pText = personalMsgItemLabel(*this, newNormalKeyString(textPlace, text));
    m_pText->setSupportRichTxt(true);
    // A nickname of any length in the title keeps it within its place, clear of the rows below.
    if (textPlace != nullptr)
        setStringWithin(*m_pText, text, textPlace->getHeight());
    else
        m_pText->setString(text.c_str());
    if (type == MSG_TYPE_GIFT) {
        buildGift();
    } else if (type == MSG_TYPE_MESSAGE) {
        buildMessage(timeText);
    } else {
        // A type that is neither gift nor message has nothing to view or take, so the controls of
        // both kinds are hidden.
        for (int tag : {kMessageMarkTag, kViewTag, kTakeTag, kMessageFrameTag})
            personalMsgItemHide(*this, tag);
    }
}

PersonalMsgItem::~PersonalMsgItem() {
    // The view panel shows on the scene: a row rebuilt away takes it down first.
    if (m_pViewPanel != nullptr && m_pScene->getPopComponentIndexOf(m_pViewPanel) >= 0)
        m_pViewPanel->hide();
}

void PersonalMsgItem::buildGift() {
    personalMsgItemHide(*this, kMessageMarkTag);
    personalMsgItemHide(*this, kMessageFrameTag);
    CommData* data = m_pScene->m_pCommData;
    // Stays null without a player model, for an id of 0 or less, or when the configuration has no
    // such gift. Expiry and level are then 0, so the row reads as expired and shows no level text.
    const ORVL::TGiftMsgCF* gift =
        data != nullptr && m_nGiftId > 0 ? conf::findGiftMsg(data->m_stConfData, m_nGiftId) : nullptr;
    const int64_t expiry = gift != nullptr ? gift->expireTime : 0;
    const int32_t level = gift != nullptr ? gift->needLevel : 0;

    const int64_t now = data != nullptr ? data->getServerNow() : 0;
    std::string expiryText = "该礼包已过期";
    uint32_t colour = kExpiredColour;
    // The moment of expiry itself already counts as expired. The comparison uses the server's
    // clock, while the printed date is in the device's time zone.
    if (now < expiry) {
        const time_t at = static_cast<time_t>(expiry);
        struct tm local {};
        localtime_r(&at, &local);
        // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 print as year 2024, month 1.
        expiryText = std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
                     std::to_string(local.tm_mday) + "日前领取有效";
        colour = kValidColour;
    }
    m_pExpiryText = personalMsgItemLabel(*this, newStringItem(nullptr, kSmallFont, colour, expiryText));
    m_pExpiryText->setPosition(kExpiryX, kExpiryY);

    // Level 1 or a negative level needs no level text, so the button moves up by 10. From level 2
    // the text is shown and the button stays; level 0 changes neither.
    if (level == 1 || level < 0) {
        if (CSprite* button = personalMsgItemSprite(*this, kTakeTag))
            button->setPosition(button->getX(), button->getY() - kPersonalMsgItemRaise);
    } else if (level >= 2) {
        m_pLevelText =
            personalMsgItemLabel(*this, newNormalValueString(panelLayoutBase(*this, kStudioScene, 0, kLevelBase),
                                                             "镖局等级" + std::to_string(level) + "级可领"));
        m_pLevelText->setFontHeight(kSmallFont);
        m_pLevelText->setAlign(1);
    }
    // A gift whose record is already taken gets its button disabled at once; other states leave
    // the button as it is.
    setHandle(m_nGiftState);
}

void PersonalMsgItem::buildMessage(const std::string& timeText) {
    personalMsgItemHide(*this, kViewTag);
    personalMsgItemHide(*this, kTakeTag);
    m_pTimeText =
        personalMsgItemLabel(*this, newNormalKeyString(panelLayoutBase(*this, kStudioScene, 0, kTimeBase), timeText));
    m_pTimeText->setAlign(1);
}

// The argument must point to at least two record lists, since boxes 0 and 1 are both searched. The
// search stops at the first matching id and returns false when neither list has it.
bool PersonalMsgItem::markTaken(std::vector<ORVL::TTitleRecordDb>* boxes, int32_t msgId) {
    for (int box : {0, 1}) {
        for (ORVL::TTitleRecordDb& record : boxes[box]) {
            if (record.msgId == msgId) {
                record.handleState = kTakenState;
                return true;
            }
        }
    }
    return false;
}

// Works in one direction only: states other than kTakenState are ignored, so a taken row cannot be
// reopened through it. Repeating the call is harmless, as it writes the same values again.
void PersonalMsgItem::setHandle(int state) {
    if (state != kTakenState)
        return;
    if (CSprite* button = personalMsgItemSprite(*this, kTakeTag)) {
        button->m_bPressEffect = false;
        button->SetSubIndex(kTakenFrame);
        button->setFocusable(false);
    }
    m_nGiftState = kTakenState;
    // Written back to the model's records so that a row later rebuilt from them starts as taken.
    if (m_pScene->m_pCommData != nullptr)
        markTaken(m_pScene->m_pCommData->m_vMsgRecordsByKind, m_nMsgId);
}

// Returns 0 when the gift cannot be found, which take() treats as no level limit.
int32_t PersonalMsgItem::needLevel() const {
    CommData* data = m_pScene->m_pCommData;
    const ORVL::TGiftMsgCF* gift =
        data != nullptr && m_nGiftId > 0 ? conf::findGiftMsg(data->m_stConfData, m_nGiftId) : nullptr;
    return gift != nullptr ? gift->needLevel : 0;
}

// Flattens bags into their items and passes other awards through, keeping the configured order. A
// gift with one plain award and a bag of three items yields four entries. An unknown bag is logged
// and skipped while the rest are still listed; an unknown gift gives an empty list.
std::vector<ORVL::TAwardCF> PersonalMsgItem::giftAwards() const {
    std::vector<ORVL::TAwardCF> out;
    CommData* data = m_pScene->m_pCommData;
    if (data == nullptr || m_nGiftId <= 0)
        return out;
    const ORVL::TConfData& conf = data->m_stConfData;
    const ORVL::TGiftMsgCF* gift = conf::findGiftMsg(conf, m_nGiftId);
    if (gift == nullptr)
        return out;
    for (const ORVL::TAwardCF& award : gift->awards) {
        if (award.id < kPersonalMsgItemFirstBag || award.id > kPersonalMsgItemLastBag) {
            out.push_back(award);
            continue;
        }
        const ORVL::TPacketInfoCF* bag = conf::findPacket(conf, award.id);
        if (bag == nullptr) {
            appLog("PersonalMsgItem: no bag %d\n", static_cast<int>(award.id));
            continue;
        }
        for (const ORVL::TPacketItemCF& entry : bag->items)
            out.push_back(conf::makeAward(ORVL::AWARD_ITEM, entry.item.itemId, entry.count));
    }
    return out;
}

// Only opens the claim panel and does not mark the gift as taken; setHandle does that. When the
// scene is not a PersonalMsg, nothing opens.
void PersonalMsgItem::take() {
    const int32_t level = needLevel();
    CommData* data = m_pScene->m_pCommData;
    if (data != nullptr && data->getAvatarLvl() < level) {
        Toast::show("镖局等级达到" + std::to_string(level) + "级可领取", false, 2.0f, 0.0f);
        return;
    }
    if (auto* mail = dynamic_cast<PersonalMsg*>(m_pScene))
        mail->showClaim(this, giftAwards());
}

bool PersonalMsgItem::itemAction(Component* source, Component* item) {
    auto* sprite = dynamic_cast<CSprite*>(source);
    // False tells the caller that the event was not for this row. For the row's own sprites the
    // result is true, even when the tag has no action.
    if (sprite == nullptr || item != this)
        return false;
    switch (sprite->m_nType) {
    case kViewTag:
        // The view panel is reused for each click, so the earlier awards must go before the new
        // ones are appended, or they would pile up.
        m_pViewPanel->clearAndDestroyItems();
        m_pViewPanel->setTitleAndCmd("", "", -1, std::nullopt, true);
        m_pViewPanel->appendAwards(giftAwards());
        m_pViewPanel->show();
        break;
    case kTakeTag:
        take();
        break;
    default:
        break;
    }
    return true;
}

// Item types and award types are separate numberings: item type 2 becomes award type 8, while 102
// becomes 2. Types not listed become 17.
int32_t PersonalMsgItem::getAwardTypeByItemType(int32_t itemType) {
    switch (itemType) {
    case 1:
        return 1;
    case 2:
        return 8;
    case 3:
        return 9;
    case 4:
        return 24;
    case 5:
        return 21;
    case 102:
        return 2;
    case 104:
        return 18;
    case 10002:
        return 26;
    case 10003:
        return 27;
    default:
        return 17;
    }
}

} // namespace tessel
