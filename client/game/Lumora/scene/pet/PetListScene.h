// PetListScene (20013): the general roster, drawn from studio scene 112. It fills
// one slot of the battle team or of the second team: the caller names the slot
// (arg), the general now in it (arg2, 0 for an empty slot, below 0 when choosing
// is off), the team (mode) and, through extra, a quality floor that also asks for
// the generals recruitable from tokens. The list holds the free generals, best
// first, then the token generals; a header shows the slot's general with its
// aptitudes coloured by their ranges and the slot's beauty. A row chooses its
// general (16 or 208), recruits it (12) or opens its detail panel. A recruit
// plays a short presentation with input locked, then shows the new general.
//
// The tutorial's roster derives from this one: it calls showNotify first from its
// own and replaces hideNotify, execute, keyPressed, notifyPopComponentRemoved and
// guideNotify, so those stay virtual and the members stay reachable. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "CGeneralInfoPanel.h"
#include "PlayerState.h"
#include "SceneBase.h"

namespace tessel {

class AllPetItem;
class CAction;
class List;
class PetComposePopPanel;
class StringItem;
struct TTransNotify;

class PetListScene : public SceneBase {
public:
    static constexpr int kStudioScene = 112;
    static constexpr int kEmptySlotObject = 561;
    static constexpr int kRecruitEffectObject = 576;
    static constexpr int kTagBack = 1;
    static constexpr int kHeaderFrameSprite = 5;
    // Layout 0 elements.
    static constexpr int kListBase = 1;
    static constexpr int kHeaderRowBase = 2;
    static constexpr int kEmptySlotBase = 12;
    // Sprite tags of a row.
    static constexpr int kRowTagChoose = 1;
    static constexpr int kRowTagRecruit = 2;
    static constexpr int kRowTagPortrait = 3;
    // The recruit presentation.
    static constexpr int kFigureX = 273;
    static constexpr int kFigureY = -20;
    static constexpr uint32_t kDarkColour = 0x80000000u;
    static constexpr const char* kRecruitSound = "callsoul.ogg";
    static constexpr const char* kDismissedText = "镖师遣散成功";

    explicit PetListScene(CProject* project);
    ~PetListScene() override;

    void handle(float dt) override;
    void showNotify() override;
    void hideNotify() override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void NotifyActionStart(Component* action) override;
    void NotifyActionEnd(Component* action) override;

    // Removes and deletes every row.
    void clearAllItem();
    // Rebuilds the header and the list; the row of focusPetId is scrolled into view.
    void buildAllItem(int focusPetId);
    // Shows the header (labels, frame and row) or, when off, the empty-slot animation.
    void setComponentVisible(bool visible);
    void showGeneralInfoPanel(int petId, const ORVL::TGeneralInfo& info, CGeneralInfoPanel::GeneralInfoPanelType type,
                              std::map<std::string, std::string>& extra,
                              CGeneralInfoPanel::GeneralInfoPanelBtnType btnType);
    // The recruit presentation of the general; its end calls playRoleUpAniEnd.
    virtual void playRoleUpAni(int petId);
    void playRoleUpAniEnd();

    int32_t m_nTeamSlot = -1;
    int32_t m_nCurPetId = -1;
    bool m_bHasCurPet = false;
    bool m_bOffTeam = true;
    bool m_bShowComposable = false;
    int32_t m_nMinQuality = 0;
    int32_t m_nChosenPetId = -1;
    List* m_pRowList = nullptr;
    AllPetItem* m_pCurPetItem = nullptr;
    CAction* m_pEmptySlotAni = nullptr;
    StringItem* m_pHpKey = nullptr;
    StringItem* m_pHpValue = nullptr;
    StringItem* m_pAttackKey = nullptr;
    StringItem* m_pAttackValue = nullptr;
    StringItem* m_pOutDefKey = nullptr;
    StringItem* m_pOutDefValue = nullptr;
    StringItem* m_pInDefKey = nullptr;
    StringItem* m_pInDefValue = nullptr;
    StringItem* m_pBeautyName = nullptr;
    CGeneralInfoPanel* m_pInfoPanel = nullptr;
    PetComposePopPanel* m_pComposePanel = nullptr;
    // The presentation's pieces while it runs; deleted at its end.
    CAction* m_pRecruitFigure = nullptr;
    CAction* m_pRecruitEffect = nullptr;
    Component* m_pRecruitDark = nullptr;

protected:
    // The header: the slot's general, its aptitudes and the slot's beauty.
    void buildHeader();
    // Sends 16 or 208 for the row's general, and for the battle team keeps the
    // books of the general it replaces for the reply to free.
    void chooseGeneral(int32_t petId);
    void recruitGeneral(int32_t petId);
    void rowPortrait(AllPetItem& row);
    bool replyAction(const TTransNotify& notify);
    void showServerError(int code);
    // Deletes what the presentation left (scene hidden or destroyed mid-way).
    void disposeRecruitPieces();
};

} // namespace tessel
