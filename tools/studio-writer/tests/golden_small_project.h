// A small project of every common record, as the model the writer takes and as
// the bytes of its ".dtx" written out by hand; shared by the golden test and
// the reader-side load test.
#pragma once

#include "StudioModel.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace tessel {
namespace golden {

using Bytes = std::vector<uint8_t>;

inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Every category once, at 3.3 (new section order, properties, no table names,
// no tween flags, narrow image bytes).
inline StudioProject smallProject() {
    StudioProject p;
    p.versionMajor = 3;
    p.versionMinor = 3;
    p.fps = 10;
    StudioTable t;
    t.rows = 2;
    t.columns.push_back({"id", "int", {StudioCell{7, 0, ""}, StudioCell{-2, 0, ""}}});
    p.tables.push_back(t);
    StudioImage img;
    img.picture.fileName = "a.png";
    p.images.push_back(img);
    StudioClip c;
    c.props.values = {500};
    c.image = 0;
    c.srcW = 16;
    c.srcH = 8;
    c.transparency = 5;
    p.clips.push_back(c);
    p.frames.push_back(StudioFrame{{}, {{0, 0, 0}}});
    p.actions.push_back(StudioAction{{}, {StudioLayer{false, {{3, 0, false}}}}});
    p.sprites.push_back(StudioSprite{{}, {0}});
    StudioScene s;
    StudioMapLayer tiles;
    tiles.elements = {0};
    tiles.tileWidth = 16;
    tiles.tileHeight = 8;
    tiles.rows = 1;
    tiles.cols = 1;
    tiles.tiles = {0};
    StudioMapLayer layout;
    layout.layout = true;
    layout.elements = {0};
    layout.placements = {{0, 5, 6}};
    s.layers = {tiles, layout};
    p.scenes.push_back(s);
    p.paths.push_back(StudioPath{{}, {{10, 0, 100, 0}}});
    return p;
}

inline const Bytes kSmallProject = cat({
    {0, 0, 0, 0, 3, 3},                                 // ignored word, version 3.3
    {0, 0, 1, 0, 0, 0, 10, 10},                         // no properties, head bytes, no skipped block, fps, 10 sections
    {0, 1, 0, 0, 0, 1, 0, 2},                           // tables: 1; no properties; 1 column, 2 rows
    {0, 2, 'i', 'd', 0, 3, 'i', 'n', 't'},              //   column "id" of type "int"
    {0, 0, 0, 7, 0xFF, 0xFF, 0xFF, 0xFE},               //   cells 7 and -2
    {0, 1, 0, 0, 0, 5, 'a', '.', 'p', 'n', 'g'},        // images: 1, file name "a.png"
    {0, 1, 0, 1, 0x81, 0xF4},                           // clips: 1, property 0 = 500
    {0, 0, 0, 0, 0x0A, 0x00, 0x80, 0x08},               //   image 0 at (0, 0); 5 %, code 0, 16 x 8
    {0, 1, 0, 0, 0, 1, 0x80, 0x10, 0x00, 0x00},         // frames: 1, clip 0 at (0, 0) short form
    {0, 1, 0, 0, 0, 1, 0x0C, 0x00},                     // actions: 1, frame 0 for 3 units
    {0, 1, 0, 0, 0, 1, 0, 0},                           // sprites: 1, action 0
    {0, 1, 0, 0, 0, 2},                                 // scenes: 1, two layers
    {0x00, 0, 1, 0, 0, 0, 16, 0, 8, 0, 1, 0, 1, 0},     //   tiles of clip 0, 16 x 8, 1 x 1
    {0x80, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 5, 0, 6}, // layout: sprite 0 at (5, 6)
    {0, 1, 0, 0, 0, 1, 0, 10, 0, 0, 0, 0, 0, 100, 0, 0, 0, 0}, // paths: (10, 0) at 100 ms
    {0, 0, 0, 0},                                       // no particles, no combiners
});

} // namespace golden
} // namespace tessel
