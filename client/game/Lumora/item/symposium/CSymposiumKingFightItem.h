// CSymposiumKingFightItem (studio scene 374, a private copy): the winner's card
// of a semi-final pairing or of the final: the winner's avatar enlarged about
// its centre, name and sect once the pairing is fought, "等待结束" with a
// waiting animation before; the final's card in its own frame. Main thread only.
#pragma once

#include "StudioWindow.h"
#include "SymposiumClock.h"

namespace ORVL {
struct TMatchPlayerDb;
} // namespace ORVL

namespace tessel {

class CAction;
class CProject;
class CSprite;
class StringItem;

class CSymposiumKingFightItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 374;
    static constexpr int kSectBase = 0;
    static constexpr int kAvatarBase = 1;
    static constexpr int kNameBase = 2;
    static constexpr int kWaitBase = 3;
    static constexpr int kFrameSprite = 0;
    static constexpr int kWaitObject = 1277;
    static constexpr float kAvatarScale = 1.3f;

    explicit CSymposiumKingFightItem(CProject* project);
    ~CSymposiumKingFightItem() override;

    void bindFighterData(const ORVL::TMatchPlayerDb& match, bool player1IsWinner);
    void setIsFinal(bool isFinal) { m_bIsFinal = isFinal; }
    void setFightStatus(SymposiumStatus status) { m_nFightStatus = status; }
    void updateItem();

    StringItem* m_pSectText = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pWaitText = nullptr;
    CAction* m_pAvatar = nullptr;
    CAction* m_pWaitAction = nullptr;
    CSprite* m_pFrameSprite = nullptr;
    bool m_bIsFinal = false;
    SymposiumStatus m_nFightStatus = SYMPOSIUM_STATUS_PREPARING;
};

} // namespace tessel
