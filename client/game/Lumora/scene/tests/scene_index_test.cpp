// The scene index table, the registration table from index to factory, and
// the placeholder scene: what it records and what it draws (recorded drawing).
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CProject.h"
#include "PlaceholderScene.h"
#include "SceneIndex.h"
#include "SceneRegistry.h"
#include "app_gl.h"
#include "draw_recorder.h"

using namespace tessel;

namespace {

// Indices inside the range that have no table row. With the 102 rows, one per named index, these
// nine gaps make a range of 111 indices, so giving one of them a screen means changing this list
// and the expected count together.
const int kUnnamed[] = {20005, 20007, 20033, 20042, 20050, 20051, 20071, 20100, 20103};

bool isUnnamed(int index) {
    for (int v : kUnnamed) {
        if (v == index) {
            return true;
        }
    }
    return false;
}

// A feature's own scene class, as a feature registers it.
class RealScene : public StudioWindow {
public:
    // Stores the pointer without calling setProject, so the test can compare it with the address
    // given to createScene.
    explicit RealScene(CProject* project) : m_pGivenProject(project) {}
    CProject* m_pGivenProject;
};

class SceneRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { DrawRecorder::reset(); }
    void TearDown() override {
        // The registry is static and outlives a test, so a factory left behind would replace the
        // placeholder in whichever test runs next. Registering nullptr puts an index back to its
        // placeholder.
        for (const TSceneIndexInfo* row = g_sceneIndexTable; row != g_sceneIndexTable + g_sceneIndexCount; ++row) {
            SceneRegistry::registerScene(row->index, nullptr);
        }
        DrawRecorder::reset();
    }
};

} // namespace

TEST(SceneIndexTable, NamesTheHundredAndTwoScreensOfTheRange) {
    EXPECT_EQ(g_sceneIndexCount, 102);
    std::set<std::string> names;
    // Runs five indices past each end, so the lookup must answer null outside the range as well as
    // at the gaps within it.
    for (int index = SCENE_INDEX_FIRST - 5; index <= SCENE_INDEX_LAST + 5; ++index) {
        const TSceneIndexInfo* row = getSceneIndexInfo(index);
        const bool named = index >= SCENE_INDEX_FIRST && index <= SCENE_INDEX_LAST && !isUnnamed(index);
        // Compares both ways: a row at a gap fails just as a missing row at a named index does.
        ASSERT_EQ(row != nullptr, named) << index;
        if (row) {
            EXPECT_EQ(row->index, index);
            // insert reports false in second when the name is already in the set, so this fails on
            // a name used by two rows.
            EXPECT_TRUE(names.insert(row->name).second) << row->name;
            // rfind with position 0 can match only at the start of the string, which makes this a
            // prefix test.
            EXPECT_EQ(std::string(row->name).rfind("SCENE_", 0), 0u) << index;
            EXPECT_NE(row->className[0], '\0') << index;
            EXPECT_TRUE(row->subsystem >= 11 && row->subsystem <= 32) << index;
        }
    }
}

TEST(SceneIndexTable, SampleRowsCarryTheirClassesAndBases) {
    struct Case {
        int index;
        const char* name;
        const char* className;
        const char* base;
        int subsystem;
    };
    const Case cases[] = {
        {SCENE_LOGO, "SCENE_LOGO", "LogoScene", nullptr, 11},
        {SCENE_LOGIN, "SCENE_LOGIN", "LoginScene", nullptr, 11},
        {SCENE_HOME, "SCENE_HOME", "CNewHomeScene", nullptr, 12},
        {SCENE_WORLD_MAP, "SCENE_WORLD_MAP", "WorldMapScene", "ScrollScene", 14},
        {SCENE_GUIDE, "SCENE_GUIDE", "GuideScene", nullptr, 18},
        {SCENE_MAIN_GUIDE, "SCENE_MAIN_GUIDE", "MainGuide", "CNewHomeScene", 18},
        {SCENE_BEAUTY_GUIDE, "SCENE_BEAUTY_GUIDE", "BeautyGuide", "InteractScene", 18},
        {SCENE_BUISINESS, "SCENE_BUISINESS", "CBuisinessScene", nullptr, 28},
        {SCENE_PVP_GUIDE, "SCENE_PVP_GUIDE", "PvpGuide", "PvpScene", 18},
        {SCENE_PET_GROUP_VIEW, "SCENE_PET_GROUP_VIEW", "PetGroupViewScene", nullptr, 15},
    };
    for (const Case& c : cases) {
        const TSceneIndexInfo* row = getSceneIndexInfo(c.index);
        ASSERT_NE(row, nullptr) << c.index;
        EXPECT_STREQ(row->name, c.name);
        EXPECT_STREQ(row->className, c.className);
        // EXPECT_STREQ takes null pointers: two nulls are equal, and null differs from any string.
        // A nullptr base in the cases therefore requires the row to have no base class, and an
        // empty string would fail.
        EXPECT_STREQ(row->baseClass, c.base) << c.index;
        EXPECT_EQ(row->subsystem, c.subsystem) << c.index;
    }
    // The login class depends on the argument rather than on the table alone: 0 gives the class of
    // the SCENE_LOGIN row, 103 gives a different one.
    EXPECT_STREQ(getLoginSceneClassName(0), "LoginScene");
    EXPECT_STREQ(getLoginSceneClassName(103), "CSdkLoginScene");
}

