// PersonalMsg (20065): the mail in two tabs, plain messages and gift mails,
// rebuilt from the four mail boxes of the player model each time it shows or a
// read reply (94) arrives; new mail above old, with unread badges on the tabs.
// A gift is taken through the claim panel (98). Leaving by the back button
// moves the new mail to the old and the taken gifts to the bottom of the list.
// Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "PersonalMsgItem.h"
#include "SceneBase.h"

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CCommAwardPanel;
class CSprite;
class List;

class PersonalMsg : public SceneBase {
public:
    static constexpr int kStudioScene = 269;
    // Layout 0.
    static constexpr int kListBase = 1;
    static constexpr int kMsgBadgeBase = 2;
    static constexpr int kGiftBadgeBase = 3;
    static constexpr int kMsgCountBase = 4;
    static constexpr int kGiftCountBase = 5;
    // Layout 1.
    static constexpr int kBackTag = 2;
    static constexpr int kMsgTabTag = 3;
    static constexpr int kGiftTabTag = 4;
    static constexpr int kBadgeObject = 957;
    static constexpr int kBackValue = 2;
    // m_nCurTab.
    static constexpr int kTabNone = 0;
    static constexpr int kTabGifts = 1;
    static constexpr int kTabMessages = 2;
    // Template kinds.
    static constexpr int kKindFriend = 1;
    static constexpr int kKindGift = 2;
    static constexpr int kKindMessage = 6;
    static constexpr int kKindNotice = 9999;

    explicit PersonalMsg(CProject* project);
    ~PersonalMsg() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;

    void creatItem(eMsgType type, List* list);
    void getNewCnt(int& gifts, int& messages);
    // New mail appended to the old, last first; then the taken gifts moved to the front.
    void resetMsg();
    void clearData();
    // The claim panel for the row's gift (98 with its message id); the take pending.
    void showClaim(PersonalMsgItem* row, const std::vector<ORVL::TAwardCF>& awards);

    CCommAwardPanel* m_pAwardPanel = nullptr; // owned through the recycle list
    // The message id of the gift being taken. Kept as the id, not the row, since a
    // read reply may rebuild the rows before the take's reply arrives.
    std::optional<int32_t> m_oPendingMsgId;
    CSprite* m_pSelectedTab = nullptr;
    CSprite* m_pMsgTab = nullptr;
    CSprite* m_pGiftTab = nullptr;
    int m_nCurTab = kTabNone;
    List* m_pMsgList = nullptr;  // owned through the recycle list
    List* m_pGiftList = nullptr; // likewise
    std::vector<Component*> m_vBadges;
    CSprite* m_pBackButton = nullptr; // owned by the scene once taken off its layout

private:
    void build();
    void selectTab(CSprite* tab);
    void addBadge(int badgeBase, int countBase, int count);
    void moveTakenGiftsFirst();
    // The template kind of a record; 0 for a template the configuration lacks.
    int templateKind(const ORVL::TTitleRecordDb& record) const;
    bool replyAction(int cmd, int code);
};

} // namespace tessel
