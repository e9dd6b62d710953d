// What the formation builds on: the information rows on their studio scenes
// passing their sprites' taps to the listener.
#include "scene_base_fixture.h"

#include <functional>
#include <memory>
#include <utility>

#include "CScene.h"
#include "PetInfoRows.h"

using namespace tessel;

namespace scenetest {
namespace {

// Keeps what reached the owner: the source and the item of each click.
struct ClickOwner : RecordingScene {
    using RecordingScene::RecordingScene;
    bool itemAction(Component* source, Component* item) override {
        pairs.push_back({source, item});
        return true;
    }
    std::vector<std::pair<Component*, Component*>> pairs;
};

class PetInfoRowTapsTest : public SceneBaseTest {
protected:
    void SetUp() override {
        SceneBaseTest::SetUp();
        owner = new ClickOwner(project);
        SystemManager::show(owner);
    }
    void TearDown() override {
        SystemManager::show(scene);
        root->remove(owner);
        delete owner;
        SceneBaseTest::TearDown();
    }
    // A tap in the middle of c, which lies at (x, y) on the owner.
    void tap(int x, int y, Component* c) {
        owner->touchEventDown(x + c->getX() + c->getWidth() / 2, y + c->getY() + c->getHeight() / 2);
        owner->touchEventUp(x + c->getX() + c->getWidth() / 2, y + c->getY() + c->getHeight() / 2);
    }
    ClickOwner* owner = nullptr;
};

TEST_F(PetInfoRowTapsTest, AnInformationRowStandsOnItsSceneAndPassesItsSpriteTapsToTheListener) {
    using Make = std::function<StudioWindow*(CProject*)>;
    // The five rows, whose sprites the formation's clicks reach the same way.
    const std::vector<std::pair<int, Make>> rows = {
        {80, [](CProject* p) { return new PetGroupInfo(p); }},  {82, [](CProject* p) { return new PetLvExpInfo(p); }},
        {83, [](CProject* p) { return new PetGeniusInfo(p); }}, {84, [](CProject* p) { return new PetChnlInfo(p); }},
        {85, [](CProject* p) { return new PetClassUp(p); }},
    };
    for (const auto& [studioScene, make] : rows) {
        std::unique_ptr<StudioWindow> row(make(project));
        SCOPED_TRACE(studioScene);
        ASSERT_NE(row->getScene(), nullptr);
        row->setPosition(100, 150);
        row->setActionListener(owner);
        owner->append(row.get());
        owner->pairs.clear();
        for (int tag = 0; tag < 4; ++tag) {
            CABase* sprite = row->getScene()->GetSprite(tag);
            ASSERT_NE(sprite, nullptr) << tag;
            tap(row->getX(), row->getY(), sprite);
        }
        owner->remove(row.get());
        ASSERT_EQ(owner->pairs.size(), 4u);
        for (int tag = 0; tag < 4; ++tag) {
            EXPECT_EQ(owner->pairs[tag].first, row->getScene()->GetSprite(tag));
            EXPECT_EQ(owner->pairs[tag].second, row.get()) << "the row is the item";
        }
    }
}

} // namespace
} // namespace scenetest
