// Constants of the studio project format that the reader (CProject and the
// resource classes) and the studio writer must agree on. Header only, no
// dependencies, so the writer tool can include it without the engine.
#pragma once

namespace tessel {

// The ten object categories of a project; the value is the index of the
// category's list in the project.
enum ActionType {
    TYPE_TABLE = 0,
    TYPE_RES = 1,
    TYPE_CLIP = 2,
    TYPE_FRAME = 3,
    TYPE_ACTION = 4,
    TYPE_SPRITE = 5,
    TYPE_SCENE = 6,
    TYPE_PATH = 7,
    TYPE_PARTICLE = 8,
    TYPE_COMBINER = 9,
};

constexpr int kStudioCategoryCount = 10;

// Section i of a file older than 3.3 holds this category (3.3 and up: category i).
constexpr int kStudioLegacySectionCategory[kStudioCategoryCount] = {
    TYPE_RES, TYPE_CLIP, TYPE_FRAME, TYPE_ACTION, TYPE_SPRITE, TYPE_SCENE, TYPE_TABLE, TYPE_PATH, TYPE_PARTICLE,
    TYPE_COMBINER};

// Every ".xdt" chunk is XOR-combined with this key from its middle byte on. The
// writer scrambles with the same constant; changing it orphans every ".xdt".
constexpr char kStudioChunkKey[] = "Lumora-Tessel";
constexpr int kStudioChunkKeyLength = sizeof(kStudioChunkKey) - 1;
static_assert(kStudioChunkKeyLength == 13, "the chunk key is 13 characters");

} // namespace tessel
