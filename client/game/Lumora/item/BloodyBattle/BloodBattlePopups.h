// What the blood battle's pop-ups and panels share: the grid of a layout base.
// Main thread only.
#pragma once

namespace tessel {

class Page;
class StudioWindow;

namespace bloodpopups {

// A non-dragging page on the rectangle of layout base `base` of the window's scene
// (an empty one without the base), perLine items a line and a page, no gaps, cells
// of w x h from (0, 0), gapX between items of a line.
Page* newGrid(StudioWindow& window, int sceneId, int base, int perLine, int w, int h, int gapX);

} // namespace bloodpopups
} // namespace tessel
