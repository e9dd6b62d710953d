// The card models of a battle: a general (CXHeroCard) and the beauty paired
// with him (CXLoveCard), both on CXBaseCard (id, owned card image, side). A
// model changes its numbers the moment an animation is built; the drawn bar
// and its number label follow when that animation plays. Hit points and anger
// are worked out in 64 bits, so no value of a report overflows. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "FightDefs.h"
#include "XAPPobject.h"

namespace tessel {

class CBaseCardImage;
class CBufferItem;
class CCFiniteTimeAction;
class CFightHeadItem;
class CHeroCardImage;
class CLoveCardImage;
class Component;
class CXLoveCard;

class CXBaseCard : public XAPPobject {
public:
    CXBaseCard() = default;
    // Deletes the card image.
    ~CXBaseCard() override;

    virtual int32_t getCardID() { return m_nCardID; }
    virtual void setCardID(int32_t id) { m_nCardID = id; }
    virtual CBaseCardImage* getCardImage() { return m_pCardImage; }
    // Deletes the previous image.
    virtual void setCardImage(CBaseCardImage* image);
    virtual bool getIsMe() { return m_bIsMe; }
    virtual void setIsMe(bool isMe) { m_bIsMe = isMe; }

protected:
    int32_t m_nCardID = 0;
    CBaseCardImage* m_pCardImage = nullptr;
    bool m_bIsMe = false;
};

class CXHeroCard : public CXBaseCard {
public:
    static constexpr int kBloodLength = 215;

    explicit CXHeroCard(bool isMe);
    // The love card, the buff items in order, the pending values, then the image.
    ~CXHeroCard() override;

    virtual int32_t getAllHP() { return m_nAllHP; }
    virtual void setAllHP(int32_t v) { m_nAllHP = v; }
    virtual int32_t getCurrHP() { return m_nCurrHP; }
    virtual void setCurrHP(int32_t v) { m_nCurrHP = v; }
    virtual int32_t getHeroStatus() { return m_eHeroStatus; }
    virtual void setHeroStatus(int32_t s) { m_eHeroStatus = s; }
    virtual int32_t getLevel() { return m_nLevel; }
    virtual void setLevel(int32_t v) { m_nLevel = v; }
    virtual CXLoveCard* getLoveCard() { return m_pLoveCard; }
    virtual void setLoveCard(CXLoveCard* card) { m_pLoveCard = card; }
    virtual CFightHeadItem* getHeadItem() { return m_pHeadItem; }
    virtual void setHeadItem(CFightHeadItem* item) { m_pHeadItem = item; }
    virtual bool getUnderBlackout() { return m_bUnderBlackout; }
    virtual void setUnderBlackout(bool b) { m_bUnderBlackout = b; }
    virtual int32_t getFightPower() { return m_nFightPower; }
    virtual void setFightPower(int32_t v) { m_nFightPower = v; }
    virtual int32_t getNature() { return m_nNature; }
    virtual void setNature(int32_t v) { m_nNature = v; }
    virtual int32_t getSoulLevel() { return m_nSoulLevel; }
    virtual void setSoulLevel(int32_t v) { m_nSoulLevel = v; }
    virtual int32_t getClassLvl() { return m_nClassLvl; }
    virtual void setClassLvl(int32_t v) { m_nClassLvl = v; }
    virtual int32_t getCardUrl() { return m_nCardUrl; }
    virtual void setCardUrl(int32_t v) { m_nCardUrl = v; }
    virtual std::string getPetName() { return m_sPetName; }
    virtual void setPetName(const std::string& name) { m_sPetName = name; }

    // The hero image, when the card has one.
    CHeroCardImage* heroImage();

    // Bar frame 0, full width, no clipping, label = current hit points.
    void initBloodSprite();
    // The value after a change: 0 at least, the maximum at most.
    int32_t newHP(int32_t delta) const;
    // Applies the change at once, without animation; nothing without a bar.
    void setBloodHurt(int32_t delta);
    // The model changes now; the returned sequence shrinks or grows the bar over
    // 0.5 s and then shows the new value.
    CCFiniteTimeAction* createGeneralHurtBloodAction(int32_t delta);
    // The same over 0.2 s with the bar in its critical frame meanwhile.
    CCFiniteTimeAction* createBaoJiHurtBloodAction(int32_t delta);
    void baoJiBloodActionPlayOver(Component* component, void* value);
    // Rewinds for a replay: full hit points, waiting, pending values freed.
    void reset();
    void addBuffItem(CBufferItem* item) { m_vBuffItems.push_back(item); }
    std::vector<CBufferItem*>& getBuffItems() { return m_vBuffItems; }

    // The bar's fill for a value, 0 to 1; an empty bar for a maximum of 0 or less.
    double fill(int64_t value) const;

private:
    CCFiniteTimeAction* hurtAction(int32_t delta, float seconds, int frame);
    void freePending();

    std::vector<CBufferItem*> m_vBuffItems;
    int32_t m_nAllHP = 0;
    int32_t m_nCurrHP = 0;
    int32_t m_eHeroStatus = HERO_STATUS_WAITING;
    int32_t m_nLevel = 0;
    CXLoveCard* m_pLoveCard = nullptr;
    CFightHeadItem* m_pHeadItem = nullptr;
    bool m_bUnderBlackout = false;
    int32_t m_nFightPower = 0;
    int32_t m_nNature = 0;
    int32_t m_nSoulLevel = 0;
    int32_t m_nClassLvl = 0;
    int32_t m_nCardUrl = -1;
    std::string m_sPetName;
    std::vector<int32_t*> m_vPendingBlood;
};

class CXLoveCard : public CXBaseCard {
public:
    static constexpr int kAngryLength = 139;

    explicit CXLoveCard(bool isMe);
    ~CXLoveCard() override;

    virtual int32_t getAllAngry() { return m_nAllAngry; }
    // 0 or less means 100.
    virtual void setAllAngry(int32_t v) { m_nAllAngry = v <= 0 ? 100 : v; }
    virtual int32_t getCurrAngry() { return m_nCurrAngry; }
    virtual void setCurrAngry(int32_t v) { m_nCurrAngry = v; }
    virtual int32_t getIniAngry() { return m_nIniAngry; }
    virtual void setIniAngry(int32_t v) { m_nIniAngry = v; }

    CLoveCardImage* loveImage();
    void initAngrySprite();
    // New anger = current + delta, 0 at least and without upper limit.
    CCFiniteTimeAction* createAngryChangeAction(int32_t delta);
    void angryActionPlayOver(Component* component, void* value);
    void reset();

private:
    double fill(int64_t value) const;
    void freePending();

    int32_t m_nAllAngry = 0;
    int32_t m_nCurrAngry = 0;
    int32_t m_nIniAngry = 0;
    std::vector<int32_t*> m_vPendingAngry;
};

} // namespace tessel
