// The manifest reader: ids with gaps, the forms of each list, GBK texts, and
// errors that name the object at fault.
#include "StudioManifest.h"
#include "StudioWriter.h"

#include <gtest/gtest.h>

#include <string>

using namespace tessel;

namespace {

// Each list skips at least one id, so parse has to add default objects below the listed ones to
// keep an object's index equal to its id. Sprite 2 alone gives a list of 3, with fillers at 0 and
// 1.
TEST(StudioManifest, FillsIdGapsWithEmptyObjects) {
    StudioProject p = StudioManifest::parse(R"({
        "version": "4.2",
        "sprites": [{"id": 2, "props": [7], "actions": [1, 0]}],
        "scenes": [{"id": 1, "layers": [{"layout": true, "elements": [2], "placements": [[0, 3, 4]]}]}],
        "clips": [{"id": 1, "image": 0, "rect": [1, 2, 3, 4], "transparency": 5, "orientation": 6}]
    })", nullptr);
    ASSERT_EQ(p.sprites.size(), 3u);
    EXPECT_TRUE(p.sprites[0].actions.empty());
    EXPECT_EQ(p.sprites[2].actions, (std::vector<int>{1, 0}));
    EXPECT_EQ(p.sprites[2].props.values, (std::vector<int32_t>{7}));
    ASSERT_EQ(p.scenes.size(), 2u);
    EXPECT_EQ(p.scenes[0].layers.size(), 1u); // a filler scene still has its one layer
    // A placement is element, x, y, so [0, 3, 4] has y = 4.
    EXPECT_EQ(p.scenes[1].layers[0].placements[0].y, 4);
    ASSERT_EQ(p.clips.size(), 2u);
    // A filler clip carries the empty flag instead of pointing at image 0, so a clip that is
    // missing from the manifest cannot draw a picture.
    EXPECT_TRUE(p.clips[0].empty);
    EXPECT_EQ(p.clips[1].srcH, 4);
    EXPECT_EQ(p.clips[1].orientation, 6);
    // The whole project writes: fillers are valid records.
    EXPECT_NO_THROW(StudioWriter(p).dtxBytes());
}