TEST_F(SceneRegistryTest, EveryNamedIndexStartsAsAPlaceholderOfItsTableClass) {
    // Includes one index beyond each end. Wherever the table has no row, createScene must return
    // null instead of a placeholder without a name.
    for (int index = SCENE_INDEX_FIRST - 1; index <= SCENE_INDEX_LAST + 1; ++index) {
        StudioWindow* scene = SceneRegistry::createScene(index, nullptr);
        const TSceneIndexInfo* row = getSceneIndexInfo(index);
        if (!row) {
            EXPECT_EQ(scene, nullptr) << index;
            continue;
        }
        auto* placeholder = dynamic_cast<PlaceholderScene*>(scene);
        ASSERT_NE(placeholder, nullptr) << index;
        EXPECT_EQ(placeholder->getSceneIndex(), index);
        EXPECT_EQ(placeholder->getClassName(), row->className);
        // A placeholder does not count as a registered class, so hasSceneClass stays false
        // although createScene has just returned an object.
        EXPECT_FALSE(SceneRegistry::hasSceneClass(index));
        delete scene;
    }
}

TEST_F(SceneRegistryTest, EachCallBuildsANewScene) {
    StudioWindow* a = SceneRegistry::createScene(SCENE_HOME, nullptr);
    StudioWindow* b = SceneRegistry::createScene(SCENE_HOME, nullptr);
    // Both scenes are still alive here, which is what makes the comparison meaningful: had the
    // first been deleted earlier, the second could have been given the same address.
    EXPECT_NE(a, b);
    delete a;
    delete b;
}

TEST_F(SceneRegistryTest, RegistrationReplacesThePlaceholderAndCanBeUndone) {
    // The test needs the project only for its address, to see that createScene passes it on to the
    // factory; the path need not exist.
    CProject project("/nonexistent/Lumora.dtx", 0);
    ASSERT_TRUE(SceneRegistry::registerScene(SCENE_SHOP, [](CProject* p) { return new RealScene(p); }));
    EXPECT_TRUE(SceneRegistry::hasSceneClass(SCENE_SHOP));
    StudioWindow* shop = SceneRegistry::createScene(SCENE_SHOP, &project);
    auto* real = dynamic_cast<RealScene*>(shop);
    ASSERT_NE(real, nullptr);
    EXPECT_EQ(real->m_pGivenProject, &project);
    delete shop;

    // A second registration replaces the first; other indices keep the placeholder.
    ASSERT_TRUE(SceneRegistry::registerScene(
        SCENE_SHOP, [](CProject*) { return new PlaceholderScene(nullptr, SCENE_SHOP, "ShopSceneV2"); }));
    StudioWindow* again = SceneRegistry::createScene(SCENE_SHOP, &project);
    EXPECT_EQ(dynamic_cast<PlaceholderScene*>(again)->getClassName(), "ShopSceneV2");
    delete again;
    // SCENE_VIP was not registered in this test, so it shows that replacing the factory of one
    // index leaves its neighbours on their table class.
    StudioWindow* vip = SceneRegistry::createScene(SCENE_VIP, &project);
    EXPECT_EQ(dynamic_cast<PlaceholderScene*>(vip)->getClassName(), "VIPScene");
    delete vip;

    // A null factory is accepted for an index that has a screen: the call returns true,
    // hasSceneClass turns false, and the next createScene gives the placeholder with the table's
    // class name again.
    ASSERT_TRUE(SceneRegistry::registerScene(SCENE_SHOP, nullptr));
    EXPECT_FALSE(SceneRegistry::hasSceneClass(SCENE_SHOP));
    StudioWindow* back = SceneRegistry::createScene(SCENE_SHOP, &project);
    EXPECT_EQ(dynamic_cast<PlaceholderScene*>(back)->getClassName(), "ShopScene");
    delete back;
}

