// What a battle card draws: CHeroCardImage for a general (figure, hit-point
// bar and label, magic circle, shadow) and CLoveCardImage for his beauty
// (figure, anger bar and label, magic circle, her name down one side). Both
// own every part; setters replace a part and accept null to clear it. The
// opponent's figures are mirrored. Main thread only.
#pragma once

#include <string>

#include "Component.h"

namespace tessel {

class CAction;
class CCFiniteTimeAction;
class CProject;
class CSprite;
class StringItem;

class CBaseCardImage : public Component {
public:
    CBaseCardImage() = default;
};

class CHeroCardImage : public CBaseCardImage {
public:
    // Throws the text "assert exception" for a null project.
    CHeroCardImage(CProject* project, CSprite* magicCircle, int generalId, bool isMe, int index, bool isGirl);
    ~CHeroCardImage() override;

    void init(CProject* project, int generalId, bool isMe, int index, bool isGirl);
    void initCharacter(CProject* project, int generalId, bool isMe, int index, bool isGirl);

    void setDieSprite(CSprite* sprite);
    void setRebuildSprite(CSprite* sprite);
    void setBloodSprite(CSprite* sprite, bool isMe);
    void setShadowSprite(CSprite* sprite, bool isMe);
    void setBloodNum(int n);

    CSprite* getDieSprite() { return m_pDieSprite; }
    CSprite* getRebuildSprite() { return m_pRebuildSprite; }
    CAction* getNormalCharacter() { return m_pNormalCharacter; }
    CAction* getSkillCharacter() { return m_pSkillCharacter; }
    CSprite* getBloodSprite() { return m_pBloodSprite; }
    CSprite* getFaZhengSprite() { return m_pFaZheng; }
    StringItem* getBloodLabel() { return m_pBloodLabel; }
    CSprite* getShadowSprite() { return m_pShadow; }
    bool isGirlGeneral() { return m_bGirl; }

    // The circle's frame is set now; the action shows it.
    CCFiniteTimeAction* createShowFaZheng(int frame);
    CCFiniteTimeAction* createHideFaZheng();
    // A red flash of the figure for a tenth of a second.
    CCFiniteTimeAction* createHurtHighLight();
    void removeCardImageActions();
    void paint() override;

private:
    CSprite* m_pDieSprite = nullptr;
    CSprite* m_pRebuildSprite = nullptr;
    CAction* m_pNormalCharacter = nullptr;
    CAction* m_pSkillCharacter = nullptr;
    CSprite* m_pBloodSprite = nullptr;
    StringItem* m_pBloodLabel = nullptr;
    CSprite* m_pFaZheng = nullptr;
    CSprite* m_pShadow = nullptr;
    bool m_bGirl = false;
};

class CLoveCardImage : public CBaseCardImage {
public:
    CLoveCardImage(CProject* project, CSprite* magicCircle, int beautyId, bool isMe);
    ~CLoveCardImage() override;

    void initCharacter(CProject* project, int beautyId, bool isMe);
    void setAngrySprite(CSprite* sprite, bool isMe);
    void setAngryNum(int n);
    // Keeps a positioned copy that nothing attaches; the battle passes null.
    void setNameBg(CSprite* sprite, bool isMe);
    void setLoverName(const std::string& name);
    void setShadowSprite(CSprite* sprite, bool isMe);

    CAction* getNormalCharacter() { return m_pNormalCharacter; }
    CAction* getSkillCharacter() { return m_pSkillCharacter; }
    CSprite* getAngrySprite() { return m_pAngrySprite; }
    CAction* getAngryFrame() { return m_pAngryFrame; }
    CSprite* getFazhengSprite() { return m_pFaZheng; }
    StringItem* getAngryLabel() { return m_pAngryLabel; }
    StringItem* getNameLabel() { return m_pNameLabel; }
    CSprite* getNameBg() { return m_pNameBg; }

    CCFiniteTimeAction* createShowFaZheng(int frame);
    CCFiniteTimeAction* createHideFaZheng();
    CCFiniteTimeAction* createLoveHighLight(float hold);
    CCFiniteTimeAction* createLovePrepareAction(CAction* back, CAction* front);
    void removeCardImageActions();
    // The name's strip in translucent black under the plain component drawing.
    void paint() override;

private:
    CAction* m_pNormalCharacter = nullptr;
    CAction* m_pSkillCharacter = nullptr;
    CAction* m_pAngryFrame = nullptr;
    CSprite* m_pAngrySprite = nullptr;
    StringItem* m_pAngryLabel = nullptr;
    CSprite* m_pFaZheng = nullptr;
    StringItem* m_pNameLabel = nullptr;
    CSprite* m_pNameBg = nullptr;
    CSprite* m_pShadow = nullptr;
};

} // namespace tessel