TEST(StudioManifest, ReadsVersionsLayersTablesAndCombiners) {
    std::string name;
    StudioProject p = StudioManifest::parse(R"({
        "name": "ui.xdt", "version": [7, 0], "fps": 0, "headBytes": [9, 8], "skipped": [1, 2],
        "actions": [{"layers": [{"loop": true, "frames": [[1, 0, 1]]}, {"frames": [[2, 1]]}]}],
        "tables": [{"name": "\u8868", "columns": [
            {"name": "n", "type": "Value", "cells": [1, -2]},
            {"name": "e", "type": "Enum", "cells": [[2, 5], [0, -1]]},
            {"name": "s", "type": "String", "cells": ["\u4e2d", "b"]}]}],
        "combiners": [{"x": 1, "y": 2, "index": 3, "targetType": 5,
                       "action": {"code": 3, "children": [{"code": 23}], "ints": [4]}}],
        "paths": [{"points": [[0, 0, 0], [100, 0, 1000, 9]]}],
        "images": [{"caption": "\u767b\u5f55\n1"}, {"caption": "\u4e3b", "symmetric": true},
                   {"sign": "round"}, {"sign": "cross", "caption": "x"}, {"sign": "square"}]
    })", &name);
    EXPECT_EQ(name, "ui.xdt");
    EXPECT_EQ(p.versionMajor, 7);
    EXPECT_EQ(p.fps, 0);
    EXPECT_EQ(p.headByte1, 9);
    EXPECT_EQ(p.skipped, (std::vector<uint8_t>{1, 2}));
    ASSERT_EQ(p.actions[0].layers.size(), 2u);
    EXPECT_TRUE(p.actions[0].layers[0].loop);
    // The third number of a frame entry is the tween flag and may be left out: [1, 0, 1] sets it,
    // [2, 1] reads as false.
    EXPECT_TRUE(p.actions[0].layers[0].frames[0].tween);
    EXPECT_FALSE(p.actions[0].layers[1].frames[0].tween);
    const StudioTable& t = p.tables[0];
    // The manifest states no row count; 2 follows from the cells listed in each column.
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.name, "\xB1\xED"); // GBK
    EXPECT_EQ(t.columns[2].cells[0].text, "\xD6\xD0");
    // An Enum cell is a pair of value and row, so [0, -1] keeps the negative row as given.
    EXPECT_EQ(t.columns[1].cells[1].row, -1);
    EXPECT_EQ(t.columns[0].cells[1].value, -2);
    const StudioCombiner& c = p.combiners[0];
    EXPECT_TRUE(c.hasAction);
    EXPECT_TRUE(c.action.hasChildren);
    EXPECT_EQ(c.action.children[0].code, 23);
    // The flag follows the presence of the "children" key: the outer action has one, while the
    // child {"code": 23} has none.
    EXPECT_FALSE(c.action.children[0].hasChildren);
    EXPECT_EQ(c.action.ints, (std::vector<int64_t>{4}));
    EXPECT_EQ(p.paths[0].points[1].value, 9);
    EXPECT_EQ(p.images[0].picture.caption, u8"登录\n1") << "pixels only: kept in UTF-8";
    EXPECT_FALSE(p.images[0].picture.symmetric);
    EXPECT_TRUE(p.images[1].picture.symmetric);
    EXPECT_EQ(p.images[0].picture.sign, StudioSign::None);
    EXPECT_EQ(p.images[2].picture.sign, StudioSign::Round);
    EXPECT_EQ(p.images[3].picture.sign, StudioSign::Cross);
    EXPECT_EQ(p.images[3].picture.caption, "x");
    EXPECT_EQ(p.images[4].picture.sign, StudioSign::Square);
}

// Each case must end in a StudioWriteError whose text contains the message, so a message may be
// just a fragment. The image1.png case shows that names made from the index count too: image 1
// gives no file, gets image1.png, and collides with the name image 0 asked for.
TEST(StudioManifest, ErrorsNameTheObject) {
    struct Case {
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"sprites": [{"id": 0, "acts": [1]}]})", "sprites 0: unknown key \"acts\""},
        {R"({"sprites": [{"id": 3}, {"id": 1}]})", "repeats or goes back"},
        {R"({"images": [{"colour": "red"}]})", "bad colour"},
        {R"({"images": [{"file": "../x.png"}]})", "plain name"},
        {R"({"images": [{"file": "a.png"}, {"file": "a.png"}]})", "images 1: file a.png is written by images 0 too"},
        {R"({"images": [{"file": "image1.png"}, {}]})", "images 1: file image1.png is written by images 0 too"},
        {R"({"images": [{"caption": 5}]})", "images 0: caption must be a text"},
        {R"({"images": [{}, {"sign": "star"}]})", "images 1: sign must be \"round\", \"cross\" or \"square\""},
        {R"({"images": [{"sign": 1}]})", "images 0: sign must be a text"},
        {R"({"scenes": [{"layers": []}]})", "at least one layer"},
        {R"({"version": "4.1", "clips": [{"image": 251}]})", "clip 0: image index above 250"},
        {R"({"frames": [{"clips": [[0, 1]]}]})", "[clip, x, y]"},
        {"{", "manifest:"},
    };
    for (const Case& c : cases) {
        try {
            StudioProject p = StudioManifest::parse(c.json, nullptr);
            // Writing stays inside the try because a case may pass the parser and be refused by
            // the writer; either step may raise the expected error.
            StudioWriter(p).dtxBytes();
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const StudioWriteError& e) {
            // An exception of another type is not caught here and fails the test through the
            // framework.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

} // namespace
