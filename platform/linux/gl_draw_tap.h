// Tests only: a record of what the frames draw, primitive by primitive, in
// logical screen coordinates, with what a check of a screen's readability
// needs: each text's string and ink, each picture's opacity and whether it is
// a plain box, the clip and the alpha each was drawn with. Off unless a test
// gives it a sink; the primitives then pay one pointer test. Main thread.
#pragma once

#include <string>
#include <vector>

struct DrawnItem {
    enum Kind { Text, Picture, Fill };
    Kind kind = Picture;
    int x = 0, y = 0, w = 0, h = 0; // the quad, logical screen coordinates
    int ink[4] = {0, 0, 0, 0};      // Text: the box of its visible pixels (x, y, w, h); w 0 when none
    // Text: for each column of the ink box, whether any of its pixels is ink (the
    // gaps between words are not), so a picture over a gap hides nothing.
    std::vector<unsigned char> inkColumns;
    int clip[4] = {0, 0, 0, 0}; // the scissor box it was drawn in (x, y, w, h), logical
    float alpha = 1.0f;         // the alpha stack's value times the tint's alpha
    bool transformed = false;   // inside a rotation or a scale: the quad is not where it shows
    bool known = false;         // Picture: the facts below were taken when it was uploaded
    bool opaque = false;        // Picture: every pixel opaque; Fill: its colour is
    bool plain = false;         // Picture: at most two colours (a flat box and its border)
    std::string text;           // Text: the GBK string; Picture: the file it was decoded from, when known
    int textureId = 0;
};

// Appends every primitive drawn from now on to sink (null: stops). Pictures
// uploaded while a sink is set have their facts taken; texts drawn while one
// is set have their ink measured, so set it before the screens are drawn.
void appSetDrawTapForTesting(std::vector<DrawnItem>* sink);

// Off, the primitives still set their GL state and reach the tap, but issue no
// draw call: for frames no one reads, where the software rasterizer's work per
// call is most of a tick. On by default.
void appSetDrawCallsForTesting(bool on);

// For the primitives of the GL implementation.
namespace gltap {
extern std::vector<DrawnItem>* g_sink;
extern int g_transformDepth;
extern bool g_drawCalls;
void picture(int textureId, float left, float top, float right, float bottom);
void fill(int x, int y, int w, int h, unsigned color);
void textRendered(int textureId, const char* gbk, int w, int h, const unsigned char* rgba);
void textureDeleted(int textureId);
} // namespace gltap
