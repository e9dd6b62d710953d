// BookAreaItem: one sect's cell on the sect map, a studio window on scene 132:
// the sect's emblem, its prestige picture, how many of its four books the player
// has learnt, and at most one mark (a pending sect event, a book to learn, or a
// sect newly gained). A tap on the cell reaches the owner scene, its listener,
// with the cell as source. TSectData is what one cell shows. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class CSprite;
class SceneBase;
class StringItem;

struct TSectData {
    int32_t sectId = 0;
    int32_t prestigeLvl = -1; // the highest prestige row reached, -1 below the first
    int32_t bookCount = 0;    // books learnt from the sect
    std::string name;
    bool isNew = false;
    bool canLearn = false;
    bool hasEvent = false; // any pending sect event; the same for every cell
};

class BookAreaItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 132;
    static constexpr int kMarkObject = 1023;
    // Actions of the mark object.
    static constexpr int kNewMarkAction = 0;
    static constexpr int kLearnMarkAction = 1;
    static constexpr int kEventMarkAction = 2;
    // Layout 1: the emblem (frame sect id - 100) and the prestige picture (frame row + 1).
    static constexpr int kEmblemSprite = 0;
    static constexpr int kAreaSprite = 1;
    // Layout 0: the marks' anchor and the books label.
    static constexpr int kMarkBase = 2;
    static constexpr int kBooksBase = 3;
    static constexpr int kBookTotal = 4;
    static constexpr int kBooksFontHeight = 16;
    // Integer values: the sect id, the place in the list, the unscrolled x.
    static constexpr int kValueSect = 0;
    static constexpr int kValueIndex = 1;
    static constexpr int kValueX = 2;

    explicit BookAreaItem(SceneBase* owner);
    ~BookAreaItem() override;

    void initItem();
    void bindData(const TSectData& data);
    // A callback registered on the cell hears the click; the click is taken either way.
    bool itemAction(Component* source, Component* item) override;

    CSprite* m_pAreaSprite = nullptr; // of the studio scene
    CAction* m_pNewMark = nullptr;
    CAction* m_pLearnMark = nullptr;
    CAction* m_pEventMark = nullptr;
    StringItem* m_pBooksText = nullptr;
};

} // namespace tessel
