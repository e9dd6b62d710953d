// The full configuration fixture: every member of TConfData filled, with
// values away from their defaults (negative numbers, int16 extremes, texts in
// GBK, one text past 255 bytes) so that encoding every form is exercised.
#include "ConfBuilder.h"

#include <string>

#include "ConfDefs.h"

namespace tessel {

using namespace ORVL;

namespace {

// Starts from confAward for type, id and count, then overwrites param2 and the fields from param4
// on with fixed values, so two awards built here differ in their arguments alone. param4 defaults
// to 10000; mapTreasureAwards is the one table that passes its own value.
TAwardCF award(int32_t type, int32_t id, int32_t count, int32_t param4 = 10000) {
    TAwardCF a = confAward(type, id, count);
    a.param2 = 7;
    a.param4 = param4;
    a.text5 = "t";
    // A negative value next to one above 65535: -1 needs its sign kept and 70000 does not fit in
    // 16 bits, so a field coded too narrowly comes back changed.
    a.param6 = -1;
    a.param7 = 70000;
    return a;
}

// Each range's upper end is on its even tag (0, 2, 6, 8, 10), the field named Min.
TAbilAttr abilAttr(int32_t base) {
    // Each range is 10 wide and starts one higher than the range before it. With base 100 the
    // attack pair is 110 and 100, defence 111 and 101, hp 112 and 102, then 113 and 103, 114 and
    // 104. No two of the ten numbers are equal, so swapped fields show up in a comparison.
    TAbilAttr a;
    a.extAttackMin = base + 10;
    a.extAttackMax = base;
    a.extDefenceMin = base + 11;
    a.extDefenceMax = base + 1;
    // A negative number between the range fields, so the struct does not hold positive values
    // alone.
    a.param4 = -2;
    a.param5 = 3;
    a.hpMin = base + 12;
    a.hpMax = base + 2;
    a.intAttackMin = base + 13;
    a.intAttackMax = base + 3;
    a.intDefenceMin = base + 14;
    a.intDefenceMax = base + 4;
    return a;
}

// Spreads one base over the five combat values: base 50 gives attack 50, defence 51, hp 500,
// internal attack 52 and internal defence 53. Monsters use base 50 and beauties base 10, so the
// two tables hold different numbers in the same struct.
TPkAttr pkAttr(int32_t base) {
    TPkAttr p;
    p.extAttack = base;
    p.extDefence = base + 1;
    p.param2 = -3;
    p.hp = base * 10;
    p.intAttack = base + 2;
    p.intDefence = base + 3;
    p.param6 = 6;
    p.param7[1] = 2;
    p.param8 = 8;
    // The value matches the number in the field's name, with the sign turned, which makes a
    // misplaced field easy to recognise. Fields not assigned in this function keep what the
    // default constructor gave them.
    p.param19 = -19;
    return p;
}

// Shorthand for one cost entry, used in the upgrade and speed-up lists of league buildings and
// cheats. The arguments are type first, then amount; both are int32_t, so the compiler does not
// catch them swapped.
TLeagueItemInfoDb resource(int32_t type, int32_t amount) {
    TLeagueItemInfoDb r;
    r.resourceType = type;
    r.amount = amount;
    return r;
}

// saleId is both the row's own id and, at the call sites, the key it is stored under; itemId
// points at an item row. Everything else is fixed, so sale rows from different passes differ in
// these two fields.
TSaleItemCF saleRow(int32_t saleId, int32_t itemId) {
    TSaleItemCF s;
    s.saleId = saleId;
    s.currencyType = 1;
    s.discountPrice = 80;
    // The byte length depends on the encoding the literal is compiled to: these four characters
    // take 8 bytes in GBK but 12 in UTF-8. A length or offset expected by a test holds for one
    // encoding.
    s.name = "元宝礼包";
    s.description = "desc";
    s.itemId = itemId;
    s.category = 2;
    s.iconId = "5";
    // The sale period encloses the discount period set further down: 1400000000 to 2000000000
    // around 1500000000 to 1600000000. Keep that nesting when changing either pair. The largest
    // value is still below the int32 limit of 2147483647.
    s.startTime = 1400000000;
    s.endTime = 2000000000;
    s.sortWeight = 9;
    s.limitType = 2;
    s.buyLimit = 5;
    s.param13 = true;
    s.price = 100;
    s.vipLevel = 1;
    s.param16 = 16;
    s.sectIds = {101, 102};
    s.limitByVip = 1;
    s.badgeType = 1;
    s.labelFrame = 2;
    s.showEffect = 1;
    s.showCountdown = 1;
    s.listing = 2;
    s.discountStart = 1500000000;
    s.discountEnd = 1600000000;
    return s;
}

TTitleTemplateCF titleRow(int32_t kind) {
    TTitleTemplateCF t;
    t.kind = kind;
    t.category = 6;
    // The ${...} marks are ordinary characters here; nothing in this function replaces them, so
    // the row carries the template text unexpanded.
    t.title = "恭喜${pnm}获得${x}";
    t.channel = 8;
    return t;
}

// Builds a gift message with two awards of different shape: an AWARD_ITEM entry with packetId as
// its id and count 1, and a type 2 entry with id 0 and count 500. Callers pass 2000 + k, the id of
// the packet built in the same pass.
TGiftMsgCF giftRow(int32_t packetId) {
    TGiftMsgCF g;
    g.param0 = 1;
    g.param1 = 2;
    g.text2 = "gift";
    g.param3 = 3;
    g.expireTime = 1700000000;
    g.param5 = 5;
    g.needLevel = 2;
    g.param7 = 7;
    g.awards = {award(AWARD_ITEM, packetId, 1), award(2, 0, 500)};
    g.param9 = 9;
    return g;
}

TScrollMsgCF scrollRow(int32_t id) {
    TScrollMsgCF s;
    s.param0 = id;
    s.startTime = 1400000000;
    s.endTime = 2000000000;
    s.title = "公告";
    s.content = "内容";
    s.gotoSceneIndex = 20006;
    s.text6 = "x";
    s.showMode = 3;
    return s;
}

// Builds a score band from its lower end: lo 0 gives 0 to 200 and lo 201 gives 201 to 401. Two
// bands meant to follow each other therefore need lower ends 201 apart, otherwise they share a
// score or leave a gap.
TRankBattleAwardCF bandRow(int32_t lo) {
    TRankBattleAwardCF b;
    b.scoreMax = lo + 200;
    b.scoreMin = lo;
    b.awards = {award(2, 0, 1000)};
    b.param3 = 3;
    return b;
}

// Builds one dialog whose id the caller also uses as the map key. The same rows go into both
// dialogs and dialogs2, so a change here alters both tables.
TDialogCF dialogRow(int32_t id) {
    TDialogCF d;
    d.id = id;
    d.speakerPic = 8050;
    d.frameLayout = 11;
    // Two texts, the first with multi-byte characters and a ${...} mark, the second plain ASCII,
    // so the list has more than one element and mixes both kinds of string.
    d.texts = {"你好${9998}", "second"};
    d.showContinueMark = false;
    d.closeMode = 1;
    d.picObjectId = 561;
    d.picAction = 2;
    // Negative on purpose of coverage: picX must keep its sign, while picY next to it is positive
    // and too large for one byte.
    d.picX = -10;
    d.picY = 470;
    d.hintType = 6;
    d.awards = {award(1, 3, 4)};
    d.voice = "v01";
    d.newLayout = 1;
    d.rightSide = 1;
    d.openAnim = 1;
    return d;
}

// Builds one shop level with n and its negation, so n = 2 gives param0 2 and param1 -2. Five
// tables take their rows from this helper, and for one k those rows are equal.
TMysticShopLevelCF mysticRow(int32_t n) {
    TMysticShopLevelCF m;
    m.param0 = n;
    m.param1 = -n;
    TMysticShopItemCF it;
    it.param0 = 1;
    it.param6 = 6;
    // A partly filled item followed by a default-constructed one, so the list also holds an
    // element in which no field was assigned.
    m.items = {it, TMysticShopItemCF()};
    return m;
}

// Fills the first four numbered fields of a row type from one number: a = 3 gives 3, 4, 5 and -3.
// T occurs in the return type alone, so it cannot be deduced and callers must name it, as in
// fourParams<TLotterySoul>(k). T needs a default constructor and fields param0 to param3 that
// accept an int32_t; further fields keep their defaults.
template <typename T> T fourParams(int32_t a) {
    T t;
    t.param0 = a;
    t.param1 = a + 1;
    t.param2 = a + 2;
    t.param3 = -a;
    return t;
}

// The same idea for rows with two such fields: a = 2 gives 2 and -2. T must again be named at the
// call.
template <typename T> T twoParams(int32_t a) {
    T t;
    t.param0 = a;
    t.param1 = -a;
    return t;
}

} // namespace

// Fills the fixed entries first, then runs one loop in which each pass adds a row to nearly every
// table. The tables refer to each other by offsets from the pass key k: sects, skills and monsters
// use 100 + k, items and beauties 1000 + k, packets 2000 + k. Changing an offset in one table
// means changing it wherever another row names that id. The size of the result grows roughly in
// line with scale.
TConfData fullConfData(int scale) {
    // Zero and negative scales are raised to 1, so the loop runs at least once. Without this the
    // tables filled in the loop would stay as the constructor left them, and fixed references such
    // as sect 101 would have no row.
    if (scale < 1)
        scale = 1;
    TConfData c;
    c.value0 = -7;
    // The text longer than 255 bytes: 300 characters, too many for a one-byte length. Key 0
    // belongs to it alone, because the loop writes moduleVersions from key 1 up and so does not
    // overwrite it.
    c.moduleVersions[0] = std::string(300, 'v');
    for (int32_t i = 0; i < scale; ++i) {
        // Keys start at 1 while i starts at 0. Most tables use k; those that should hold an entry
        // at 0, such as intValues and inheritCosts, use i instead.
        const int32_t k = 1 + i; // key of this repetition

        c.moduleVersions[k] = "1.0." + std::to_string(i);

        // Item 1000 + k is the one that packets, awards, login rewards, city goods and bind shops
        // of the same pass name, so this offset has to stay in step with theirs.
        TItemInfoCF item = confItem(1000 + k, "金疮药");
        item.param2 = 2;
        item.param3 = 3;
        item.param4 = -4;
        item.iconId = "12";
        item.markType = 5;
        item.param8 = 8;
        item.param9 = 9;
        item.yuanBaoPrice = 20;
        item.desc = "恢复体力的良药";
        item.param12 = 12;
        item.param13 = 13;
        item.text14 = "x";
        item.param15 = 15;
        item.param16 = 16;
        item.param17 = 17;
        item.param18 = -18;
        // The key is read back from the row, so key and itemId cannot drift apart.
        c.itemInfos[item.itemId] = item;

        TLevelCF level;
        level.param0 = k;
        level.generalExp = 100 * k;
        level.param2 = 2;
        level.param3 = 3;
        level.param4 = 4;
        level.param5 = 5;
        level.param6 = 6;
        level.param7 = 7;
        level.param8 = 8;
        // Running total of generalExp over levels 1 to k. For k = 3 it is 50 * 3 * 4 = 600, which
        // equals 100 + 200 + 300; if the step of 100 above changes, the 50 must change with it.
        // The product is computed in 32 bits and fits up to k = 6553, which bounds the scale that
        // can be used.
        level.totalGeneralExp = 50 * k * (k + 1);
        c.levels.push_back(level);

        TItemTypeCF type;
        // The cast keeps the number up to k = 32767. Rows with an offset reach the int16 limit
        // sooner: 10000 + k in mainSpeciesInfos fits only up to k = 22767.
        type.typeId = static_cast<int16_t>(k);
        type.name = "药品";
        type.flag2 = true;
        c.itemTypes.push_back(type);
        TItemSubTypeCF sub;
        // The smallest int16 value, as an id; its counterpart 32767 is used in the packet row
        // below.
        sub.subTypeId = -32768;
        sub.name = "sub";
        // One filled row and one left at its defaults, so a reader has to cope with an element
        // that carries no set values.
        c.itemSubTypesByType[k] = {sub, TItemSubTypeCF()};

        // The packet holds two of item 1000 + k and one of item 20005. The first has a row from
        // this same pass.
        TPacketInfoCF packet = confPacket(2000 + k, {{1000 + k, 2}, {20005, 1}});
        packet.param2 = 2;
        packet.param3 = 32767;
        // Indexing element 0 needs a non-empty items list, so the list passed to confPacket must
        // keep at least one pair.
        packet.items[0].param2 = 2;
        packet.items[0].param3 = 3;
        c.packetInfos[packet.item.itemId] = packet;

        TSpeciesTypeCF st;
        st.id = k;
        st.name = "刚";
        c.speciesTypes.push_back(st);

        TSpeciesInfoCF sp;
        sp.id = static_cast<int16_t>(k);
        sp.speciesType = 2;
        sp.name = "李寻欢";
        sp.intro = "intro";
        sp.param4 = 4;
        sp.param5 = 5;
        sp.param6 = "6";
        sp.param7 = 7;
        sp.param8 = 8;
        sp.abilAttr = abilAttr(100);
        // This rate row is used twice: doubled in the species' skillRates here and once more in
        // the beauty row further down. A change to its values reaches both tables.
        TSkillRateCF rate;
        rate.param0 = 1;
        rate.skillId = 100 + k;
        sp.skillRates = {rate, rate};
        sp.param12 = 12;
        sp.attackType = 1;
        sp.petName = "小李飞刀";
        sp.recruitSouls = 30;
        sp.quality = 4;
        sp.param17 = 17;
        // k + 1 refers to the next pass. On the last pass nothing has that key: with scale 1 the
        // list is {1, 2} but rows exist for 1 alone. The same holds for the other lists built from
        // k and k + 1, so a test must not expect each of these ids to resolve.
        sp.myEquips[1] = {k, k + 1};
        // An entry whose list is empty, next to the filled one under key 1, so a zero-length list
        // is covered too.
        sp.myEquips[2] = {};
        sp.sectId = 100 + k;
        sp.beautyIds = {1000 + k};
        sp.param21 = 21;
        sp.param22 = 22;
        // Species and fate point at each other: the species names fate k, and fate k lists member
        // k.
        sp.fateIds = {k};
        sp.emblem = 2;
        sp.fullDismissItems = 3;
        c.speciesInfos[k] = sp;

        TSkillCF skill;
        skill.id = static_cast<int16_t>(100 + k);
        skill.layer = 2;
        skill.kind = 2;
        skill.param3 = 3;
        skill.param4 = 4;
        skill.name = "飞刀";
        skill.param6 = 6;
        skill.param7 = 7;
        skill.param8 = 8;
        TAffectRetCF eff;
        eff.effectId = 81;
        eff.param1 = 1;
        eff.rounds = 2;
        eff.attrType = 25;
        eff.valueKind = 1;
        eff.value = -300;
        eff.param6 = "a";
        eff.param7 = "b";
        skill.affects = {eff, TAffectRetCF()};
        skill.param10 = "10";
        skill.desc = "desc";
        skill.param12 = 12;
        skill.quality = 3;
        skill.group = 1;
        skill.param15 = -1;
        // The key is the already narrowed id. It equals the 100 + k that other rows store while k
        // is at most 32667; beyond that the cast would change it and the references would miss.
        c.skills[skill.id] = skill;

        c.scrollMsgs.push_back(scrollRow(k));
        // A positive, a negative and a value beyond 16 bits in one list, so the element width and
        // sign both matter.
        c.intLists[k] = {1, -1, 70000};

        TSoulLevelCF soul;
        soul.param0 = 1;
        soul.silverCost = 5000;
        soul.param2 = 2;
        soul.param3 = 3;
        soul.param4 = 4;
        c.soulLevels.push_back(soul);

        TSoulComposeCF recipe;
        recipe.targetId = k;
        recipe.material1Id = 2;
        recipe.material1Count = 10;
        recipe.material2Id = 3;
        recipe.material2Count = 20;
        recipe.material3Id = 4;
        recipe.material3Count = 30;
        recipe.silverCost = 10000;
        recipe.param8 = 8;
        recipe.param9 = 9;
        recipe.param10 = 10;
        recipe.mapId = 3;
        c.soulComposes[k] = recipe;

        // The number is part of the key text: k = 2 stores "20" under "petteampos_open2". Both key
        // and value are strings, even though the value is numeric.
        c.commConf["petteampos_open" + std::to_string(k)] = std::to_string(10 * k);
        c.pveMapIdsBySection[k] = {k, k + 100};
        c.giftMsgs[k] = giftRow(2000 + k);

        TEquipmentCF eq;
        eq.id = k;
        eq.name = "倚天剑";
        eq.quality = 5;
        eq.posType = EQUIPPOSTYPE_WEAPON;
        eq.basePrice = 1000;
        eq.skillId = 100 + k;
        eq.attrType = 1;
        eq.attrValue = 25;
        eq.attrType2 = 3;
        eq.attrValue2 = 10;
        eq.param10 = {1, 2};
        eq.attrType3 = 5;
        eq.attrValue3 = 7;
        eq.skillId2 = 0;
        eq.desc = "神兵利器";
        eq.picId = "12";
        eq.forgeItemId1 = 50;
        eq.forgeItemCount1 = 3;
        eq.forgeItemId2 = 52;
        eq.forgeItemCount2 = 1;
        eq.param20 = 20;
        eq.meltStoneCount = 4;
        c.equipments[k] = eq;

        TEquipPoolLvlCF pool;
        pool.param0 = 1;
        pool.exp = 100;
        pool.param2 = 2;
        // Three equal rows: the list length is what this entry adds, not different content.
        c.equipPoolLvlsByType[k] = {pool, pool, pool};

        TFateCF fate;
        fate.id = k;
        fate.name = "情缘";
        fate.memberIds = {k, k + 1};
        fate.attrType = 1;
        fate.valueKind = 2;
        fate.values[1] = 1550;
        c.fates[k] = fate;

        // Keyed by i, so the first entry is 0 with value 0, followed by 1 with 3 and 2 with 6.
        c.intValues[i] = 3 * i;

        TPveMapCF map;
        map.id = k;
        map.roadSceneId = 2;
        map.name = "洛阳";
        map.sectionId = 2;
        // Each map gets two levels whatever the scale, so scale 3 gives six in total. Level ids
        // restart at 1 in each map and identify a level only together with its map.
        for (int32_t l = 1; l <= 2; ++l) {
            TPveLvlCF lvl;
            lvl.id = l;
            lvl.fightLimit = 3;
            // Level 1 gets type 0 and level 2 gets type 2, so both values occur in every map.
            lvl.lvlType = l == 2 ? 2 : 0;
            lvl.name = "城门";
            // The boss is stored as text while the list below holds numbers: for k = 1 it is "101"
            // beside {101}. Both name the monster row added later in the same pass.
            lvl.bossMonsterId = std::to_string(100 + k);
            lvl.monsterIds = {100 + k};
            lvl.firstAwards = {award(1, 1000 + k, 1)};
            lvl.repeatAwards = {award(2, 0, 100)};
            lvl.param8 = 8;
            // From here on, most plain number fields take the next number in sequence, 9, 10, 11
            // and so on up to 46. Neighbouring fields thus hold different values, and one read
            // from the wrong place can be recognised by its number.
            lvl.prestigeFirst = 9;
            lvl.prestigeRepeat = 10;
            lvl.expFirst = 11;
            lvl.expRepeat = 12;
            lvl.param13 = 13;
            lvl.silverFirst = 14;
            lvl.silverRepeat = 15;
            lvl.param16 = 16;
            lvl.param17 = 17;
            // Sect 101 and, below, beauty 1001 do not vary with k. They are the rows of the first
            // pass, which exist at any scale because scale is at least 1.
            lvl.sectId = 101;
            lvl.friendshipFirst = 19;
            lvl.friendshipRepeat = 20;
            lvl.beautyId = 1001;
            lvl.param22 = -22;
            lvl.fightBgIds = {3};
            lvl.param24 = 24;
            lvl.param25 = {25};
            lvl.monsterIds2 = {100 + k};
            lvl.monsterIds3 = {100 + k};
            lvl.param28 = 28;
            lvl.param29 = 29;
            lvl.param30 = 30;
            lvl.prestige2 = 31;
            lvl.param32 = 32;
            lvl.prestige3 = 33;
            lvl.param34 = 34;
            lvl.exp2 = 35;
            lvl.param36 = 36;
            lvl.param37 = 37;
            lvl.exp3 = 38;
            lvl.param39 = 39;
            lvl.param40 = 40;
            lvl.silver2 = 41;
            lvl.param42 = 42;
            lvl.silver3 = 43;
            lvl.param44 = 44;
            lvl.param45 = 45;
            lvl.param46 = {46};
            map.levels.push_back(lvl);
        }
        // The three boxes share packet 2000 + k and differ in the stars they need, 3, 6 and 9.
        map.awardBox.packetId1 = 2000 + k;
        map.awardBox.stars1 = 3;
        map.awardBox.packetId2 = 2000 + k;
        map.awardBox.stars2 = 6;
        map.awardBox.packetId3 = 2000 + k;
        map.awardBox.stars3 = 9;
        map.param6 = 6;
        c.pveMaps[k] = map;

        TServerCF server;
        server.zoneId = k;
        server.zoneName = "群雄逐鹿";
        server.param2 = 2;
        server.state = 2;
        server.param4 = 4;
        server.param5 = 5;
        server.param6 = 6;
        server.param7 = 7;
        server.text8 = "8";
        server.text9 = "9";
        server.param10 = 10;
        server.param11 = 11;
        server.param12 = 12;
        server.param13 = 0;
        c.serversById[k] = server;

        // The zone table reuses a key of the general one. From scale 2 on, commConf holds "20"
        // under "petteampos_open2" while each zone holds "5", so the value found tells which table
        // a lookup used.
        c.commConfByZone[k]["petteampos_open2"] = "5";
        c.giftMsgsByZone[k][1] = giftRow(2000 + k);
        c.scrollMsgsByZone[k] = {scrollRow(k)};
        // Negative keys: passes 1 and 2 write -1 and -2, so the key's sign must survive encoding.
        c.errorMessages[-k] = "操作失败";

        TEquipComposeCF baseRow;
        baseRow.param0 = 1;
        baseRow.param1 = 2;
        baseRow.needCount = 10;
        // The copy is taken after the shared fields are set, so the offer inherits needCount 10
        // and adds its own cost and class. Fields assigned to baseRow after this point would not
        // reach it.
        TEquipComposeCF offer = baseRow;
        offer.yuanbaoCost = 50;
        offer.expClass = 2;
        c.equipComposes[30000 + k] = {{0, baseRow}, {3, offer}};

        TMonsterInfoCF mon;
        mon.id = 100 + k;
        mon.name = "山贼";
        mon.param2 = "2";
        mon.bossPicId = "17";
        mon.param4 = 4;
        mon.level = 30;
        mon.speciesType = 3;
        mon.param7 = 7;
        mon.pkAttr = pkAttr(50);
        mon.param9 = {1, -2};
        mon.fightPower = 900;
        mon.quality = 0;
        mon.param12 = "12";
        mon.param13 = -13;
        c.monsterInfos[mon.id] = mon;

        c.pveMapGuideAwards[k] = {award(1, 1000 + k, 2)};
        // The count and param4 are both zero here, the single award call that replaces the 10000
        // default.
        c.mapTreasureAwards[k] = {award(9, 5001, 0, 0)};

        TSectsCF sect;
        sect.id = 100 + k;
        sect.name = "少林";
        sect.param2 = 2;
        sect.param3 = 3;
        sect.detailText = "detail";
        sect.contestFlag = 1;
        c.sects.push_back(sect);

        TPrestigeLvlCF rank;
        rank.level = 1;
        rank.name = "友善";
        rank.prestigeNeed = 100;
        rank.bookId = k;
        rank.hpRate = 100;
        rank.attackRate = 200;
        rank.extDefRate = 300;
        rank.intDefRate = 400;
        // Copies the finished first rank, then changes level and prestigeNeed. Name, book and
        // rates stay equal, and the need rises from 100 to 500 with the level.
        TPrestigeLvlCF rank2 = rank;
        rank2.level = 2;
        rank2.prestigeNeed = 500;
        c.prestigeLvlsBySect[100 + k] = {rank, rank2};
        c.speciesIdsBySect[100 + k] = {k};

        TEscotericaCF book;
        book.sectId = 100 + k;
        book.id = k;
        book.name = "易筋经";
        // The book is listed under its sect, while its levels are stored under the book id k. The
        // prestige ranks above carry the same k in bookId, so the three tables meet there.
        c.escotericasBySect[100 + k] = {book};
        TEscotericaLvlCF bookLvl;
        bookLvl.param0 = 1;
        bookLvl.level = 1;
        bookLvl.skillId = 100 + k;
        bookLvl.cost = 10;
        bookLvl.param4 = 4;
        bookLvl.desc = "第一层";
        bookLvl.param6 = 6;
        bookLvl.attackKind = 1;
        c.escotericaLvlsByBook[k] = {bookLvl};

        // Same row in the zone table and the general one. The first key is the zone and the second
        // the sale id; both happen to be k, so a mix-up of the two keys does not show in this
        // data.
        c.saleItemsByZone[k][k] = saleRow(k, 1000 + k);
        c.saleItems[k] = saleRow(k, 1000 + k);

        TVipPrivilegeCF vip;
        // Starts at VIP level 0 with nothing to charge, then level 1 with 100 and level 2 with
        // 200. Using k here would drop the level 0 row.
        vip.vipLevel = i;
        vip.chargeNeeded = 100 * i;
        vip.canMakeUpPreach = 1;
        vip.maxFightSpeed = 4;
        vip.canOneKeyGifts = 1;
        vip.canUnlockBookSlot = 1;
        vip.canFillUpCompose = 1;
        vip.canDoubleOfflineExp = 1;
        vip.equipPickCount = 3;
        vip.robberyFreeRefreshes = 5;
        vip.param10 = 10;
        vip.eliteExtraTimes = 2;
        vip.param12 = 12;
        vip.strengthenCapBonus = 5;
        vip.friendLimit = 50;
        vip.forgeCostCut = 1;
        vip.param16 = 16;
        vip.param17 = 17;
        vip.param18 = 18;
        vip.param19 = 19;
        vip.param20 = 20;
        vip.param21 = 21;
        vip.param22 = 22;
        vip.param23 = 23;
        vip.param24 = 24;
        // Contains a real line break, a control character that has to pass through as part of the
        // string.
        vip.privilegeText = "每日体力\n双倍经验";
        vip.param26 = 26;
        vip.param27 = 27;
        vip.canTenGift = 1;
        vip.canSuperRefresh = 1;
        vip.param30 = 30;
        vip.param31 = 31;
        vip.canBuyRobberyTimes = 1;
        vip.canTenBoxing = 1;
        vip.canSweep = 1;
        c.vipPrivileges.push_back(vip);

        TMeiLiLvlCF charm;
        charm.level = k;
        charm.param1 = "1";
        charm.charmNeeded = 100 * k;
        charm.param3 = 3;
        c.meiliLvls.push_back(charm);

        TBeautyCF beauty;
        beauty.id = static_cast<int16_t>(1000 + k);
        beauty.name = "林诗音";
        beauty.quality = 4;
        beauty.secondSkillId = 5002;
        beauty.skillId = 5001;
        beauty.param5 = "5";
        beauty.param6 = 6;
        beauty.personality = 2;
        beauty.param8 = 8;
        beauty.ability.extAttack = 1;
        beauty.ability.extDefence = 2;
        beauty.ability.hp = 3;
        beauty.ability.intAttack = 4;
        beauty.ability.intDefence = 5;
        beauty.pkAttr = pkAttr(10);
        beauty.skillRates = {rate};
        beauty.fateText = "情缘天定";
        beauty.charmLvlNeeded = 3;
        beauty.meetItemId = 10000;
        beauty.meetItemCount = 500;
        beauty.favourNeeded = 1000;
        beauty.recruitBonus = 5;
        beauty.fateGenerals = {k};
        // Must be set before chartText, which is built from it: rank 7 gives "第7名". With the order
        // reversed the text would show the field's initial value.
        beauty.listRank = 7;
        beauty.chartText = "第" + std::to_string(beauty.listRank) + "名";
        beauty.param21 = 21;
        c.beauties[beauty.id] = beauty;

        TBeautyArrayCF passion;
        passion.level = static_cast<int16_t>(i);
        // Uses k although the level uses i, so level 0 needs 100 and level 1 needs 200.
        passion.expNeeded = 100 * k;
        c.beautyArrays.push_back(passion);

        TArrayLvlAwardCF passionAward;
        passionAward.param0 = 1;
        passionAward.type = 1;
        passionAward.count = 2;
        passionAward.id = 1000 + k;
        passionAward.param4 = 0;
        c.arrayLvlAwards[k] = {passionAward, passionAward};

        TBeautyLvlAwardCF bla;
        bla.param0 = 1;
        bla.param5 = -5;
        c.beautyLvlAwards[k][1] = {bla};

        TWineCF wine;
        // The two int16 extremes in one row, with the fields between them left at their defaults.
        wine.param0 = -32768;
        wine.param7 = 32767;
        c.wines[static_cast<int16_t>(k)] = wine;

        TAnswerPoolCF q;
        q.id = static_cast<int16_t>(k);
        q.question = "问题";
        q.choiceCount = 3;
        q.choice1 = "a";
        q.choice2 = "b";
        q.choice3 = "c";
        q.choice4 = "d";
        q.rightChoice = 2;
        c.answerPools[k] = q;
        TBeautyAnswerPoolCF baq;
        baq.param0 = 1;
        baq.param1 = -1;
        c.beautyAnswerPools[k] = {baq};

        TEquipComposeExpCF composeExp;
        composeExp.param0 = 1;
        composeExp.expPerChip = 2;
        c.equipComposeExps[k] = composeExp;

        THeroLvlCF hero;
        hero.id = k;
        hero.lvlType = 1;
        hero.param2 = "2";
        hero.param3 = "3";
        hero.monsterIds = {100 + k};
        hero.awards = {award(1, 20042, 1)};
        hero.fightBgIds = {1, 2};
        hero.param7 = 7;
        hero.param8 = {8};
        c.heroLvls.push_back(hero);

        c.wantongs.push_back(twoParams<TWantongCF>(k));
        // Only the innermost key changes between passes, so all rows sit on one branch, 1 then 2.
        c.lotteryEquipLvls[1][2][k] = fourParams<TLotteryEquipLvl>(k);
        // The helper covers param0 to param3; the two fields after that are set by hand.
        TActiveLottery act = fourParams<TActiveLottery>(k);
        act.param4 = 4;
        act.param5 = 5;
        c.activeLotteries[k] = act;
        TLotteryEquip le;
        le.param0 = k;
        le.param1 = 1;
        le.param2 = -2;
        c.lotteryEquips[k] = {le};
        c.lotteryEquipRates.push_back(twoParams<TLotteryEquipRate>(k));
        c.lotteryMonsterLvls.push_back(fourParams<TLotteryMonsterLvl>(k));
        c.lotterySouls[k] = {fourParams<TLotterySoul>(k)};
        TLotterySoulRate lsr;
        lsr.param0 = 0;
        lsr.param1 = 1;
        lsr.param3 = 3;
        lsr.param4 = 4;
        lsr.param5 = 5;
        c.lotterySoulRates[1][k] = {lsr};
        TLotteryExtrSoul les;
        les.param0 = k;
        les.param2 = 2;
        c.lotteryExtrSouls.push_back(les);
        TLotteryPaySoul lps;
        lps.param0 = k;
        lps.param1 = 1;
        c.lotteryPaySouls.push_back(lps);
        c.lotterySoulRealRates.push_back(fourParams<TLotterySoulRealRate>(k));

        c.rankBattleAwards.push_back(bandRow(1000));
        // Two bands that follow each other without overlap, 0 to 200 and 201 to 401. The single
        // bands in the other two tables cover 1000 to 1200.
        c.rankBattleAwardsByZone[k] = {bandRow(0), bandRow(201)};
        c.rankBattleAwardsBySeason[k] = {bandRow(1000)};

        TMatrixGridCF grid;
        grid.param0 = k;
        // Rows of length 2, 0 and 1. The empty one is in the middle, so losing it would shift the
        // last row.
        grid.grid = {{1, 2}, {}, {3}};
        c.matrixGrids[k] = grid;

        TStoryGroupCF group;
        group.id = k;
        TStoryCF step;
        step.param0 = 1;
        step.stepType = 2;
        step.dialogId = k;
        // Copies the step and changes its type; in the list below the copy comes first. Both keep
        // id k, which has a row in dialogs as well as in animations.
        TStoryCF anim = step;
        anim.stepType = 1;
        group.stories = {anim, step};
        group.sceneId = 20010;
        group.triggerType = 1;
        group.triggerCode = 102;
        group.param5 = 5;
        group.guideAction = 0;
        c.storyGroups[k] = group;
        TAnimationCF animation;
        animation.id = k;
        animation.objectId = 700;
        c.animations[k] = animation;
        c.dialogs[k] = dialogRow(k);
        // The stored value is a story group id, matching storyGroups[k]; the trigger table below
        // does the same with one more key level.
        c.guideStoryGroups[GUIDE_TYPE_MAIN][k] = k;
        c.triggerStoryGroups[GUIDE_TYPE_LEVELMAP][1][k] = k;

        TMainSpeciesInfoCF mainRow;
        mainRow.speciesId = static_cast<int16_t>(10000 + k);
        mainRow.classLevel = 1;
        mainRow.star = 3;
        mainRow.advanceCost = 20;
        mainRow.hpApt = 4;
        mainRow.attackApt = 5;
        mainRow.intDefenceApt = 6;
        mainRow.extDefenceApt = 7;
        mainRow.quality = 3;
        // Same species at class level 2, with everything else copied, so the list holds two levels
        // under one id.
        TMainSpeciesInfoCF mainRow2 = mainRow;
        mainRow2.classLevel = 2;
        c.mainSpeciesInfos[mainRow.speciesId] = {mainRow, mainRow2};

        TSpeciesClassLvlCF classLvl;
        classLvl.classLevel = static_cast<int16_t>(k);
        classLvl.name = "初入江湖";
        c.speciesClassLvls.push_back(classLvl);

        TSkillLvlCF skillLvl;
        skillLvl.param0 = 1;
        skillLvl.pillCost = 2;
        skillLvl.param2 = 3;
        skillLvl.param3 = "4";
        skillLvl.insightMax = 100;
        skillLvl.param5 = 5;
        skillLvl.layer = 2;
        // The escaped quotes and the brackets are part of the stored text, and the percent sign is
        // plain data. Using this string as a printf format would misread it.
        skillLvl.text1 = "[meta fontSize=\"20\" /]本重：武功伤害+5%";
        skillLvl.text2 = "下一重：武功伤害+8%";
        c.skillLvls[100 + k] = skillLvl;

        c.titleTemplatesByZone[k][1] = titleRow(44);
        c.titleTemplates[k] = titleRow(397);

        TTaskInfo task;
        task.id = k;
        task.text1 = "t";
        task.subTaskIds = {k, k + 1};
        task.openDay = 1;
        task.closeDay = 7;
        task.param5 = 5;
        task.dayOrder = 1;
        c.dayTasks[k] = {task};
        TSubTaskInfo subTask;
        subTask.param0 = 1;
        subTask.text1 = "t";
        subTask.conditionType = 4;
        subTask.param3 = 3;
        subTask.param4 = 4;
        c.subTaskInfos[k] = subTask;
        TTaskAward taskAward;
        taskAward.param0 = 0;
        taskAward.id = 5;
        taskAward.type = 1;
        taskAward.count = 10;
        taskAward.param4 = 10000;
        c.dayTaskAwards[k] = {taskAward};

        THonorCF honor;
        // Ids are spaced by 10000: 10001 for k = 1, 20001 for k = 2. chainId below is computed the
        // same way, so change both together.
        honor.id = 10000 * k + 1;
        honor.name = "百战百胜";
        honor.param2 = 2;
        honor.text3 = "3";
        honor.chainId = 10000 * k + 1;
        honor.target = 100;
        honor.star = 1;
        honor.points = 10;
        honor.packetId = 2000 + k;
        honor.gotoScene = 20069;
        honor.description = "desc";
        honor.reachTip = "tip";
        c.honorsByType[k] = {honor};

        TMonsterAward monsterAward;
        monsterAward.param0 = 1;
        monsterAward.param5 = -32768;
        c.monsterAwards.push_back(monsterAward);
        TLotteryFirstAward lfa;
        lfa.param0 = static_cast<int16_t>(k);
        lfa.param1 = 1;
        lfa.param4 = 4;
        c.lotteryFirstAwards[k] = {lfa};
        TDissoultAwardCF dismiss;
        dismiss.param0 = k;
        dismiss.param4 = 4;
        c.dissoultAwards[k] = {dismiss};
        TUpLvlLotteryPool upLvl;
        upLvl.param0 = 1;
        upLvl.packetId = 2000 + k;
        // The key is a multiple of ten, 10 then 20 and so on, and not the pass number.
        c.upLvlLotteryPools[10 * k] = upLvl;

        TChargeCF charge;
        charge.param0 = 0;
        charge.goldAmount = 60 * k;
        charge.bonus = 6;
        charge.firstBonus = 60;
        charge.picture = 1;
        charge.doubleMark = 1;
        c.charges.push_back(charge);

        // Builds a fresh row equal to the one in dialogs, so the two tables have the same keys and
        // contents.
        c.dialogs2[k] = dialogRow(k);

        TStoryTaskInfo storyTask;
        storyTask.id = k;
        storyTask.name = "name";
        storyTask.description = "desc";
        storyTask.targetText = "甲|乙";
        storyTask.extraText = "extra";
        storyTask.nextTaskId = 2;
        storyTask.param6 = 6;
        storyTask.picId = 1001;
        storyTask.textVariants = 1;
        c.storyTaskInfos[k] = storyTask;
        TStoryTaskAward sta;
        sta.param0 = 1;
        sta.id = 1000 + k;
        sta.type = 1;
        sta.count = 3;
        sta.param4 = 4;
        sta.masterId = 1;
        c.storyTaskAwards[k] = {sta};

        TWhiteUserCF white;
        white.param0 = k;
        c.whiteUsers.push_back(white);

        TActiveRegular regular;
        regular.param0 = "0";
        regular.param1 = 1;
        regular.param2 = "2";
        regular.param3 = 3;
        regular.param4 = 4;
        regular.param5 = 5;
        regular.param6 = 6;
        // The key is text, "rule1" for the first pass. Past nine passes a map ordered by string
        // puts "rule10" before "rule2", unlike the numeric keys elsewhere.
        c.activeRegulars["rule" + std::to_string(k)] = regular;

        TPvpMeiliAward meili;
        meili.param0 = 0;
        meili.rankFrom = 1;
        meili.rankEnd = 11;
        meili.charm = 99;
        c.pvpMeiliAwards[100 + k] = {meili};
        TPvpWeekAward week;
        week.rankFrom = 1;
        week.rankEnd = 2;
        week.packetId = 2000 + k;
        week.charm = 10;
        c.pvpWeekAwards[100 + k] = {week};
        TPvpHistoryRankAward hist;
        hist.sectId = 100 + k;
        hist.param1 = 1;
        hist.rankEnd = 11;
        hist.packetId = 2000 + k;
        c.pvpHistoryRankAwards[100 + k] = {hist};
        TPvpCDAward cd;
        cd.rankFrom = 1;
        cd.rankEnd = 4;
        cd.honor = 30;
        cd.prestige = 20;
        c.pvpCDAwards[100 + k] = {cd};

        TTriggerEventCF event;
        event.eventId = k;
        event.param1 = 1;
        event.text = "event";
        event.picture = 3;
        // The map key is 100 + k while the row's own eventId is k, so the key cannot be taken from
        // the row. The options below follow the same scheme.
        c.triggerEvents[100 + k] = {event};
        TTriggerEventItem option;
        option.eventId = k;
        option.eventType = 1;
        // A whole award struct nested in a field, not in a list; the default option added beside
        // this one carries two award structs that were not filled here.
        option.award = award(20, 100 + k, 5);
        option.fullPrestigeAward = award(2, 0, 500);
        option.text = "option";
        option.costKind = -1;
        option.costAmount = 10;
        c.triggerEventItems[100 + k] = {option, TTriggerEventItem()};

        TCornucopiaGiftCF corn;
        corn.threshold = 1000 * k;
        corn.packetId = 2000 + k;
        c.cornucopiaGifts.push_back(corn);
        TZhuanPanCF zp;
        zp.level = k;
        zp.nextLevelTurns = 10 * k;
        zp.packetId = 2000 + k;
        zp.name = "name";
        // Alternates between 1 and 0: odd k gives 1, even k gives 0. Scale 1 therefore yields no
        // row with 0.
        zp.special = k % 2;
        c.zhuanPans.push_back(zp);
        c.newYears.push_back(twoParams<TNewYearCF>(k));
        TWulinAward wulin;
        wulin.standing = k;
        wulin.honor = 100;
        wulin.packetId = 2000 + k;
        wulin.packetTimes = 2;
        wulin.param4 = 4;
        c.wulinAwards.push_back(wulin);

        TGeneralChannelInfoCF point;
        point.id = k;
        point.text = "point";
        // Unsorted and with 2 twice, so both the order and the repetition have to be kept when the
        // list is stored and read.
        point.typeIds = {2, 1, 2};
        point.openCost = 5;
        point.refineCost = 6;
        point.refineCost2 = 7;
        point.refineItems = 8;
        c.generalChannelInfos[k] = point;
        TGeneralChannelTypeCF ct;
        ct.id = k;
        ct.attrType = 1;
        ct.name = "气海";
        ct.param3 = 3;
        ct.param12 = 12;
        ct.grade1Min = 1;
        ct.grade1Max = 10;
        ct.grade2Min = 10;
        ct.grade2Max = 20;
        ct.grade3Min = 21;
        ct.grade3Max = 30;
        ct.grade4Min = 31;
        ct.grade4Max = 40;
        ct.grade5Min = 41;
        ct.grade5Max = 50;
        c.generalChannelTypes[k] = ct;
        TGeneralChannelCntCF cnt;
        cnt.param0 = 0;
        // Eight lines go with eight thresholds, line n opening at level 10 * n. Changing one means
        // adjusting the other.
        cnt.maxLines = 8;
        cnt.line1Level = 10;
        cnt.line2Level = 20;
        cnt.line3Level = 30;
        cnt.line4Level = 40;
        cnt.line5Level = 50;
        cnt.line6Level = 60;
        cnt.line7Level = 70;
        cnt.line8Level = 80;
        c.generalChannelCnts[k] = cnt;

        // Keys count up from INHERIT_ID itself, since i starts at 0, and the row's param0 repeats
        // the key.
        c.scrollMsgsById[INHERIT_ID + i] = scrollRow(INHERIT_ID + i);

        TChargeActiveCF chargeActive;
        chargeActive.text = "充值返利";
        chargeActive.param1 = 1;
        chargeActive.endTime = 1800000000;
        c.chargeActives.push_back(chargeActive);

        TLeagueCF league;
        league.otherBuildingsMaxLevel = k;
        league.memberLimit = 30;
        league.viceLeaderLimit = 2;
        league.guardianLimit = 3;
        league.elderLimit = 4;
        league.eliteLimit = 5;
        league.feastStamina = 20;
        c.leagues[k] = league;
        TLeagueRightsCF rights;
        rights.param0 = k;
        // Two rights are switched on and the others keep their defaults, so a flag read from the
        // wrong position changes the result.
        rights.right1 = true;
        rights.right7 = true;
        c.leagueRights[k] = rights;
        TLeagueBuildingCF building;
        building.param0 = 0;
        building.param1 = 1;
        building.upgradeSeconds = 3600;
        building.upgradeCosts = {resource(1, 1000), resource(2, 50)};
        building.speedUpCosts = {resource(1, 10)};
        building.param5 = 5;
        building.outputPer10Min = 6;
        building.storageLimit = 7000;
        building.param8 = 8;
        building.param9 = 9;
        building.dailyGatherLimit = 10;
        // The building type is fixed and the level key grows, so there is a single outer entry
        // with one row per pass.
        c.leagueBuildings[LEAGUE_MAINCITY_BUILDING][k] = building;
        TCheatsCF art;
        art.artId = 1;
        art.param1 = 1;
        art.practiceLimit = 5;
        art.upgradeSeconds = 1800;
        art.upgradeCosts = {resource(1, 500)};
        art.speedUpCosts = {resource(1, 5), resource(3, 1)};
        c.cheats[1][k] = art;
        TCheatsPracticeCF practice;
        practice.artId = 1;
        practice.param1 = 1;
        practice.attributeBonus = 10 * k;
        practice.contributionCost = 100;
        c.cheatsPractices[1][k] = practice;

        TLockBoxCF box;
        box.param0 = k;
        box.param4 = 4;
        // One row goes into three separate lists, which stay equal in length and content.
        c.lockBoxes.push_back(box);
        c.lockBoxes2.push_back(box);
        c.lockBoxes3.push_back(box);
        c.boxRegulars.push_back(twoParams<TBoxRegularCF>(k));

        TLoginRewardCF login;
        login.type = 1;
        login.id = 1000 + k;
        login.count = k;
        c.loginRewards[1][k] = {login};
        // Type 2 holds two rewards per day key where type 1 holds one, so both list lengths occur.
        c.loginRewards[2][k] = {login, login};
        c.mysticShopLevels[k] = mysticRow(k);
        TLevelRewardCF lr;
        lr.type = 2;
        lr.id = 0;
        lr.count = 1000;
        lr.vipLevel = 1;
        c.levelRewards[5 * k] = {lr};

        // Serves soulPools and soulPools2 here and soulPools3 near the end of the pass, so it must
        // stay in scope and unchanged until then. The same goes for psp, which fills seven pay
        // pools.
        TSoulPoolCF sp1;
        sp1.param0 = k;
        sp1.param3 = 3;
        c.soulPools.push_back(sp1);
        c.soulPools2.push_back(sp1);
        TPaySoulPoolCF psp;
        psp.param0 = k;
        psp.param4 = 4;
        c.paySoulPools[k] = {psp};
        c.paySoulPools2[k] = {psp};
        c.paySoulPools3[k] = {psp};
        c.paySoulPools4[k] = {psp};
        c.paySoulPools5[k] = {psp};
        c.vip2SoulLvls.push_back(twoParams<TVip2SoulLvlCF>(k));

        TViplimitSaleItemCF vipLimit;
        vipLimit.param0 = 0;
        vipLimit.vipLevel = 1;
        vipLimit.param2 = 2;
        vipLimit.buyLimit = 3;
        c.vipLimitSaleItems[k] = {vipLimit};

        TSpeciesClassCF cls;
        cls.param0 = 1;
        cls.classLevel = 1;
        cls.star = 3;
        cls.pillCost = 10;
        cls.soulCost = 5;
        cls.abilAttr = abilAttr(120);
        cls.param6 = 6;
        cls.param7 = "7";
        TSpeciesClassCF cls2 = cls;
        cls2.classLevel = 2;
        cls2.pillCost = 20;
        // Two class levels, the second copied from the first with a higher pill cost, then a row
        // left at its defaults.
        c.speciesClasses[k] = {cls, cls2, TSpeciesClassCF()};

        c.vipItemLists[i] = {1000 + k};
        c.chargeActives2.push_back(chargeActive);
        c.mysticShopLevels2[k] = mysticRow(k);
        c.mysticShopLevels3[k] = mysticRow(k);
        c.mysticShopLevelGroups[1][k] = mysticRow(k);
        c.mysticShopLevelGroups2[2][k] = mysticRow(k);

        TTaskBasicInfoCF basic;
        basic.param0 = k;
        basic.name = "日常任务";
        basic.param2 = 2;
        basic.text3 = "3";
        basic.param4 = 4;
        basic.param8 = 8;
        basic.awardCount1 = 10;
        basic.awardCount2 = 20;
        basic.gotoScene = 20006;
        basic.description = "desc";
        basic.param13 = 13;
        basic.category = 3;
        basic.param15 = 15;
        basic.packetId = 2000 + k;
        basic.startTime = 1400000000;
        basic.endTime = 1900000000;
        basic.param19 = 19;
        c.taskBasicInfos[k] = basic;
        c.taskCenterAwards[1][10 * k] = {award(2, 0, 100)};

        TStandardScoreCF score;
        score.param0 = 0;
        score.equipGrade = 1;
        score.generalPower = 2;
        score.leagueArts = 3;
        score.channels = 4;
        score.beauties = 5;
        score.formation = 6;
        score.equipStrength = 7;
        c.standardScores[k] = score;
        c.awardList.push_back(award(18, 0, 100));

        TFirstChargeGiftCF firstCharge;
        firstCharge.param0 = 0;
        firstCharge.packetId = 2000 + k;
        c.firstChargeGifts.push_back(firstCharge);

        TChargeAndConsumeActiveCF cca;
        cca.activeId = k;
        cca.activeType = 1;
        // The counting period ends before the activity closes: 1500000000 against 1600000000. The
        // consume, exchange and charge-draw rows follow the same pattern, so a time between the
        // two lies after the period but before closing.
        cca.periodStart = 1400000000;
        cca.periodEnd = 1500000000;
        cca.openTime = 1400000000;
        cca.closeTime = 1600000000;
        cca.param6 = 6;
        cca.param7 = 7;
        c.chargeAndConsumeActives.push_back(cca);
        TChargeAndConsumeGiftCF ccg;
        ccg.activeId = k;
        ccg.amount = 1000;
        ccg.packetId = 2000 + k;
        ccg.param3 = 3;
        ccg.param4 = 4;
        c.chargeAndConsumeGifts[k] = {ccg};

        TConsumeActiveCF consume;
        consume.activeId = k;
        consume.drawStart = 1400000000;
        consume.drawEnd = 1500000000;
        consume.openTime = 1400000000;
        consume.closeTime = 1600000000;
        consume.unitAmount = 100;
        consume.unitDraws = 3;
        consume.param7 = 7;
        c.consumeActives.push_back(consume);
        // Used twice in the consume gifts and again for chargeDrawGifts below, so a change here
        // affects both activities.
        TConsumeActiveGiftCF slot;
        slot.param0 = 0;
        slot.awardId = 1000 + k;
        slot.awardType = 1;
        slot.count = 100000;
        slot.param4 = 4;
        slot.param5 = 5;
        c.consumeActiveGifts[k] = {slot, slot};

        TLimitGiftCF limit;
        limit.giftId = k;
        limit.title = "限量礼包";
        limit.condition = "VIP3";
        limit.param3 = 3;
        limit.param4 = 4;
        limit.param5 = 5;
        limit.packetId = 2000 + k;
        limit.param7 = 7;
        limit.param8 = "8";
        c.limitGifts.push_back(limit);
        // Keys in steps of ten from zero: 0 costs 5, 10 costs 6, 20 costs 7.
        c.inheritCosts[10 * i] = 5 + i;

        TRankAndExchangeActiveCF rx;
        rx.activeId = k;
        // Switches between types 1 and 2 from pass to pass; both occur from scale 2 on.
        rx.activeType = 1 + i % 2;
        rx.periodStart = 1400000000;
        rx.periodEnd = 1500000000;
        rx.openTime = 1400000000;
        rx.closeTime = 1600000000;
        rx.param6 = 6;
        rx.itemId = 1000 + k;
        TRankAndExchangeGiftCF gift;
        gift.costCount = 10;
        gift.rankFrom = 1;
        gift.rankTo = 3;
        gift.itemCount = 5;
        gift.packetId = 2000 + k;
        gift.param5 = 5;
        rx.gifts = {gift, TRankAndExchangeGiftCF()};
        c.rankAndExchangeActives.push_back(rx);

        TRandSoulRatioCF ratio;
        ratio.param0 = k;
        ratio.param1 = 1;
        c.randSoulRatios[k] = {ratio};
        c.beautySounds[1000 + k][0] = {"b01", "b02"};
        // Key 11 exists but has no sounds, which is a different case from a missing key.
        c.beautySounds[1000 + k][11] = {};
        c.beautyCountAwards[k][3] = 2000 + k;
        // The first entry is 0 with value 0, then 1 with -1 and 2 with -2, the negative
        // counterpart to intValues.
        c.intValues2[i] = -i;

        TBeautyBattlefield stunt;
        stunt.id = k;
        stunt.name = "倾城";
        stunt.beautiesNeeded = 3;
        stunt.effectText = "${base_value}+${x}";
        stunt.upgradeText = "${max_value}";
        stunt.icon = "4";
        stunt.maxValue = 300;
        stunt.externalValue = 10;
        stunt.baseValue = 150;
        c.beautyBattlefields.push_back(stunt);

        c.soulPools3.push_back(sp1);
        c.paySoulPools6[k] = {psp};
        c.paySoulPools7[k] = {psp};
        TChargeDrawActiveCF draw;
        draw.activeId = k;
        draw.drawStart = 1400000000;
        draw.drawEnd = 1500000000;
        draw.openTime = 1400000000;
        draw.closeTime = 1600000000;
        // Zero for both unit fields, where the consume activity has 100 and 3. Code that divides
        // by unitAmount must check for this row first.
        draw.unitAmount = 0;
        draw.unitDraws = 0;
        draw.param7 = 7;
        c.chargeDrawActives.push_back(draw);
        c.chargeDrawGifts[k] = {slot};

        TCityCF city;
        city.cityId = k;
        city.name = "襄阳";
        city.param2 = 2;
        city.freeInspires = 1;
        city.maxDefence = 10000;
        city.param5 = 5;
        city.freeEliteChallenges = 2;
        city.captureStars = 6;
        c.cities.push_back(city);
        TCityProduceCF produce;
        produce.param0 = 0;
        produce.cityId = k;
        produce.itemId = 1000 + k;
        produce.price = 50;
        produce.formerPrice = 80;
        produce.dailyLimit = 5;
        produce.iconId = 3;
        c.cityProduces.push_back(produce);
        TCityBattleSceneCF scene;
        // Scene ids run from 1 to 5 and then start again: the sixth pass adds another row with id
        // 1. Above scale 5 the list therefore holds repeated ids.
        scene.sceneId = 1 + i % 5;
        scene.stars = 2;
        scene.memberLimit = 10;
        scene.name = "外围战";
        c.cityBattleScenes.push_back(scene);
        TCityRelationshipRewardCF rel;
        rel.param0 = 0;
        rel.cityIds = {k, k + 1};
        rel.incomeBonus = 250;
        c.cityRelationshipRewards.push_back(rel);
        TCityBattleRewardCF reward;
        reward.param0 = 0;
        reward.param1 = 1;
        reward.post = 4;
        reward.rewardId = 2000 + k;
        reward.amount = 3;
        reward.param5 = 5;
        reward.rewardKind = 1;
        reward.param7 = 7;
        reward.param8 = 8;
        // The same reward under two inner keys, 6 and 8, with none at 7, so the keys are not
        // contiguous.
        c.cityBattleRewards[k][6] = {reward};
        c.cityBattleRewards[k][8] = {reward};
        TCityRelationshipRewardGiftCF relGift;
        relGift.param0 = k;
        relGift.list2 = {1};
        relGift.list4 = {4, 4};
        c.cityRelationshipRewardGifts[k] = {relGift};

        TChainActiveCF chain;
        chain.activeId = k;
        chain.param1 = "1";
        chain.chainType = 9;
        chain.targetCount = 10;
        chain.param4[1] = 1;
        chain.packetId = 2000 + k;
        chain.prerequisiteMode = 1;
        // Links each activity to the one before it: activity 2 names 1, and activity 1 names 0,
        // which has no row.
        chain.prerequisites[k - 1] = 0;
        // The forward link of the chain. With scale 3 it reads 1 to 2, 2 to 3, 3 to 4, and 4 has
        // no row, so code that follows it must stop at a missing id.
        chain.nextActiveId = k + 1;
        chain.timeMode = 2;
        chain.openTime = 0;
        chain.startTime = 60;
        chain.countdownTime = 3600;
        chain.closeTime = 86400;
        chain.param14 = 14;
        chain.param15 = 15;
        chain.itemId = 1000 + k;
        TBindShopCF bind;
        bind.goodsId = k;
        bind.itemId = 1000 + k;
        bind.value2 = 2;
        bind.value3 = 3;
        bind.value4 = 4;
        bind.param5 = 5;
        chain.bindShops = {bind, TBindShopCF()};
        chain.sortOrder = k;
        chain.actionKind = 2;
        c.chainActives[k][k] = chain;

        TPetGroupRecommendCF group5;
        group5.id = k;
        group5.name = "推荐阵容";
        group5.star = 4;
        // Includes 0 and -1 between two positive ids, so a reader meets members that match no
        // species row.
        group5.memberIds = {k, 0, -1, k + 1};
        group5.secondTeamIds = {1, 2, 3, 4, 5, 6, 7};
        // Cycles through keys 5, 6 and 7 and appends, so later passes do not replace earlier ones:
        // at scale 4, key 5 holds groups 1 and 4.
        c.petGroupRecommends[5 + i % 3].push_back(group5);
    }
    return c;
}

} // namespace tessel
