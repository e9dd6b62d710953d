// MyBookScene (scene 20016): every secret book the player has learnt, from all
// sects, one MyBookItem a line in a vertical list, books in use first, then by
// the grade of the skill at their current level, highest first. The list is
// rebuilt on every show, so a return from the cultivation scene shows the new
// levels. In the secret-book tutorial (mode 11) it plays its story and a
// group of trigger type 2 opens the cultivation scene for the pending book.
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "GeneralMsg.h"
#include "SceneBase.h"

namespace tessel {

class CABase;
class HomeTrigStoryPlay;
class List;

class MyBookScene : public SceneBase {
public:
    static constexpr int kStudioScene = 138;
    static constexpr int kListBase = 1;
    static constexpr int kBackSprite = 1;
    // Guide types of the story player: the upgrade stories, and the secret-book tutorial.
    static constexpr int kGuideTypeUpgrade = 8;
    static constexpr int kGuideTypeEscoterica = 11;
    // The tutorial group whose end opens the cultivation scene.
    static constexpr int kStoryToCultivation = 2;

    explicit MyBookScene(CProject* project);
    ~MyBookScene() override;

    void handle(float dt) override;
    void showMap(const TScenePara* para) override;
    bool itemAction(Component* source, Component* item) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* data) override;
    bool isStoryTrig(int type, int step) override;
    void storyEndNotify(const ORVL::TStoryGroupCF& group) override;
    void notifyPopComponentRemoved(Component* c) override;

    void initScene();
    // Every cell off the list and deleted; the list back at its top.
    void clearResource();
    void refresh();
    // m_vBooks = the learnt books of every sect, sects in ascending id order.
    void initData();

    List* m_pList = nullptr;
    CABase* m_pBackSprite = nullptr;
    std::vector<ORVL::TEscotericaLvl> m_vBooks;
    int32_t m_nGuideMode = 0;
    int32_t m_nGuideStoryId = 0;
    int32_t m_nGuideStoryStep = 0;
    HomeTrigStoryPlay* m_pStoryPlay = nullptr;
};

// Whether a stands before b: a book in use before one out of use, else the
// higher grade of the skill at the book's current level first (missing rows
// give grade 0). Reads the running game's model and configuration.
bool sortEscotericaUser(const ORVL::TEscotericaLvl& a, const ORVL::TEscotericaLvl& b);

} // namespace tessel
