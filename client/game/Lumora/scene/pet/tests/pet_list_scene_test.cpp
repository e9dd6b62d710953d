// The general roster on the real client, headless, after the login road on "play"
// with the roster player written over the model: the header and the list for the
// callers' parameters, the order of the rows, the rows' taps (choose, recruit,
// detail) as the stand-in decoded them, the replies and where they lead, and the
// recruit presentation on the test clock. The formation keeps its placeholder in
// this process, so the parameters the roster passes it are read as they came.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pet_screen.h"
#include "AllPetItem.h"
#include "CGeneralInfoPanel.h"
#include "CommonUtils.h"
#include "ConfigManager.h"
#include "GeneralMsg.h"
#include "PetComposePopPanel.h"
#include "PetListScene.h"
#include "PlaceholderScene.h"
#include "PlayerFixtures.h"
#include "RosterPlayer.h"
#include "SceneRegistry.h"
#include "SoulMsg.h"
#include "StandinScenarioWriter.h"
#include "StudioDialog.h"
#include "app_os.h"
#include "sound_recorder.h"

namespace rostertest {

using namespace tessel;
using R = RosterPlayer;
using screentest::ScreenHarness;

// enterRoster comes first in each test. The tests then change the model or the configuration
// directly and call openRoster, because the scene takes its header and rows from them when it is
// shown.
class RosterTest : public pettest::PetScreenTest {
protected:
    // The home on "play", then the roster player over the model; the formation a placeholder.
    bool enterRoster() {
        // Registered with an empty creator before the client starts, so the formation comes up as
        // a PlaceholderScene, which keeps the parameters it was shown with.
        SceneRegistry::registerScene(SCENE_PET_MAIN, {});
        if (enterHome() == nullptr || !screen.pumpRequestsUntil([&] { return idle(); }))
            return false;
        // The roster player is written only when no request is pending, since a login reply still
        // on its way could write over it.
        R::fill(*data());
        return true;
    }
    // arg is the team slot from 1. arg2 is the general now in it, 0 for an empty slot, and below 0
    // the choose tap is dead. mode 1 means the second team. extra points to the quality floor for
    // token rows, and null leaves those rows out.
    PetListScene* openRoster(int arg, int arg2, int mode = 0, int32_t* extra = nullptr) {
        TScenePara para;
        para.arg = arg;
        para.arg2 = arg2;
        para.mode = mode;
        para.returnScene = SCENE_PET_MAIN;
        para.extra = extra;
        showAfresh(SCENE_PET_LIST, &para, false);
        return roster();
    }
    PetListScene* roster() { return screen.currentScene<PetListScene>(SCENE_PET_LIST); }
    // An entry of another type stays in the result as null, so positions match the list; the
    // callers check for null before use.
    std::vector<AllPetItem*> rows() {
        std::vector<AllPetItem*> out;
        for (Component* c : roster()->m_pRowList->getList())
            out.push_back(dynamic_cast<AllPetItem*>(c));
        return out;
    }
    std::vector<int32_t> rowIds() {
        // A null row becomes -1, which shows up in a comparison of the order where a skipped entry
        // would not.
        std::vector<int32_t> ids;
        for (AllPetItem* row : rows())
            ids.push_back(row != nullptr ? row->m_nPetId : -1);
        return ids;
    }
    // Gives null when the general has no row. The tests look a row up again after each opening and
    // do not keep the pointer, as the list is rebuilt.
    AllPetItem* row(int32_t id) {
        for (AllPetItem* r : rows())
            if (r != nullptr && r->m_nPetId == id)
                return r;
        return nullptr;
    }
    // Taps the row's sprite of that tag where it stands, the row scrolled into view first.
    void tapRow(int32_t id, int tag) {
        List* list = roster()->m_pRowList;
        AllPetItem* r = row(id);
        ASSERT_NE(r, nullptr) << "row of " << id;
        CSprite* sprite = ScreenHarness::spriteOf(r, tag);
        ASSERT_NE(sprite, nullptr) << "row sprite " << tag;
        // Turns the row's visible position into its place in the content: a row at -40 with the
        // list scrolled by 240 stands at 200, and that is the offset to scroll to.
        const int top = r->getY() + list->m_nViewPortY;
        // Held between 0 and the list's greatest offset, so a row near the end may stand lower
        // than the top after the scroll.
        list->setViewPortY(std::max(0, std::min(top, list->getMaxViewPortY())));
        list->updateView();
        screen.tick();
        // r->getY() is read after the frame, when the scroll has moved the row; a value taken
        // earlier would miss it.
        tapAt(list->getX() + r->getX() + sprite->getX(), list->getY() + r->getY() + sprite->getY(), sprite->getWidth(),
              sprite->getHeight());
        screen.tick();
    }
    // before is the number of requests of cmd counted ahead of the tap. With 2 before and still 2
    // now the result is false, so an older request cannot pass for the new one; with 3 the third
    // is decoded into out.
    template <typename T> bool lastRequest(uint32_t cmd, size_t before, T& out) {
        std::vector<standin::RecordedRequest> sent = requestsOf(cmd);
        if (sent.size() <= before)
            return false;
        out = recordOf<T>(sent.back());
        return true;
    }
    // Answers the next request of cmd once with the record and the code.
    template <typename T> void answerOnce(uint32_t cmd, const T& record, int code = 0) {
        // Must be queued before the tap or send that causes the request. A code other than 0 makes
        // the reply a refusal; the tests use 7.
        server().scenario().queueReply(cmd, standin::recordReply(cmd, record, code).reply);
    }
    // Sends a request as a screen of the game would, without a receiver.
    template <typename T> void send(uint32_t cmd, T in) {
        // in is a copy, so the uid is filled in without touching the caller's record, which can be
        // changed and sent again.
        in.uid = std::to_string(data()->m_stLoginParam.uid);
        root()->m_pProtocolTransfer->addTask(data()->m_pProtocolData->genRequestString(cmd, in), cmd, false, false);
    }
    void settle() {
        // Waits until no request is pending, then runs two frames so that the screen has acted on
        // the reply before it is checked.
        screen.pumpRequestsUntil([&] { return idle(); });
        screen.tick(2);
    }
    // Closes the OK dialog by its button, as the player would.
    void closeDialog() {
        PetListScene* r = roster();
        // Does nothing when the roster is not showing or has no dialog, so it can be called
        // without a check.
        if (r != nullptr && r->m_pOkDialog != nullptr) {
            screen.tapSprite(r->m_pOkDialog, 1, r->m_pOkDialog->getX(), r->m_pOkDialog->getY());
            screen.tick();
        }
    }
    std::string okDialogText() {
        PetListScene* r = roster();
        // Without a dialog the text is empty, so a search for a message in it fails as an
        // expectation and not as a crash.
        return r != nullptr && r->m_pOkDialog != nullptr ? screen.joinedTexts(r->m_pOkDialog) : std::string();
    }
    // The team after general id takes slot (1-based) of the battle team.
    ORVL::TModifyGeneralTeamParamOut teamWith(int32_t id, int slot) {
        ORVL::TModifyGeneralTeamParamOut out;
        std::vector<int32_t> ids;
        for (const ORVL::TTeamGeneralDb& g : data()->m_stLoginData.team)
            ids.push_back(g.generalId);
        // A slot past the end appends, others replace. With the team 1, 2, 3 and general 9, slot 2
        // gives 1, 9, 3 and slot 4 gives 1, 2, 3, 9.
        if (slot > static_cast<int>(ids.size()))
            ids.push_back(id);
        else
            ids[static_cast<size_t>(slot) - 1] = id;
        for (size_t i = 0; i < ids.size(); ++i) {
            // Works on a copy, so the model's own generals keep their positions until the client
            // applies the reply. Positions are numbered again from 1, and at() throws for an id
            // the player does not own.
            ORVL::TGeneralInfo g = data()->m_stLoginData.generals.at(ids[i]);
            g.teamPos = static_cast<int32_t>(i) + 1;
            out.generals.push_back(g);
        }
        return out;
    }
    // A reference into the model, so assigning through it changes what the next opening shows;
    // at() throws for a general not owned.
    ORVL::TGeneralInfo& general(int32_t id) { return data()->m_stLoginData.generals.at(id); }
};

// Builds the exact text an aptitude label holds. The colour is written as a signed decimal, so
// opaque white, 0xFFFFFFFF, appears as -1 and green, 0xFF00FF00, as -16711936.
std::string aptitude(int32_t colour, int32_t value) {
    return "[meta fontSize=\"18\" fontColor=\"" + std::to_string(colour) + "\" /]" + std::to_string(value);
}

TEST_F(RosterTest, HeaderAndListFollowTheParameters) {
    screen.setPixels(true);
    ASSERT_TRUE(enterRoster());
    // The value 0 sets no real floor, but passing its address is what makes the token rows appear
    // at all.
    int32_t floor = 0;
    {
        SCOPED_TRACE("an empty slot: the header gives way to the animation; owned and token generals listed");
        PetListScene* r = openRoster(4, 0, 0, &floor);
        ASSERT_NE(r, nullptr);
        for (StringItem* label : {r->m_pHpKey, r->m_pHpValue, r->m_pAttackKey, r->m_pAttackValue, r->m_pOutDefKey,
                                  r->m_pOutDefValue, r->m_pInDefKey, r->m_pInDefValue, r->m_pBeautyName})
            EXPECT_FALSE(label->isVisible());
        EXPECT_FALSE(r->getScene()->GetSprite(PetListScene::kHeaderFrameSprite)->isVisible());
        EXPECT_FALSE(r->m_pCurPetItem->isVisible());
        ASSERT_NE(r->m_pEmptySlotAni, nullptr);
        EXPECT_TRUE(r->m_pEmptySlotAni->isVisible());
        EXPECT_TRUE(copyOf(r->m_pEmptySlotAni, PetListScene::kEmptySlotObject, 0));
        EXPECT_EQ(r->m_nTeamSlot, 4);
        EXPECT_FALSE(r->m_bOffTeam);
        // The token general at its need is listed once; the one a token short and the
        // owned general whose tokens are held are not token rows.
        const std::vector<int32_t> ids = rowIds();
        // Counted rather than looked up, because a general listed twice would pass a plain search.
        EXPECT_EQ(std::count(ids.begin(), ids.end(), R::kTokenReady), 1);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), R::kTokenShort), 0);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), R::kClassGeneral), 1);
        ASSERT_NE(row(R::kClassGeneral), nullptr);
        // A fight power of at least 1 marks an owned general's row and a lower one a token row;
        // the tests tell the two kinds apart by this.
        EXPECT_GE(row(R::kClassGeneral)->m_stInfo.fightPower, 1) << "listed as owned";
        ASSERT_NE(row(R::kTokenReady), nullptr);
        EXPECT_LT(row(R::kTokenReady)->m_stInfo.fightPower, 1);
        EXPECT_EQ(std::count(ids.begin(), ids.end(), R::kHeroId), 0) << "the battle team is not listed";
        // Guards the begin() below, which must not be read on an empty map.
        ASSERT_FALSE(data()->m_stLoginData.offTeam.empty());
        const int32_t second = data()->m_stLoginData.offTeam.begin()->second.generalId;
        EXPECT_EQ(std::count(ids.begin(), ids.end(), second), 0) << "the second team is not listed";
    }
    {
        SCOPED_TRACE("a quality floor at the token's quality hides it; extra null hides every token row");
        // The floor itself is shut out: the ready token is of quality 3, so it is listed at floor
        // 0 and hidden at floor 3.
        int32_t high = 3;
        openRoster(4, 0, 0, &high);
        EXPECT_EQ(row(R::kTokenReady), nullptr);
        // Without extra the token rows go, but the owned generals must stay.
        openRoster(4, 0);
        EXPECT_EQ(row(R::kTokenReady), nullptr);
        EXPECT_FALSE(roster()->m_bShowComposable);
        EXPECT_NE(row(R::kClassGeneral), nullptr);
    }
    {
        SCOPED_TRACE("without parameters nothing is rebuilt after a hide");
        // The list must be filled first, or the empty one below would prove nothing.
        openRoster(4, 0, 0, &floor);
        ASSERT_FALSE(rows().empty());
        // Shown again with null parameters, the scene must not keep the rows, the token switch or
        // the floor of the opening before.
        showAfresh(SCENE_PET_LIST, nullptr, false);
        ASSERT_NE(roster(), nullptr);
        EXPECT_TRUE(rows().empty());
        EXPECT_FALSE(roster()->m_bShowComposable);
        EXPECT_EQ(roster()->m_nMinQuality, 0);
    }

    // The header's aptitudes, the slot's general in the header row and its beauty.
    ORVL::TConfData& conf = data()->m_stConfData;
    // In each pair the Min field holds the upper end and the Max field half of it, so setRanges(a,
    // 200, 100) gives external attack the range 100 to 200 and internal attack 50 to 100. HP and
    // both defences get 50 to 100.
    auto setRanges = [](ORVL::TAbilAttr& a, int32_t ext, int32_t in) {
        a.extAttackMin = ext;
        a.extAttackMax = ext / 2;
        a.intAttackMin = in;
        a.intAttackMax = in / 2;
        a.extDefenceMin = a.hpMin = a.intDefenceMin = 100;
        a.extDefenceMax = a.hpMax = a.intDefenceMax = 50;
    };
    // The two attack ranges differ on purpose: 60 lies inside 50 to 100 but outside 100 to 200, so
    // reading the external range would give another colour.
    setRanges(conf.speciesInfos[R::kInternalGeneral].abilAttr, 200, 100);
    struct Case {
        int32_t value;
        int32_t colour;
    } cases[] = {{59, -1}, {60, -16711936}, {100, -26317}};
    // In the range 50 to 100 the value 59 must stay white, 60, a fifth of the way up, turns green,
    // and 100, the top, turns orange. The first two pin the edge of a colour band.
    for (const Case& c : cases) {
        SCOPED_TRACE("an internal attacker at " + std::to_string(c.value));
        ORVL::TAbility& a = general(R::kInternalGeneral).general.ability;
        a.intAttack = c.value;
        a.extAttack = c.value + 1000; // out of every range: white if read in place of internal attack
        a.extDefence = a.hp = a.intDefence = c.value;
        // Opened again for each value, after the model was changed, because the header is worked
        // out when the roster is shown.
        PetListScene* r = openRoster(1, R::kInternalGeneral, 0, &floor);
        EXPECT_TRUE(r->m_pHpKey->isVisible());
        EXPECT_TRUE(r->getScene()->GetSprite(PetListScene::kHeaderFrameSprite)->isVisible());
        EXPECT_FALSE(r->m_pEmptySlotAni->isVisible());
        EXPECT_EQ(r->m_pCurPetItem->m_nPetId, R::kInternalGeneral);
        // The key changes with the general's kind of attack: this text is internal attack, and the
        // external attacker below reads 外攻.
        EXPECT_EQ(std::string(r->m_pAttackKey->getString()), "内攻");
        EXPECT_EQ(std::string(r->m_pAttackValue->getString()), aptitude(c.colour, c.value));
        EXPECT_EQ(std::string(r->m_pHpValue->getString()), aptitude(c.colour, c.value));
        EXPECT_EQ(std::string(r->m_pOutDefValue->getString()), aptitude(c.colour, c.value));
        EXPECT_EQ(std::string(r->m_pInDefValue->getString()), aptitude(c.colour, c.value));
    }
    {
        SCOPED_TRACE("an external attacker reads tag 0 with pair 0/1; its class row replaces the species ranges");
        setRanges(conf.speciesInfos[R::kClassGeneral].abilAttr, 100, 100);
        // Each class step gets the same range, so the check does not depend on which step the
        // general has reached.
        for (ORVL::TSpeciesClassCF& step : conf.speciesClasses[R::kClassGeneral])
            setRanges(step.abilAttr, 200, 200);
        ORVL::TAbility& a = general(R::kClassGeneral).general.ability;
        a.extAttack = 150;  // blue in (200, 100), white above (100, 50)
        a.intAttack = 1000; // white wherever read
        PetListScene* r = openRoster(1, R::kClassGeneral, 0, &floor);
        EXPECT_EQ(std::string(r->m_pAttackKey->getString()), "外攻");
        // Halfway up the class range of 100 to 200 is blue. The cast gives the signed value the
        // label prints, -13408513.
        EXPECT_EQ(std::string(r->m_pAttackValue->getString()), aptitude(static_cast<int32_t>(0xFF3366FFu), 150));
    }
    {
        SCOPED_TRACE("the slot's beauty in its grade colour; the second team and a slot without one read none");
        // conf refers to the client's live configuration, so the new name and grade are there at
        // the next opening.
        ORVL::TBeautyCF& beauty = conf.beauties[R::kBeautyWon];
        beauty.name = "小龙女";
        beauty.quality = 4;
        PetListScene* r = openRoster(1, R::kClassGeneral, 0, &floor);
        EXPECT_EQ(std::string(r->m_pBeautyName->getString()), "小龙女");
        EXPECT_EQ(r->m_pBeautyName->getFrontColor(), 0xFFC12FDBu);
        // The same slot and general in mode 1 must read "none": the beauty belongs to the battle
        // team's slot, not to the general.
        r = openRoster(1, R::kClassGeneral, 1, &floor);
        EXPECT_EQ(std::string(r->m_pBeautyName->getString()), "无");
        r = openRoster(2, R::kClassGeneral, 0, &floor);
        EXPECT_EQ(std::string(r->m_pBeautyName->getString()), "无");
    }
    {
        SCOPED_TRACE("the roster with its header, painted");
        openRoster(1, R::kClassGeneral, 0, &floor);
        // Runs a frame first, so that the picture shows the roster just opened.
        screen.tick();
        ScreenHarness::Shot shot = screen.shoot("roster", "pet_list_scene_test");
        EXPECT_TRUE(shot.ok()) << shot.problem;
    }
}

