// The general cards, the first row of the general info panel: the normal card
// of an owned general (scene 448), the main card of the player's own hero (449)
// and the soul card of a general known only by its species (447). Each is built
// from its studio scene shared with the project (the scene sprites it changes,
// the experience bar and the skill marker, are shared by every card of its
// class), makes its labels once and fills them on bindData; the normal and soul
// cards add up to four skill icons whose tap shows that skill's text. The card
// owns its labels and icons. Main thread only.
#pragma once

#include <vector>

#include "PlayerState.h"
#include "SocialGameCommDef.h"
#include "StudioWindow.h"

namespace tessel {

class CSkillAction;
class StringItem;
class XAPPNode;

// What the normal and soul cards share: the skill icons, the marker and the skill text.
class CGeneralCardBase : public StudioWindow {
public:
    static const int kExpBarWidth = 185;
    static const int kExpBarHeight = 14;
    static const int kMaxSkillIcons = 4;

    ~CGeneralCardBase() override;

    // The tap callback of every icon: shows that skill's text and marks its slot.
    bool skillItemAction(XAPPNode* node, XAPPNode* other);
    // Removes and deletes every icon.
    void clearActionVec();

    // The experience bar width for exp of next: full for a positive exp past or
    // without a next level, 0 for none.
    static int expBarWidth(int32_t exp, int32_t next);

    std::vector<CSkillAction*> m_vSkillActions;
    std::vector<StringItem*> m_vLabels; // every label, deleted with the card
    CABase* m_pExpBar = nullptr;        // the scene's, not owned
    CABase* m_pSkillMarker = nullptr;   // the scene's, not owned
    StringItem* m_pSkillText = nullptr;
    // Every card's description and attack labels.
    StringItem* m_pDesc = nullptr;
    StringItem* m_pAttackKind = nullptr;
    StringItem* m_pAttackCaption = nullptr;
    // The values, level and experience of the normal and main cards.
    StringItem* m_pHp = nullptr;
    StringItem* m_pExtDefence = nullptr;
    StringItem* m_pIntDefence = nullptr;
    StringItem* m_pAttack = nullptr;
    StringItem* m_pLevel = nullptr;
    StringItem* m_pExpText = nullptr;
    int32_t m_nExpBarWidth = kExpBarWidth;
    int32_t m_nExpBarHeight = kExpBarHeight;

protected:
    CGeneralCardBase(CProject* project, int scene);
    StringItem* key(int id, const char* text, uint32_t colour, int font);
    StringItem* value(int id, const char* text, uint32_t colour, int font);
    // An icon for skill value in slot element slot; open hides its frame.
    void addSkillIcon(int value, bool open, int index, int slot);
    void showFirstSkill();
    // The level, the experience text and the bar of the normal and main cards.
    void showLevelAndExp(const ORVL::TGeneralInfo& general);

    int m_nScene;
};

class CNormalGeneralCommItem : public CGeneralCardBase {
public:
    static const int kStudioScene = 448;
    explicit CNormalGeneralCommItem(CProject* project);
    void init();
    void bindData(const ORVL::TSpeciesInfoCF& species, const ORVL::TGeneralInfo& general);

    StringItem* m_pSect = nullptr;
};

class CMainGeneralCommItem : public CGeneralCardBase {
public:
    static const int kStudioScene = 449;
    explicit CMainGeneralCommItem(CProject* project);
    void init();
    void bindData(const ORVL::TSpeciesInfoCF& species, const ORVL::TGeneralInfo& general);

    StringItem* m_pClassName = nullptr;
};

class CGeneralSoulCommItem : public CGeneralCardBase {
public:
    static const int kStudioScene = 447;
    explicit CGeneralSoulCommItem(CProject* project);
    void init();
    // Icons for at most the first four species skills, in slots 15 to 18.
    void bindData(const ORVL::TSpeciesInfoCF& species);

    StringItem* m_pSect = nullptr;
    StringItem* m_pHpRange = nullptr;
    StringItem* m_pExtDefenceRange = nullptr;
    StringItem* m_pIntDefenceRange = nullptr;
    StringItem* m_pAttackRange = nullptr;
};

} // namespace tessel
