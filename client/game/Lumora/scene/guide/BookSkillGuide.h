// BookSkillGuide (scene 20060): the sect-book tutorial's choice of a secret
// book, over the book change screen, shown with the general and the book slot.
// Steps 4 and 10 mark the first listed book and equip it (command 30), or book
// 5 when the list is empty; any reply of 30 returns to the team tutorial
// (20052, mode 5, arg the own hero's team position), as steps 6 and 12 do. A
// network failure shows the network error dialog at once. The change screen's
// own replies and hide handling do not run here. Main thread only.
#pragma once

#include "BookSkillChangeScene.h"
#include "TutorialScene.h"

namespace tessel {

class BookSkillGuide : public TutorialScene<BookSkillChangeScene> {
public:
    static constexpr int32_t kDefaultBook = 5;

    explicit BookSkillGuide(CProject* project);
    ~BookSkillGuide() override;

    void notifyPopComponentRemoved(Component* c) override;
    void showNotify() override;
    void hideNotify() override;
    bool execute(int event, void* payload) override;
    void guideNotify(int step) override;
    GuideStoryPlay* newGuideStory() override;

    // Sect-book step := step; the first book (or book 5) sent with command 30.
    void setSectBook(int32_t step);
    // Sect-book step := step; 20052 with the own hero's team position and mode 5.
    void jumpTeamManageBack(int32_t step);
    // No retry: the network error dialog at once.
    void setBookError();
};

} // namespace tessel
