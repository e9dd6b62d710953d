// The elite stage circle and its tip on the real client, headless through the
// screen harness, on a scene of the test's own that holds them as the elite
// stage scene does: the circle at (0, 0) of the screen, the tip at (80, 310),
// items built from the configuration's elite rows. The host counts what the
// circle and the tip call on their owner and frees the slider values the circle
// posts. The player is the mid-game player with the campaign builder's elite
// rows, filled into the root's model without a server. Each case runs in a
// process of its own (one root per process); table-like cases share it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CCloudItem.h"
#include "CElitePvePointTip.h"
#include "CPveLevelItem.h"
#include "CPveMapComponent.h"
#include "CampaignPlayer.h"
#include "CommData.h"
#include "EliteStageOwner.h"
#include "LMGameSystem.h"
#include "NotificationCenter.h"
#include "SceneBase.h"
#include "ScreenHarness.h"
#include "StringItem.h"

namespace elitetest {

using namespace tessel;
using screentest::ScreenHarness;

// A scene holding a circle and a tip, doing for them what the elite stage scene does.
class EliteHost : public SceneBase, public EliteStageOwner {
public:
    explicit EliteHost(CProject* project) : SceneBase(project) {
        setProject(project);
        setSize(ScreenHarness::kWidth, ScreenHarness::kHeight);
        circle = new CPveMapComponent(this, project);
        circle->setPosition(0, 0);
        circle->setSize(ScreenHarness::kWidth, 300);
        append(circle);
        tip = new CElitePvePointTip(project, this, circle);
        tip->setPosition(80, 310);
        append(tip);
        NotificationCenter* centre = NotificationCenter::sharedNotificationCenter();
        centre->addObserver(this, notification_selector(EliteHost::updatePveLevelItem), "PVE_REFRESH_PANEL", nullptr);
        centre->addObserver(this, notification_selector(EliteHost::onSlider), "PVE_MAP_SLIDRE", nullptr);
    }
    ~EliteHost() override {
        NotificationCenter::sharedNotificationCenter()->removeAllObservers(this);
        remove(tip);
        delete tip;
        remove(circle);
        delete circle;
    }
    void updatePveLevelItem(void* item) override {
        if (item == nullptr)
            return;
        auto* stage = static_cast<CPveLevelItem*>(item);
        shown.push_back(stage->getItemIndex());
        tip->updatePveLevelItem(stage);
        circle->updateItemSel(stage);
    }
    void setCurrItem(int index) override { currItem = index; }
    void gotoFightItemAction() override { ++fights; }
    void getWardItemAction() override { ++claims; }
    void gotoTeamSelItemAction() override { ++teams; }
    void onSlider(void* value) {
        auto* top = static_cast<float*>(value);
        lastSlider = *top;
        ++sliderPosts;
    }

    CPveMapComponent* circle;
    CElitePvePointTip* tip;
    std::vector<int> shown;
    int currItem = -1;
    int fights = 0, claims = 0, teams = 0;
    float lastSlider = -1.0f;
    int sliderPosts = 0;
};

class EliteScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ScreenHarness::Options options;
        editOptions(options);
        ASSERT_TRUE(screen.start(options)) << screen.error();
    }
    // A case's own changes to the started client (an edited demo project).
    virtual void editOptions(ScreenHarness::Options&) {}
    LMGameSystem* root() { return screen.root(); }
    CommData* data() { return root()->m_pCommData; }

    // The player with `rows` elite rows at the frontier, and a host showing them.
    EliteHost* showHost(int rows, int frontier, const std::vector<int>& itemIndexes = {}) {
        CampaignBuilder campaign = CampaignPlayer::builder();
        campaign.eliteStages(rows).eliteRecord(frontier);
        CampaignPlayer::fill(*data(), campaign);
        host = new EliteHost(screen.mainProject());
        screen.show(host);
        screen.tick();
        setItems(frontier, itemIndexes);
        return host;
    }
    // Items for the configuration's rows (or the given indexes' rows), the states by
    // the frontier, the frontier's stage selected and at the top.
    void setItems(int frontier, const std::vector<int>& only = {}) {
        const auto& rows = data()->m_stConfData.heroLvls;
        std::vector<CPveLevelItem*> items;
        int fightNumber = 0;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!only.empty() && std::find(only.begin(), only.end(), static_cast<int>(i)) == only.end())
                continue;
            auto* item = new CPveLevelItem(screen.mainProject());
            ORVL::THeroLvlCF row = rows[i];
            item->setItemIndex(static_cast<int>(i));
            item->bindData(row);
            item->setLevelType(static_cast<Level_Type>(row.lvlType));
            const int at = static_cast<int>(i) - (frontier - 1);
            if (item->isChest()) {
                item->setLevelStatus(at < 0 ? LEVEL_BOX_OPENED : at == 0 ? LEVEL_BOX_CURRENT : LEVEL_BOX_LOCKED);
            } else {
                item->setLevelNum(++fightNumber);
                item->setLevelStatus(at < 0 ? LEVEL_PASSED : at == 0 ? LEVEL_CURRENT : LEVEL_LOCKED);
            }
            item->updateItem();
            items.push_back(item);
        }
        const int last = std::max(static_cast<int>(items.size()) - 1, 0);
        const int current = std::clamp(frontier - 1, 0, last);
        host->circle->setItems(items, osize(120, 145), current, current);
    }
    CPveLevelItem* item(int index) { return host->circle->getPveItem(index); }
    // The screen centre of an item (the circle lies at the screen's origin).
    opoint centreOf(int index) {
        CPveLevelItem* i = item(index);
        return opoint(i->getX() + i->getWidth() / 2, i->getY() + i->getHeight() / 2);
    }
    static std::string text(StringItem* label) { return label->getString() != nullptr ? label->getString() : ""; }

    ScreenHarness screen;
    EliteHost* host = nullptr; // the harness deletes the scene it shows
};

} // namespace elitetest
