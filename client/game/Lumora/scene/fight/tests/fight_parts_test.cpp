// The battle's parts on the real client: the effect project cache and the
// effect tables, the action factory core, the debuff rows and the dialogue.
#include "fight_fixture.h"

#include "AwardIcons.h"
#include "CAction.h"
#include "CActionFactory.h"
#include "CCActions.h"
#include "CFightCardImages.h"
#include "CFightIcons.h"
#include "CProject.h"
#include "CSprite.h"
#include "CXFightCards.h"
#include "CXFightRound.h"
#include "ConfigManager.h"
#include "FightDialog.h"
#include "FightUtil.h"
#include "ResManager.h"
#include "ScreenHarness.h"
#include "sound_recorder.h"

using namespace tessel;
using namespace fighttest;

namespace {

// Counts the completion calls it receives.
class Completion : public XAPPobject {
public:
    void done() { ++calls; }
    int calls = 0;
};

// Reaches the factory and the manager through the shown scene, so a test has to call hold() or
// open() before it uses these helpers.
class FightPartsTest : public FightTest {
protected:
    CActionFactory* factory() { return CActionFactory::sharedInstance(manager()); }
    // Gives the builder a blank record in which only the type is set, so the type alone picks the
    // path. The callers drop the returned action and still expect the completion after one tick,
    // so they rely on the builder to start it.
    CCAction* attack(int type, CXHeroCard* attacker, CXHeroCard* defender, Completion& done) {
        m_attack = ORVL::TAttackData();
        m_attack.attackType = type;
        return factory()->createCompleteAttackHurtAction(attacker, defender, &m_attack, &done,
                                                         static_cast<SEL_CallFunc>(&Completion::done));
    }
    // A member and not a local of attack(), because the factory gets its address and the record
    // has to outlive that call. Each attack() overwrites it, so let one attack finish before the
    // next begins.
    ORVL::TAttackData m_attack;
};

// ---- cache and tables ----

TEST_F(FightPartsTest, TheCacheCountsUsesAndRemovesProjectsAtOnce) {
    // No fight is shown in this test, so the counts come from its own loads alone: two loads give
    // 2, two releases bring it back to 0.
    ResManager* cache = ResManager::sharedInstance();
    const char* name = CXFightManager::kEffectProject;
    CProject* first = cache->loadRes(name);
    ASSERT_NE(first, nullptr);
    // The id is read while the project is alive. After the last release the pointer must not be
    // followed, so the later checks pass pointer and id together to isLiveObject.
    const int32_t id = first->XAPPobject::m_nId;
    EXPECT_EQ(cache->loadRes(name), first);
    EXPECT_EQ(cache->refCount(name), 2);
    cache->releaseRes(name);
    EXPECT_TRUE(XAPPobject::isLiveObject(first, id));
    EXPECT_EQ(cache->refCount(name), 1);
    cache->releaseRes(name);
    EXPECT_FALSE(XAPPobject::isLiveObject(first, id));
    EXPECT_EQ(cache->refCount(name), 0);

    CProject* used = cache->loadRes(name);
    const int32_t usedId = used->XAPPobject::m_nId;
    // Unlike releaseRes, this drops the project although one use is still counted. The count falls
    // to 0 with it, so no release follows for that load.
    cache->removeRes(name);
    EXPECT_FALSE(XAPPobject::isLiveObject(used, usedId));
    EXPECT_EQ(cache->refCount(name), 0);

    testing::internal::CaptureStderr();
    // The two failures are told apart by their messages: a key of 256 bytes is refused for its
    // length, while a short key of a missing project gets as far as the read. Both return null.
    EXPECT_EQ(cache->loadRes(std::string(256, 'a').c_str()), nullptr);
    EXPECT_EQ(cache->loadRes("missing.dtx"), nullptr);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("refused project key of 256 bytes"), std::string::npos) << log;
    EXPECT_NE(log.find("cannot read project"), std::string::npos) << log;
}

