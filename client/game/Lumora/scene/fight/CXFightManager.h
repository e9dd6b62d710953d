// CXFightManager: plays one battle report back. It copies the report, builds
// the cards of both teams, takes the effect project "XFightEffect.dtx" from
// the resource cache with its four effect tables, and then runs a small state
// machine once per frame on the scene's scheduler: the opening animation, the
// rounds one after the other (CXFightRound), and an end step that tidies the
// cards and tells the scene the fight is over. Nothing is simulated: every
// number comes from the report. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "BattleReport.h"
#include "FightDefs.h"
#include "XAPPobject.h"

namespace ORVL {
struct TSkillCF;
}

namespace tessel {

class CBufferItem;
class CProject;
class CXFightRound;
class CXHeroCard;
class StudioWindow;

class CXFightManager : public XAPPobject {
public:
    static constexpr const char* kEffectProject = "XFightEffect.dtx";

    // Schedules fightLogicExecute on the window's scheduler every frame.
    CXFightManager(StudioWindow* win, ORVL::TPKReport& report);
    ~CXFightManager() override;

    virtual int32_t getFightState() { return m_eFightState; }
    virtual void setFightState(int32_t state) { m_eFightState = state; }

    void initFightManager();
    void initFightHeros();
    void fightLogicExecute(float dt);
    void fightPrepare();
    void prePareOver();
    void nextRound();
    void fightEnd();
    // Rewinds for a replay; first stops every action on the card images.
    void reset();

    StudioWindow* getCurrWin() { return m_pCurrWin; }
    ORVL::TPKReport& getPKReport() { return m_stPKReport; }
    CProject* getEffectPrj() { return m_pEffectPrj; }
    CProject* getScenePrj() { return m_pScenePrj; }
    std::vector<CXHeroCard*>& getMeFightPlayer() { return m_vMeFightPlayer; }
    std::vector<CXHeroCard*>& getOppFightPlayer() { return m_vOppFightPlayer; }
    CXHeroCard* getCurrFightingHero(bool isMe) { return isMe ? m_pCurrMeHero : m_pCurrOppHero; }
    // position is 1-based within the side; fighters before it are marked fallen.
    // Null (with a log line) for a position outside the side.
    CXHeroCard* setCurrFightHero(int position, bool isMe);
    CXFightRound* getFightRound() { return m_pFightRound; }
    int32_t getCurrRound() { return m_nCurrRound; }

    void readGeneralAttackTable();
    void readLoveAttackTable();
    void readGeneralBufTable();
    void readLoveBufTable();
    bool getGeneralAttackTableItem(int skillId, tag_AttackTable& out);
    bool getLoveAttackTableItem(int skillId, tag_AttackTable& out);
    bool getGeneralBufTableItem(int index, tag_BuffTable& out);
    bool getLoveBufTableItem(int index, tag_BuffTable& out);

    void createHeroBufferItem(CXHeroCard* card, const std::vector<int32_t>& skillIds);
    // New hidden icons, one per effect row of the skill whose type has one.
    void makeSkillBuffItems(const ORVL::TSkillCF& skill, std::vector<CBufferItem*>& out);
    void clearHeroCharacter();
    // Stops the actions of every card image and of its parts (figures, bars, circles).
    void clearHeroActions();

private:
    void readAttackTable(int object, std::map<int32_t, tag_AttackTable>& out, bool general);
    void readBufTable(int object, std::vector<tag_BuffTable>& out);
    void buildSide(bool isMe);
    void scheduleLogic();

    StudioWindow* m_pCurrWin = nullptr;
    CProject* m_pScenePrj = nullptr;
    CProject* m_pEffectPrj = nullptr;
    ORVL::TPKReport m_stPKReport;
    std::vector<CXHeroCard*> m_vMeFightPlayer;
    std::vector<CXHeroCard*> m_vOppFightPlayer;
    CXFightRound* m_pFightRound = nullptr;
    int32_t m_nCurrRound = 0;
    CXHeroCard* m_pCurrMeHero = nullptr;
    CXHeroCard* m_pCurrOppHero = nullptr;
    std::map<int32_t, tag_AttackTable> m_mapGeneralAttack;
    std::map<int32_t, tag_AttackTable> m_mapLoveAttack;
    std::vector<tag_BuffTable> m_vGeneralBuf;
    std::vector<tag_BuffTable> m_vLoveBuf;
    int32_t m_eFightState = FIGHT_STATE_PREPARE;
};

} // namespace tessel
