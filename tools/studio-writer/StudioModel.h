// The in-memory description of a studio project that the writer serialises:
// one plain struct per object category, holding exactly what the file stores.
// Ids are list positions; the manifest reader fills gaps with empty objects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessel {

// The property array and, written only when property 5 is above 0, the extra data.
struct StudioProps {
    std::vector<int32_t> values;
    std::vector<int32_t> extra;
};

// A shape drawn into a placeholder with its caption (before it) or alone (large,
// in the middle), in the caption's colours. Each is left-right symmetric.
enum class StudioSign { None, Round, Cross, Square };

// Pixels of an image or particle: a generated placeholder unless bytes are given.
struct StudioPicture {
    int width = 32;
    int height = 32;
    uint32_t colour = 0xFF808080;       // 0xAARRGGBB
    int label = -1;                     // the number drawn in; -1 draws none
    std::string caption;                // UTF-8 text drawn in place of the number; empty for none
    StudioSign sign = StudioSign::None; // a filled round, an X or an open square before the caption
    bool symmetric = false;             // left half reflected onto the right: reads the same drawn mirrored
    std::vector<uint8_t> bytes;         // explicit file contents (any format); replaces the placeholder
    std::string fileName;               // ".dtx": the file under res/
};

struct StudioImage {
    StudioProps props;
    StudioPicture picture;
};

struct StudioClip {
    StudioProps props;
    bool empty = false; // both words all ones: no image, no size
    int image = -1;     // -1: no image
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    int transparency = 0; // percent
    int orientation = 0;  // 0 to 7
};

struct StudioFramePart {
    int clip = 0;
    int x = 0;
    int y = 0;
};

struct StudioFrame {
    StudioProps props;
    std::vector<StudioFramePart> clips;
};

struct StudioFrameEntry {
    int duration = 1; // in frames of the project's frames per second
    int frame = 0;
    bool tween = false;
};

struct StudioLayer {
    bool loop = false;
    std::vector<StudioFrameEntry> frames;
};

struct StudioAction {
    StudioProps props;
    std::vector<StudioLayer> layers; // none is written as one empty layer
};

struct StudioSprite {
    StudioProps props;
    std::vector<int> actions;
};

struct StudioPlacement {
    int element = 0;
    int x = 0;
    int y = 0;
};

struct StudioMapLayer {
    bool layout = false;
    std::vector<int> elements; // clip or sprite ids, by the layer's kind (ignored for event layers)
    int tileWidth = 0, tileHeight = 0, rows = 0, cols = 0;
    std::vector<int> tiles; // tile mode: rows x cols element numbers, row by row
    std::vector<StudioPlacement> placements;
};

struct StudioScene {
    StudioProps props; // property 0: the map projection of every layer
    std::vector<StudioMapLayer> layers;
};

// One cell: text for String and IDAlias, value for numbers and references,
// value (table) and row for Enum.
struct StudioCell {
    int64_t value = 0;
    int64_t row = 0;
    std::string text;
};

struct StudioColumn {
    std::string name;
    std::string type;
    std::vector<StudioCell> cells;
};

struct StudioTable {
    StudioProps props;
    std::string name; // stored from version 3.5
    int rows = 0;
    std::vector<StudioColumn> columns;
};

struct StudioPathPoint {
    int x = 0, y = 0;
    int32_t time = 0;
    int32_t value = 0;
};

struct StudioPath {
    StudioProps props;
    std::vector<StudioPathPoint> points;
};

struct StudioParticle {
    StudioProps props;
    StudioPicture picture;
};

// A runtime action of a combiner: the type code, the child list (written only
// when hasChildren) and the int32 parameters that follow it.
struct StudioRuntimeAction {
    int code = 0;
    bool hasChildren = false;
    std::vector<StudioRuntimeAction> children;
    std::vector<int64_t> ints;
};

struct StudioCombiner {
    StudioProps props;
    int x = 0, y = 0;
    int index = 0;
    int targetType = -1; // category of the target; -1 none
    bool hasAction = false;
    StudioRuntimeAction action;
};

struct StudioProject {
    int versionMajor = 4;
    int versionMinor = 2;
    int32_t leadWord = 0; // the ignored int32 before the version
    StudioProps props;    // the project's own header, from 3.1
    int headByte1 = 1;
    int headByte2 = 0;
    std::vector<uint8_t> skipped;
    int fps = 30;
    int sectionCount = 10;

    std::vector<StudioTable> tables;
    std::vector<StudioImage> images;
    std::vector<StudioClip> clips;
    std::vector<StudioFrame> frames;
    std::vector<StudioAction> actions;
    std::vector<StudioSprite> sprites;
    std::vector<StudioScene> scenes;
    std::vector<StudioPath> paths;
    std::vector<StudioParticle> particles;
    std::vector<StudioCombiner> combiners;

    bool atLeast(int major, int minor) const {
        return versionMajor > major || (versionMajor == major && versionMinor >= minor);
    }
};

} // namespace tessel
