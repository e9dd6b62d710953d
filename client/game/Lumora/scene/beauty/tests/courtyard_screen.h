// The courtyard on the real client, headless through the screen harness, after
// the login road on the stand-in's "play": the beauty player over play's model
// with the courtyard's rows on top. Helpers show the courtyard (20019), find its
// cards and pop-ups, tap them where the player sees them and read what the
// stand-in saw. The scenes it opens stay placeholders, so their parameters are read.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BaseList.h"
#include "BeautyCommBar.h"
#include "CAwardItem.h"
#include "CCommAwardPanel.h"
#include "CourtyardItem.h"
#include "CourtyardListItem.h"
#include "CourtyardPlayer.h"
#include "CourtyardScene.h"
#include "EnergyBar.h"
#include "StandinCourtyardScenario.h"
#include "hall_screen.h"

namespace courtyardtest {

using namespace tessel;
using halltest::HallScreenTest;
using screentest::ScreenHarness;
using P = CourtyardPlayer;

class CourtyardScreenTest : public HallScreenTest {
protected:
    // The beauty player with the courtyard's rows at the VIP level that opens every
    // plate, plates fresh (no plate query on show), the courtyard's targets placeholders.
    bool enterCourtyard() {
        if (!enterAsBeautyPlayer())
            return false;
        P::addCourtyardConf(data()->m_stConfData);
        P::addCourtyardPlayer(*data());
        data()->m_stProfile.vip.vipLvl = P::kOpenAllVip;
        for (ESceneIndex index : {SCENE_HOME, SCENE_VIP}) {
            SceneRegistry::registerScene(index, {});
            SceneManager::getInstance()->clearScene(index);
        }
        return true;
    }
    CourtyardScene* courtyard() { return screen.currentScene<CourtyardScene>(SCENE_COURTYARD); }
    CourtyardScene* showCourtyard(const TScenePara* para = nullptr) {
        showAfresh(SCENE_COURTYARD, para, true);
        screen.tick();
        return courtyard();
    }
    CourtyardScene* showCourtyard(int arg, int arg2) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        return showCourtyard(&para);
    }

    CourtyardItem* cardOf(int16_t beautyId) {
        for (CourtyardItem* card : courtyard()->m_vItems)
            if (card->m_stPlate.beautyId == beautyId)
                return card;
        return nullptr;
    }
    std::vector<CourtyardListItem*> pages() {
        std::vector<CourtyardListItem*> out;
        for (Component* c : courtyard()->m_pList->getList())
            if (auto* page = dynamic_cast<CourtyardListItem*>(c))
                out.push_back(page);
        return out;
    }
    CourtyardListItem* pageOf(CourtyardItem* card) {
        for (CourtyardListItem* page : pages())
            if (std::find(page->m_vItems.begin(), page->m_vItems.end(), card) != page->m_vItems.end())
                return page;
        return nullptr;
    }
    std::vector<int> cardIds() {
        std::vector<int> ids;
        for (CourtyardItem* card : courtyard()->m_vItems)
            ids.push_back(card->m_stPlate.beautyId);
        return ids;
    }
    // Taps the card where the player sees it: its page scrolled into view first.
    void tapCard(CourtyardItem* card) {
        ASSERT_NE(card, nullptr);
        CourtyardListItem* page = pageOf(card);
        ASSERT_NE(page, nullptr);
        BaseList* list = courtyard()->m_pList;
        const int top = page->getY() + list->m_nViewPortY;
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        tapAt(list->getX() + page->getX() + card->getX(), list->getY() + page->getY() + card->getY(), card->getWidth(),
              card->getHeight());
        screen.tick();
    }
    void tapButton(CSprite* button) {
        ASSERT_NE(button, nullptr);
        tapComponent(button);
        screen.tick();
    }
    // Taps sprite number of a pop-up where it stands.
    void tapPanelSprite(StudioWindow* panel, int number) {
        ASSERT_NE(panel, nullptr);
        tapSprite(panel, number, panel->getX(), panel->getY());
        screen.tick();
    }
    bool shows(Component* panel) { return panel != nullptr && courtyard()->hasPopComponent(panel); }
    static std::vector<ORVL::TAwardCF> awardsOf(CCommAwardPanel* panel) {
        std::vector<ORVL::TAwardCF> out;
        for (Component* row : panel->m_pList->getList())
            if (auto* line = dynamic_cast<CAwardLineItem*>(row))
                for (CAwardItem* item : line->m_vItems)
                    if (item->isVisible())
                        out.push_back(item->getAwardData());
        return out;
    }
    static std::string text(StringItem* label) {
        return label != nullptr && label->getString() != nullptr ? label->getString() : std::string();
    }
    const ORVL::TBeautyPlate* plateOf(int16_t beautyId) {
        for (const ORVL::TBeautyPlate& p : data()->m_stProfile.plate.plates)
            if (p.beautyId == beautyId)
                return &p;
        return nullptr;
    }
    // Takes every dialog, pop-up and toast off (the dialogs by their buttons: the OK
    // dialog's second, which leads nowhere, also after the equipment-full notice).
    void closeAll() {
        CourtyardScene* c = courtyard();
        if (c->m_pOkDialog != nullptr) {
            tapSprite(c->m_pOkDialog, 2, c->m_pOkDialog->getX(), c->m_pOkDialog->getY());
            screen.tick();
        }
        if (c->m_pUpVipDialog != nullptr) {
            tapSprite(c->m_pUpVipDialog, 2, c->m_pUpVipDialog->getX(), c->m_pUpVipDialog->getY());
            screen.tick();
        }
        for (CCommAwardPanel* panel : {c->m_pOpenAwardPanel, c->m_pLevelUpAwardPanel, c->m_pNextLevelAwardPanel})
            if (c->hasPopComponent(panel))
                panel->hide();
        c->removeAllPopComponent();
        Toast::hide();
        screen.tick();
    }
    // A label's text as set, then the texts of the labels it holds.
    static std::string plainText(StringItem* label) {
        if (label == nullptr)
            return std::string();
        std::string joined = label->getString() != nullptr ? label->getString() : "";
        for (int i = 0; i < label->getComponentsCount(); ++i)
            if (auto* run = dynamic_cast<StringItem*>(label->getComponent(i)))
                joined += plainText(run);
        return joined;
    }
    // The courtyard's OK dialog says the server's text for the code; its OK button closes it.
    void confirmError(int code) {
        StudioDialog* dialog = courtyard()->m_pOkDialog;
        ASSERT_NE(dialog, nullptr) << "no error dialog for " << code;
        std::string want;
        getErrMsg(code, want);
        EXPECT_NE(screen.joinedTexts(dialog).find(want), std::string::npos) << want;
        tapSprite(dialog, 1, dialog->getX(), dialog->getY());
        screen.tick();
        EXPECT_EQ(courtyard()->m_pOkDialog, nullptr);
    }
    // A one-shot answer for the next request of its command.
    void queue(const standin::ScenarioEntry& e) { server().scenario().queueReply(e.cmd, e.reply); }
};

// Awards compared by type, id and count.
inline bool sameAwards(const std::vector<ORVL::TAwardCF>& got, const std::vector<ORVL::TAwardCF>& want) {
    if (got.size() != want.size())
        return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (got[i].type != want[i].type || got[i].id != want[i].id || got[i].count != want[i].count)
            return false;
    return true;
}
inline ORVL::TAwardCF award(int32_t type, int32_t id, int32_t count) {
    ORVL::TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

} // namespace courtyardtest