// The effect tables, the sound table and the debuff texts, in one client.
TEST_F(FightPartsTest, TheTablesSoundsAndDebuffTextsAreLookedUpByTheirKeys) {
    hold();
    {
        SCOPED_TRACE("the tables are read and looked up by their keys");
        tag_AttackTable row, other;
        // 105 and 205 share their last two digits and so lead to one row; both lookups give c0 =
        // 205.
        ASSERT_TRUE(manager()->getGeneralAttackTableItem(105, row));
        ASSERT_TRUE(manager()->getGeneralAttackTableItem(205, other));
        EXPECT_EQ(row.c0, 205); // the later row of the two ending in 05 wins
        EXPECT_EQ(other.c0, 205);
        EXPECT_EQ(row.c5, "skill");
        EXPECT_EQ(row.c13, 13);
        ASSERT_TRUE(manager()->getGeneralAttackTableItem(1, row));
        EXPECT_EQ(row.c0, 1);
        tag_AttackTable untouched;
        // A marker value shows that a failed lookup leaves the caller's row untouched. 5001 ends
        // in 01 just as the found key 1 does, so the last two digits alone do not make a match.
        untouched.c0 = -7;
        EXPECT_FALSE(manager()->getGeneralAttackTableItem(5001, untouched));
        EXPECT_EQ(untouched.c0, -7);
        EXPECT_TRUE(manager()->getLoveAttackTableItem(1, row));
        EXPECT_FALSE(manager()->getLoveAttackTableItem(2, row));
        tag_BuffTable buff;
        EXPECT_TRUE(manager()->getGeneralBufTableItem(1, buff));
        EXPECT_EQ(buff.c2, "hit");
        EXPECT_FALSE(manager()->getGeneralBufTableItem(8, buff));
        EXPECT_FALSE(manager()->getGeneralBufTableItem(-1, buff));
        // Key 0 has a row in this table, so it must not be treated as "no buff" here.
        EXPECT_TRUE(manager()->getLoveBufTableItem(0, buff));
        EXPECT_EQ(buff.c5, 1);
    }
    {
        SCOPED_TRACE("the sound table and sound steps");
        // An index without a sound gives an empty name and no error, for negative values too, so a
        // caller has to check for the empty string before playing.
        for (int silent : {2, 4, 5, 0, -1, 15}) {
            EXPECT_EQ(CActionFactory::getSoundNameBySoundIndex(silent), "") << silent;
        }
        EXPECT_EQ(CActionFactory::getSoundNameBySoundIndex(13), "19jiaxue_22_16.ogg");
        EXPECT_EQ(CActionFactory::getSoundNameBySoundIndex(1), "1neigong_22_0.ogg");
        data()->m_stSetting.soundOn = true;
        lumora_test::SoundRecorder sounds;
        factory()->playGeneralAttackSound(13);
        // 2 is one of the silent indexes above, so this call plays nothing: five calls leave four
        // names in the list below.
        factory()->playLoverAttackSound(2);
        factory()->playPrepareSound();
        factory()->playFullScreenAttackSound();
        auto* record = new tag_SoundCallBack();
        record->m_sSoundName = "24fuhuo_22_17.ogg";
        factory()->playSoundCallBack(record);
        // The callback only reads the record; it stays with the caller, who frees it here.
        delete record;
        std::vector<std::string> played;
        for (const auto& call : lumora_test::SoundRecorder::recorded()) {
            // Calls of other kinds, such as stops, are left out, so the comparison covers the
            // order of the played sounds only.
            if (call.kind == lumora_test::SoundRecorder::Call::Play) {
                // Keeps the file name alone. For a path without a slash rfind gives npos, and npos
                // + 1 wraps to 0, so the whole path is kept.
                played.push_back(call.path.substr(call.path.rfind('/') + 1));
            }
        }
        EXPECT_EQ(played, (std::vector<std::string>{"19jiaxue_22_16.ogg", "skillPrepare.ogg", "loveAttack.ogg",
                                                    "24fuhuo_22_17.ogg"}));
    }
    {
        SCOPED_TRACE("debuff texts follow their kind and value");
        struct Case {
            int type, kind, value;
            const char* text;
        };
        // Kind 1 prints the plain number, kind 2 reads the value as hundredths of a percent. -1550
        // is -15.5%; -1505 is -15.05%, whose tenth is 0 and is left off, giving -15%; 1234 reads
        // +12%. Zero takes a plus sign. Types 2 and 8 have no text and give an empty string.
        for (const Case& c :
             {Case{1, 1, 300, "气血+300"}, Case{3, 2, -1550, "攻击-15.5%"}, Case{3, 2, -1505, "攻击-15%"},
              Case{25, 2, 1234, "减伤+12%"}, Case{9, 2, 0, "防御+0%"}, Case{2, 2, 100, ""}, Case{8, 1, 100, ""}}) {
            EXPECT_EQ(CXFightScene::debuffEffectText(c.type, c.kind, c.value), c.text) << c.type << " " << c.value;
        }
        // 64 bits: the lowest int32 reads exactly.
        EXPECT_EQ(CXFightScene::debuffEffectText(3, 2, INT32_MIN), "攻击-21474836.4%");
    }
}