TEST_F(RosterTest, RowsOrderByStarPowerAndLevelThenId) {
    ASSERT_TRUE(enterRoster());
    // Only the generals below stay free; tokens come after the owned ones.
    auto& generals = data()->m_stLoginData.generals;
    for (auto it = generals.begin(); it != generals.end();)
        it = it->second.teamPos == 0 ? generals.erase(it) : std::next(it);
    // The second team names its generals by id, and some of those may just have been erased.
    data()->m_stLoginData.offTeam.clear();
    struct Entry {
        int16_t id;
        int32_t star, power;
        int16_t level;
    } entries[] = {
        {61, 3, 500, 10},
        {62, 4, 100, 5},
        {63, 3, 900, 10},
        {64, 3, 500, 20},
        {65, 3, 500, 10},
        {66, 5, 1, 1},
        // Stars, types and powers at the int32 ends: ordered, and no frame for the star or the type.
        {67, INT32_MAX, INT32_MIN, 1},
        {68, INT32_MIN, INT32_MAX, 1},
    };
    for (const Entry& e : entries) {
        ORVL::TGeneralInfo g = ORVL::fixtures::generalInfo(e.id, e.level, 0, e.power);
        g.star = e.star;
        generals[e.id] = g;
        data()->m_stConfData.speciesInfos[e.id].name = "g" + std::to_string(e.id);
        // Only 67 and 68 get types at the ends of the range; the others share type 1, so the type
        // cannot explain their order.
        data()->m_stConfData.speciesInfos[e.id].speciesType = e.id == 67 ? INT32_MAX : e.id == 68 ? INT32_MIN : 1;
    }
    // Replaces the whole map with one token held in exactly the number needed, so there is a
    // single token row to place.
    data()->m_stLoginData.petSouls = {{R::kTokenReady, R::kTokenReadyNeed}};
    int32_t floor = 0;
    openRoster(4, 0, 0, &floor);
    // Star 5 first, then star 4 (the token of quality 3 is star 3, after the owned ones),
    // then star 3 by power, by level, and 61 before 65 by id.
    // Star INT32_MAX before them all, star INT32_MIN after the star-3 token.
    EXPECT_EQ(rowIds(), (std::vector<int32_t>{67, 66, 62, 63, 64, 61, 65, R::kTokenReady, 68}));
    for (int32_t id : {67, 68}) {
        SCOPED_TRACE(id);
        ASSERT_NE(row(id), nullptr);
        // A type outside the known ones gives the row no type animation at all.
        EXPECT_EQ(row(id)->m_pTypeAction, nullptr);
        // Star 3 shows frame 2, one less than the star. It proves that frames are set for ordinary
        // rows, so the 0 expected next is a real exception.
        EXPECT_EQ(row(65)->m_pStarSprite->GetSubIndex(), 2);
        EXPECT_EQ(row(id)->m_pStarSprite->GetSubIndex(), 0) << "the studio's own frame";
    }
}

