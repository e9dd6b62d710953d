// PersonalMsgItem: a row of the mail on its own copy of studio scene 270, a gift
// mail or a plain message. A gift row shows its expiry and the level it asks
// for; its view button lists the gift's awards, its take button opens the
// mail's claim panel. A taken gift keeps its row with the take button on its
// taken frame. Also the award type an item type of an item change stands for,
// which the mail's gifts and the VIP gift panel show their awards by.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TAwardCF;
struct TTitleRecordDb;
} // namespace ORVL

namespace tessel {

class CCommAwardPanel;
class SceneBase;
class StringItem;

// The kind of a mail row.
enum eMsgType : int {
    MSG_TYPE_GIFT = 1,
    MSG_TYPE_MESSAGE = 2,
    // Every row sprite hidden; the mail builds none.
    MSG_TYPE_BARE = 3,
};

class PersonalMsgItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 270;
    // Layout 0.
    static constexpr int kTextBase = 0;
    static constexpr int kTimeBase = 1;
    static constexpr int kLevelBase = 2;
    // Layout 1.
    static constexpr int kMessageMarkTag = 0;
    static constexpr int kViewTag = 1;
    static constexpr int kTakeTag = 2;
    static constexpr int kMessageFrameTag = 3;
    static constexpr int kNewTag = 4;
    static constexpr int kTakenFrame = 2;
    static constexpr int kTakenState = 2;
    // The claim panel's title kind and the expiry text's place and font.
    static constexpr int kAwardTitle = 2;
    static constexpr int kExpiryX = 390;
    static constexpr int kExpiryY = 67;
    static constexpr int kSmallFont = 16;
    static constexpr uint32_t kValidColour = 0xFF00FF00u;
    static constexpr uint32_t kExpiredColour = 0xFFFF0000u;

    PersonalMsgItem(SceneBase* scene, eMsgType type, const ORVL::TTitleRecordDb& record, bool isNew);
    ~PersonalMsgItem() override;

    // Only kTakenState does anything: the take button taken, the row's state and
    // the first record of this id in box 0, else box 1, marked taken.
    void setHandle(int state);
    bool itemAction(Component* source, Component* item) override;

    // The gift's awards with the bags of ids 1001 to 3999 opened into their
    // contents as item awards; empty without a gift.
    std::vector<ORVL::TAwardCF> giftAwards() const;
    // The required level of the gift; 0 without a gift.
    int32_t needLevel() const;

    // 1 -> 1, 2 -> 8, 3 -> 9, 4 -> 24, 5 -> 21, 102 -> 2, 104 -> 18, 10002 -> 26,
    // 10003 -> 27, any other -> 17.
    static int32_t getAwardTypeByItemType(int32_t itemType);
    // The first record of msgId in box 0, else box 1, marked taken; false when none.
    static bool markTaken(std::vector<ORVL::TTitleRecordDb>* boxes, int32_t msgId);

    SceneBase* m_pScene;
    eMsgType m_eType;
    int32_t m_nMsgId = 0;
    int16_t m_nTemplateId = 0;
    std::map<std::string, std::string> m_mapParams;
    int32_t m_nSendTime = 0;
    int16_t m_nStatus = 0;
    int32_t m_nGiftId = 0;
    int16_t m_nGiftState = 0;
    int32_t m_nExtValue = 0;
    CCommAwardPanel* m_pViewPanel = nullptr; // owned through the recycle list
    StringItem* m_pText = nullptr;           // the labels too
    StringItem* m_pTimeText = nullptr;
    StringItem* m_pExpiryText = nullptr;
    StringItem* m_pLevelText = nullptr;

private:
    void buildGift();
    void buildMessage(const std::string& timeText);
    void take();
};

} // namespace tessel
