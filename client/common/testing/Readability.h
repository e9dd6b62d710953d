// What a person can read on a drawn frame: the checks every kept screenshot
// passes. From the frame's drawing record (texts with their ink, the captions
// baked into pictures as texts, pictures with the opacity of the part drawn,
// fills, each with its clip and alpha, in draw order) and the controls a touch
// reaches, it names:
//   - two visible texts whose ink overlaps;
//   - a visible text that an opaque picture or fill drawn after it covers;
//   - a visible text whose ink runs past the screen, the clip it is drawn in or
//     (a caption) the part of its picture drawn;
//   - a visible control that takes taps and shows only a plain box (a picture
//     of at most two colours or a fill) and no text;
//   - a text of the screen behind a pop-up that shows through it: it lies under
//     a text or a picture of the pop-up with nothing opaque between them.
// The top layer is read whole: what a fill over the whole screen (a pop-up's
// translucent mask, or an opaque curtain) dims or hides is the screen behind
// it, read only for what shows through the pop-up. Texts inside a rotation or
// scale, nearly transparent ones and pictures whose facts are unknown are left
// out rather than guessed at. Pure functions.
#pragma once

#include <string>
#include <vector>

#include "gl_draw_tap.h"

namespace screentest {

struct ReadabilityControl {
    int x = 0, y = 0, w = 0, h = 0; // screen pixels
    std::string what;               // its class, for the message
};

// What a screen's own design does on purpose, named by its test with the reason:
// two texts (GBK, as drawn; either order) placed over each other, a text laid
// under a picture or seen through a pop-up, or a text its clip cuts (a row
// scrolled half out of its list). A baked caption is named by its words.
struct ReadabilityAllowance {
    // Rolling: a ticker's area (x, y, w, h) whose texts scroll through it, so a
    // text touching it may be cut by its edges mid-move.
    enum Kind { Overlap, Covered, PastEdge, Rolling };
    Kind kind = Overlap;
    std::string first, second;      // second: Overlap only
    int x = 0, y = 0, w = 0, h = 0; // Rolling only
};

// A GBK text as UTF-8, as the messages and the studio's captions write it, and back.
std::string utf8Of(const std::string& gbk);
std::string gbkOf(const std::string& utf8);

// The faults of one frame, each a line naming both parties and their rectangles
// (texts in UTF-8); empty when a person can read it.
std::vector<std::string> readabilityProblems(const std::vector<DrawnItem>& frame,
                                             const std::vector<ReadabilityControl>& controls, int screenWidth,
                                             int screenHeight, const std::vector<ReadabilityAllowance>& allowed);

} // namespace screentest
