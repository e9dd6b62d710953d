// What the tournament's three betting pop-ups share: a card (GuessCard) with
// its selection mark, and the panel (GuessPanelBase) with its horizontal list
// of cards, the two stake toggles with their amounts, the confirm and close
// buttons and the bet request. The amounts are written once, when the panel is
// made; the stake sent is computed from the level at confirm time. Each panel
// says which cards it lists, how a tap selects and what it sends; every panel
// closes after a confirm, whether or not a bet went out. The bet goes out
// without a scene, so its reply reaches the tournament scene on show. Main
// thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommonPopPanel.h"
#include "StudioWindow.h"

namespace tessel {

class CommData;
class CSprite;
class CSymposiumScene;
class SceneBase;
class ScrollList;
class StringItem;

// A candidate card: its own copy of its studio scene, whose scene sprite 2 is
// the template of the selection mark; the card shows a copy of it.
class GuessCard : public StudioWindow {
public:
    static constexpr int kMarkSprite = 2;

    ~GuessCard() override;

    // Stores the choice and shows the mark's frame for it.
    void setSelect(bool selected);
    bool isSelected() const { return m_bSelected; }

    SceneBase* m_pScene; // not owned
    bool m_bSelected = false;
    CSprite* m_pSelectSprite = nullptr;

protected:
    // Loads the scene (own copy) from the scene's project and makes the mark.
    GuessCard(SceneBase* scene, int sceneId, int selectedFrame, int unselectedFrame);

    int m_nSceneId;

private:
    int m_nSelectedFrame;
    int m_nUnselectedFrame;
};

class GuessPanelBase : public CommonPopPanel {
public:
    // Layout 0 bases of the panels' scenes.
    static constexpr int kInstructionBase = 0;
    static constexpr int kMultiplierBase = 2;
    static constexpr int kLowStakeBase = 3;
    static constexpr int kLowAmountBase = 4;
    static constexpr int kHighStakeBase = 5;
    static constexpr int kHighAmountBase = 6;
    static constexpr int kListBase = 7;
    static constexpr int kCloseTag = 1;
    // The toggles are copies of this project sprite: frame 1 chosen, 0 not.
    static constexpr int kStakeObject = 1208;
    static constexpr int kStakeNotChosen = 0;
    static constexpr int kStakeChosen = 1;
    // The stakes per avatar level.
    static constexpr int kLowStakeRate = 150;
    static constexpr int kHighStakeRate = 300;

    ~GuessPanelBase() override;

    // Nothing without a scene; else the low stake, the cards anew, on top of the
    // scene's pop-ups (once), under its mask, centred.
    void show();
    // Drops the panel's notification observers, then takes it off the scene's pop-ups.
    void hide() override;
    // The cards anew.
    void loadPanelInfo();
    // Deletes every card, empties the list and scrolls it back to its start.
    void clearList();
    // The confirm button: the checks, then the bet or a toast.
    virtual void onRequestDone() = 0;

    void handle(float dt) override;
    // The stake toggles, the panel's confirm and close buttons and taps on its own cards.
    bool itemAction(Component* source, Component* item) override;
    // The bet replies are the scene's.
    bool execute(int event, void* payload) override;

    // The stake of the toggle chosen, at the level the player has now.
    int32_t currentStake() const;
    bool isLowStakeChosen() const { return m_bLowStake; }
    // level x rate, clamped to the 32 bits the request carries.
    static int32_t stakeOf(int64_t level, int64_t rate);

    ScrollList* m_pList = nullptr;
    CSprite* m_pLowStakeSprite = nullptr;
    CSprite* m_pHighStakeSprite = nullptr;
    StringItem* m_pLowAmountText = nullptr;
    StringItem* m_pHighAmountText = nullptr;

protected:
    // Builds the panel on the scene's project: the scene (shared or an own copy),
    // the list, the two texts (key or value style), the toggles and the amounts.
    GuessPanelBase(SceneBase* scene, int sceneId, bool ownCopy, int confirmTag, const char* instruction,
                   const char* multiplier, bool keyStyle);

    // The candidates as cards, in list order; the list is empty when it is called.
    virtual void loadCards() = 0;
    // The card, when it is one of this panel's own class; else null.
    virtual GuessCard* ownCard(Component* c) const = 0;
    // A tap on one of the panel's own cards.
    virtual void cardTapped(GuessCard* card);

    // The scene sprite of that type shows the frame (a title picture).
    void showTitleFrame(int spriteType, int frame);
    // The low toggle chosen (or the high one), frames switched without the pressed look.
    void chooseStake(bool low);
    // Gives the card the panel as listener and puts it at position at of the list.
    void insertCard(GuessCard* card, int at);
    // The only selected card is the one given (none for null).
    void selectOnly(GuessCard* card);
    // The first selected card of the list, or null.
    GuessCard* firstSelected() const;
    CommData* commData() const;
    // The number of the tournament viewed; 0 off the tournament scene.
    int32_t viewedNumber() const;

    SceneBase* m_pHost; // not owned
    int m_nSceneId;

private:
    void buildStakes();
    CSprite* addStakeToggle(int base);

    int m_nConfirmTag;
    bool m_bLowStake = true;
};

} // namespace tessel
