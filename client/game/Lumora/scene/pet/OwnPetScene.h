// OwnPetScene (scene 20047): not yet built. The own generals screen's least
// host, which the roster feature replaces whole: it draws its class name and
// lists every owned general as an OwnPetItem in one horizontal list, rebuilt on
// each show and after each dismissal. It keeps the dismissal panel (made once),
// answers the dismissal replies (15 and 213: a toast and the list again on
// success, the server's text otherwise) and asks before dismissing a general of
// four stars or more in a least confirmation whose two buttons work. Nothing
// else of it is modal. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "LeastForms.h"
#include "PetDismissPanel.h"
#include "SceneBase.h"

namespace tessel {

class CSprite;
class OwnPetItem;
class ScrollList;
struct TTransNotify;

// Not yet built: the own generals scene's confirmation of a dismissal. A least
// box that records "showDismissConfirmPanel(petId, type)" and carries two
// working buttons: OK sends the request the dismissal panel would send for that
// type and closes, cancel only closes.
class DismissConfirmPanel : public LeastPopPanel {
public:
    // OK is the sprite tagged 0 of studio scene 141, cancel the sprite tagged 8 of scene 115.
    static constexpr int kOkScene = 141;
    static constexpr int kOkTag = 0;
    static constexpr int kCancelScene = PetDismissPanel::kStudioScene;
    static constexpr int kCancelTag = 8;

    explicit DismissConfirmPanel(SceneBase* owner);
    ~DismissConfirmPanel() override;

    using LeastPopPanel::show;
    // Records the call, keeps the general and the type and opens the box.
    void show(int32_t petId, eDismissType type);
    bool itemAction(Component* source, Component* item) override;

    int32_t m_nPetId = 0;
    eDismissType m_eType = DISMISS_TYPE_NORMAL;
    CSprite* m_pOkButton = nullptr;
    CSprite* m_pCancelButton = nullptr;
};

class OwnPetScene : public SceneBase {
public:
    explicit OwnPetScene(CProject* project);
    ~OwnPetScene() override;

    void showMap(const TScenePara* para) override;
    bool execute(int event, void* payload) override;
    void showNotify() override;
    void hideNotify() override;
    void paint() override;

    // Makes one row per owned general again.
    void refresh();
    void showDismissConfirmPanel(int petId, eDismissType type);

    PetDismissPanel* m_pDismissPanel = nullptr;
    DismissConfirmPanel* m_pConfirmPanel = nullptr;
    ScrollList* m_pList = nullptr;
    std::vector<OwnPetItem*> m_vItems;

private:
    void clearItems();
    bool replyAction(TTransNotify& notify);
    bool m_bOnScreen = false;
    LeastTextLines m_stText;
};

} // namespace tessel
