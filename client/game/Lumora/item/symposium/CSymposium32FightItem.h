// CSymposium32FightItem (studio scene 371, a private copy): one match of a
// bracket list: both players' avatars, names and sects, the fight button, the
// own-match mark and, once fought, the winner and loser marks. A round row of a
// best-of-three pairing also reads its round ("第2局") over a smaller background.
// The row only shows; a tap on the button of a fought match goes to the owner
// window, which asks for the report. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"
#include "SymposiumClock.h"
#include "TournamentMsg.h"

namespace tessel {

class CAction;
class CProject;
class CSprite;
class CSymposiumListWinBase;
class StringItem;
class XAPPNode;

class CSymposium32FightItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 371;
    static constexpr int kName1Base = 0;
    static constexpr int kSect1Base = 1;
    static constexpr int kAvatar1Base = 2;
    static constexpr int kRoundBase = 3;
    static constexpr int kAvatar2Base = 4;
    static constexpr int kName2Base = 5;
    static constexpr int kSect2Base = 6;
    static constexpr int kResult1Base = 9;
    static constexpr int kResult2Base = 10;
    static constexpr int kBackgroundSprite = 0;
    static constexpr int kMeMarkSprite = 1;
    static constexpr int kFightButtonSprite = 2;
    // Frame 0 marks the winner, frame 1 the loser.
    static constexpr int kResultObject = 1230;
    static constexpr float kRoundBackgroundScale = 0.7f;

    CSymposium32FightItem(CProject* project, CSymposiumListWinBase* owner, bool kingRound);
    ~CSymposium32FightItem() override;

    void setFighterData(const ORVL::TMatchPlayerDb& match);
    // Status-dependent parts: the mark, the round label, the frames and marks.
    void updateItem();
    void setFightStatus(SymposiumStatus status) { m_nFightStatus = status; }
    SymposiumStatus getFightStatus() const { return m_nFightStatus; }
    void setHasMe(bool hasMe) { m_bHasMe = hasMe; }
    void setFightingIndex(int index) { m_nFightingIndex = index; }
    int getFightingIndex() const { return m_nFightingIndex; }
    void setFightStage(SymposiumStage stage) { m_nFightStage = stage; }
    SymposiumStage getFightStage() const { return m_nFightStage; }
    const ORVL::TMatchPlayerDb& getMatchPlayer() const { return m_stMatch; }
    // The fight button's callback; true in every case.
    bool showFightItemAction(XAPPNode* target, XAPPNode* sender);

    SymposiumStatus m_nFightStatus = SYMPOSIUM_STATUS_PREPARING;
    bool m_bHasMe = false;
    bool m_bKingRound;
    StringItem* m_pName1 = nullptr;
    StringItem* m_pSect1 = nullptr;
    StringItem* m_pName2 = nullptr;
    StringItem* m_pSect2 = nullptr;
    StringItem* m_pRoundText = nullptr;
    CSprite* m_pFightButton = nullptr;
    CSprite* m_pMeMark = nullptr;
    CSprite* m_pBackground = nullptr;
    CAction* m_pAvatar1 = nullptr;
    CAction* m_pAvatar2 = nullptr;
    CSprite* m_pResult1 = nullptr;
    CSprite* m_pResult2 = nullptr;
    ORVL::TMatchPlayerDb m_stMatch;
    CSymposiumListWinBase* m_pOwner; // not owned
    int32_t m_nFightingIndex = 0;
    SymposiumStage m_nFightStage = SYMPOSIUM_STAGE_PRE;

private:
    void init();
    CSprite* addResultMark(int base);
};

} // namespace tessel
