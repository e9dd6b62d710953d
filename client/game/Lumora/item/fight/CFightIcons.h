// The battle's small icons and banners: a fighter's passive bonus
// (CBufferItem: icon and a percentage in image digits), a debuff over a
// fighter (CDeBufferItem: icon, rounds left, effect text), the skill-name
// banner (CSkillNameItem) and the beauty battlefield banner
// (CBattleSkillNameItem). Each owns its parts. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "Component.h"

namespace tessel {

class CAction;
class CSprite;
class CXFightManager;
class ImageText;
class StringItem;

// An image text over the digit sprite with the glyphs "0123456789+-%" on frames 0 to 12.
ImageText* newSignedDigits(CSprite* digits);

class CBufferItem : public Component {
public:
    CBufferItem();
    ~CBufferItem() override;

    void setBufferID(int id) { m_nBufferID = id; }
    int getBuffID() { return m_nBufferID; }
    // value in hundredths of a per cent; a missing icon measures 0 by 0.
    void setInfo(CAction* icon, CSprite* digits, int value);
    // "+15%" for 1500, "-2%" for -250.
    static std::string valueText(int value);

    CAction* getIconAction() { return m_pIconAction; }
    ImageText* getValueText() { return m_pValueText; }

private:
    int32_t m_nBufferID = 0;
    CAction* m_pIconAction = nullptr;
    ImageText* m_pValueText = nullptr;
};

class CDeBufferItem : public Component {
public:
    explicit CDeBufferItem(bool isMe);
    ~CDeBufferItem() override;

    void setIconSprite(CAction* action);
    void setLastNum(int n);
    int getLastNum() { return m_nLastNum; }
    void setDebuffEffect(const std::string& text);
    void setDebuffID(int id) { m_nDebuffID = id; }
    int getDebuffID() { return m_nDebuffID; }
    void setDebuffEffectType(int type) { m_nDebuffEffectType = type; }
    int getDebuffEffectType() { return m_nDebuffEffectType; }
    bool getIsMe() { return m_bIsMe; }

    CAction* getIconAction() { return m_pIconAction; }
    StringItem* getLastNumLabel() { return m_pLastNumLabel; }
    StringItem* getEffectLabel() { return m_pEffectLabel; }

private:
    CAction* m_pIconAction = nullptr;
    int32_t m_nLastNum = 0;
    StringItem* m_pLastNumLabel = nullptr;
    StringItem* m_pEffectLabel = nullptr;
    int32_t m_nDebuffID = 0;
    int32_t m_nDebuffEffectType = 0;
    bool m_bIsMe = false;
};

class CSkillNameItem : public Component {
public:
    // Without digits the banner shows no number.
    CSkillNameItem(bool isLove, CSprite* digits);
    ~CSkillNameItem() override;

    void setBgSprite(CSprite* sprite);
    // A general's banner shows value / 100, moved left when value is over 999;
    // a beauty's shows 1.
    void setSkillName(const std::string& name, int value);
    void setLoveFullScreenAttackSkillName(const std::string& name);

    StringItem* getNameLabel() { return m_pNameLabel; }
    ImageText* getNumText() { return m_pNumText; }
    CSprite* getBgSprite() { return m_pBgSprite; }

private:
    void setNumber(int n);

    CSprite* m_pBgSprite = nullptr;
    StringItem* m_pNameLabel = nullptr;
    bool m_bIsLove = false;
    ImageText* m_pNumText = nullptr;
};

class CBattleSkillNameItem : public Component {
public:
    CBattleSkillNameItem(CXFightManager* manager, int battlefieldId, bool flag);
    ~CBattleSkillNameItem() override;

    StringItem* getLabel() { return m_pLabel; }
    CAction* getBackground() { return m_pBackground; }

private:
    [[maybe_unused]] CXFightManager* m_pFightManager = nullptr;
    [[maybe_unused]] int32_t m_nBattlefieldId = 0;
    [[maybe_unused]] bool m_bFlag = false;
    CAction* m_pBackground = nullptr;
    StringItem* m_pLabel = nullptr;
};

} // namespace tessel
