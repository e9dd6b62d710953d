// JieBiaoItem: one cell of the robbery board on its own copy of studio scene
// 216, drawn by its kind: a road block, a cart of gold, silver bomb or copper
// with its owner's name on a plate, a small chest, both chests, or the row's
// head; a placeholder and a big chest draw nothing. The cell is a tap target
// of the board (its action listener), except a row head. A falling gold chest
// lands on element 2 and stays attached to the cell. Main thread only.
#pragma once

#include <string>

#include "ArenaMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CSprite;
class SceneBase;
class StringItem;

class JieBiaoItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 216;
    // Layout 0: where a falling chest lands, and the name plate.
    static constexpr int kLandingBase = 2;
    static constexpr int kPlateBase = 3;
    // Cart and chest pictures by action; the plate; the row head.
    static constexpr int kCellObject = 756;
    static constexpr int kPlateObject = 590;
    static constexpr int kHeadObject = 755;
    static constexpr int kPlateShiftLeft = 5;
    // A name of this many bytes or more is cut and ends in "...".
    static constexpr size_t kNameCut = 4;

    // scene: the board, which gets the cell's taps and lends its project.
    JieBiaoItem(SceneBase* scene, const ORVL::TMatrixGridInfo& info);
    ~JieBiaoItem() override;

    // Layout element 2, where a falling chest lands; null without it.
    Component* getOffsetCheck();
    // Replaces the attached chest (the old one removed and deleted); the cell owns it.
    void setAppendAward(CSprite* award);

    // The name as the plate shows it: whole below kNameCut bytes, else cut after
    // whole GBK characters (four bytes, or three when the fourth would split
    // a two-byte character) and followed by "...".
    static std::string plateName(const std::string& name);

    SceneBase* m_pScene;
    ORVL::TMatrixGridInfo m_stGridInfo;
    CSprite* m_pHeadSprite = nullptr;  // kind 7 only
    CSprite* m_pAppendAward = nullptr; // owned
    StringItem* m_pNameText = nullptr; // carts only

private:
    // Appends a not focusable copy of the cell object's action; the cell owns it.
    void appendPicture(int action);
};

} // namespace tessel
