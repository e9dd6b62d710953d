// The demo project's art as a person sees it in a window: every button of the
// screens carries a caption in every look, the buttons of one
// screen read apart, panels keep their elements inside, texts stand on
// backgrounds they can be read on, and art drawn mirrored as well as plain reads
// the same both ways. Read from the manifest the build writes.
#include "PlaceholderPng.h"
#include "StudioManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

using namespace tessel;

namespace {

class DemoArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        project = new StudioProject(StudioManifest::load(STUDIO_WRITER_DEMO_MANIFEST, nullptr));
    }
    static void TearDownTestSuite() {
        delete project;
        project = nullptr;
    }

    // The clips every look of the sprite draws, or only its first `first` looks.
    static std::vector<const StudioClip*> pieces(int sprite, size_t first = SIZE_MAX) {
        std::vector<const StudioClip*> out;
        const StudioProject& p = *project;
        const std::vector<int>& actions = p.sprites.at(sprite).actions;
        for (size_t n = 0; n < std::min(first, actions.size()); ++n)
            for (const StudioLayer& layer : p.actions.at(actions[n]).layers)
                for (const StudioFrameEntry& f : layer.frames)
                    for (const StudioFramePart& part : p.frames.at(f.frame).clips)
                        out.push_back(&p.clips.at(part.clip));
        return out;
    }
    // The images every look of the sprite draws.
    static std::vector<const StudioPicture*> looks(int sprite) {
        std::vector<const StudioPicture*> out;
        for (const StudioClip* clip : pieces(sprite))
            out.push_back(&project->images.at(clip->image).picture);
        return out;
    }
    // The sprite placed as element n of the scene's sprite layer.
    static int spriteOf(int scene, int n) { return project->scenes.at(scene).layers.at(1).elements.at(n); }
    static const StudioClip& clipOf(int scene, int element) {
        return project->clips.at(project->scenes.at(scene).layers.at(0).elements.at(element));
    }

    static StudioProject* project;
};

StudioProject* DemoArt::project = nullptr;