TEST_F(RosterTest, RowTapsSendTheirRequestsAndOpenTheDetail) {
    ASSERT_TRUE(enterRoster());
    int32_t floor = 0;
    // Read once at the start, so teamSize + 1 is the first position after the battle team.
    const int teamSize = static_cast<int>(data()->m_stLoginData.team.size());
    {
        SCOPED_TRACE("choose for a new position: 16 with the slot, no books to free");
        // A leftover id is planted, so the empty list checked below shows that the choice cleared
        // it.
        data()->m_vReplacedGeneralBookIds = {99};
        openRoster(teamSize + 1, 0, 0, &floor);
        const size_t before = requestsOf(CMD_MODIFY_TEAM).size();
        // The reply is a refusal, so the team stays as it is and the roster stays open for the
        // next blocks; what is checked is mainly the request.
        server().scenario().queueReply(
            CMD_MODIFY_TEAM, standin::recordReply(CMD_MODIFY_TEAM, ORVL::TModifyGeneralTeamParamOut(), 7).reply);
        tapRow(R::kClassGeneral, PetListScene::kRowTagChoose);
        settle();
        EXPECT_TRUE(data()->m_vReplacedGeneralBookIds.empty());
        ORVL::TModifyGeneralTeamParamIn in;
        ASSERT_TRUE(lastRequest(CMD_MODIFY_TEAM, before, in));
        EXPECT_EQ(in.uid, std::to_string(data()->m_stLoginParam.uid));
        EXPECT_EQ(in.generalId, R::kClassGeneral);
        EXPECT_EQ(in.opType, 1);
        EXPECT_EQ(in.teamSlot, teamSize + 1);
        EXPECT_EQ(requestsOf(CMD_MODIFY_OFF_TEAM).size(), 0u);
        // A refusal shows the server's text and keeps the general chosen.
        EXPECT_EQ(roster()->m_nChosenPetId, R::kClassGeneral);
        std::string expected;
        // The expected text comes from the client's own table for code 7, so a change of wording
        // there does not break the test.
        getErrMsg(7, expected);
        EXPECT_NE(okDialogText().find(expected), std::string::npos) << okDialogText();
        EXPECT_EQ(screen.current(), roster());
        closeDialog();
    }
    {
        SCOPED_TRACE("replacing the general at position 2 keeps its books for the reply to free");
        // Slots count from 1 and the vector from 0, so at(1) is the general in slot 2, the slot
        // opened below.
        const int32_t replaced = data()->m_stLoginData.team.at(1).generalId;
        // The 0 in the middle must survive: the ids are kept with their places and not packed
        // together.
        general(replaced).general.books = {601, 0, 603};
        openRoster(2, replaced, 0, &floor);
        answerOnce(CMD_MODIFY_TEAM, ORVL::TModifyGeneralTeamParamOut(), 7);
        tapRow(R::kClassGeneral, PetListScene::kRowTagChoose);
        settle();
        // After a refused reply the ids are still there, in the same order.
        EXPECT_EQ(data()->m_vReplacedGeneralBookIds, (std::vector<int32_t>{601, 0, 603}));
        closeDialog();
    }
    {
        SCOPED_TRACE("mode 1 sends 208 with the same fields");
        openRoster(2, 0, 1, &floor);
        const size_t before = requestsOf(CMD_MODIFY_OFF_TEAM).size();
        // Here too a refusal is enough, since the block looks only at the request that went out.
        answerOnce(CMD_MODIFY_OFF_TEAM, ORVL::TModifyOffTeamParamOut(), 7);
        tapRow(R::kInternalGeneral, PetListScene::kRowTagChoose);
        settle();
        ORVL::TModifyOffTeamParamIn in;
        ASSERT_TRUE(lastRequest(CMD_MODIFY_OFF_TEAM, before, in));
        EXPECT_EQ(in.generalId, R::kInternalGeneral);
        EXPECT_EQ(in.opType, 1);
        EXPECT_EQ(in.teamSlot, 2);
        closeDialog();
    }
    {
        SCOPED_TRACE("arg2 below 0: choose sends nothing, recruit and the detail still work");
        // A negative arg2 opens the roster without the right to choose. The quality floor is still
        // passed, so the token row needed for the recruit below is listed.
        PetListScene* r = openRoster(2, -3, 0, &floor);
        const size_t teamBefore = requestsOf(CMD_MODIFY_TEAM).size();
        tapRow(R::kClassGeneral, PetListScene::kRowTagChoose);
        settle();
        EXPECT_EQ(requestsOf(CMD_MODIFY_TEAM).size(), teamBefore);
        // The tap must leave no trace in the scene either: -1 means no general is chosen.
        EXPECT_EQ(r->m_nChosenPetId, -1);

        const size_t composeBefore = requestsOf(CMD_PET_COMPOSE).size();
        answerOnce(CMD_PET_COMPOSE, ORVL::TComposePetParamOut(), 7);
        tapRow(R::kTokenReady, PetListScene::kRowTagRecruit);
        settle();
        ORVL::TComposePetParamIn in;
        ASSERT_TRUE(lastRequest(CMD_PET_COMPOSE, composeBefore, in));
        EXPECT_EQ(in.generalId, R::kTokenReady);
        // The presentation raises this count when it starts, so 0 shows that it did not begin.
        EXPECT_EQ(r->m_nInputLockCount, 0) << "a refused recruit plays nothing";
        closeDialog();

        tapRow(R::kTokenReady, PetListScene::kRowTagPortrait);
        ASSERT_NE(r->m_pInfoPanel, nullptr);
        EXPECT_TRUE(r->hasPopComponent(r->m_pInfoPanel));
        EXPECT_EQ(r->m_pInfoPanel->m_stGeneral.general.petId, R::kTokenReady);
        EXPECT_TRUE(r->m_pInfoPanel->m_mapExtra.empty());
        EXPECT_FALSE(r->m_pInfoPanel->m_pGenerateBtn->isVisible()) << "a token row has no buttons";
        // Closed directly, so that the next opening starts without the panel on top.
        r->m_pInfoPanel->hide();
    }
    {
        SCOPED_TRACE("an owned general's and the own hero's detail: type 1 or 2, the cultivate button, the name");
        // The hero leaves the battle team here so that its row is listed.
        ORVL::TGeneralInfo& hero = general(R::kHeroId);
        // Membership is held in two places, the general's own position and the team list. Both are
        // changed, so the model stays consistent and the hero counts as free.
        hero.teamPos = 0;
        auto& team = data()->m_stLoginData.team;
        team.erase(std::remove_if(team.begin(), team.end(),
                                  [](const ORVL::TTeamGeneralDb& g) { return g.generalId == R::kHeroId; }),
                   team.end());
        PetListScene* r = openRoster(2, 0, 0, &floor);
        tapRow(R::kClassGeneral, PetListScene::kRowTagPortrait);
        ASSERT_NE(r->m_pInfoPanel, nullptr);
        EXPECT_EQ(r->m_pInfoPanel->m_stGeneral.general.petId, R::kClassGeneral);
        // Reading a missing key with [] adds an empty string, so a missing nick fails this
        // comparison without throwing.
        EXPECT_EQ(r->m_pInfoPanel->m_mapExtra["sNick"], "张无忌");
        EXPECT_TRUE(r->m_pInfoPanel->m_pGenerateBtn->isVisible());
        EXPECT_FALSE(r->m_pInfoPanel->m_pChangeBtn->isVisible());
        r->m_pInfoPanel->hide();
        tapRow(R::kHeroId, PetListScene::kRowTagPortrait);
        const std::string nick = r->m_pConfigManager->getSpecName(R::kHeroId);
        // Without this check two empty texts would match each other below and the test would pass
        // for nothing.
        ASSERT_FALSE(nick.empty());
        EXPECT_EQ(r->m_pInfoPanel->m_mapExtra["sNick"], nick);
        // Type 2 names the hero by its nick; type 1 would name it by its (absent) species row.
        EXPECT_EQ(std::string(r->m_pInfoPanel->m_pNameLabel->getString()), nick);
        r->m_pInfoPanel->hide();
    }
}

