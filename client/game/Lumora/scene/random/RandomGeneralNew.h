// RandomGeneralNew: the recruit draw, a sub-scene that lives as a child of the
// shop (its tab 5). Four buttons draw over three lotteries of the player's
// lottery map: the free recruit (its free use, else a recommendation letter),
// the hundred and the ten-thousand tier (their free use, else the tier price in
// item 57 or yuanbao) and ten ten-thousand draws. Once a server second per tier
// it works out whether a free draw is ready and redraws the count-downs; a
// press sends one request and the reply (passed on by the host) plays the draw
// effect over the host under this sub-scene's own input lock, then hands the
// drawn generals to the host's award views. The server decides everything:
// prices and counters here only decide whether a request goes out.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "ConfItems.h"
#include "SceneBase.h"

namespace tessel {

class CSprite;
class ImageText1;
class StringItem;
class XAPPNode;

// The award panel's order: higher species quality first, then the higher
// species id; an unstable sort, so equal keys keep no particular order.
bool sortAward(const ORVL::TAwardCF& a, const ORVL::TAwardCF& b);

class RandomGeneralNew : public SceneBase {
public:
    static constexpr int kStudioScene = 202;
    // Project objects (category 5).
    static constexpr int kCurrencyIconObject = 1724; // sub-index 0 item 57, 1 yuanbao
    static constexpr int kDigitsObject = 1729;       // actions 0 to 9: the digits
    static constexpr int kEffectAObject = 1558;
    static constexpr int kEffectBObject = 1559;
    // Button sprites.
    static constexpr int kTenDrawSprite = 3;
    static constexpr int kTenThousandSprite = 4;
    static constexpr int kHundredSprite = 5;
    static constexpr int kFreeSprite = 6;

    enum RandomType : int32_t {
        RANDOM_TYPE_HUNDRED = 0,
        RANDOM_TYPE_TEN_THOUSAND = 1,
        RANDOM_TYPE_TEN_THOUSAND_TEN = 2,
    };
    // A tier's free draw; 0 until the first once-a-second update.
    enum EFreeDrawState : int32_t {
        FREE_DRAW_READY = 1,
        FREE_DRAW_COOLING = 2,
        FREE_DRAW_USED_UP = 3, // the free recruit only
    };

    RandomGeneralNew(SceneBase* parent, CProject* project);
    ~RandomGeneralNew() override;

    // Redraws the stocks, the ten-draw price and icon, the guarantee counter and
    // the activity banner; the host calls it after some of its own replies.
    void refresh();

    void handle(float dt) override;
    bool keyPressed(int key) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // The host's parameters mean nothing here.
    void showMap(const TScenePara*) override {}

    SceneBase* m_pParentScene;
    StringItem* m_pCurrencyCountText = nullptr;
    StringItem* m_pLetterCountText = nullptr;
    StringItem* m_pFreePriceText = nullptr;
    StringItem* m_pHundredPriceText = nullptr;
    StringItem* m_pTenThousandPriceText = nullptr;
    StringItem* m_pTenDrawPriceText = nullptr;
    StringItem* m_pX2Label = nullptr;
    StringItem* m_pX10Label = nullptr;
    StringItem* m_pFreeStatusText = nullptr;
    StringItem* m_pHundredStatusText = nullptr;
    StringItem* m_pTenThousandStatusText = nullptr;
    CSprite* m_pHundredCurrencyIcon = nullptr;
    CSprite* m_pTenThousandCurrencyIcon = nullptr;
    CSprite* m_pTenDrawCurrencyIcon = nullptr;
    ImageText1* m_pGuaranteeDigits = nullptr;
    CSprite* m_pGuaranteeFrame = nullptr;
    StringItem* m_pActivityText = nullptr;
    CSprite* m_pActivityButton = nullptr;
    // Server second of each tier's last status update.
    int32_t m_nFreeSecond = 0;
    int32_t m_nHundredSecond = 0;
    int32_t m_nTenThousandSecond = 0;
    int32_t m_nFreeState = 0;
    int32_t m_nHundredState = 0;
    int32_t m_nTenThousandState = 0;
    // The generals of the last draw reply, held until the effect ends.
    std::vector<ORVL::TAwardCF> m_vAwards;

private:
    void initScene();
    // initScene's steps: the price and status texts with the guarantee digits, the currency
    // icons, and the activity banner with its button; each kept as a child.
    void buildTexts();
    void buildCurrencyIcons();
    void buildActivityBanner();
    CABase* layoutArea(int id);
    void keepChild(Component* c);
    StringItem* keepText(int id, uint32_t colour, int font);
    void refreshActive();
    bool gotoBeautyAcitve(XAPPNode* node, XAPPNode* target);
    void sendRandomGeneralRequest(int cmd, bool useFree);
    bool checkOnActive(RandomType type);
    // The shown price (64 bits: ten times a configured price).
    int64_t checkUseCnt(bool active, RandomType type);
    bool checkUseItem(RandomType type);
    bool checkUseMoney(RandomType type);
    void refreshFreeTime();
    void refreshMoneyTime();
    void refreshBigMoneyTime();
    // The paid tiers' status update: entry, interval and limit keys, price type.
    void refreshPaidTier(int32_t entry, const char* intervalKey, const char* timesKey, RandomType type,
                         int32_t& second, int32_t& state, StringItem* price, StringItem* status, CSprite* icon);
    void playFullScreenAnim(void* reply);
    void showAwardPanel();
    void animPlayOverCallback();
    void showError(int code);
    // The first chain activity open of types 7, 6 and 5, with its type; 0 when none.
    int32_t openActivity(int32_t& type);
    bool activityClaimed(int32_t activityId);
    int64_t conf(const char* key);
    int64_t serverNow() const;
};

} // namespace tessel
