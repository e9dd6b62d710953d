// The chain pages inside the events hub on the real client: the hub of
// EventsHubScreen with the chain pages' packets, species, fates and charm level,
// a page shown anew through its index, and recording scenes for where the go
// buttons lead. One started client per case.
#pragma once

#include <string>
#include <vector>

#include "CSprite.h"
#include "StudioDialog.h"
#include "EventMsg.h"
#include "EventsChainPagesFixtures.h"
#include "RequestRecords.h"
#include "SceneRegistry.h"
#include "events_hub_screen.h"

namespace eventstest {

// A scene a go button opens: whether it was shown and with what.
struct ShownScene : SceneBase {
    explicit ShownScene(CProject* project) : SceneBase(project) { setProject(project); }
    void showMap(const TScenePara* para) override {
        SceneBase::showMap(para);
        ++shows();
        arg2() = para != nullptr ? para->arg2 : -1;
    }
    static int& shows() {
        static int n = 0;
        return n;
    }
    static int& arg2() {
        static int a = -1;
        return a;
    }
};

class ChainPagesScreen : public EventsHubScreen {
protected:
    using F = EventsChainPagesFixtures;

    void SetUp() override {
        EventsHubScreen::SetUp();
        for (ESceneIndex index : {SCENE_CHUANG_DANG, SCENE_BEAUTY, SCENE_SHOP})
            SceneRegistry::registerScene(index, [](CProject* project) { return new ShownScene(project); });
        world();
    }
    // No event open, the fixtures' rows and player.
    void world() {
        closeEverything();
        F::addConf(data->m_stConfData);
        F::addPlayer(*data);
    }
    ORVL::TChainActiveCF& open(int32_t type, int32_t target, int32_t contents) {
        ORVL::TChainActiveCF& s = data->m_stConfData.chainActives[kZone][F::kStepBase + type];
        s = F::step(type, data->getServerNow(), target, contents);
        return s;
    }
    ORVL::TChainActiveDb& record(int32_t type, int32_t state, bool claimed, int32_t progress) {
        ORVL::TChainActiveDb& r = data->m_stProfile.chainActives[F::kStepBase + type];
        r = F::record(state, claimed, progress);
        return r;
    }
    // The page of the index shown anew (through another page, so it is notified).
    template <class T> T* showPage(int32_t index) {
        showHubAt(SUB_ANNOUNCE);
        CBuisinessScene* h = showHubAt(index);
        return h != nullptr ? dynamic_cast<T*>(h->m_pCurSubScene) : nullptr;
    }
    bool tapSprite(SceneBase* page, int number) {
        const bool ok = screen.tapSprite(page, number, page->getX(), page->getY());
        screen.tick();
        return ok;
    }
    size_t claims() { return screen.requestsOf(CMD_GET_ACTIVE_AWARD).size(); }
    // Taps the OK of the page's error dialog, which closes it.
    void confirmDialog(SceneBase* page) {
        StudioDialog* dialog = page->m_pOkDialog;
        ASSERT_NE(dialog, nullptr);
        screen.tapSprite(dialog, 1, page->getX() + dialog->getX(), page->getY() + dialog->getY());
        screen.tick();
        EXPECT_EQ(page->m_pOkDialog, nullptr);
    }
    // A 280 answer: code 0 with one award, or a refusal.
    void answerClaim(int status = 0) {
        ORVL::TChainActiveAwardParamOut out;
        ORVL::TAwardCF award;
        award.type = 2;
        award.count = 100;
        out.awards.push_back(award);
        answerRecord(CMD_GET_ACTIVE_AWARD, out, status);
    }
};

} // namespace eventstest