TEST_F(RosterTest, RepliesLeadToTheFormationOrStay) {
    ASSERT_TRUE(enterRoster());
    int32_t floor = 0;
    struct Case {
        const char* what;
        int16_t slotLevel, chosenLevel;
        int mode;
        int32_t returnScene;
    } cases[] = {
        {"a lower general replaces a higher one", 40, 10, 0, SCENE_PET_LIST},
        {"a higher general replaces a lower one", 10, 40, 0, 0},
        {"the second team", 10, 40, 1, 0},
    };
    // Each case sets the levels of the general in the slot and of the chosen one, then queues a
    // reply that accepts the change. Only 40 replaced by 10 in the battle team must send the
    // formation a return scene of the roster; the others send 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The reply of the case before has changed the team, so the player is written anew each
        // time.
        R::fill(*data());
        const int32_t replaced = data()->m_stLoginData.team.at(1).generalId;
        general(replaced).general.level = c.slotLevel;
        general(R::kClassGeneral).general.level = c.chosenLevel;
        // A screen pushed before, so that the formation's push shows in the history.
        screen.showScene(kNeutralScene, nullptr, true);
        screen.tick();
        openRoster(2, replaced, c.mode, &floor);
        if (c.mode == 0) {
            // The reply must carry the whole new team, so it is built from the current one with
            // the chosen general in slot 2.
            answerOnce(CMD_MODIFY_TEAM, teamWith(R::kClassGeneral, 2));
        } else {
            ORVL::TModifyOffTeamParamOut out;
            // The replaced general already holds slot 2, so teamWith returns the battle team
            // unchanged; the change of this case lies only in the second team's slot 2.
            out.generals = teamWith(replaced, 2).generals;
            out.offTeam[2].generalId = R::kClassGeneral;
            answerOnce(CMD_MODIFY_OFF_TEAM, out);
        }
        // A copy taken before the tap, to be compared with the history after it.
        const std::vector<ESceneIndex> before = history();
        tapRow(R::kClassGeneral, PetListScene::kRowTagChoose);
        settle();
        PlaceholderScene* formation = placeholder();
        ASSERT_NE(formation, nullptr);
        EXPECT_EQ(formation->getSceneIndex(), SCENE_PET_MAIN);
        const TScenePara& p = formation->getShownPara();
        // The battle team opens at row 1. The second team's row follows the highest team position,
        // so a maximum of 5 would give 6.
        const int32_t expectedArg = c.mode == 0 ? 1 : root()->getConfigManager()->getCurrTeamConfMax() + 1;
        EXPECT_EQ(p.arg, expectedArg);
        EXPECT_EQ(p.arg2, 0);
        EXPECT_EQ(p.mode, 0);
        EXPECT_EQ(p.returnScene, c.returnScene);
        EXPECT_EQ(p.extra, nullptr);
        // One entry more, with the formation last, shows a push; a scene that replaced the roster
        // would leave the size as it was.
        ASSERT_EQ(history().size(), before.size() + 1);
        EXPECT_EQ(history().back(), SCENE_PET_MAIN) << "pushed";
    }
    {
        SCOPED_TRACE("a dismissal's reply rebuilds the list and says so; a refused one shows the server's text");
        R::fill(*data());
        PetListScene* r = openRoster(4, 0, 0, &floor);
        ASSERT_NE(row(R::kInternalGeneral), nullptr);
        ORVL::TDismissPetParamOut out;
        // The reply names the dismissed general, and the row has to go because of it.
        out.dismiss.petId = R::kInternalGeneral;
        answerOnce(CMD_PET_DISMISS, out);
        ORVL::TDismissPetParamIn in;
        in.petId = R::kInternalGeneral;
        // The request does not come from a tap on the roster, so this checks that the roster also
        // follows replies it did not ask for itself.
        send(CMD_PET_DISMISS, in);
        settle();
        EXPECT_EQ(row(R::kInternalGeneral), nullptr);
        EXPECT_NE(okDialogText().find("镖师遣散成功"), std::string::npos) << okDialogText();
        EXPECT_EQ(r->m_nOkDialogValue, DLG_NOTICE);
        closeDialog();

        answerOnce(CMD_PET_DISMISS, ORVL::TDismissPetParamOut(), 7);
        // The record is used again with another general; the refusal must leave that row in the
        // list.
        in.petId = R::kClassGeneral;
        send(CMD_PET_DISMISS, in);
        settle();
        std::string expected;
        getErrMsg(7, expected);
        EXPECT_NE(okDialogText().find(expected), std::string::npos) << okDialogText();
        EXPECT_NE(row(R::kClassGeneral), nullptr);
    }
}

