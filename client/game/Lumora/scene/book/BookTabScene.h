// BookTabScene: the books tab of the sect detail (studio scene 135), a scene base
// that lives as a child of GroupDetailScene, never shown by the scene manager.
// It lists every secret book of one sect in a grid of CGroupDetailBookItem
// cells, the learnt ones as the player holds them (level and user), each with
// its learn state from the sect's prestige rows and the description of its
// level; it sends the study request (21) for a learnable book, refreshes on its
// success, and its sprite 0 opens the player's own books. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CGroupDetailBookItem.h"
#include "ConfSects.h"
#include "SceneBase.h"

namespace tessel {

class Page;

class BookTabScene : public SceneBase {
public:
    static constexpr int kStudioScene = 135;
    static constexpr int kGridBase = 6;
    static constexpr int kTagMyBooks = 0;
    // The grid: two lines of at most four cells a page, cells of 130 x 140.
    static constexpr int kGridLines = 2;
    static constexpr int kGridPerPage = 4;
    static constexpr int kGridGapX = 55;
    static constexpr int kGridGapY = 5;
    static constexpr int kGridStartX = 20;
    static constexpr int kGridStartY = 0;
    static constexpr int kCellWidth = 130;
    static constexpr int kCellHeight = 140;

    explicit BookTabScene(CProject* project);
    ~BookTabScene() override;

    void initScene();
    void clearResource();
    // The sect's rows and the player's books, one entry per row.
    void initData();
    // Rebuilds the grid from the configuration and the player's books.
    void refresh();
    GroupDetailBookItemState getBookState(int32_t bookId);
    std::string setBookDesc(int32_t bookId);
    // Command 21 for the book, the pending book set first; the reply reaches the shown scene.
    void sendStudyEscotericaExpRequest(int32_t sectId, int32_t bookId);

    void showMap(const TScenePara* para) override;
    void showNotify() override;
    void hideNotify() override;
    void handle(float dt) override;
    void paint() override;
    bool itemAction(Component* source, Component* item) override;
    bool keyPressed(int key) override;
    bool execute(int event, void* payload) override;

    int32_t m_nSectId = 0;
    std::vector<ORVL::TEscotericaCF> m_vBookCFs;
    std::vector<ORVL::TEscotericaLvl> m_vBooks;
    Page* m_pPage = nullptr;
};

} // namespace tessel
