// OwnPetScene (scene 20047): every general the player owns as an OwnPetItem in
// one horizontal list, rebuilt on each show and after each dismissal. The rows
// open the dismissal panel the scene owns; a general of four stars or more goes
// through DismissConfirmPanel first. The scene answers the dismissal replies
// (15 and 213): the list again and a toast on success, the server's text
// otherwise. No back target is kept: the back sprite and key go back along the
// history. Main thread only.
#pragma once

#include <vector>

#include "DismissConfirmPanel.h"
#include "PetDismissPanel.h"
#include "SceneBase.h"

namespace tessel {

class CABase;
class OwnPetItem;
class ScrollList;
struct TTransNotify;

class OwnPetScene : public SceneBase {
public:
    static constexpr int kStudioScene = 253;
    static constexpr int kListBase = 1;
    static constexpr int kBackSprite = 0;

    explicit OwnPetScene(CProject* project);
    ~OwnPetScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // Rebuilds the rows; with parameters, scrolls the row of general arg2 into view.
    void showMap(const TScenePara* para) override;

    void clearData();
    // One row per owned general, in the game data's order of the whole roster.
    void refresh();
    void showDismissConfirmPanel(int petId, eDismissType type);

    PetDismissPanel* m_pDismissPanel = nullptr;
    DismissConfirmPanel* m_pConfirmPanel = nullptr;
    ScrollList* m_pGeneralList = nullptr;
    CABase* m_pBackSprite = nullptr;
    // The rows, owned.
    std::vector<OwnPetItem*> m_vItems;

private:
    void replyAction(const TTransNotify& notify);
    bool m_bOnScreen = false;
};

} // namespace tessel
