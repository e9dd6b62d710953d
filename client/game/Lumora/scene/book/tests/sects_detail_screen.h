// The sect detail on the real client, headless through the screen harness, after
// the login road on the stand-in's "play" with the sects detail player written
// over play's model. Helpers open the detail afresh, find its labels, sprites,
// tabs and cells, tap them where the player sees them, answer the gift and study
// requests once and read what the stand-in saw.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BookTabScene.h"
#include "CAttributeTabScene.h"
#include "CGroupDetailBookItem.h"
#include "EnergyBar.h"
#include "GeneralMsg.h"
#include "GroupDetailScene.h"
#include "OfficersScene.h"
#include "Page.h"
#include "SceneRegistry.h"
#include "SectsDetailPlayer.h"
#include "StudyEscoDialog.h"

namespace sectstest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;
using P = SectsDetailPlayer;

class SectsDetailScreenTest : public HomeScreenTest {
protected:
    // The home with its queries answered, then the sects player over play's model;
    // the detail is made anew.
    bool enterAsSectsPlayer() {
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        P::addConf(data()->m_stConfData);
        P::addPlayer(*data());
        SceneManager::getInstance()->clearScene(SCENE_GROUP_DETAIL);
        return true;
    }
    // The scenes the detail opens stay placeholders here, so their parameters are read.
    void placeholdersAround() {
        for (ESceneIndex index : {SCENE_BOOK, SCENE_PET_MAIN, SCENE_MY_BOOK, SCENE_OWN_PET, SCENE_SOUL,
                                  SCENE_TEAM_MANAGE_GUIDE, SCENE_VIP}) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
    }

    GroupDetailScene* detail() { return screen.currentScene<GroupDetailScene>(SCENE_GROUP_DETAIL); }
    // The detail of the sect shown afresh (a second showing runs its opening again).
    GroupDetailScene* openDetail(int sect = P::kSect, int mode = 0, int arg2 = 0, bool push = true) {
        TScenePara para;
        para.arg = sect;
        para.arg2 = arg2;
        para.mode = mode;
        showAfresh(SCENE_GROUP_DETAIL, &para, push);
        screen.tick();
        return detail();
    }
    // The detail built anew, from a placeholder it can go back to.
    GroupDetailScene* rebuildDetail(int sect = P::kSect, int mode = 0, int arg2 = 0) {
        showAfresh(SCENE_BOOK, nullptr, true);
        SceneManager::getInstance()->clearScene(SCENE_GROUP_DETAIL);
        screen.tick();
        return openDetail(sect, mode, arg2);
    }
    ORVL::TPrestigeInfo& record(int sect = P::kSect) { return data()->m_stLoginData.prestiges[sect]; }
    std::vector<ORVL::TPrestigeLvlCF>& rows(int sect = P::kSect) {
        return data()->m_stConfData.prestigeLvlsBySect[sect];
    }

    bool isPlaceholder(ESceneIndex index) { return placeholder() != nullptr && placeholder()->getSceneIndex() == index; }
    CSprite* sprite(int tag) { return ScreenHarness::spriteOf(detail(), tag); }
    bool shown(Component* c) { return c != nullptr && c->isVisible(); }
    int frameOf(int tag) { return sprite(tag) != nullptr ? sprite(tag)->GetSubIndex() : -1; }
    void tapDetail(int tag) {
        tapSprite(detail(), tag);
        screen.tick();
    }
    CABase* base(int id) { return detail()->getBaseInLayout(0, id); }
    // A label's text as written: a rich text keeps each markup run in a child label.
    static std::string textOf(StringItem* label) {
        if (label == nullptr)
            return std::string();
        if (label->getString() != nullptr && *label->getString() != '\0')
            return label->getString();
        std::string joined;
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += textOf(run);
        return joined;
    }

    // ---- requests and replies
    template <typename R> void answerOnce(uint32_t cmd, const R& record, int code = 0) {
        server().scenario().queueReply(cmd, standin::recordReply(cmd, record, code).reply);
    }
    bool answered(uint32_t cmd, size_t count) {
        return pumpUntilAnswered(cmd, count) && screen.pumpRequestsUntil([&] { return idle(); });
    }
    static ORVL::TUpgradePrestigeExpParamOut giftOut(int32_t prestige) {
        ORVL::TUpgradePrestigeExpParamOut out;
        out.result = prestige;
        return out;
    }

    // ---- the books tab
    BookTabScene* books() { return detail()->m_pBookTab; }
    std::vector<CGroupDetailBookItem*> bookCells() {
        std::vector<CGroupDetailBookItem*> out;
        for (Component* c : books()->m_pPage->m_vItems)
            if (auto* cell = dynamic_cast<CGroupDetailBookItem*>(c))
                out.push_back(cell);
        return out;
    }
    CGroupDetailBookItem* bookCell(int32_t book) {
        for (CGroupDetailBookItem* cell : bookCells())
            if (cell->m_stBook.bookId == book)
                return cell;
        return nullptr;
    }
    // Where a book cell's point (x, y) is on the screen.
    opoint onScreen(CGroupDetailBookItem* cell, int x, int y) {
        Page* page = books()->m_pPage;
        return opoint(detail()->getX() + books()->getX() + page->getX() + cell->getX() + x,
                      detail()->getY() + books()->getY() + page->getY() + cell->getY() + y);
    }
    // A tap the page hands to its cells a frame after the release.
    void tapInCell(int32_t book, int x, int y) {
        CGroupDetailBookItem* cell = bookCell(book);
        ASSERT_NE(cell, nullptr) << "book " << book;
        const opoint at = onScreen(cell, x, y);
        screen.tap(at.x, at.y);
        screen.tick(3);
    }
    void tapLearn(int32_t book) {
        CGroupDetailBookItem* cell = bookCell(book);
        ASSERT_NE(cell, nullptr) << "book " << book;
        ASSERT_NE(cell->m_pStatePicture, nullptr);
        Component* p = cell->m_pStatePicture;
        tapInCell(book, p->getX() + p->getWidth() / 2, p->getY() + p->getHeight() / 2);
    }

    void closePopups() {
        if (detail() != nullptr)
            detail()->removeAllPopComponent();
        Toast::hide();
        screen.tick();
    }
};

} // namespace sectstest