// Relative luminance and contrast as WCAG 2 defines them, of 0xRRGGBB colours.
double luminance(uint32_t rgb) {
    double sum = 0;
    const double weight[3] = {0.2126, 0.7152, 0.0722};
    for (int i = 0; i < 3; ++i) {
        const double c = ((rgb >> (16 - 8 * i)) & 0xFF) / 255.0;
        sum += weight[i] * (c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
    }
    return sum;
}
double contrast(uint32_t a, uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(DemoArt, EveryButtonOfTheBuiltScreensSaysWhatItIsForInEachLookAndReadsApartFromItsNeighbours) {
    const struct {
        const char* screen;
        int scene;
        std::vector<int> buttons; // numbers in the scene's sprite layer
    } screens[] = {
        {"login", 1, {1, 2, 3, 4}},
        {"SDK login", 2, {0, 1}},
        {"enter game", 3, {0, 1, 2, 3}},
        {"server list", 4, {0}},
        {"registration", 7, {0, 1}},
        {"ok dialog", 11, {1, 2}},
        {"ok/cancel dialog", 14, {1, 2}},
        {"up-VIP dialog", 19, {1, 2}},
        {"role creation", 262, {0, 3}},
        {"go-to panel", 400, {1, 2, 3}},
        {"home", 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 11, 12, 13, 14, 22}},
        {"home team bar", 479, {0}},
        {"home more panel", 480, {0, 1, 2, 3, 4, 5, 6}},
        {"offline panel", 273, {4}},
        {"adventure hub", 234, {0, 2}},
        {"adventure tab", 236, {0}},
        {"vitality sermons", 242, {3}},
        {"sermon make-up pop-up", 243, {0, 2}},
        {"daily sign-in", 314, {1}},
        {"award page", 223, {0, 1}},
        {"failure page", 226, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"award panel", 232, {0, 1, 2}},
        {"player info panel", 268, {1, 2, 5}},
        {"feature-open notice", 294, {2, 3}},
        {"item detail panel", 443, {1}},
        {"general panel", 446, {0}},
        {"profile bar", 8, {5}},
        {"owned general row", 254, {2, 8}},
        {"dismissal panel", 115, {2, 3, 4, 8}},
        {"shop", 189, {4, 5}},
        {"recruit draw", 202, {3, 4, 5, 6}},
        {"forging", 204, {0, 1, 2, 4}},
        {"forge picker", 461, {0}},
        {"forge picker row", 466, {0}},
        {"charm boxing", 205, {2}},
        {"composed-general panel", 125, {11, 13, 14}},
        {"compose result panel", 126, {3, 4}},
        {"recipe scene", 127, {2, 5, 8, 12, 13, 14, 15}},
        {"one-key compose panel", 391, {1, 3, 4}},
        {"one-key result panel", 394, {1}},
        {"sect map", 130, {2, 3}},
        {"result panel", 141, {0, 2}},
        {"sect detail", 133, {2, 3, 4, 7, 9, 10, 11, 12}},
        {"sect books tab", 135, {0}},
        {"study dialog", 16, {0, 1, 3}},
        {"cultivation", 140, {2, 5, 6}},
        {"my books", 138, {1}},
        {"my books cell", 139, {0}},
        {"sect event panel", 341, {1}},
        {"sect event option", 342, {0}},
        {"sect event invitation", 343, {1, 5, 6}},
        {"courtyard", 172, {1, 2, 3}},
        {"courtyard level-up notice", 175, {1, 2}},
        {"courtyard not-open notice", 177, {1, 2}},
        {"robbery board", 215, {0, 2, 4, 6, 7, 9}},
        {"robbery fight confirm", 218, {1, 2, 3}},
        {"arena hub", 206, {0, 5, 6, 7, 8, 9, 10, 11, 12, 14}},
        {"new-season notice", 486, {0, 8}},
        {"season awards", 210, {4}},
        {"tournament", 368, {2}},
        {"tournament registration", 369, {0}},
        {"tournament fight row", 371, {2}},
        {"tournament sect bet", 355, {1, 4}},
        {"tournament player bets", 357, {1, 3}},
        {"tournament bet results", 359, {1}},
        {"sect bet result", 363, {0}},
        {"top-4 bet result", 364, {0}},
        {"champion bet result", 365, {0}},
        {"tournament placing awards", 389, {1}},
        {"tournament placing award column", 390, {1}},
        {"drinking game", 183, {2, 4, 5, 6}},
        {"league hall", 408, {0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 21, 22}},
        {"quick-apply panel", 406, {1, 2, 3, 4, 10}},
        {"league members", 409, {0, 3, 4, 5, 6, 8, 9, 10}},
        {"league appointment", 415, {1, 2}},
        {"league applications", 416, {0}},
        {"league application row", 417, {4, 5, 6}},
        {"city shop cell", 562, {1}},
        {"city shop purchase panel", 192, {1, 2, 3, 4}},
        {"city panel", 559, {1, 2, 3, 5, 6, 7, 8}},
        {"league team-art row", 414, {2, 3}},
        {"team-art study room", 418, {0, 4, 5, 6}},
        {"team-art study card", 419, {1}},
        {"strategy set", 581, {0}},
        {"city report panel", 564, {1, 3, 4}},
        {"city report duel row", 568, {2}},
        {"city map", 569, {0, 1, 2, 3, 4}},
        {"city challenge list", 565, {1}},
        {"city shop", 560, {2}},
        {"strategy home", 573, {0, 2, 3, 4, 5, 6}},
        {"level turntable", 295, {0, 2}},
        {"level turntable result", 297, {0, 1}},
        {"consume turntable result", 300, {0, 1}},
        {"charge pop panel", 463, {0, 1}},
        {"charge pop panel with activity tips", 464, {0, 1}},
        {"turntable error panel", 15, {0}},
        {"token exchange", 437, {2, 3, 4, 5, 6, 7, 8, 9}},
        {"package contents", 244, {3, 4}},
        {"week and month cards", 305, {2, 4, 5, 6}},
        {"box message panel", 478, {0}},
        {"counted chain page", 588, {0, 1}},
        {"boxing page", 589, {1, 3}},
        {"charm page", 590, {1, 4}},
        {"rose page", 591, {1, 4}},
        {"fate chain page", 595, {0}},
        {"cost-item row", 602, {5, 6, 7, 8}},
        {"VIP privileges pages", 286, {0, 1}},
        {"VIP privileges page", 285, {1, 2}},
        {"free-amount charge panel", 489, {1, 2}},
    };
    for (const auto& s : screens) {
        SCOPED_TRACE(s.screen);
        std::set<std::string> firstLooks;
        for (int n : s.buttons) {
            const std::vector<const StudioPicture*> pictures = looks(spriteOf(s.scene, n));
            ASSERT_FALSE(pictures.empty()) << "button " << n;
            for (const StudioPicture* picture : pictures)
                EXPECT_FALSE(picture->caption.empty()) << "button " << n << ": " << picture->fileName;
            firstLooks.insert(pictures.front()->caption);
        }
        EXPECT_EQ(firstLooks.size(), s.buttons.size()) << "two buttons read alike";
    }
    // Buttons the screens make from project sprites: skip and speed in battle,
    // the general panel's cultivate, change and take-down, the two boxings, the
    // sect map's fight entry, the book cells' learn states, the robbery rules,
    // the tournament's two tabs, its zone bracket's fight buttons and its bets'
    // stake toggles, each of which takes the tap.
    for (int sprite :
         {505, 1127, 13, 23, 1532, 197, 198, 1193, 869, 870, 871, 872, 873, 874, 1310, 1223, 1224, 1297, 1208}) {
        for (const StudioPicture* picture : looks(sprite))
            EXPECT_FALSE(picture->caption.empty()) << "sprite " << sprite << ": " << picture->fileName;
    }
    // The VIP pages' package icon, which opens the package's contents.
    for (const StudioPicture* picture : looks(953))
        EXPECT_FALSE(picture->caption.empty()) << "sprite 953: " << picture->fileName;
}

TEST_F(DemoArt, ThePlayerInfoPanelKeepsItsElementsInsideAndItsCountDownsBesideTheirTips) {
    const StudioClip& panel = clipOf(268, 32);
    ASSERT_EQ(panel.srcW, 600);
    for (const StudioPlacement& p : project->scenes.at(268).layers.at(0).placements) {
        const StudioClip& c = clipOf(268, p.element);
        EXPECT_LE(p.x + c.srcW, panel.srcW) << "element " << p.element;
        EXPECT_LE(p.y + c.srcH, panel.srcH) << "element " << p.element;
    }
    // The count-down stands 122 to the right of its tip, on the tip's base: the tip
    // wraps within the base, so its lines end before the count-down, on two lines.
    for (int element : {15, 19}) {
        EXPECT_LT(clipOf(268, element).srcW, 122) << "element " << element;
        EXPECT_GE(clipOf(268, element).srcH, 2 * 22) << "element " << element;
    }
}

TEST_F(DemoArt, TheGeneralPanelsTextsStandOnBackgroundsTheyReadOn) {
    // The cards' and rows' backgrounds (their first layout element's picture) under
    // the captions 0xFF8C4433 and the texts 0xFF392E1F.
    const struct {
        int scene, background;
    } cards[] = {{447, 21}, {448, 24}, {449, 18}, {450, 9}, {451, 2}, {452, 4}, {453, 2}};
    for (const auto& c : cards) {
        const uint32_t paper = project->images.at(clipOf(c.scene, c.background).image).picture.colour & 0xFFFFFF;
        EXPECT_GE(contrast(paper, 0x8C4433), 3.0) << "scene " << c.scene;
        EXPECT_GE(contrast(paper, 0x392E1F), 4.5) << "scene " << c.scene;
    }
    // Values drawn in white (or the light key colour) keep dark slots on the paper.
    const struct {
        int scene;
        std::vector<int> elements;
    } whiteValues[] = {{448, {4, 6, 8, 10, 17}}, {449, {6, 9, 11, 13, 15}}, {447, {7, 9, 11, 13, 19}}, {453, {1}}};
    for (const auto& v : whiteValues) {
        for (int e : v.elements) {
            const uint32_t slot = project->images.at(clipOf(v.scene, e).image).picture.colour & 0xFFFFFF;
            EXPECT_GE(contrast(slot, 0xFFFFFF), 4.5) << "scene " << v.scene << " element " << e;
        }
    }
}

TEST_F(DemoArt, WhatAScreenDrawsMirroredAsWellAsPlainReadsTheSameBothWays) {
    // The drinking game draws the hero and the hands mirrored on the player's side
    // and plain on hers (or, for the hero, on the quiz and the home); the fight
    // draws the opponent's figures and beauty cards mirrored and the own side's
    // plain, from the same actions the formation and the roster show. Every piece
    // of those looks is its own mirror image, so nothing shows reversed.
    const struct {
        const char* what;
        std::vector<int> sprites;
        size_t looks; // how many of the sprite's first looks are checked (SIZE_MAX: all)
    } rows[] = {
        {"the own hero's figures", {546, 547, 548, 549, 550}, SIZE_MAX},
        {"the hands' three gestures and the cup", {1007}, SIZE_MAX},
        {"the generals' shared figure", {551, 552, 553, 554, 555, 563}, SIZE_MAX},
        // The generals' sprite draws the shared figure for its first ten looks;
        // the later ones are generals' own pictures.
        {"the fight's figure of a general without a picture", {561}, 10},
        {"the fight's beauty cards", {567, 569}, SIZE_MAX},
    };
    for (const auto& row : rows)
        for (int sprite : row.sprites)
            for (const StudioClip* clip : pieces(sprite, row.looks)) {
                const StudioPicture& pic = project->images.at(clip->image).picture;
                SCOPED_TRACE(testing::Message() << row.what << ": sprite " << sprite << ", " << pic.fileName);
                ASSERT_TRUE(pic.bytes.empty()) << "placeholder art";
                const std::vector<uint8_t> px = PlaceholderPng::pixels(pic);
                for (int y = clip->srcY; y < clip->srcY + clip->srcH; ++y)
                    for (int x = clip->srcX; x < clip->srcX + clip->srcW; ++x) {
                        const int twin = 2 * clip->srcX + clip->srcW - 1 - x;
                        const size_t at = (static_cast<size_t>(y) * pic.width + x) * 4;
                        const size_t there = (static_cast<size_t>(y) * pic.width + twin) * 4;
                        ASSERT_TRUE(std::equal(&px[at], &px[at] + 4, &px[there]))
                            << "(" << x << ", " << y << ") and (" << twin << ", " << y << ")";
                    }
            }
}

TEST_F(DemoArt, EachGestureButtonShowsTheSignOfTheHandItThrows) {
    // The hands carry only a sign (a word would read reversed on his side); the
    // button of each gesture shows that sign beside its word in both looks, so a
    // player maps a hand to a gesture. Buttons 5, 4 and 6 of the drinking game
    // throw gestures 0, 1 and 2, which are actions 0 to 2 of the hands.
    const struct {
        int button, gesture;
        const char* word;
    } gestures[] = {{5, 0, u8"石头"}, {4, 1, u8"剪刀"}, {6, 2, u8"布"}};
    std::set<StudioSign> signs;
    for (const auto& g : gestures) {
        SCOPED_TRACE(g.word);
        const int action = project->sprites.at(1007).actions.at(g.gesture);
        std::set<StudioSign> handSigns;
        for (const StudioLayer& layer : project->actions.at(action).layers)
            for (const StudioFrameEntry& f : layer.frames)
                for (const StudioFramePart& part : project->frames.at(f.frame).clips) {
                    const StudioPicture& hand = project->images.at(project->clips.at(part.clip).image).picture;
                    EXPECT_TRUE(hand.caption.empty()) << hand.fileName;
                    handSigns.insert(hand.sign);
                }
        ASSERT_EQ(handSigns.size(), 1u) << "one sign in every frame of the hand";
        const StudioSign sign = *handSigns.begin();
        EXPECT_NE(sign, StudioSign::None);
        signs.insert(sign);
        for (const StudioPicture* look : looks(spriteOf(183, g.button))) {
            EXPECT_EQ(static_cast<int>(look->sign), static_cast<int>(sign)) << look->fileName;
            EXPECT_EQ(look->caption, g.word) << look->fileName;
        }
    }
    EXPECT_EQ(signs.size(), 3u) << "the three hands read apart";
}

} // namespace