TEST_F(SceneRegistryTest, IndicesWithoutAScreenRefuseRegistration) {
    int built = 0;
    // 20005 and 20050 are gaps inside the range, 20111 and 19999 lie outside it. Both kinds must
    // be refused, and the later createScene must neither return an object nor run the refused
    // factory, which the counter would reveal.
    for (int index : {20005, 20050, 20111, 19999}) {
        EXPECT_FALSE(SceneRegistry::registerScene(index, [&built](CProject*) {
            ++built;
            return new RealScene(nullptr);
        })) << index;
        EXPECT_EQ(SceneRegistry::createScene(index, nullptr), nullptr);
    }
    EXPECT_EQ(built, 0);
}

TEST_F(SceneRegistryTest, PlaceholderRecordsTheParametersOfItsLatestShowing) {
    PlaceholderScene scene(nullptr, SCENE_POINTS, "PointsScene");
    EXPECT_FALSE(scene.hasShownPara());
    EXPECT_EQ(scene.getShowMapCount(), 0);

    // Serves only as a distinct address: extra is compared as a pointer, and the text line says
    // just "set" or "none" for it.
    int payload = 0;
    TScenePara para;
    para.arg = 3;
    para.arg2 = -7;
    para.returnScene = SCENE_WORLD_MAP;
    para.mode = 2;
    para.extra = &payload;
    scene.showMap(&para);
    para.arg = 99; // the caller's record is not kept
    ASSERT_TRUE(scene.hasShownPara());
    EXPECT_EQ(scene.getShownPara().arg, 3);
    EXPECT_EQ(scene.getShownPara().arg2, -7);
    EXPECT_EQ(scene.getShownPara().returnScene, SCENE_WORLD_MAP);
    EXPECT_EQ(scene.getShownPara().mode, 2);
    EXPECT_EQ(scene.getShownPara().extra, &payload);
    EXPECT_EQ(scene.getTextLines(), (std::vector<std::string>{"PointsScene", "SCENE_POINTS (20049)",
                                                              "arg 3  arg2 -7  returnScene 20011  mode 2  extra set"}));

    // A null showing wipes the earlier record instead of keeping it, so arg reads 0 rather than 3,
    // yet it still counts as a showing and brings the count to 2.
    scene.showMap(nullptr);
    EXPECT_FALSE(scene.hasShownPara());
    EXPECT_EQ(scene.getShownPara().arg, 0);
    EXPECT_EQ(scene.getShowMapCount(), 2);
    EXPECT_EQ(scene.getTextLines().back(), "no parameters");
}

TEST_F(SceneRegistryTest, PlaceholderDrawsItsLinesAndRendersEachTextOnce) {
    auto* scene = dynamic_cast<PlaceholderScene*>(SceneRegistry::createScene(SCENE_LOGO, nullptr));
    ASSERT_NE(scene, nullptr);
    scene->showMap(nullptr);
    scene->draw();
    std::vector<DrawCall> texts = DrawRecorder::callsOf("drawText");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "LogoScene");
    EXPECT_EQ(texts[1].text, "SCENE_LOGO (20000)");
    EXPECT_EQ(texts[2].text, "no parameters");
    // Each line costs one drawText to render its texture and one quad to put it on screen. Later
    // frames reuse the textures, so drawText calls measure rendering, not drawing.
    EXPECT_EQ(DrawRecorder::callsOf("drawBitmapQuad").size(), 3u);
    EXPECT_FALSE(DrawRecorder::callsOf("fillRect").empty()); // the background

    // Unchanged lines are not rendered again; a changed one is, and its old texture goes.
    DrawRecorder::clear();
    scene->draw();
    EXPECT_TRUE(DrawRecorder::callsOf("drawText").empty());
    TScenePara para;
    para.arg = 1;
    scene->showMap(&para);
    // Clears after showMap and before draw, so the calls counted next belong to this one frame.
    DrawRecorder::clear();
    scene->draw();
    texts = DrawRecorder::callsOf("drawText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "arg 1  arg2 0  returnScene 0  mode 0  extra none");
    // Four textures have been rendered by now, three at first and one for the changed line. A
    // count of 3 shows that the replaced one was released.
    EXPECT_EQ(DrawRecorder::liveTextureCount(), 3);

    // Context loss zeroes the listed textures; the next draw renders them again.
    for (GLTextTexture* t : GLTextTexture::m_gTextTextureList) {
        // Only the id changes while the text stays the same, so the three renders below show that
        // a zero id alone is enough to make a line render again.
        t->m_nTextureId = 0;
    }
    DrawRecorder::clear();
    scene->draw();
    EXPECT_EQ(DrawRecorder::callsOf("drawText").size(), 3u);

    // The list is static and may hold textures of other objects, so the test checks that deletion
    // removes three entries, not that the list ends up empty.
    const size_t listed = GLTextTexture::m_gTextTextureList.size();
    delete scene;
    EXPECT_EQ(GLTextTexture::m_gTextTextureList.size(), listed - 3);
}
