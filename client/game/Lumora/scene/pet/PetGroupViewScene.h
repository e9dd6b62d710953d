// PetGroupViewScene (scene 20110): the recommended general groups of the
// server configuration. A list of groups by category; for the chosen group its
// first four main members with figures, marks and names; and on two tabs either
// the fate bonus each main member gets within the group (GVAttrAddItem) or the
// up to six generals it recommends for the second team (GVPetItem). A member
// figure or a second-team general opens the general detail in its species view.
// It reads configuration only and sends nothing. Main thread only.
#pragma once

#include <vector>

#include "CGeneralInfoPanel.h"
#include "SceneBase.h"
#include "SocialGameCommDef.h"

namespace tessel {

class CABase;
class CAction;
class CSprite;
class List;
class ScrollList;
class StringItem;

class PetGroupViewScene : public SceneBase {
public:
    static constexpr int kStudioScene = 597;
    static constexpr int kGroupObject = 1901;
    static constexpr int kCategoryObject = 1964;
    static constexpr int kEffectObject = 1966;
    static constexpr int kMarkObject = 1529;
    static constexpr int kMembers = 4;
    static constexpr int kSecondTeamShown = 6;
    static constexpr int kBackTag = 0, kAttrTabTag = 3, kOffTeamTabTag = 4;

    explicit PetGroupViewScene(CProject* project);
    ~PetGroupViewScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    // No back target is stored: the view returns along the history.
    void showMap(const TScenePara* para) override;

    void buildGroupList();
    void clearGroupList();
    // Chooses the group of the sprite's integer value 0 and rebuilds the current tab.
    void refreshInfo(CSprite* sprite);
    void clearOnlineResource();
    void clearOfflineResource();
    void showPetAttrAddValue();
    void showPetOfflineTeam();
    void showGeneralInfoPanel(int id, CGeneralInfoPanel::GeneralInfoPanelType type,
                              CGeneralInfoPanel::GeneralInfoPanelBtnType buttons, bool scroll);
    // The first row of any category with that id; 1, or 0 with out untouched.
    int getPetGroupRecommendCF(int id, ORVL::TPetGroupRecommendCF& out);

    std::vector<CABase*> m_vMemberBases;
    std::vector<CAction*> m_vMemberEffects;
    std::vector<StringItem*> m_vMemberNames;
    std::vector<CAction*> m_vMemberFigures;
    std::vector<CAction*> m_vMemberMarks;
    List* m_pGroupList = nullptr;
    ScrollList* m_pDetailList = nullptr;
    CSprite* m_pSelGroupSprite = nullptr;
    CGeneralInfoPanel* m_pInfoPanel = nullptr;
    ORVL::TPetGroupRecommendCF m_stGroup;
    bool m_bShowOffTeam = true;
    CSprite* m_pAttrTab = nullptr;
    CSprite* m_pOffTeamTab = nullptr;
    CSprite* m_pBackSprite = nullptr;
    // The entries of the group list (headers and group sprites), owned.
    std::vector<Component*> m_vGroupEntries;
    // The rows of the current tab, owned.
    std::vector<Component*> m_vDetailRows;

private:
    bool isGroupSprite(Component* c) const;
};

} // namespace tessel
