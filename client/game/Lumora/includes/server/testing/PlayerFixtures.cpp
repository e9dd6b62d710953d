/*
 * Builds player records with fixed contents for tests, from one nested record up to a complete
 * enter-game reply. Small helpers in the unnamed namespace make the nested records, while the
 * three builders hold one record apiece, fill it through chained setters and hand it out by const
 * reference from build(). The full functions copy a builder's result and then assign directly the
 * fields that have no setter. They stack: fullEnterGameParamOut takes in fullLoginDataOut and
 * fullProfile, and the latter wraps fullProfileDb. Points in time are written as offsets from kNow
 * instead of being read from a clock, so the records come out the same on each run. Ids such as
 * beauty 1001, sect 101 and city 12 recur across the records, so a change to one usually needs the
 * others checked.
 */
#include "PlayerFixtures.h"

#include "ConfDefs.h"
#include "LeagueFixtures.h"
#include "MessageFixtures.h"

#include <utility>

namespace ORVL {
namespace fixtures {

namespace {

// A server time (s) in the middle of a day, and the times the profile counts from.
const int32_t kNow = 1700000000;

// Consecutive values keep the five stats distinct, so two swapped fields show up in a comparison:
// ability(10) gives 10, 11, 12, 13, 14 in the order assigned here.
TAbility ability(int32_t base) {
    TAbility a;
    a.extAttack = base;
    a.extDefence = base + 1;
    a.hp = base + 2;
    a.intAttack = base + 3;
    a.intDefence = base + 4;
    return a;
}

// Each scaled stat has its own multiplier, so they stay distinct for a positive base: pkAttr(3)
// gives 30, 15, 300, 27 and 12. A base of 0 would make all five zero, leaving just param2 and
// param6 set.
TPkAttr pkAttr(int32_t base) {
    TPkAttr a;
    a.extAttack = base * 10;
    a.extDefence = base * 5;
    a.param2 = 1;
    a.hp = base * 100;
    a.intAttack = base * 9;
    a.intDefence = base * 4;
    a.param6 = 2;
    return a;
}

TPerseverance perseverance(int32_t insight) {
    TPerseverance p;
    p.insight = insight;
    // A quarter is exact in binary floating point, so it can be compared for equality after an
    // encode and decode without a tolerance.
    p.aux1 = 0.25;
    p.auxFlag2 = true;
    return p;
}

TLotteryActDb lotteryAct(int32_t used) {
    TLotteryActDb a;
    a.aux0 = 1;
    a.freeUsed = used;
    a.aux2 = 2;
    a.guaranteeCount = 7;
    // Used and left draws add up to 3: lotteryAct(1) leaves 2 and lotteryAct(0) leaves 3. An
    // argument above 3 would make this negative.
    a.freeLeft = 3 - used;
    a.lastDrawTime = kNow - 600;
    a.aux6 = 6;
    a.cdPayUsed = 1;
    a.aux8 = 8;
    return a;
}

// Makes two maps in different states: map 1 has 10 stages and a taken chest, map 2 has 3 stages
// and a chest still to take. The map record is declared inside the loop, so nothing from map 1
// carries over into map 2.
TPveStatDb pveStat() {
    TPveStatDb stat;
    stat.aux0 = 1;
    for (int32_t mapId = 1; mapId <= 2; ++mapId) {
        TPveMapDb map;
        map.passedCount = mapId == 1 ? 10 : 3;
        // passedCount must be set before this loop because it is also the bound, which keeps the
        // number of stage records equal to the stated count.
        for (int32_t i = 0; i < map.passedCount; ++i) {
            TPveLvlDb stage;
            // The map number goes in the hundreds and the stage counts from 1, giving 101 to 110
            // for map 1 and 201 to 203 for map 2. Ids stay unique while a map has fewer than 100
            // stages.
            stage.stageId = mapId * 100 + i + 1;
            // Wins and stars both cycle through 1, 2, 3 and are never zero; the fourth stage (i =
            // 3) starts again at 1.
            stage.winCount = 1 + i % 3;
            stage.stars = 1 + i % 3;
            map.stages.push_back(stage);
        }
        TPveMapAward chest;
        chest.award = award(1, 2, 500);
        chest.taken = mapId == 1;
        map.chests.push_back(chest);
        map.aux3 = 10;
        map.stars = mapId == 1 ? 24 : 6;
        // Assigning zero still inserts key 1, so the map is encoded with one entry instead of
        // being empty.
        map.boxesTaken[1] = 0;
        stat.maps[mapId] = map;
    }
    return stat;
}

THeroLvlDb heroLvl() {
    THeroLvlDb hero;
    hero.currentStage = 4;
    hero.challengeUsed = 2;
    hero.aux2 = 1;
    THeroBossStat boss;
    boss.stage = 1;
    boss.challengeCount = 3;
    hero.bossStats.push_back(boss);
    return hero;
}

TEquipmentLotteryDb equipmentLottery() {
    TEquipmentLotteryDb db;
    db.aux0 = 1;
    TEquipmentLottery entry;
    entry.aux0 = 1;
    entry.aux1 = 2;
    entry.aux2 = 3;
    entry.aux3 = 4;
    entry.aux4 = 5;
    entry.aux5 = 6;
    db.entries.push_back(entry);
    db.aux2 = 2;
    db.awards.push_back(award(9, 30101, 1));
    return db;
}

TDissoluteDb dissolute() {
    TDissoluteDb d;
    d.aux0 = 1;
    d.playCount = 3;
    d.playMax = 6;
    d.aux3 = 21;
    TDissoluteBeautyDb play;
    play.playState = 1;
    play.auxFlag1 = true;
    play.aux2 = 2;
    // Indexing creates the outer entry for "20002" and the inner one for 1002. The same text key
    // is used in the list and the map below, so the three stay in step.
    d.beautyPlays["20002"][1002] = play;
    d.auxList5.push_back("20002");
    d.auxMap6["20002"] = 1;
    d.lossTime = kNow - 3600;
    d.demeanor = 40;
    return d;
}

TRankDb sectRank() {
    TRankDb r;
    r.weekAwardState = 1;
    r.lastWeekAwardTime = kNow - 86400;
    r.aux2 = 2;
    r.challengesLeft = 12;
    r.sectId = 101;
    r.honor = 350;
    r.weekAwardRank = 4;
    r.aux7 = 7;
    r.prestigeAwardCount = 2;
    r.aux9 = 9;
    r.topAwardStates[101][1] = 1;
    r.quitTime = kNow - 7 * 86400;
    r.weekAwardSectId = 101;
    // Together with weekEnd this spans exactly seven days with kNow inside: two days gone and five
    // to come. The last award time, one day before kNow, falls in the same week.
    r.weekStart = kNow - 2 * 86400;
    r.weekEnd = kNow + 5 * 86400;
    r.bestRanks[101] = 3;
    r.sectStatus.sectId = 101;
    r.sectStatus.status = 2;
    return r;
}

// Both maps store the same value but under different keys, 1 and 2, so the key is what tells them
// apart if they are ever exchanged.
TDefenceDb defence() {
    TDefenceDb d;
    TDefenceValueDb v;
    v.aux0 = 1;
    v.aux1 = 2;
    d.auxMap0[1] = v;
    d.auxMap1[2] = v;
    return d;
}

TUserTaskDb sevenDayTasks() {
    TUserTaskDb tasks;
    TTaskDb task;
    task.taskId = 1001;
    TUserSubTaskDb sub;
    sub.aux0 = 1;
    sub.aux1 = 2;
    sub.done = 1;
    task.subTasks[3] = sub;
    task.status = 1;
    task.aux3 = 0;
    task.aux4 = 4;
    tasks.tasks.push_back(task);
    tasks.startTime = kNow - 2 * 86400;
    return tasks;
}

// One gift record is copied into three places: the active gifts under key 500, the gift list and
// the rank gift. Changing it before the first of these assignments changes all three.
TChargeDb fullCharge() {
    TChargeDb c;
    TChargeGift gift;
    gift.giftId = 3;
    gift.aux1 = 1;
    gift.taken = 1;
    c.activeAmount = 600;
    c.activeId = 7;
    c.aux2 = 2;
    c.activeGifts[500] = gift;
    c.aux4 = 4;
    c.aux5 = 5;
    c.consumeTurntableId = 8;
    c.consumeDraws = 2;
    c.consumeTotal = 1200;
    c.consumeProgress = 200;
    c.exchangeActiveId = 9;
    c.auxGifts.push_back(gift);
    c.aux12 = 12;
    c.rankActiveId = 10;
    c.aux14 = 14;
    c.rankGift = gift;
    c.aux16 = 16;
    c.chargeDraws = 1;
    c.chargeTotal = 3000;
    c.chargeProgress = 100;
    return c;
}

TNewYearLottery newYearLottery() {
    TNewYearLottery lottery;
    lottery.level = 2;
    lottery.turns = 30;
    TCornucopiaDb bowl;
    TCornucopiaAwardCF gift;
    gift.award = award(1, 3, 100);
    gift.aux1 = 1;
    gift.taken = true;
    bowl.gifts.push_back(gift);
    bowl.yuanBaoSpent = 2500;
    bowl.silverSpent = 90000;
    bowl.aux3 = 3;
    bowl.markFlag = 1;
    lottery.bowls[1] = bowl;
    lottery.currentBowl = 2;
    lottery.claimTime = kNow + 5 * 86400;
    return lottery;
}

// Six consecutive values from base. lockBox(2) gives 2 to 7 and lockBox(3) gives 3 to 8, so each
// field differs between the two boxes of the full profile although the ranges overlap.
TLockBoxDb lockBox(int32_t base) {
    TLockBoxDb box;
    box.aux0 = base;
    box.aux1 = base + 1;
    box.aux2 = base + 2;
    box.aux3 = base + 3;
    box.aux4 = base + 4;
    box.aux5 = base + 5;
    return box;
}

} // namespace

// Experience is ten times the level and the next level needs a hundred times, so a general with a
// positive level sits a tenth of the way up: level 32 has 320 of 3200. The combat attributes scale
// with level too, but the ability block and the star are the same for all generals. petId is
// stored in 16 bits, so generalId must not exceed 32767.
TGeneralInfo generalInfo(int32_t generalId, int16_t level, int32_t teamPos, int32_t fightPower) {
    TGeneralInfo g;
    g.general.petId = static_cast<int16_t>(generalId);
    g.general.level = level;
    g.general.exp = level * 10;
    g.general.ability = ability(10);
    g.general.skills = {static_cast<int16_t>(generalId * 10 + 1)};
    g.nextLevelExp = level * 100;
    g.pkAttr = pkAttr(level);
    g.fightPower = fightPower;
    g.teamPos = teamPos;
    g.star = 3;
    return g;
}

// Sets the id and the state and leaves the rest at defaults; a test that needs stats adds them to
// the returned copy, as fullLoginDataOut does for the won beauty.
TBeautyInfo beautyInfo(int16_t beautyId, int16_t state) {
    TBeautyInfo b;
    b.beauty.beautyId = beautyId;
    b.beauty.state = state;
    return b;
}

TAwardCF beautyAward(int16_t beautyId, int16_t state) {
    TAwardCF a;
    a.type = AWARD_BEAUTY;
    a.id = beautyId;
    a.count = 1;
    // The beauty's record is serialized into a string inside the award, so reading it back takes a
    // second decode. Id and state come from the same arguments as the award, which keeps the inner
    // and outer ids equal.
    a.text5 = taf::jceBytes(beautyInfo(beautyId, state));
    return a;
}

// ---------------------------------------------------------------- profile

ProfileDbBuilder& ProfileDbBuilder::roleName(const std::string& name) {
    // Setters write straight into the builder's single record and return the builder, so they
    // chain in any order; for the same field or map key, the last call wins.
    m_profile.roleName = name;
    return *this;
}

// An omitted exp is written as 0, not left alone: level(33) after level(32, 4500) resets the
// experience. The other setters with default arguments work the same way.
ProfileDbBuilder& ProfileDbBuilder::level(int16_t avatarLvl, int32_t exp) {
    m_profile.avatarLvl = avatarLvl;
    m_profile.exp = exp;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::strength(int32_t value, int32_t max, int32_t resumeTime) {
    m_profile.strength = value;
    m_profile.strengthMax = max;
    m_profile.strengthResumeTime = resumeTime;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::energy(int32_t value, int32_t resumeTime) {
    m_profile.energy = value;
    m_profile.energyResumeTime = resumeTime;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::charm(int32_t lvl, int32_t exp) {
    m_profile.charmLvl = lvl;
    m_profile.charmExp = exp;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::guide(int32_t guideId, int32_t masterId) {
    m_profile.guideId = guideId;
    m_profile.masterId = masterId;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::dayStamps(int32_t dayStamp, int32_t dailyResetTime) {
    m_profile.dayStamp = dayStamp;
    m_profile.dailyResetTime = dailyResetTime;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::createTime(int32_t time) {
    m_profile.createTime = time;
    return *this;
}

// Touches two members of the nested vip record; the others keep their values, and fullProfileDb
// fills them in afterwards.
ProfileDbBuilder& ProfileDbBuilder::vip(int32_t vipLvl, int32_t chargeTotal) {
    m_profile.vip.vipLvl = vipLvl;
    m_profile.vip.chargeTotal = chargeTotal;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::beautyFavor(int32_t beautyId, int32_t favor) {
    m_profile.beautyFavors[beautyId] = favor;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::tokens(int32_t count) {
    m_profile.tokenCount = count;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::offline(int32_t seconds, int32_t strength) {
    m_profile.offlineSeconds = seconds;
    m_profile.offlineStrength = strength;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::league(const TLeagueSelfDataDb& self) {
    m_profile.leagueSelf = self;
    return *this;
}

// Writes both maps on each call, so a zero count still leaves an entry: cityActions(12, 0, 1)
// stores 0 destroys for city 12 instead of omitting the city.
ProfileDbBuilder& ProfileDbBuilder::cityActions(int32_t cityId, int32_t destroys, int32_t repairs) {
    m_profile.cityDestroys[cityId] = destroys;
    m_profile.cityRepairs[cityId] = repairs;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::mysticShopItem(int32_t slot, const TMysticShopItemDB& item) {
    m_profile.mysticShopItems[slot] = item;
    return *this;
}

ProfileDbBuilder& ProfileDbBuilder::charge(const TChargeDb& charge) {
    m_profile.charge = charge;
    return *this;
}

// ---------------------------------------------------------------- login data

LoginDataBuilder& LoginDataBuilder::item(int32_t itemId, int32_t count) {
    // Sets the count, it does not add: item(1, 3) followed by item(1, 2) leaves 2.
    m_data.items[itemId] = count;
    return *this;
}

LoginDataBuilder& LoginDataBuilder::soul(int32_t soulId, int32_t count) {
    m_data.petSouls[soulId] = count;
    return *this;
}

// The roster is keyed by petId, so adding a general again replaces its record, while a non-zero
// teamPos appends another team slot each time. The position's value is not used for ordering:
// slots follow the order of the calls, so add team members from the first position up.
LoginDataBuilder& LoginDataBuilder::general(const TGeneralInfo& general) {
    m_data.generals[general.general.petId] = general;
    if (general.teamPos != 0) {
        TTeamGeneralDb slot;
        slot.generalId = general.general.petId;
        m_data.team.push_back(slot);
    }
    return *this;
}

// Keeps two structures together: the record by id, and the id in the order of the calls. Adding
// the same beauty twice replaces the record but lists the id twice.
LoginDataBuilder& LoginDataBuilder::beauty(const TBeautyInfo& beauty) {
    m_data.beauties[beauty.beauty.beautyId] = beauty;
    m_data.beautyOrder.push_back(beauty.beauty.beautyId);
    return *this;
}

// Creates the slot if needed and stores just the id. It does not check that the beauty was added,
// so a consistent record needs a matching beauty() call.
LoginDataBuilder& LoginDataBuilder::teamBeauty(int32_t teamSlot, int16_t beautyId) {
    m_data.teamBeauties[teamSlot].beautyId = beautyId;
    return *this;
}

LoginDataBuilder& LoginDataBuilder::yuanBao(int32_t first, int32_t extra) {
    m_data.yuanBao = first;
    m_data.yuanBaoExtra = extra;
    return *this;
}

LoginDataBuilder& LoginDataBuilder::firstCharge(int32_t time) {
    m_data.firstChargeTime = time;
    return *this;
}

LoginDataBuilder& LoginDataBuilder::firstChargeGift(int32_t giftIndex, int32_t claimed) {
    m_data.firstChargeGifts[giftIndex].claimed = claimed;
    return *this;
}

LoginDataBuilder& LoginDataBuilder::vipCard(int32_t beginTime, int32_t endTime, int32_t lastDrawTime) {
    m_data.vipCard.beginTime = beginTime;
    m_data.vipCard.endTime = endTime;
    m_data.vipCard.lastDrawTime = lastDrawTime;
    return *this;
}

LoginDataBuilder& LoginDataBuilder::beautyStunt(int32_t battlefieldId) {
    m_data.beautyStunt = battlefieldId;
    return *this;
}

// Pieces are grouped by kind and appended, so repeated calls build up a list, even with the same
// equipId.
LoginDataBuilder& LoginDataBuilder::storedEquipment(int32_t kind, int32_t equipId, int32_t level) {
    TEquipmentDb piece;
    piece.equipId = equipId;
    piece.level = level;
    m_data.equipStore[kind].push_back(piece);
    return *this;
}

// Sets one member of the sect's entry, creating it if absent, so other members such as books may
// be filled before or after this call.
LoginDataBuilder& LoginDataBuilder::prestige(int32_t sectId, int32_t prestige) {
    m_data.prestiges[sectId].prestige = prestige;
    return *this;
}

// ---------------------------------------------------------------- enter game

EnterGameBuilder& EnterGameBuilder::profile(const TProfileDb& profile, int32_t expNeeded, int32_t charmNeeded) {
    // Replaces the stored profile and the two thresholds, leaving the other members of the
    // wrapping record as they were.
    m_reply.profile.profileDb = profile;
    m_reply.profile.expNeeded = expNeeded;
    m_reply.profile.charmNeeded = charmNeeded;
    return *this;
}

EnterGameBuilder& EnterGameBuilder::loginData(const TLoginDataOut& data) {
    m_reply.loginData = data;
    return *this;
}

EnterGameBuilder& EnterGameBuilder::configData(const std::string& blob) {
    m_reply.configData = blob;
    return *this;
}

EnterGameBuilder& EnterGameBuilder::serverTime(int32_t time) {
    m_reply.serverTime = time;
    return *this;
}

EnterGameBuilder& EnterGameBuilder::randomNames(std::vector<std::string> names) {
    // The list is taken by value and moved in, so a caller passing a temporary pays for no extra
    // copy.
    m_reply.randomNames = std::move(names);
    return *this;
}

// ---------------------------------------------------------------- full records

TProfileDb fullProfileDb() {
    TMysticShopItemDB slot;
    slot.awardType = 9;
    slot.awardId = 30101;
    slot.count = 1;
    slot.price = 120;
    slot.priceType = 1;
    slot.sold = 1;
    slot.aux6 = 6;

    // build() returns a reference into the temporary builder, which dies at the end of this
    // statement, so the result must be copied into a value. Binding it to a reference would leave
    // it dangling.
    TProfileDb p = ProfileDbBuilder()
                       .roleName("少侠")
                       .level(32, 4500)
                       .strength(42, 120, kNow - 200)
                       .energy(18, kNow - 100)
                       .charm(5, 260)
                       .guide(20, 1)
                       .dayStamps(kNow - 3600, kNow - 3600)
                       .createTime(kNow - 30 * 86400)
                       .vip(4, 980)
                       .beautyFavor(1001, 300)
                       .tokens(75)
                       .offline(7260, 12)
                       .league(fullLeagueSelfDataDb())
                       .cityActions(12, 2, 1)
                       .mysticShopItem(1, slot)
                       .charge(fullCharge())
                       .build();
    // Many of the numbered fields hold their own number, such as 17 in aux17, so a value that
    // lands in the wrong field is easy to recognise. Keep to this when adding one.
    p.aux1 = 1;
    p.aux2 = 2;
    p.aux6 = 6;
    p.aux7 = 7;
    p.countLimits[3].aux0 = 1;
    p.countLimits[3].aux1 = 2;
    p.auxBytes11 = {1, 2};
    p.auxBytes12 = {3};
    // These bytes sit on either side of the sign boundary: 0x7F is 127, and 0x80 is -128 where
    // char is signed. They show up a codec that widens or sign-extends bytes wrongly.
    p.auxBytes13 = {'\x7F', '\x80'};
    p.strengthResumeQuota = 60;
    p.aux16 = 0; // differs from the default 1, so it is written as a zero head
    p.aux17 = 17;
    p.aux18 = 18;
    p.aux19 = 19;
    p.aux20 = 20;
    TPkRecord pk;
    // Above the signed 32-bit maximum of 2147483647 but within the unsigned one, so a path that
    // treats it as signed would yield -294967296.
    pk.aux0 = 4000000000u;
    pk.aux1 = 1;
    p.pkRecords.push_back(pk);
    p.aux22 = 22;
    p.aux23 = 23;
    p.aux24 = 24;
    p.auxMap25[25] = 1;
    p.pveStat = pveStat();
    p.dailyVitClaims = {12};
    // Two entries in different states: the first has used one free draw, the second none. Both
    // keys are above 32767 and so do not fit a signed 16-bit integer.
    p.lotteryActs[60000] = lotteryAct(1);
    p.lotteryActs[60001] = lotteryAct(0);
    p.aux29 = 29;
    p.auxFlag30 = true;
    p.aux31 = 31;
    p.arenaGuideStep = 3;
    p.aux33 = 33;
    p.achievementGuideStep = 1;
    p.equipGuideStep = 2;
    p.soulGuideStep = 4;
    p.upgradeGuideStep = 5;
    p.visualId = 10001;
    p.perseverances[201] = perseverance(30);
    p.vip.aux2 = 2;
    p.vip.aux3 = 3;
    p.vip.aux4 = 4;
    p.vip.aux5 = 21;
    p.vip.aux6 = 6;
    p.passionPoints = 40;
    p.arrayLvl = 3;
    p.plate.aux0 = 1;
    TBeautyPlate plate;
    plate.beautyId = 1001;
    plate.state = 2;
    plate.awardType = 1;
    plate.awardId = 3;
    plate.awardCount = 20;
    p.plate.plates.push_back(plate);
    p.plate.auxFlag2 = false;
    TWine wine;
    wine.maxCups = 5;
    wine.selfCups = 2;
    wine.beautyCups = 1;
    wine.aux3 = 3;
    // Beauty 1001 also has the favor and the plate above, and is the won beauty in
    // fullLoginDataOut.
    p.wines[1001] = wine;
    p.advancePoints = 900;
    p.auxMap50[1][2] = 3;
    p.auxMap51[1] = {2, 3};
    p.heroLvl = heroLvl();
    p.equipmentLottery = equipmentLottery();
    p.aux54 = 54;
    p.aux55 = 55;
    p.aux56 = 0;
    p.aux57 = 57;
    p.aux58 = 58;
    p.auxFlag59 = true;
    p.lotteryPaySoul.param0 = 1;
    p.lotteryPaySoul.param1 = 2;
    p.lotteryPaySoul.param2 = 3;
    p.aux63 = 63;
    p.pvpWage = 1500;
    p.aux65 = 65;
    p.rankBattle = fullRankBattleDb();
    p.fateId = 3;
    p.pvpSeason = 2;
    TRevengePvpDb revenge;
    revenge.kind = 1;
    TPvpRevengeUser user;
    user.uid = "20003";
    user.aux1 = 1;
    user.counter = 2;
    user.status = 1;
    // Nested lists are filled from the inside out because push_back stores a copy: the user must
    // be complete before it enters revenge, and revenge before it enters the profile. Later
    // changes to these locals would not reach p.
    revenge.users.push_back(user);
    p.revengePvps.push_back(revenge);
    p.dissolute = dissolute();
    p.aux71 = 71;
    p.generalPerseverances[10001][5001] = perseverance(12);
    p.beautyHouseGuideStep = 2;
    p.beautyChangeGuideStep = 3;
    p.bookSkillGuideStep = 4;
    p.aux76 = 76;
    p.pveLvlGuideStep = 6;
    p.aux78 = 78;
    p.userTask = sevenDayTasks();
    p.sendGift.homeGiftSent = true;
    p.sendGift.soulGiftSent = true;
    p.sendGift.teamGiftSent = true;
    p.sendGift.arenaGuideDone = true;
    p.sendGift.prestigeGiftSent = true;
    p.sendGift.aux6 = true;
    p.sendGift.aux7 = true;
    p.auxFlag81 = false;
    p.auxFlag82 = false;
    p.auxFlag83 = false;
    p.aux84 = 84;
    p.aux85 = 85;
    p.upLvlLotteryGift.drawsByLevel[10] = 1;
    p.pveTaskId = 3;
    p.continueSignIn.aux0 = false;
    p.continueSignIn.lastSignInTime = kNow - 86400;
    p.continueSignIn.signedDays = 2;
    p.continueSignIn.targetDays = 5;
    TActiveBatchDb batch;
    batch.auxText0 = "a";
    batch.auxText1 = "b";
    batch.aux2 = 2;
    p.activeBatches.push_back(batch);
    p.aux94 = 94;
    p.rank = sectRank();
    p.triggerEvent.pendingEvents = {301, 302};
    p.newYearLottery = newYearLottery();
    p.quiz = fullQuizDb();
    p.aux99 = 99;
    p.aux100 = 0;
    p.aux101 = 101;
    p.aux102 = 102;
    p.aux103 = 103;
    p.lockBox1 = lockBox(2);
    p.lockBox2 = lockBox(3);
    TTotalLoginRewardDb reward;
    reward.day = 3;
    reward.cycle = 1;
    reward.state = 2;
    p.totalLoginRewards.push_back(reward);
    p.mysteryShopRefreshTime = kNow - 1800;
    p.totalLoginRecord.aux0 = 1;
    p.totalLoginRecord.totalDays = 9;
    p.totalLoginRecord.cycleDay = 2;
    p.totalLoginRecord.cycle = 1;
    TLevelRewardDb levelReward;
    levelReward.level = 30;
    levelReward.state = 2;
    p.levelRewards.push_back(levelReward);
    p.aux113 = 113;
    p.sectionPoints = 57;
    p.aux115 = 115;
    p.lotterySoulInited = 1;
    p.featureOpenFlag = 1;
    p.aux119 = 119;
    TGiftTaskStatusDb giftTask;
    giftTask.giftId = 4;
    giftTask.aux1 = 1;
    giftTask.status = 1;
    giftTask.readyCount = 1;
    giftTask.takenCount = 0;
    // The key repeats the giftId inside the record; change both together.
    p.taskLimitGift.giftTasks[4] = giftTask;
    p.taskLimitGift.finishFlag = 1;
    p.aux121 = 121;
    p.beautyCntAwardsTaken = {1, 2};
    p.aux124 = 124;
    p.aux125 = 125;
    p.freeBoostCount = 1;
    p.eliteExtraTimes = 2;
    p.cityProductBuys[12][3] = 4;
    p.defence = defence();
    TChainActiveDb chain;
    chain.aux0 = 1;
    chain.state = 2;
    chain.claimed = true;
    chain.progress = 10;
    chain.aux4 = 4;
    chain.auxMap5[1] = 5;
    p.chainActives[88] = chain;
    return p;
}

// Wraps the full profile with thresholds above its progress, so neither level is due to rise: 4500
// of 6000 experience and 260 of 400 charm.
TProfile fullProfile() {
    TProfile profile;
    profile.profileDb = fullProfileDb();
    profile.expNeeded = 6000;
    profile.aux2 = 2;
    profile.aux3 = 3;
    profile.charmNeeded = 400;
    profile.aux5 = 5;
    return profile;
}

TLoginDataOut fullLoginDataOut() {
    // Prepared before the chain because beauty() stores a copy. Its ability block starts at 20
    // while the generals' starts at 10, so the two cannot be mistaken for each other.
    TBeautyInfo won = beautyInfo(1001, 3);
    won.beauty.aux2 = 1;
    won.ability = ability(20);
    won.pkAttr = pkAttr(3);
    TLoginDataOut d = LoginDataBuilder()
                          .item(1, 3)
                          .item(4, 25)
                          .soul(1002, 18)
                          .general(generalInfo(10001, 32, 1, 5200))
                          .general(generalInfo(1002, 20, 2, 3100))
                          .general(generalInfo(1003, 5))
                          .beauty(won)
                          .beauty(beautyInfo(1002, 2))
                          .teamBeauty(1, 1001)
                          .yuanBao(500, 120)
                          .firstCharge(kNow - 86400)
                          .firstChargeGift(1, 1)
                          .vipCard(kNow - 86400, kNow + 29 * 86400, kNow - 86400)
                          .beautyStunt(2)
                          .storedEquipment(1, 30101, 5)
                          .prestige(101, 800)
                          .build();
    std::map<int32_t, TEquipmentDb> worn;
    worn[1].equipId = 30102;
    worn[1].level = 3;
    d.equipGrid.push_back(worn);
    TEquipPoolInfo pool;
    pool.poolType = 1;
    pool.level = 2;
    pool.exp = 30;
    pool.levelExp = 100;
    pool.bonus = 5;
    pool.nextBonus = 8;
    d.equipPool[1] = pool;
    d.dailyWage.aux0 = 1;
    d.dailyWage.aux1 = 2;
    d.dailyWage.aux2 = 3;
    d.dailyWage.aux3 = 4;
    d.dailyWage.aux4 = 5;
    TUserMapInfo mapInfo;
    mapInfo.aux0 = 1;
    mapInfo.aux1 = 2;
    mapInfo.aux2 = 3;
    mapInfo.aux3 = 4;
    mapInfo.aux4 = 5;
    TSoul soul;
    soul.soulId = 1002;
    mapInfo.souls.push_back(soul);
    mapInfo.aux6 = 6;
    d.userMaps[1] = mapInfo;
    d.aux9 = 9;
    d.listedGenerals = {1004};
    d.aux12 = 3;
    TEscotericaLvl book;
    book.bookId = 201;
    book.level = 2;
    book.ownerId = 1002;
    // Adds to the entry that prestige(101, 800) created in the chain, so the 800 stays. The book's
    // owner, 1002, is one of the roster's generals.
    d.prestiges[101].auxValue = 1;
    d.prestiges[101].books.push_back(book);
    d.equipParts[7] = 3;
    d.mapTreasures[1] = 1;
    // Copies the team as the chain left it, generals 10001 and 1002 in that order, so it has to
    // come after the builder and after any change to the team.
    d.wuLinTeam = d.team;
    // General 1003 was added with teamPos 0, so it is in the roster but not in the team, which
    // lets it stand here without appearing in both.
    d.offTeam[1].generalId = 1003;
    d.offTeam[1].hasOwnerKey = 1;
    d.chargeCounts[6] = 1;
    d.firstChargeGifts[1].aux0 = 1;
    return d;
}

TEnterGameParamOut fullEnterGameParamOut() {
    TEnterGameParamOut reply = EnterGameBuilder()
                                   .loginData(fullLoginDataOut())
                                   .configData(std::string("\x0C\x16\x01", 3))
                                   .serverTime(kNow)
                                   .randomNames({"云中鹤", "风清扬"})
                                   .build();
    // Assigned whole instead of through the builder's profile(), which would leave aux2, aux3 and
    // aux5 of the wrapping record at their defaults.
    reply.profile = fullProfile();
    reply.aux4[1] = "x";
    return reply;
}

} // namespace fixtures
} // namespace ORVL
