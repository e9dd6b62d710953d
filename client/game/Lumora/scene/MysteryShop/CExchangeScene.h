// CExchangeScene (20092): the token exchange, on studio scene 437. The player
// pawns general tokens of three, four or five stars for mystic gems, the mystery
// shop's currency, with command 203. One tab per star class lists the tokens
// held, two to a row (CExchangeItemLine of CExchangeItem), most held first; the
// right panel shows the selected token's portrait, its pawn threshold and the
// gems a pawn yields. The order of the tokens is taken at each entry and kept
// until the next one; a tab's list is built on its first opening after each
// entry. The selection never outlives its cell: a rebuild of the list holding it
// clears it. The server decides the exchange; the client only checks that the
// count reaches the species' threshold. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "SceneBase.h"

namespace tessel {

class CAction;
class CExchangeItem;
class CSprite;
class List;
class StringItem;
class XAPPNode;

// Dialog values of the four- and five-star pawn's confirmation, beside the base's
// EDialogValue: its OK sends the pawn, its cancel keeps the tokens.
enum EExchangeDialogValue : int32_t {
    DLG_EXCHANGE_PAWN = 11037,
    DLG_EXCHANGE_KEEP = 11038,
};

class CExchangeScene : public SceneBase {
public:
    enum ExchangeTableType : int32_t {
        EXCHANGE_TABLE_THREE_STAR = 0,
        EXCHANGE_TABLE_FOUR_STAR = 1,
        EXCHANGE_TABLE_FIVE_STAR = 2,
        EXCHANGE_TABLE_ALL = 3, // only addresses the three lists at once
    };
    static constexpr int kTabCount = 3;
    static constexpr int kStudioScene = 437;
    // Layer-1 sprites, by number.
    static constexpr int kBackButton = 2;
    static constexpr int kPawnButton = 3;
    static constexpr int kHelpButton = 4;
    static constexpr int kComposeButton = 5;
    static constexpr int kFiveStarTab = 6;
    static constexpr int kFourStarTab = 7;
    static constexpr int kThreeStarTab = 8;
    static constexpr int kTipArea = 9;
    static constexpr int kEmptyHint = 12;
    // Layer-0 elements.
    static constexpr int kGemsElement = 13;
    static constexpr int kPortraitElement = 15;
    static constexpr int kNeedElement = 16;
    static constexpr int kGainElement = 17;
    static constexpr int kListElement = 20;
    static constexpr int kHelpTopic = 6;
    // The compose button opens the token scene past this stage, in this making mode.
    static constexpr int kComposeMap = 4;
    static constexpr int kComposeStage = 10;
    static constexpr int kComposeArg2 = 999;

    explicit CExchangeScene(CProject* project);
    ~CExchangeScene() override;

    void initScene();
    void showNotify() override;
    void handle(float dt) override;
    bool execute(int event, void* payload) override;

    void refreshGeneralItemList(ExchangeTableType tab);
    void clearGeneralItemList(ExchangeTableType tab);
    void updateTabList();
    void refreshRightPanel();
    void refreshHasNums();
    void processSelItem(CExchangeItem* cell);
    void requestExchange(int tokenId);

    bool ThreeStarTabItemAction(XAPPNode* source, XAPPNode* target);
    bool FourStarTabItemAction(XAPPNode* source, XAPPNode* target);
    bool FiveStarTabItemAction(XAPPNode* source, XAPPNode* target);
    bool ExChangeItemAction(XAPPNode* source, XAPPNode* target);
    bool ComposeItemAction(XAPPNode* source, XAPPNode* target);
    bool tipSelItemAction(XAPPNode* source, XAPPNode* target);
    bool symposiumHelpItemAction(XAPPNode* source, XAPPNode* target);
    bool returnItemAction(XAPPNode* source, XAPPNode* target);

    // The sort key of a held token: count x 10000 + id, in 64 bits so that no count
    // wraps past another's.
    static int64_t soulKey(int32_t count, int32_t tokenId);

    ExchangeTableType m_nCurTab = EXCHANGE_TABLE_THREE_STAR;
    List* m_pList[kTabCount] = {};
    CSprite* m_pTabs[kTabCount] = {};
    int32_t m_nTabVisits[kTabCount] = {1, 0, 0};
    std::map<int32_t, std::vector<int32_t>> m_mapSpeciesByQuality;
    std::map<int64_t, int32_t> m_mapSortedSouls;
    CExchangeItem* m_pSelected = nullptr;
    ExchangeTableType m_nSelectedTab = EXCHANGE_TABLE_THREE_STAR;
    int32_t m_nGemsBefore = 0;
    CAction* m_pSelectedPortrait = nullptr;
    CSprite* m_pEmptyHint = nullptr;
    StringItem* m_pGemsText = nullptr;
    StringItem* m_pNeedText = nullptr;
    StringItem* m_pGainText = nullptr;

private:
    void chooseTab(ExchangeTableType tab);
    void groupSpecies();
    void sortSouls();
    void updateEmptyHint();
    void onExchangeReply(int code);
};

} // namespace tessel
