// TeamManageGuide (scene 20052): the formation screen as the hub of five guide
// families: equipment (6), soul (7), upgrade (8), beauty change (10) and sect
// book (11). The scene that opens it names the family by the mode (1 to 6; 6 is
// the equipment family coming back from the stage screen, its step first set to
// 6); any other mode, or none, keeps the family of the last show, and a fresh
// scene runs none and stays the plain formation with its keys consumed. The
// family's story plays over the formation; its action steps leave for the
// family's other tutorial scenes, the stage screen and plain feature scenes,
// or act here: one-key equip (215), the equipment detail, the book panel, the
// item grant (91). Replies of the formation do not run here; a failed 78 (the
// stage screen's, sent just before) or any network failure resends 78 twice
// without the waiting dialog, then the network error dialog. Main thread only.
#pragma once

#include <cstdint>

#include "PetMainScene.h"
#include "TutorialScene.h"

namespace tessel {

class TeamManageGuide : public TutorialScene<PetMainScene> {
public:
    explicit TeamManageGuide(CProject* project);
    ~TeamManageGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void showMap(const TScenePara* para) override;
    void guideNotify(int step) override;
    // The family's player, or null when no family runs.
    GuideStoryPlay* newGuideStory() override;

    // Equipment family.
    void jumpEquipment(int32_t step);
    void equipGuideEnd(int32_t step);
    void equipAll(int32_t step);
    void showEquipInfo(int32_t step);
    void jumpEquipStrong(int32_t step);
    // Soul family.
    void jumpSoulMake(int32_t step);
    void jumpPetManage(int32_t step);
    // Upgrade family.
    void jumpPetOpt(int32_t step);
    void petOptGuideEnd(int32_t step);
    void jumpSoulCompose(int32_t step);
    void jumpPetTeam(int32_t step);
    void jumpSoulCompose2(int32_t step);
    // Beauty change family.
    void jumpBeautyChange(int32_t step);
    // Sect book family.
    void jumpSectBookChange(int32_t step);
    void sectBookChangeGuideEnd(int32_t step);
    void onRequestAddGnosisDan(int32_t step);
    void sectShowBookInfo(int32_t step);
    void sectBookChangeGuideEnd2();

    // Command 78 {uid, step, type} without the waiting dialog: the retry of a failed 78.
    void setGuideIdWithType(int32_t step, int32_t type);
    void setGuideIdWithTypeError();

    // The family: 6, 7, 8, 10 or 11; 1 (none) at construction.
    int32_t m_nGuideType = 1;
    int32_t m_nRetryCount = 0;
    // The book record step 16 hands to the book upgrade scene.
    ORVL::TEscotericaLvl m_stBookRecord;

private:
    // The family's step field of the profile; null when no family runs.
    int32_t* familyStep();
    void writeStep(int32_t step);
    // guideNotify's steps of the equipment, soul, upgrade and secret-book families.
    void equipmentStep(int step);
    void soulStep(int step);
    void upgradeStep(int step);
    void escotericaStep(int step);
    void stageScreen(int32_t map, ESceneIndex returnScene, int32_t mode);
};

} // namespace tessel
