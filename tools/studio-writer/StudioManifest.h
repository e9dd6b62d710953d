// Reads the JSON manifest that describes a project for the writer. Shape:
//   { "name": "Lumora.dtx", "version": "4.2", "fps": 30,
//     "tables":   [{"id", "name", "rows", "columns": [{"name", "type", "cells": [...]}]}],
//     "images":   [{"id", "width", "height", "colour": "#RRGGBB" | "#AARRGGBB", "label", "caption",
//                   "sign", "symmetric", "file"}],
//     "clips":    [{"id", "image", "rect": [x, y, w, h], "transparency", "orientation", "empty"}],
//     "frames":   [{"id", "clips": [[clip, x, y], ...]}],
//     "actions":  [{"id", "frames": [[duration, frame, tween], ...], "loop"} | {"id", "layers": [...]}],
//     "sprites":  [{"id", "actions": [...]}],
//     "scenes":   [{"id", "layers": [{"layout", "elements", "tileWidth", "tileHeight", "rows", "cols",
//                                     "tiles", "placements": [[element, x, y], ...]}]}],
//     "paths":    [{"id", "points": [[x, y, time, value], ...]}],
//     "particles": like images, "combiners": [{"id", "x", "y", "index", "targetType", "action"}] }
// Every object may carry "props" and "extra"; an "id" may skip ahead, and the
// gap is filled with empty objects. Unknown keys are errors. Table texts are
// converted from UTF-8 to GBK, the engine's text encoding. An image's "caption"
// (UTF-8, lines split by "\n") is drawn into its placeholder in place of the
// "label" number; "sign" ("round", "cross" or "square") draws that shape before
// the caption, or alone and large; "symmetric": true reflects the placeholder's
// left half onto its right, for art a screen draws mirrored as well as plain.
#pragma once

#include "StudioModel.h"

#include <string>

namespace tessel {

class StudioManifest {
public:
    // Throws StudioWriteError naming the object at fault. outputName receives
    // "name" (default "project.dtx").
    static StudioProject parse(const std::string& jsonText, std::string* outputName);
    static StudioProject load(const std::string& path, std::string* outputName);
};

} // namespace tessel
