// The cultivation, my-books and sect event screens on the real client, headless
// through the screen harness, after the login road on the stand-in's "play" with
// the sect books player written over play's model. Helpers open the scenes
// afresh, read their labels and sprites, tap them where the player sees them,
// answer a request once and read what the stand-in saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BookUpgradeScene.h"
#include "CProject.h"
#include "CommandTable.h"
#include "CommonUtils.h"
#include "StudioFormat.h"
#include "GeneralMsg.h"
#include "MyBookScene.h"
#include "SceneRegistry.h"
#include "SectBooksPlayer.h"
#include "StoryDialogPanel.h"
#include "StoryPlay.h"
#include "StudioDialog.h"

namespace sectbookstest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;
using P = SectBooksPlayer;

class SectsBooksScreenTest : public HomeScreenTest {
protected:
    // The home with its queries answered, then the sect books player over play's model.
    bool enterAsBooksPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        P::addConf(data()->m_stConfData, data()->m_nZoneId);
        P::addPlayer(*data());
        return true;
    }
    // The scenes these screens open stay placeholders, so their parameters are read.
    void placeholders(std::initializer_list<ESceneIndex> indices) {
        for (ESceneIndex index : indices) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
    }
    static ORVL::TEscotericaLvl book(int32_t id, int32_t level, int16_t owner = 0) {
        ORVL::TEscotericaLvl b;
        b.bookId = id;
        b.level = level;
        b.ownerId = owner;
        return b;
    }
    // The stored copy of a learnt book, or null.
    ORVL::TEscotericaLvl* learnt(int32_t sect, int32_t id) {
        for (ORVL::TEscotericaLvl& b : data()->m_stLoginData.prestiges[sect].books)
            if (b.bookId == id)
                return &b;
        return nullptr;
    }

    // ---- the cultivation scene
    BookUpgradeScene* cultivation() { return screen.currentScene<BookUpgradeScene>(SCENE_BOOK_UPGRADE); }
    // The scene shown afresh in book mode with a copy of b (the parameters point at
    // m_stOpened), or in skill mode with the skill.
    BookUpgradeScene* openBook(const ORVL::TEscotericaLvl& b, int mode = 0, int arg2 = 0, bool push = true) {
        m_stOpened = b;
        TScenePara para;
        para.arg = BookUpgradeScene::kModeBook;
        para.arg2 = arg2;
        para.mode = mode;
        para.extra = &m_stOpened;
        showAfresh(SCENE_BOOK_UPGRADE, &para, push);
        screen.tick();
        return cultivation();
    }
    BookUpgradeScene* openSkill(int32_t skillId) {
        TScenePara para;
        para.arg = BookUpgradeScene::kModeSkill;
        para.arg2 = skillId;
        showAfresh(SCENE_BOOK_UPGRADE, &para, true);
        screen.tick();
        return cultivation();
    }
    void tapCultivation(int tag) {
        tapSprite(cultivation(), tag);
        screen.tick();
    }
    // A label's text as written: a rich text keeps each markup run in a child label.
    static std::string text(StringItem* label) {
        if (label == nullptr)
            return std::string();
        if (label->getString() != nullptr)
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += text(run);
        return joined;
    }
    // The toast on show, rich or plain; "" without one.
    static std::string toast() {
        if (!Toast::hasInstance())
            return std::string();
        SystemManager* sys = SystemManager::getSystemInstance();
        if (sys == nullptr || sys->getComponentIndexOf(Toast::getInstance()) < 0)
            return std::string();
        return text(Toast::getInstance()->m_pLabel);
    }
    CABase* base(StudioWindow* w, int id) { return w->getBaseInLayout(0, id); }

    // ---- the my-books scene
    MyBookScene* myBooks() { return screen.currentScene<MyBookScene>(SCENE_MY_BOOK); }

    // ---- stories: the dialogue line of the scene's story player, when up
    StoryDialogPanel* storyLine(SceneBase* scene, StoryPlay* play) {
        if (scene == nullptr || play == nullptr || play->m_pDialogPanel == nullptr)
            return nullptr;
        return scene->hasPopComponent(play->m_pDialogPanel) ? play->m_pDialogPanel : nullptr;
    }
    // Closes the line on show by a tap; false when none is up.
    bool tapStoryLine(SceneBase* scene, StoryPlay* play) {
        StoryDialogPanel* line = storyLine(scene, play);
        if (line == nullptr)
            return false;
        tapComponent(line);
        screen.tick();
        return true;
    }

    // ---- the OK dialog of a scene: its text, or "" when none is up
    std::string okText(SceneBase* scene) {
        if (scene == nullptr || scene->m_pOkDialog == nullptr)
            return std::string();
        return screen.joinedTexts(scene->m_pOkDialog);
    }
    void closeOk(SceneBase* scene) {
        if (scene != nullptr && scene->m_pOkDialog != nullptr) {
            tapSprite(scene->m_pOkDialog, 1, scene->m_pOkDialog->getX(), scene->m_pOkDialog->getY());
            screen.tick();
        }
    }

    // ---- requests and replies
    template <typename R> void answerOnce(uint32_t cmd, const R& record, int code = 0) {
        server().scenario().queueReply(cmd, standin::recordReply(cmd, record, code).reply);
    }
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.pumpRequestsUntil([&] { return idle(); });
    }
    template <typename T> T lastRequest(uint32_t cmd) {
        const auto sent = requestsOf(cmd);
        return sent.empty() ? T() : recordOf<T>(sent.back());
    }
    std::string uid() { return std::to_string(data()->m_stLoginParam.uid); }

    ORVL::TEscotericaLvl m_stOpened;
};

} // namespace sectbookstest
