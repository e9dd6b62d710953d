// The sect screens on the real client, headless through the screen harness,
// after the login road on the stand-in's "play": helpers show the sect map
// afresh, find its cells, tap them where the player sees them, press and release
// on the map at chosen times of the test clock, and put placeholders at the
// screens the sect map opens so their parameters can be read.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../comm/tests/home_screen.h"
#include "BookAreaItem.h"
#include "BookScene.h"
#include "SceneRegistry.h"
#include "SectMap.h"
#include "StringItem.h"

namespace sectstest {

using namespace tessel;
using hometest::HomeScreenTest;
using screentest::ScreenHarness;

class SectsScreenTest : public HomeScreenTest {
protected:
    // The home with its queries answered.
    bool enterPlay() { return enterHome() != nullptr && screen.pumpRequestsUntil([&] { return idle(); }); }
    // The scenes the sect map opens stay placeholders here, so their parameters are read.
    void placeholdersAround() {
        for (ESceneIndex index : {SCENE_GROUP_DETAIL, SCENE_RANK_CONTEST, SCENE_PVP_RANK_SELECT}) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
    }
    BookScene* sects() { return screen.currentScene<BookScene>(SCENE_BOOK); }
    BookScene* showSects(const TScenePara* para = nullptr, bool push = true) {
        showAfresh(SCENE_BOOK, para, push);
        screen.tick();
        return sects();
    }
    BookScene* showSects(int arg2, int mode) {
        TScenePara para;
        para.arg2 = arg2;
        para.mode = mode;
        return showSects(&para);
    }
    SectMap* sectMap() { return sects() != nullptr ? sects()->m_pSectMap : nullptr; }
    BookAreaItem* cellOf(int32_t sectId) {
        for (BookAreaItem* cell : sectMap()->m_vCells)
            if (cell->getIntValue(BookAreaItem::kValueSect) == sectId)
                return cell;
        return nullptr;
    }
    std::vector<int32_t> cellSects() {
        std::vector<int32_t> ids;
        for (BookAreaItem* cell : sectMap()->m_vCells)
            ids.push_back(cell->getIntValue(BookAreaItem::kValueSect));
        return ids;
    }
    // The screen point (dx, dy) inside a cell.
    int cellX(BookAreaItem* cell, int dx) { return sectMap()->getX() + cell->getX() + dx; }
    int cellY(BookAreaItem* cell, int dy) { return sectMap()->getY() + cell->getY() + dy; }
    void tapCell(BookAreaItem* cell) {
        ASSERT_NE(cell, nullptr);
        screen.tap(cellX(cell, cell->getWidth() / 2), cellY(cell, cell->getHeight() / 2));
    }
    // A finger down at (x, y) and up at (upX, y) heldMs later on the test clock,
    // no move between: the tracker's velocity is (upX - x) / heldMs per ms.
    void pressAndRelease(int x, int y, int upX, uint64_t heldMs) {
        screen.touchDown(x, y);
        screen.tick();
        const uint64_t held = screen.now() - static_cast<uint64_t>(sectMap()->m_llDownTime);
        screen.advance(heldMs - held);
        screen.touchUp(upX, y);
        screen.tick();
    }
    // The map's step each frame from the offset `from` until the fling stops (at
    // most 40 frames); the release's own frame takes the first step.
    std::vector<int> flingSteps(int from) {
        std::vector<int> steps;
        SectMap* map = sectMap();
        int last = from;
        for (int i = 0; i < 40; ++i) {
            if (map->m_nOffset != last)
                steps.push_back(map->m_nOffset - last);
            last = map->m_nOffset;
            if (map->m_nState != SectMap::STATE_FLING)
                break;
            screen.tick();
        }
        return steps;
    }
    // A label's text; a text of several tags is the runs' texts joined.
    static std::string text(StringItem* label) {
        return screentest::ScreenHarness::labelText(label);
    }
    bool isPlaceholder(ESceneIndex index) {
        return placeholder() != nullptr && placeholder()->getSceneIndex() == index;
    }
};

} // namespace sectstest