TEST_F(RosterTest, RecruitPresentsTheNewGeneralOnTheTestClock) {
    ASSERT_TRUE(enterRoster());
    // Enough rows that the new general's row stands below the list's first view.
    for (int16_t id = 70; id < 78; ++id) {
        ORVL::TGeneralInfo g = ORVL::fixtures::generalInfo(id, 1, 0, 50);
        // Star 5 puts these eight ahead of the star-3 recruit, which pushes its row down the list.
        g.star = 5;
        data()->m_stLoginData.generals[id] = g;
    }
    int32_t floor = 0;
    PetListScene* r = openRoster(4, 0, 0, &floor);
    ASSERT_NE(r, nullptr);
    // 20 ms frames, so the presentation's times fall on frames.
    const int kFps = 50;
    // 1000 / 50 gives 20 ms a frame, so 100, 400, 900, 1000 and 1100 ms each fall on a whole
    // number of frames.
    const int64_t kFrameMs = 1000 / kFps;
    // Both the scene and the root are set, so that the two run at the same rate.
    r->setFPS(kFps);
    root()->setFPS(kFps);
    ORVL::TComposePetParamOut out;
    // A fight power of 300 makes the recruit's row count as owned when the list is rebuilt.
    out.general = ORVL::fixtures::generalInfo(R::kTokenReady, 1, 0, 300);
    out.general.star = 3;
    answerOnce(CMD_PET_COMPOSE, out);
    // Created before the tap, so that the sound played at the start of the presentation is
    // recorded.
    lumora_test::SoundRecorder sounds;
    tapRow(R::kTokenReady, PetListScene::kRowTagRecruit);
    // Stops as soon as the figure exists, so the clock below starts near the beginning. The idle
    // condition ends the wait when no presentation comes, and the next assertion reports it.
    ASSERT_TRUE(screen.pumpRequestsUntil([&] { return r->m_pRecruitFigure != nullptr || idle(); }));
    ASSERT_NE(r->m_pRecruitFigure, nullptr);
    EXPECT_EQ(r->m_nInputLockCount, 1);
    bool called = false;
    // Other sounds may be recorded as well, so one call whose path contains the recruit sound is
    // enough.
    for (const auto& call : lumora_test::SoundRecorder::recorded())
        called = called || call.path.find(PetListScene::kRecruitSound) != std::string::npos;
    EXPECT_TRUE(called);

    // The first frame is the presentation's t = 0; each later frame moves the clock on.
    CAction* figure = r->m_pRecruitFigure;
    Component* dark = r->m_pRecruitDark;
    screen.tick();
    ASSERT_GE(r->getComponentIndexOf(figure), 0);
    ASSERT_GE(r->getComponentIndexOf(dark), 0);
    int64_t elapsed = 0;
    // Runs only the frames still missing: at(100) runs 5, and at(400) after it 15 more. The times
    // must therefore be given in rising order.
    auto at = [&](int64_t ms) {
        for (; elapsed < ms; elapsed += kFrameMs)
            screen.tick();
    };
    // The figure shrinks from 2.0 to 1.2 by 400 ms, holds still until 900 ms, and by 1000 ms has
    // moved 50 to the left and shrunk to 1.1.
    struct Step {
        int64_t ms;
        int x, y;
        float scale;
    } steps[] = {{100, 273, 73, 2.0f}, {400, 273, 73, 1.2f}, {900, 273, 73, 1.2f}, {1000, 223, 73, 1.1f}};
    for (const Step& s : steps) {
        SCOPED_TRACE(std::to_string(s.ms) + " ms");
        at(s.ms);
        EXPECT_GE(r->getComponentIndexOf(figure), 0);
        // Position may be off by 1 and scale by 0.02, which leaves room for rounding in the
        // movement.
        EXPECT_NEAR(figure->getX(), s.x, 1);
        EXPECT_NEAR(figure->getY(), s.y, 1);
        EXPECT_NEAR(figure->getScaleX(), s.scale, 0.02f);
        EXPECT_EQ(r->m_nInputLockCount, 1);
    }
    at(1100);
    // One more frame after 1100 ms lets the scene take the presentation down before the fields are
    // read.
    screen.tick();
    EXPECT_EQ(r->m_pRecruitFigure, nullptr);
    EXPECT_EQ(r->m_pRecruitDark, nullptr);
    EXPECT_EQ(r->m_pRecruitEffect, nullptr);
    // The lock taken at the start must be given back, exactly once.
    EXPECT_EQ(r->m_nInputLockCount, 0);
    // The composed-general panel shows the recruit on top of the roster.
    EXPECT_EQ(r->m_pComposePanel->m_stGeneral.general.petId, R::kTokenReady);
    EXPECT_EQ(std::string(r->m_pComposePanel->m_pNameText->getString()), "杨过");
    // The panel must be the popup on top, not merely filled with the recruit's data.
    EXPECT_EQ(r->getPopComponent(), r->m_pComposePanel);
    // The new general's row, now owned, scrolled to: min(i h, max(0, n h - H)).
    const std::vector<int32_t> ids = rowIds();
    const auto found = std::find(ids.begin(), ids.end(), R::kTokenReady);
    ASSERT_NE(found, ids.end());
    ASSERT_NE(row(R::kTokenReady), nullptr);
    // The id was listed before as a token row; the power shows that this row is the owned general.
    EXPECT_GE(row(R::kTokenReady)->m_stInfo.fightPower, 1);
    const int i = static_cast<int>(found - ids.begin());
    const int h = rows().front()->getHeight();
    const int n = static_cast<int>(ids.size());
    const int H = r->m_pRowList->getHeight();
    // The rows must be taller together than the list, or the offset would be 0 whatever the scene
    // did.
    ASSERT_GT(n * h, H);
    // For example, row 12 of 14 at height 100 in a list of 600 asks for 1200, but the greatest
    // offset is 1400 - 600 = 800, so the list stops at 800.
    EXPECT_EQ(r->m_pRowList->m_nViewPortY, std::min(i * h, std::max(0, n * h - H)));
}

} // namespace rostertest
