// Tests only: a record of what the frames draw, primitive by primitive, in
// logical screen coordinates, with what a check of a screen's readability
// needs: each text's string and ink, each picture's opacity over the part of
// it a quad draws and whether it is a plain box, the captions baked into
// pictures (as texts), the clip and the alpha each was drawn with. Off unless
// a test gives it a sink; the primitives then pay one pointer test. Main thread.
#pragma once

#include <string>
#include <unordered_map>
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
    bool opaque = false;        // Picture: every pixel of the part drawn is opaque; Fill: its colour is
    bool clear = false;         // Picture: no pixel of the part drawn is more than faintly there (a layout place)
    bool plain = false;         // Picture: at most two colours (a flat box and its border)
    std::string text;           // Text: the GBK string; Picture: the file it was decoded from, when known
    int textureId = 0;
    // Picture: the part of the image drawn (x, y, w, h, image pixels); w 0 when unknown.
    int source[4] = {0, 0, 0, 0};
    // Text baked into a picture: the picture's file name and its quad; empty for a
    // text the font drew. Its clip is the scissor box within that quad.
    std::string bakedIn;
    int within[4] = {0, 0, 0, 0};
};

// A caption baked into a picture's pixels: its ink box in the picture's own
// pixels, which of the box's columns hold ink, and its words (GBK).
struct BakedCaption {
    int x = 0, y = 0, w = 0, h = 0;
    std::vector<unsigned char> inkColumns; // w entries
    std::string text;
};
// By the file name of the picture (its last path part).
using BakedCaptions = std::unordered_map<std::string, std::vector<BakedCaption>>;

// Appends every primitive drawn from now on to sink (null: stops). Pictures
// uploaded while a sink is set have their facts taken; texts drawn while one
// is set have their ink measured, so set it before the screens are drawn.
void appSetDrawTapForTesting(std::vector<DrawnItem>* sink);

// The captions baked into pictures (null: none): a drawn picture whose file has
// some is followed in the record by a text item for each caption the quad shows
// some of, placed by the quad's position, scale and orientation, its ink whole
// (a part the quad leaves out reads as cut). The table must outlive its use.
void appSetBakedCaptionsForTesting(const BakedCaptions* captions);

// Off, the primitives still set their GL state and reach the tap, but issue no
// draw call: for frames no one reads, where the software rasterizer's work per
// call is most of a tick. On by default.
void appSetDrawCallsForTesting(bool on);

// For the primitives of the GL implementation.
namespace gltap {
extern std::vector<DrawnItem>* g_sink;
extern int g_transformDepth;
extern bool g_drawCalls;
// A textured quad: its corners on the screen (logical x, y) and in the texture,
// in the same order; the texture's corners in image pixels (y down from the
// image's top), or in texture coordinates (v up from the bottom) when normalized.
void picture(int textureId, const float screen[4][2], const float texture[4][2], bool normalized);
void fill(int x, int y, int w, int h, unsigned color);
void textRendered(int textureId, const char* gbk, int w, int h, const unsigned char* rgba);
void textureDeleted(int textureId);
} // namespace gltap