// ---- factory core ----

// Types without a builder of their own, in one client.
TEST_F(FightPartsTest, UnknownTypesEndOnTheNextStepAndUnderBlackDarkensOnce) {
    // The held fight adds and removes nothing by itself, so the child counts taken below change
    // only through the attacks under test.
    CXFightScene* scene = hold();
    {
        SCOPED_TRACE("unknown types complete on the next step drawing nothing");
        for (int type : {5, 16, 99, -1}) {
            // Lives for one pass of the loop only, so the tick below has to deliver the call
            // before the pass ends.
            Completion done;
            const int children = scene->getComponentsCount();
            attack(type, card(true, 0), card(false, 0), done);
            // The call must not come from inside the builder, even when there is nothing to draw;
            // it waits for the next step.
            EXPECT_EQ(done.calls, 0) << type;
            tick();
            EXPECT_EQ(done.calls, 1) << type;
            EXPECT_EQ(scene->getComponentsCount(), children) << type;
        }
        EXPECT_EQ(factory()->createCompleteAttackHurtAction(nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    }
    {
        SCOPED_TRACE("under-black darkens once and completes without a defender");
        CXHeroCard* defender = card(false, 0);
        Component* image = defender->getCardImage();
        Completion first;
        attack(3, card(true, 0), defender, first);
        tick();
        EXPECT_EQ(first.calls, 1);
        EXPECT_TRUE(defender->getUnderBlackout());
        // An index of 0 or more means that the overlay is a child of the defender's image; a
        // negative index means that it is not.
        EXPECT_GE(image->getComponentIndexOf(factory()->getUnderBlackAction()), 0);

        // Counted after the first darkening, so an equal count later proves that a second attack
        // on a darkened card adds no second overlay, though its completion still arrives.
        const int children = image->getComponentsCount();
        Completion second;
        attack(3, card(true, 0), defender, second);
        tick();
        EXPECT_EQ(second.calls, 1);
        EXPECT_EQ(image->getComponentsCount(), children);

        testing::internal::CaptureStderr();
        // Without a defender there is nothing to darken, but the completion has to come all the
        // same, or a playback waiting for it would stand still. The case is logged.
        Completion none;
        attack(3, card(true, 0), nullptr, none);
        tick();
        EXPECT_EQ(none.calls, 1);
        EXPECT_NE(testing::internal::GetCapturedStderr().find("under-black attack without a defender"),
                  std::string::npos);

        // Works with a null first argument and undoes both halves of the darkening: the card's
        // flag and the overlay on its image. Leaving the flag set would make the next under-black
        // attack draw nothing.
        factory()->underblackClear(nullptr, defender);
        EXPECT_FALSE(defender->getUnderBlackout());
        EXPECT_LT(image->getComponentIndexOf(factory()->getUnderBlackAction()), 0);
    }
}

// The entrance starts the flash at 0 s and the burst at 0.5 s, and adds the cards to the scene at
// half of the total length. The steps below stop the clock shortly before and after that middle.
TEST_F(FightPartsTest, TheEntranceFlashesBurstsAndPlacesTheCardsAtHalfItsLength) {
    CXFightScene* scene = hold();
    CXHeroCard* own = card(true, 0);
    CXHeroCard* opp = card(false, 0);
    CCFiniteTimeAction* ownIn = factory()->createHeroRoundStartAction(own, true);
    CCFiniteTimeAction* oppIn = factory()->createHeroRoundStartAction(opp, false);
    // The copies serve only to measure the two effects and belong to the test, which deletes them
    // once the length is known.
    CAction* flash = fightutil::effectCopy(manager()->getEffectPrj(), 18, 0, false);
    CAction* burst = fightutil::effectCopy(manager()->getEffectPrj(), 17, 0, false);
    // The entrance lasts until the later of its two effects ends. With a flash of 1 s and a burst
    // of 0.8 s, for example, that would be max(1, 0.5 + 0.8) = 1.3 s.
    const float length = std::max(fightutil::lengthOf(flash), 0.5f + fightutil::lengthOf(burst));
    delete flash;
    delete burst;
    EXPECT_FLOAT_EQ(ownIn->getDuration(), length);
    const int before = scene->getComponentsCount();
    scene->runAction(ownIn);
    scene->runAction(oppIn);
    tick();
    // Taken after a single tick, while the bursts are still to come at 0.5 s, so just one new
    // child per side is expected.
    EXPECT_EQ(scene->getComponentsCount(), before + 2); // the two flashes
    // Stops about 0.1 s before the middle, when the card is not yet a child of the scene. The next
    // 0.15 s lead to about 0.05 s past it.
    runFor(length / 2 - 0.1f);
    EXPECT_LT(scene->getComponentIndexOf(own->getCardImage()), 0);
    runFor(0.15f);
    ASSERT_GE(scene->getComponentIndexOf(own->getCardImage()), 0);
    EXPECT_EQ(own->getCardImage()->getX(), 50);
    EXPECT_EQ(own->getCardImage()->getY(), 88);
    EXPECT_EQ(own->getLoveCard()->getCardImage()->getX(), 198);
    EXPECT_EQ(opp->getCardImage()->getX(), 510);
    EXPECT_EQ(opp->getLoveCard()->getCardImage()->getX(), 410);
    EXPECT_EQ(opp->getLoveCard()->getCardImage()->getY(), 72);
    // Now about 0.05 + 0.25 = 0.3 s after the cards were placed: later than the own fade of 0.2 s
    // and earlier than the opponent's of 0.5 s. Another 0.35 s makes 0.65 s, past both.
    runFor(0.25f);
    EXPECT_FLOAT_EQ(own->getCardImage()->getAlpha(), 1.0f); // 0.2 s fade done
    EXPECT_LT(opp->getCardImage()->getAlpha(), 1.0f);       // 0.5 s fade still running
    runFor(0.35f);
    EXPECT_FLOAT_EQ(opp->getCardImage()->getAlpha(), 1.0f);

    // Without a beauty: the flash only, the call at half of it; a missing card is empty.
    CXHeroCard* plain = card(true, 1);
    EXPECT_FLOAT_EQ(factory()->createHeroRoundStartAction(plain, true)->getDuration(),
                    fightutil::lengthOf(fightutil::effectCopy(manager()->getEffectPrj(), 18, 0, false)));
    EXPECT_FLOAT_EQ(factory()->createHeroRoundStartAction(nullptr, true)->getDuration(), 0.0f);
}

TEST_F(FightPartsTest, ANewInstanceAfterDestroyBuildsItsOwnLayerAndOverlay) {
    hold();
    CActionFactory* before = factory();
    Component* layer = before->getBlackLayer();
    // Saved before the destruction, since the layer cannot be read afterwards.
    const int32_t layerId = layer->m_nId;
    EXPECT_EQ(layer->getBackColor(), 0xFF000000u);
    EXPECT_TRUE(before->getUnderBlackAction()->m_bLoop);
    EXPECT_EQ(before->getEnemyLayout().at(5).size(), 5u);
    EXPECT_EQ(before->getBeautyLayout().count(2), 0u);
    EXPECT_EQ(before->getBeautyLayout().at(7)[6].getw(), 182);
    // Created right before the destruction, so that its list holds nothing but what
    // destroyInstance() itself sends to the sound player.
    lumora_test::SoundRecorder sounds;
    CActionFactory::destroyInstance();
    EXPECT_FALSE(XAPPobject::isLiveObject(layer, layerId));
    EXPECT_FALSE(CActionFactory::hasInstance());
    EXPECT_EQ(lumora_test::SoundRecorder::recorded().size(), 1u); // the stop-all of the effects
    // Asking for the factory again builds a new instance for the same manager; nothing has to be
    // prepared in between.
    CActionFactory* after = factory();
    EXPECT_TRUE(CActionFactory::initialized);
    ASSERT_NE(after->getBlackLayer(), nullptr);
    // Compares ids and not pointers, because the allocator may place the new layer at the address
    // of the old one.
    EXPECT_NE(after->getBlackLayer()->m_nId, layerId);
}

// ---- debuff rows ----

TEST_F(FightPartsTest, DebuffRowsUpdateMatchByIdAndShowFourIcons) {
    CXFightScene* scene = hold();
    // After the skill and the side come the rounds left, then the type, kind and value that make
    // the text. Rows are told apart by skill and type, so types 3 and 1 of one skill make two
    // rows.
    scene->updateDebufferItem(kDebuffSkill, false, 2, 3, 2, -1550);
    scene->updateDebufferItem(kDebuffSkill, false, 3, 1, 1, 300);
    // Type 2 has no text, so no item is made; type 8 in the next call adds no row for the same
    // reason.
    EXPECT_EQ(scene->createDebufferItem(kDebuffSkill, 2, 2, 2, 100, false), nullptr);
    scene->updateDebufferItem(kDebuffSkill, false, 2, 8, 2, 100);
    // A reference to the scene's own list, so the later checks see each update without fetching it
    // again.
    std::vector<CDeBufferItem*>& opp = scene->getDebuffItems(false);
    ASSERT_EQ(opp.size(), 2u);
    EXPECT_STREQ(opp[0]->getEffectLabel()->getString(), "攻击-15.5%");
    EXPECT_STREQ(opp[1]->getEffectLabel()->getString(), "气血+300");
    EXPECT_EQ(opp[0]->getX(), 710);
    // Rows are 70 points apart from 150 on, so the second stands at 220.
    EXPECT_EQ(opp[1]->getY(), 150 + 70);
    // An opponent's text is right-aligned in 88 points from 24 left of the icon.
    EXPECT_EQ(opp[0]->getEffectLabel()->getX(), -24);
    EXPECT_EQ(opp[0]->getEffectLabel()->getWidth(), 88);

    // The four-argument form: every type of the skill.
    scene->updateDebufferItem(kDebuffSkill, false, 2, 0);
    // The rows had 2 and 3 rounds left; one call without a type sets both to 2. The same form with
    // 0 rounds then removes both.
    EXPECT_EQ(opp[0]->getLastNum(), 2);
    EXPECT_EQ(opp[1]->getLastNum(), 2);
    scene->updateDebufferItem(kDebuffSkill, false, 0, 0);
    EXPECT_TRUE(opp.empty());

    // A skill without icons goes to the factory's record path, which frees the record.
    scene->updateDebufferItem(kBareDebuffSkill, true, 2, -100);
    EXPECT_TRUE(scene->getDebuffItems(true).empty());

    // Five different skill ids, so no call updates an earlier row and the list grows to five.
    for (int id = 1; id <= 5; ++id) {
        scene->updateDebufferItem(5000 + id, true, 1, 3, 2, -100);
    }
    std::vector<CDeBufferItem*>& own = scene->getDebuffItems(true);
    ASSERT_EQ(own.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        // The fifth row stays in the list and keeps its place at 150 + 4 * 70 = 430, but is
        // hidden.
        EXPECT_EQ(own[i]->isVisible(), i < 4) << i;
        EXPECT_EQ(own[i]->getX(), 20);
        EXPECT_EQ(own[i]->getY(), 150 + 70 * static_cast<int>(i));
    }
    EXPECT_EQ(own[0]->getEffectLabel()->getX(), 0);
    // With 0 rounds the first row goes and the others move up. The hidden fifth is now at index 3,
    // within the four shown, and has to become visible.
    scene->updateDebufferItem(5001, true, 0, 3, 2, -100);
    EXPECT_TRUE(own[3]->isVisible());
    scene->clearDebufferItems(true);
    EXPECT_TRUE(own.empty());
}

TEST_F(FightPartsTest, ADebuffAttackWithoutRoundsLeftRemovesItsIconsAfterItsAnimation) {
    ORVL::TPKReport report = ORVL::fixtures::PkReportBuilder().selfCard(1, 100).oppCard(2, 100).round(1, 1).build();
    ORVL::TAttackData debuff = ORVL::fixtures::generalAttack(true, 1, 2, 0);
    debuff.attackType = 0;
    debuff.skillId = kDebuffSkill;
    debuff.defenderIsSelf = false;
    debuff.debuffRounds = 0;
    // An empty turn is appended so that turns[0] exists when its attacks are set on the next line.
    report.rounds[0].turns.push_back(ORVL::TPkSingleData());
    // The plain attack plays first, which leaves time to put the rows in by hand before the debuff
    // is reached.
    report.rounds[0].turns[0].attacks = {ORVL::fixtures::generalAttack(true, 1, 2, -1), debuff};
    CXFightScene* scene = open({FIGHT_TYPE_PVP, 0, 4, -1}, report);
    ASSERT_TRUE(
        runner.tickUntil([&] { return manager()->getFightRound()->getRoundState() == ROUND_STATE_TURNS; }, 300));
    scene->updateDebufferItem(kDebuffSkill, false, 2, 3, 2, -1550);
    scene->updateDebufferItem(kDebuffSkill, false, 3, 1, 1, 300);
    // The control: a row of another skill on the same side and with the same type. It has to
    // survive, as the removal goes by skill id.
    scene->updateDebufferItem(kBareDebuffSkill, false, 3, 1, 1, 300);
    ASSERT_EQ(scene->getDebuffItems(false).size(), 3u);
    // The end of the fight also stops the wait, so a row that is never removed shows up in the
    // next check and not as a long run of ticks.
    ASSERT_TRUE(runner.tickUntil([&] { return scene->isFightOver() || scene->getDebuffItems(false).size() == 1; }, 50));
    EXPECT_EQ(scene->getDebuffItems(false).at(0)->getDebuffID(), kBareDebuffSkill);
}

// ---- dialogue ----

TEST_F(FightPartsTest, ABeautySpeakerShowsHerFigureAndConfiguredName) {
    CXFightScene* scene = hold();
    ORVL::TAttackData line = ORVL::fixtures::dialogLine(true, 1005, 2);
    data()->m_stSetting.soundOn = true;
    lumora_test::SoundRecorder sounds;
    scene->showFightDialog(line, true);
    FightDialog* dialog = scene->getFightDialog();
    ASSERT_TRUE(dialog->isShowing());
    EXPECT_TRUE(scene->hasPopComponent(dialog));
    EXPECT_TRUE(scene->m_bPopMaskEnabled);
    EXPECT_EQ(scene->m_nPopMaskColor, 0xA0000000u);
    CSprite* females = fightutil::projectSprite(
        scene->getProject(), runner.harness().root()->getConfigManager()->getPetFemaleSpriteId(2, true));
    ASSERT_NE(females, nullptr);
    // Compares pointers: the figure has to show the very action held by the project's sprite,
    // taken from its action 5, the same index as the level of the name's colour.
    EXPECT_EQ(dialog->getFigure()->GetAction(0), females->GetAction(5)->GetAction(0));
    EXPECT_STREQ(dialog->getNameLabel()->getString(), "beauty1005");
    EXPECT_EQ(dialog->getNameLabel()->getFrontColor(), static_cast<uint32_t>(ConfigManager::getColorByLevel(5)));
    // Slide-in from the left: the figure starts off the left edge and the labels show after 0.2 s.
    EXPECT_EQ(dialog->getFigure()->getX(), -dialog->figureRect().getw());
    EXPECT_FALSE(dialog->getTextLabel()->isVisible());
    // Showing the dialogue makes no sound at once; the voice comes during the 0.4 s that follow.
    EXPECT_TRUE(lumora_test::SoundRecorder::recorded().empty());
    runFor(0.4f);
    EXPECT_TRUE(dialog->getTextLabel()->isVisible());
    EXPECT_EQ(dialog->getFigure()->getX(), dialog->figureRect().left);
    EXPECT_EQ(dialog->getNameLabel()->getX(), dialog->nameRect().left);
    const auto& calls = lumora_test::SoundRecorder::recorded();
    ASSERT_EQ(calls.size(), 2u);
    // The order matters: running effects are stopped first and the voice starts second. The other
    // way round, the stop would cut off the voice.
    EXPECT_EQ(calls[0].kind, lumora_test::SoundRecorder::Call::EffectStop);
    EXPECT_NE(calls[1].path.find("jq07.ogg"), std::string::npos);
    // A tap closes it.
    runner.harness().tap(400, 100);
    EXPECT_FALSE(dialog->isShowing());
    EXPECT_FALSE(scene->hasPopComponent(dialog));
}

TEST_F(FightPartsTest, AGeneralSpeakerOnTheRightSlidesInFromTheRightEdge) {
    CXFightScene* scene = hold();
    FightDialog* dialog = scene->getFightDialog();
    // A copy, so the names set here and in the loop below do not reach the shared report.
    ORVL::TPkUserProfile speaker = wonFixtureReport().oppProfiles[1];
    speaker.generalName = "oppGeneral";
    data()->m_stSetting.soundOn = true;
    lumora_test::SoundRecorder sounds;
    dialog->show(speaker, ORVL::fixtures::dialogLine(false, 0, 1), false);
    EXPECT_GE(scene->getComponentIndexOf(dialog), 0);
    // The top child of its show priority.
    for (int i = scene->getComponentIndexOf(dialog) + 1; i < scene->getComponentsCount(); ++i) {
        EXPECT_GT(scene->getComponent(i)->getShowPriority(), dialog->getShowPriority());
    }
    CAction* general =
        getPetAction(*runner.harness().root()->getConfigManager(), speaker.generalId, 0, false, speaker.soulLevel);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(dialog->getFigure()->GetAction(0), general->GetAction(0));
    EXPECT_STREQ(dialog->getNameLabel()->getString(), "oppGeneral");
    // The mirror of the left side: the figure's left edge starts on the dialogue's right edge.
    EXPECT_EQ(dialog->getFigure()->getX(), dialog->getWidth());
    EXPECT_EQ(dialog->getNameLabel()->getX(), dialog->nameRect().left - 100);
    EXPECT_EQ(dialog->getTextLabel()->getX(), dialog->textRect().left - 100);
    runFor(0.4f);
    // Keeps the same margin on the right as figureRect() has on the left. In a dialogue 800 wide,
    // a figure 300 wide with left = 20 would end at 800 - 20 - 300 = 480.
    EXPECT_EQ(dialog->getFigure()->getX(),
              dialog->getWidth() - dialog->figureRect().left - dialog->figureRect().getw());
    EXPECT_TRUE(lumora_test::SoundRecorder::recorded().empty()); // message 1 has no voice

    dialog->show(speaker, ORVL::fixtures::dialogLine(false, 0, 7), false);
    // Message 7 shows as three dots and, like message 1, plays no voice.
    EXPECT_STREQ(dialog->getTextLabel()->getString(), "...");
    runFor(0.4f);
    EXPECT_TRUE(lumora_test::SoundRecorder::recorded().empty());
    dialog->hide();
    EXPECT_LT(scene->getComponentIndexOf(dialog), 0);

    // A speaker's name from the report, as the player typed it, in the name's one run.
    const uint32_t colour = static_cast<uint32_t>(
        runner.harness().root()->getConfigManager()->getPetNameColor(speaker.generalId, speaker.classLvl));
    for (const screentest::ScreenHarness::TypedText& t : screentest::ScreenHarness::typedTexts()) {
        SCOPED_TRACE(t.what);
        speaker.generalName = t.typed;
        dialog->show(speaker, ORVL::fixtures::dialogLine(false, 0, 1), false);
        StringItem* name = dialog->getNameLabel();
        EXPECT_EQ(screentest::ScreenHarness::textRuns(name), screentest::ScreenHarness::typedRuns(name, t, 18, colour));
        // Hidden after each name, so the next show() starts from a closed dialogue.
        dialog->hide();
    }
}

} // namespace
