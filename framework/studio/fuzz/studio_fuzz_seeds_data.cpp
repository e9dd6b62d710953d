// Seed projects for the studio fuzz entry: every record type at the versions
// the reader tells apart (3.0, 3.3, 4.2 and 7.0).
#include <cstdint>

#include "studio_fuzz_entry.h"

namespace {

struct B {
    std::string s;
    B& u8(int v) {
        s.push_back(static_cast<char>(v & 0xFF));
        return *this;
    }
    B& i16(int v) { return u8(v >> 8).u8(v); }
    B& i32(int64_t v) { return i16(static_cast<int>(v >> 16)).i16(static_cast<int>(v)); }
    B& raw(const std::string& t) {
        s += t;
        return *this;
    }
    B& text(const std::string& t) { return i16(static_cast<int>(t.size())).raw(t); }
};

std::string project(int major, int minor) {
    const bool props = major > 3 || minor >= 1;
    auto p = [&](B& b) -> B& { return props ? b.i16(1).u8(3) : b; };
    const bool tween = major >= 4;
    const bool multi = major >= 7;
    B b;
    b.i32(0).u8(major).u8(minor);
    p(b).u8(1).u8(0).i16(0).u8(10).u8(10);
    // Categories in order (legacy files put images first and tables seventh).
    B table, image, clip, frame, action, sprite, scene, path, particle, combiner;
    table.i16(1);
    p(table);
    if (major > 3 || minor >= 5) {
        table.text("SceneConfig");
    }
    table.i16(2).i16(2).text("LayoutConfig").text("String").text("layoutConfig.LayoutMapConfig");
    table.text("layoutConfig.LayoutSpriteConfig");
    table.text("n").text("Enum").i16(0).i16(0).i16(0).i16(1);
    image.i16(1);
    p(image).text("a.png");
    clip.i16(1);
    p(clip).i32((0 << 24) | (1 << 12) | 2).i32((5u << 25) | (3 << 22) | (8 << 11) | 9);
    frame.i16(1);
    p(frame).i16(2).i32((1024 << 21) | (1024 << 10) | 0).i32(-1).i16(-5).i16(7).i16(0);
    action.i16(1);
    p(action);
    if (multi) {
        action.i16(2);
    }
    auto layer = [&](B& a, bool loop) {
        if (multi) {
            a.u8(loop ? 1 : 0);
        }
        a.i16(2).i16((2 << 10) | 0);
        if (tween) {
            a.u8(1);
        }
        a.i16(0xFFFF).u8(3).i16(0);
        if (tween) {
            a.u8(0);
        }
    };
    layer(action, false);
    if (multi) {
        layer(action, true);
    }
    sprite.i16(1);
    p(sprite).i16(2).i16(0).i16(0);
    scene.i16(1);
    p(scene).i16(2);
    scene.u8(0).i16(1).i16(0).i16(16).i16(16).i16(2).i16(2).i32(0);
    scene.u8(0x80).i16(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(2).u8(0).i16(4).i16(5).u8(255).i16(0).i16(0);
    path.i16(1).i16(0).i16(2).i16(0).i16(0).i32(0).i32(0).i16(100).i16(0).i32(1000).i32(0);
    particle.i16(1);
    p(particle).text("p.png");
    combiner.i16(1).i16(0).i32(-1).i16(1).i16(2).i16(0).u8(2).u8(255);
    const bool byCategory = major > 3 || minor >= 3;
    if (byCategory) {
        b.raw(table.s).raw(image.s).raw(clip.s).raw(frame.s).raw(action.s).raw(sprite.s).raw(scene.s);
    } else {
        b.raw(image.s).raw(clip.s).raw(frame.s).raw(action.s).raw(sprite.s).raw(scene.s).raw(table.s);
    }
    b.raw(path.s).raw(particle.s).raw(combiner.s);
    return b.s;
}

// Version 4.0 (categories by index, property headers, tween flags), the first
// sections empty up to the one that follows.
B hostileHead(int sections) {
    B b;
    b.i32(0).u8(4).u8(0).i16(0).u8(1).u8(0).i16(0).u8(10).u8(sections);
    return b;
}

// Layout placements each copy a sprite of many actions of many frames.
std::string deepPlacements(int actions, int frames, int placements) {
    B b = hostileHead(7);
    b.i16(0).i16(0);                               // no tables, no images
    b.i16(1).i16(0).i32(-1).i32(-1);               // one clip without an image
    b.i16(1).i16(0).i16(1).i32((1024 << 21) | (1024 << 10) | 0);  // one frame of it
    b.i16(1).i16(0).i16(frames);                   // one action of many frames
    for (int i = 0; i < frames; ++i) {
        b.i16((1 << 10) | 0).u8(0);
    }
    b.i16(1).i16(0).i16(actions);                  // one sprite, the action many times
    for (int i = 0; i < actions; ++i) {
        b.i16(0);
    }
    b.i16(1).i16(0).i16(2);                        // one scene of two layers
    b.u8(0).i16(0).i16(0).i16(0).i16(0).i16(0);    // empty clip layer
    b.u8(0x80).i16(1).i16(0).i16(0).i16(0).i16(0).i16(0).i16(placements);  // sprite layout
    for (int i = 0; i < placements; ++i) {
        b.u8(0).i16(i).i16(i);
    }
    return b.s;
}

// Tables of one column of an unknown type: its cells read no bytes, so each
// table may claim as many rows as bytes are left (at most maxRows).
std::string tablesOfUnknownColumns(int tables, int maxRows) {
    const int tableBytes = 14;
    B b = hostileHead(1);
    b.i16(tables);
    for (int i = 0; i < tables; ++i) {
        const int left = (tables - i) * tableBytes - 10;  // bytes after this table's row count
        b.i16(0).i16(0).i16(1).i16(left > maxRows ? maxRows : left).text("c").text("?");
    }
    return b.s;
}

// A scene of layers beyond the four configured kinds: their elements read no
// bytes, so each layer may claim as many elements as bytes are left.
std::string layersBeyondTheKinds(int layers) {
    const int layerBytes = 11;
    B b = hostileHead(7);
    b.i16(0).i16(0).i16(0).i16(0).i16(0).i16(0);   // sections 0 to 5 empty
    b.i16(1).i16(0).i16(layers);
    for (int i = 0; i < layers; ++i) {
        const int left = (layers - i) * layerBytes - 3;  // bytes after this layer's element count
        b.u8(0).i16(i < 4 ? 0 : (left > 32767 ? 32767 : left)).i16(0).i16(0).i16(0).i16(0);
    }
    return b.s;
}

// One action whose every frame blends into the next, over a frame of many clips.
std::string tweensOfLargeFrames(int clips, int frames) {
    B b = hostileHead(5);
    b.i16(0).i16(0);
    b.i16(1).i16(0).i32(-1).i32(-1);
    b.i16(1).i16(0).i16(clips);
    for (int i = 0; i < clips; ++i) {
        b.i32((static_cast<int64_t>(1024 + i % 512) << 21) | (1024 << 10) | 0);
    }
    b.i16(1).i16(0).i16(frames);
    for (int i = 0; i < frames; ++i) {
        b.i16((1 << 10) | 0).u8(1);
    }
    return b.s;
}

// A layout layer keeping one sprite of many actions as many elements: the load
// holds references only, a window's copy of the scene copies every element.
std::string elementsOfADeepSprite(int actions, int frames, int elements) {
    B b = hostileHead(7);
    b.i16(0).i16(0);
    b.i16(1).i16(0).i32(-1).i32(-1);
    b.i16(1).i16(0).i16(1).i32((1024 << 21) | (1024 << 10) | 0);
    b.i16(1).i16(0).i16(frames);
    for (int i = 0; i < frames; ++i) {
        b.i16((1 << 10) | 0).u8(0);
    }
    b.i16(1).i16(0).i16(actions);
    for (int i = 0; i < actions; ++i) {
        b.i16(0);
    }
    b.i16(1).i16(0).i16(2);
    b.u8(0).i16(0).i16(0).i16(0).i16(0).i16(0);
    b.u8(0x80).i16(elements);
    for (int i = 0; i < elements; ++i) {
        b.i16(0);
    }
    b.i16(0).i16(0).i16(0).i16(0).i16(0);
    return b.s;
}

// The counts each hostile kind is built with.
struct HostileSizes {
    int placementActions, placementFrames, placements;
    int tables, tableRows;
    int layers;
    int tweenClips, tweenFrames;
    int spriteActions, spriteFrames, elements;
};

std::vector<StudioHostile> hostileProjects(const HostileSizes& n) {
    return {{"layout placements copying a deep sprite",
             deepPlacements(n.placementActions, n.placementFrames, n.placements), false},
            {"tables of columns of an unknown type", tablesOfUnknownColumns(n.tables, n.tableRows), false},
            {"layers beyond the configured kinds", layersBeyondTheKinds(n.layers), false},
            {"tweens over a frame of many clips", tweensOfLargeFrames(n.tweenClips, n.tweenFrames), false},
            {"a window's copy of layer elements of a deep sprite",
             elementsOfADeepSprite(n.spriteActions, n.spriteFrames, n.elements), true}};
}

} // namespace

std::vector<StudioHostile> studioHostileProjects() {
    return hostileProjects({500, 600, 200, 2500, 32767, 6000, 1000, 1000, 100, 100, 30000});
}

std::vector<StudioHostile> studioFuzzBudgetHostileProjects() {
    return hostileProjects({10, 20, 4, 8, 40, 60, 40, 20, 5, 100, 100});
}

std::vector<std::string> studioFuzzSeeds() {
    return {project(3, 0), project(3, 3), project(3, 5), project(4, 2), project(7, 0), std::string(6, '\0')};
}
