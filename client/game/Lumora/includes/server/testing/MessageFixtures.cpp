/*
 * Fills message and state records with fixed, known contents. Free functions make one record,
 * builders change a record they hold, and the full fixtures combine the two. Setters return their
 * own builder so that calls chain, and build() hands out a const reference into the builder, which
 * a fixture copies when it has further fields to set. Setters of lists append, so call order is
 * playing or list order: cards go in before the rounds that name them, and a tournament is opened
 * before its bets. Nothing is random or shared between calls, so equal arguments give equal
 * records.
 */
#include "MessageFixtures.h"

#include <utility>

namespace ORVL {
namespace fixtures {

TAwardCF award(int32_t type, int32_t id, int32_t count) {
    TAwardCF a;
    a.type = type;
    a.id = id;
    a.count = count;
    return a;
}

// ---------------------------------------------------------------- battle reports

TAttackData generalAttack(bool attackerIsSelf, int32_t attackerId, int32_t defenderId, int32_t damage, bool targetAlive,
                          int32_t skillId) {
    // The defender's side is always the opposite of the attacker's, so an attack within one side
    // has to be filled by hand. Heal, anger and the remaining fields keep their defaults.
    TAttackData a;
    a.attackType = 2;
    a.attackerId = attackerId;
    a.attackerIsSelf = attackerIsSelf;
    a.skillId = skillId;
    a.defenderId = defenderId;
    a.targetAlive = targetAlive;
    a.defenderIsSelf = !attackerIsSelf;
    a.damage = damage;
    a.hitResult = 1;
    return a;
}

// The type is the largest int32_t value, which sets the line apart from a real attack, and skillId
// carries the message id. The defender and damage fields stay at their defaults.
TAttackData dialogLine(bool speakerIsSelf, int32_t speakerId, int32_t messageId) {
    TAttackData a;
    a.attackType = 2147483647;
    a.attackerId = speakerId;
    a.attackerIsSelf = speakerIsSelf;
    a.skillId = messageId;
    return a;
}

PkReportBuilder::PkReportBuilder() {
    m_report.result = 1;
    m_report.fightType = 1;
}

PkReportBuilder& PkReportBuilder::result(int32_t value) {
    m_report.result = value;
    return *this;
}

PkReportBuilder& PkReportBuilder::fightType(int32_t value) {
    m_report.fightType = value;
    return *this;
}

PkReportBuilder& PkReportBuilder::sectId(int32_t value) {
    m_report.sectId = value;
    return *this;
}

PkReportBuilder& PkReportBuilder::award(int32_t type, int32_t id, int32_t count) {
    // The qualification is needed: inside the class the plain name award finds this setter, which
    // hides the free function that makes the record.
    m_report.awards.push_back(fixtures::award(type, id, count));
    return *this;
}

PkReportBuilder& PkReportBuilder::battlefields(int32_t selfId, std::vector<int32_t> selfList, int32_t oppId,
                                               std::vector<int32_t> oppList) {
    m_report.selfBattlefieldId = selfId;
    m_report.selfBattlefieldList = std::move(selfList);
    m_report.oppBattlefieldId = oppId;
    m_report.oppBattlefieldList = std::move(oppList);
    return *this;
}

static TPkUserProfile simpleCard(int32_t generalId, int32_t hp, int32_t level, int32_t beautyId) {
    TPkUserProfile p;
    p.generalId = generalId;
    p.hp = hp;
    p.level = level;
    p.nature = 1;
    p.beautyId = beautyId;
    return p;
}

PkReportBuilder& PkReportBuilder::selfCard(int32_t generalId, int32_t hp, int32_t level, int32_t beautyId) {
    return card(true, simpleCard(generalId, hp, level, beautyId));
}

PkReportBuilder& PkReportBuilder::oppCard(int32_t generalId, int32_t hp, int32_t level, int32_t beautyId) {
    return card(false, simpleCard(generalId, hp, level, beautyId));
}

// Both selfCard() and oppCard() end here. The order of these calls fixes the positions that
// round() counts from 1, separately for each side.
PkReportBuilder& PkReportBuilder::card(bool self, const TPkUserProfile& profile) {
    (self ? m_report.selfProfiles : m_report.oppProfiles).push_back(profile);
    return *this;
}

// Turns a 1-based position into a general id. With two cards, position 2 reads cards[1], while
// positions 0 and 3 give 0. The test against 1 comes first because a negative position cast to
// size_t would become huge.
static int32_t generalAt(const std::vector<TPkUserProfile>& cards, int32_t pos) {
    return pos >= 1 && static_cast<size_t>(pos) <= cards.size() ? cards[pos - 1].generalId : 0;
}

// The general ids are copied at the time of the call, so a card added later does not change a
// round already opened; its id stays 0 if the card was not there yet.
PkReportBuilder& PkReportBuilder::round(int32_t selfPos, int32_t oppPos, int32_t changeSide, int32_t firstHand) {
    TOneRoundData r;
    r.selfGeneralId = generalAt(m_report.selfProfiles, selfPos);
    r.oppGeneralId = generalAt(m_report.oppProfiles, oppPos);
    r.changeSide = changeSide;
    r.firstHand = firstHand;
    // Follows firstHand: 1 gives 1, and any other value gives 2.
    r.aux4 = firstHand == 1 ? 1 : 2;
    r.selfFighterId = selfPos;
    r.oppFighterId = oppPos;
    m_report.rounds.push_back(r);
    return *this;
}

// Appends to the latest round. With no round yet it first opens one between the first cards of
// both sides, because back() on an empty list is undefined.
PkReportBuilder& PkReportBuilder::turn() {
    if (m_report.rounds.empty())
        round(1, 1);
    TPkSingleData t;
    t.aux1 = 1;
    m_report.rounds.back().turns.push_back(t);
    return *this;
}

PkReportBuilder& PkReportBuilder::attack(const TAttackData& attack) {
    // The order of the two tests matters, as the second reads back() of the rounds. A round just
    // opened has no turns, so its first attack opens one; later attacks join that turn until
    // turn() or round() is called.
    if (m_report.rounds.empty() || m_report.rounds.back().turns.empty())
        turn();
    m_report.rounds.back().turns.back().attacks.push_back(attack);
    return *this;
}

PkReportBuilder& PkReportBuilder::hit(bool attackerIsSelf, int32_t damage, bool targetAlive, int32_t skillId) {
    // The round must exist before the general ids are read from it, so this cannot be left to
    // attack(), which would open one too late.
    if (m_report.rounds.empty())
        round(1, 1);
    // The reference stays valid through the call below: a round exists by now, so attack() adds at
    // most a turn and the list of rounds does not grow.
    const TOneRoundData& r = m_report.rounds.back();
    int32_t attacker = attackerIsSelf ? r.selfGeneralId : r.oppGeneralId;
    int32_t defender = attackerIsSelf ? r.oppGeneralId : r.selfGeneralId;
    return attack(generalAttack(attackerIsSelf, attacker, defender, damage, targetAlive, skillId));
}

// Seven consecutive values, so that two scores swapped in encoding show up as a difference. Base 3
// gives 3 to 9.
static TAbilityScore fullScore(int32_t base) {
    TAbilityScore s;
    s.score0 = base;
    s.score1 = base + 1;
    s.score2 = base + 2;
    s.score3 = base + 3;
    s.score4 = base + 4;
    s.score5 = base + 5;
    s.score6 = base + 6;
    return s;
}

static TPkUserProfile fullCard(int32_t generalId, int32_t beautyId, const std::string& name) {
    TPkUserProfile p;
    p.generalId = generalId;
    // Derived from the id to tell the cards apart: general 10003 gets 1203 hit points and scores
    // from 3, general 32 gets 1232 and scores from 32.
    p.hp = 1200 + generalId % 100;
    p.level = 30;
    p.nature = 2;
    p.beautyId = beautyId;
    p.beautyMaxAnger = 120;
    p.buffSkillIds = {101, 182};
    p.fightPower = 5400;
    p.beautyInitAnger = 30;
    p.soulLevel = 5;
    p.beautyName = "如花";
    p.cardUrl = 7;
    p.generalName = name;
    p.classLvl = 2;
    p.abilityScore = fullScore(generalId % 100);
    return p;
}

// Every attack field away from its default, the four flags false.
static TAttackData fullAttack(int32_t type, int32_t attackerId, int32_t defenderId) {
    TAttackData a;
    a.attackType = type;
    a.attackerId = attackerId;
    a.aux2 = false;
    a.attackerIsSelf = false;
    a.skillId = 182;
    a.heal = 40;
    a.defenderId = defenderId;
    a.targetAlive = false;
    a.defenderIsSelf = false;
    // Too large for 16 bits, so the value comes back intact only from a wider encoding.
    a.damage = -70000;
    a.selfAngerChange = 25;
    a.oppAngerChange = -10;
    a.aux12 = 12;
    a.hitResult = 2;
    a.debuffRounds = 3;
    a.aux15 = 15;
    a.angerChangeMode = 3;
    a.dodgeNameId = 17;
    return a;
}

TPKReport fullPkReport() {
    PkReportBuilder b;
    b.result(1).fightType(7).sectId(105).award(1, 10000, 500).award(9, 1203, 1);
    b.battlefields(3, {1, 2, 3}, 1, {4});
    b.card(true, fullCard(10003, 1001, "少侠")).card(true, fullCard(12, 1002, "b"));
    b.card(false, fullCard(31, 1003, "c")).card(false, fullCard(32, 0, "d"));
    // Pairs generals 10003 and 31. The first hit opens the turn and the second joins it, so this
    // round starts with one turn of two attacks.
    b.round(1, 1, 0, 1).hit(true, -300).hit(false, -250, true, 15);
    // Adds a second turn to the same round, mixing a fully set attack with a dialog line.
    b.turn().attack(fullAttack(1, 1001, 31)).attack(dialogLine(false, 31, 9001));
    // Own card 2, general 12, now meets the same opponent, with firstHand 2 and therefore aux4 2.
    // Both attacks share one turn, and the last leaves the target dead.
    b.round(2, 1, 1, 2).attack(fullAttack(7, 12, 31)).hit(true, -900, false);
    // A copy, because build() gives const access and the fields below have no setter in the
    // builder.
    TPKReport r = b.build();
    r.aux5 = 5;
    r.aux7 = 77;
    r.auxText8 = "eight";
    r.auxText9 = "九";
    r.auxText10 = std::string(300, 'x'); // past 255 bytes: the long string form
    // Runs after all rounds are built, since it replaces the aux1 of 1 that turn() wrote.
    for (TOneRoundData& round : r.rounds) {
        round.aux5 = 55;
        for (TPkSingleData& t : round.turns)
            t.aux1 = 2;
    }
    return r;
}

// ---------------------------------------------------------------- robbery board

TMatrixGridInfo matrixCell(int32_t cellType, const std::string& uid, int32_t level, const std::string& name,
                           int32_t petId) {
    TMatrixGridInfo c;
    c.cellType = cellType;
    c.uid = uid;
    c.level = level;
    c.name = name;
    c.petId = petId;
    return c;
}

RankBattleInfoBuilder& RankBattleInfoBuilder::attemptsLeft(int32_t value) {
    m_info.attemptsLeft = value;
    return *this;
}

RankBattleInfoBuilder& RankBattleInfoBuilder::freeRefreshesLeft(int32_t value) {
    m_info.freeRefreshesLeft = value;
    return *this;
}

RankBattleInfoBuilder& RankBattleInfoBuilder::attemptsBought(int32_t value) {
    m_info.attemptsBought = value;
    return *this;
}

RankBattleInfoBuilder& RankBattleInfoBuilder::inspire(int32_t count, int32_t extra) {
    m_info.inspireCount = count;
    m_info.inspireExtra = extra;
    return *this;
}

RankBattleInfoBuilder& RankBattleInfoBuilder::row(std::initializer_list<int32_t> cellTypes) {
    // The index the new row will have, read before it is appended.
    int32_t r = static_cast<int32_t>(m_info.grid.size());
    std::vector<TMatrixGridInfo> cells;
    int32_t c = 0;
    for (int32_t type : cellTypes) {
        // Row and column digits are joined without a separator, so the ids stay distinct while
        // both are below ten. In the second row, column 1 gives "u11", level 11 and petId 2.
        std::string at = std::to_string(r) + std::to_string(c);
        if (type >= 2 && type <= 4) {
            TMatrixGridInfo cell = matrixCell(type, "u" + at, 10 + r, "name" + at, 1 + c);
            cell.aux3 = 1100;
            cells.push_back(cell);
        } else {
            // Keeps the default uid "0", by which fullQueryPlayerMatrixParamOut() recognises cells
            // without an owner.
            cells.push_back(matrixCell(type));
        }
        ++c;
    }
    // The argument is a vector, so this picks the other overload and does not call itself.
    return row(std::move(cells));
}

RankBattleInfoBuilder& RankBattleInfoBuilder::row(std::vector<TMatrixGridInfo> cells) {
    m_info.grid.push_back(std::move(cells));
    return *this;
}

TRankBattleInfo fullRankBattleInfo() {
    RankBattleInfoBuilder b;
    b.attemptsLeft(8).freeRefreshesLeft(0).attemptsBought(2).inspire(3, 4);
    // The rows have four, five and two cells, so the board is not a rectangle and row lengths must
    // be kept one by one.
    b.row({7, 4, 4, 6}).row({7, 2, 3, 1, 5}).row({8, 0});
    TRankBattleInfo info = b.build();
    info.aux0 = 1;
    info.aux2 = 2;
    info.aux3 = 3;
    info.aux5 = 5;
    info.aux6 = 6;
    info.aux7 = 7;
    info.auxFlag8 = true;
    info.aux10 = 10;
    return info;
}

TRankBattleDb fullRankBattleDb() {
    TRankBattleDb db;
    db.aux0 = 1;
    db.attemptsLeft = 6;
    db.score = 1350;
    db.honourBalance = 920;
    TMatrixGridDb cell;
    cell.aux0 = 3;
    cell.auxText1 = "u1";
    // Two cells, then one: uneven rows here too.
    db.grid = {{cell, cell}, {cell}};
    db.scoreRank = 14;
    db.auxList6 = {"a", "b"};
    db.season = 9;
    db.seasonAwardTaken = true;
    db.aux9 = 9;
    db.aux10 = 0;
    db.aux11 = 11;
    db.assistUids = {"2001", ""};
    db.tally = 2;
    db.attemptsBought = 1;
    db.inspireCount = 3;
    db.inspireExtra = 4;
    db.aux17 = 17;
    return db;
}

// Changes are nested by two integer keys with the values as text; group 1 holds two entries and
// group 2 one. Both board replies use the same notice.
static TDataNotify sampleNotify() {
    TDataNotify n;
    n.changes[1][9] = "1200";
    n.changes[1][42] = "7";
    n.changes[2][10001] = "-5";
    n.aux1 = 3;
    return n;
}

TQueryPlayerMatrixParamOut fullQueryPlayerMatrixParamOut() {
    TQueryPlayerMatrixParamOut out;
    out.rankBattle = fullRankBattleInfo();
    // Takes the owners from the board just built, so the hot data matches its cells. This gives
    // four entries: u01, u02, u11 and u12.
    for (const std::vector<TMatrixGridInfo>& row : out.rankBattle.grid) {
        for (const TMatrixGridInfo& cell : row) {
            if (cell.uid == "0")
                continue;
            THotDataInfo& hot = out.hotData[cell.uid];
            hot.uid = cell.uid;
            // Hot data values are text, so the level is written in decimal.
            hot.values[1] = std::to_string(cell.level);
            hot.values[2] = cell.name;
            hot.values[14] = "2";
        }
    }
    out.notify = sampleNotify();
    return out;
}

TPkGridPlayerWithFriendParamOut fullPkGridPlayerWithFriendParamOut() {
    TPkGridPlayerWithFriendParamOut out;
    out.aux0 = 1;
    out.pkReport = fullPkReport();
    out.gridResult.aux0 = 1;
    out.gridResult.aux1 = 2;
    out.gridResult.aux3 = 3;
    // Each entry is type, column, row, amount. The column comes before the row, unlike the grid,
    // which is indexed by row first: {2, 3, 1, 0} is type 2 at column 3 of row 1.
    const int32_t changes[][4] = {{0, 1, 0, 0}, {1, 0, 1, 25}, {2, 0, 2, 40}, {2, 3, 1, 0}};
    for (const auto& c : changes) {
        TGridChangeInfo g;
        g.changeType = c[0];
        g.column = c[1];
        g.row = c[2];
        g.amount = c[3];
        out.gridResult.gridChanges.push_back(g);
    }
    out.assistUids = {"2001", "2002"};
    out.notify = sampleNotify();
    return out;
}

std::vector<std::vector<TMatrixGridInfo>> arenaBoard() {
    // Adds the score that matrixCell() leaves unset, the same 1100 that row() gives its convoys.
    auto cart = [](int32_t type, const char* uid, int32_t level, const char* name, int32_t petId) {
        TMatrixGridInfo c = matrixCell(type, uid, level, name, petId);
        c.aux3 = 1100;
        return c;
    };
    const TMatrixGridInfo head = matrixCell(7);
    // Each convoy has its own uid, 30101 to 30109, so arenaBoardOwners() yields nine entries. A
    // uid used twice would merge two owners into one.
    return {
        {head, cart(2, "30101", 31, "中文字符", 1), cart(3, "30102", 28, "abc", 2), cart(4, "30103", 25, "a中文", 3),
         matrixCell(6)},
        {head, cart(4, "30104", 22, "铁掌帮", 4), matrixCell(1), cart(4, "30105", 23, "青城派", 5), matrixCell(5)},
        {head, cart(3, "30106", 35, "天地会", 6), cart(2, "30107", 36, "红花会", 7), matrixCell(6)},
        {head, cart(2, "30108", 40, "神龙教", 8), matrixCell(8)},
        {head, matrixCell(1), cart(4, "30109", 20, "五毒教", 9), matrixCell(6)},
    };
}

std::map<std::string, THotDataInfo> arenaBoardOwners() {
    std::map<std::string, THotDataInfo> out;
    // Reads the board itself instead of repeating its names and levels, so a change to
    // arenaBoard() carries over here.
    for (const auto& row : arenaBoard()) {
        for (const TMatrixGridInfo& c : row) {
            if (c.cellType < 2 || c.cellType > 4)
                continue;
            THotDataInfo& hot = out[c.uid];
            hot.uid = c.uid;
            hot.values[2] = c.name;
            hot.values[1] = std::to_string(c.level);
            // The other owners have no key 14 at all, which lets a test cover a missing value as
            // well as a set one.
            if (c.uid == "30101")
                hot.values[14] = "2";
        }
    }
    return out;
}

// ---------------------------------------------------------------- tournament

TWulinPlayer wulinPlayer(const std::string& uid, int32_t sectsId, int32_t score) {
    // Players differ in uid, nickname, sect and score; the other fields are the same for all of
    // them.
    TWulinPlayer p;
    p.uid = uid;
    p.nickName = "nick" + uid;
    p.sectsId = sectsId;
    p.aux3 = 3;
    p.aux4 = 4;
    p.petId = 10002;
    p.appearance = 3;
    p.score = score;
    return p;
}

// The winner is stored as given and not compared with the two players, so a decided match needs
// the uid of one of them.
TMatchPlayerDb matchPlayers(const TWulinPlayer& player1, const TWulinPlayer& player2, const std::string& winnerUid) {
    TMatchPlayerDb m;
    m.player1 = player1;
    m.player2 = player2;
    m.winnerUid = winnerUid;
    return m;
}

std::vector<TMatchPlayerDb> finalBouts(const TWulinPlayer& player1, const TWulinPlayer& player2,
                                       std::initializer_list<bool> winners) {
    std::vector<TMatchPlayerDb> bouts;
    // One bout per flag, in order: true, false, true between "1" and "2" gives the winners "1",
    // "2", "1".
    for (bool firstWins : winners)
        bouts.push_back(matchPlayers(player1, player2, firstWins ? player1.uid : player2.uid));
    return bouts;
}

// Sets all three values at once: a second call without awardTaken puts it back to 0.
WulinPkRecordBuilder& WulinPkRecordBuilder::current(int32_t symposiumIndex, int32_t bestBracket, int32_t awardTaken) {
    m_record.currSymposiumIndex = symposiumIndex;
    m_record.currBestBracket = bestBracket;
    m_record.currAwardTaken = awardTaken;
    return *this;
}

WulinPkRecordBuilder& WulinPkRecordBuilder::last(int32_t symposiumIndex, int32_t bestBracket, int32_t awardTaken) {
    m_record.lastSymposiumIndex = symposiumIndex;
    m_record.lastBestBracket = bestBracket;
    m_record.lastAwardTaken = awardTaken;
    return *this;
}

static TWulinPkRecord pkRecord(const TMatchPlayerDb& match, int32_t section) {
    TWulinPkRecord r;
    r.match = match;
    r.section = section;
    return r;
}

WulinPkRecordBuilder& WulinPkRecordBuilder::currentMatch(int32_t bracket, const TMatchPlayerDb& match,
                                                         int32_t section) {
    // Keyed by bracket, so a second match for the same bracket replaces the first.
    m_record.currRecords[bracket] = pkRecord(match, section);
    return *this;
}

WulinPkRecordBuilder& WulinPkRecordBuilder::lastMatch(int32_t bracket, const TMatchPlayerDb& match, int32_t section) {
    m_record.lastRecords[bracket] = pkRecord(match, section);
    return *this;
}

// From here on the bet setters fill this entry; those opened earlier can no longer be reached
// through them.
QuizBuilder& QuizBuilder::tournament(int32_t symposiumIndex) {
    TOneQuizDb q;
    q.symposiumIndex = symposiumIndex;
    m_quiz.quizzes.push_back(q);
    return *this;
}

// The reference points into the list and may dangle after the next tournament(), so each setter
// fetches it anew. With no tournament open, one with index 1 is opened first.
TOneQuizDb& QuizBuilder::lastBets() {
    if (m_quiz.quizzes.empty())
        tournament(1);
    return m_quiz.quizzes.back();
}

QuizBuilder& QuizBuilder::sectBet(int32_t sectsId, int32_t stake, int32_t award, int32_t taken) {
    TOneQuizDb& q = lastBets();
    q.sectsId = sectsId;
    q.sectsStake = stake;
    q.sectsAward = award;
    q.sectsAwardTaken = taken;
    return *this;
}

// Players and hits are taken by value and moved in. Their lengths are not compared, and
// fullQuizDb() does pass four players with two hits.
QuizBuilder& QuizBuilder::top4Bet(std::vector<TWulinPlayer> players, int32_t stake, std::vector<int32_t> hits,
                                  int32_t award, int32_t taken) {
    TOneQuizDb& q = lastBets();
    q.top4Players = std::move(players);
    q.top4Stake = stake;
    q.top4Hits = std::move(hits);
    q.top4Award = award;
    q.top4AwardTaken = taken;
    return *this;
}

QuizBuilder& QuizBuilder::winnerBet(const TWulinPlayer& player, int32_t stake, int32_t award, int32_t taken) {
    TOneQuizDb& q = lastBets();
    q.winnerPlayer = player;
    q.winnerStake = stake;
    q.winnerAward = award;
    q.winnerAwardTaken = taken;
    return *this;
}

TWulinPkRecordDb fullWulinPkRecordDb() {
    WulinPkRecordBuilder b;
    b.current(12, 4, 1).last(11, 1, 2);
    const int32_t brackets[] = {550, 512, 256, 128, 64, 32, 16, 8, 4, 2};
    int32_t n = 0;
    for (int32_t bracket : brackets) {
        std::string a = "p" + std::to_string(n), c = "q" + std::to_string(n);
        // Odd n lets the first player win, even n the second: bracket 550 (n = 0) goes to "q0",
        // bracket 512 (n = 1) to "p1".
        TMatchPlayerDb m = matchPlayers(wulinPlayer(a), wulinPlayer(c, 102, 900), n % 2 ? a : c);
        // The same match goes into both tournaments, and the section tells them apart: bracket 32
        // (n = 5) gets 1 in the current one and 2 in the last. The two always add up to 3, so they
        // never coincide.
        b.currentMatch(bracket, m, n % 4).lastMatch(bracket, m, 3 - n % 4);
        ++n;
    }
    return b.build();
}

TQuizDb fullQuizDb() {
    std::vector<TWulinPlayer> four = {wulinPlayer("1"), wulinPlayer("2"), wulinPlayer("3"), wulinPlayer("4")};
    QuizBuilder b;
    // The awards are plain values, not worked out from the stakes; here they are 1.5, 2.5 and, for
    // the winner bet below, 2 times the stake.
    b.tournament(11).sectBet(105, 4500, 6750, 1).top4Bet(four, 9000, {1, 0, 1, 1}, 22500, 1);
    b.winnerBet(wulinPlayer("2"), 9000, 18000, 1);
    // The second tournament leaves awards and taken flags at 0, as for bets without a result. The
    // players were copied into the first, so the list can be used again.
    b.tournament(12).sectBet(107, 9000).top4Bet(four, 4500, {0, 1}).winnerBet(wulinPlayer("9"), 4500);
    return b.build();
}

TGetAllMatchPlayerParamOut fullAllMatchPlayers(int32_t symposiumIndex) {
    TGetAllMatchPlayerParamOut out;
    out.symposiumIndex = symposiumIndex;
    int32_t n = 0;
    // Hands out fresh players from one counter, captured by reference so that it advances between
    // calls. The first match is "1000" against "1001". Sect and score use the counter after both
    // steps: n = 2 gives sect 103 and score 20, n = 8 wraps to sect 102. The first player wins
    // each match.
    auto next = [&n]() {
        std::string a = std::to_string(1000 + n++), c = std::to_string(1000 + n++);
        return matchPlayers(wulinPlayer(a, 101 + n % 7, n * 10), wulinPlayer(c), a);
    };
    // The zones must exist before the loop indexes them.
    out.groups32.resize(4);
    out.groups16.resize(4);
    // Seven matches a zone: four, two and one, 28 in all with uids 1000 to 1055. Later brackets
    // get new players, not the winners of the earlier ones, so the lists do not form a played-out
    // tree.
    for (int zone = 0; zone < 4; ++zone) {
        for (int i = 0; i < 4; ++i)
            out.groups32[zone].push_back(next());
        for (int i = 0; i < 2; ++i)
            out.groups16[zone].push_back(next());
        out.matches8.push_back(next());
    }
    return out;
}

TSymposiumPkReport fullSymposiumPkReport() {
    TSymposiumPkReport s;
    s.reports["p1p20"] = fullPkReport();
    // No round is opened by hand: hit() opens one from the two cards, which is why they come
    // first. The report is copied into the map before the temporary builder is destroyed.
    s.reports["p3p41"] = PkReportBuilder().selfCard(10001, 900).oppCard(10002, 800).hit(true, -800, false).build();
    // A report with no cards and no rounds, just a result of 2 and the builder's default fight
    // type.
    s.reports["p3p42"] = PkReportBuilder().result(2).build();
    return s;
}

// ---------------------------------------------------------------- private chat and tasks

TPrivateMsg privateMsg(int32_t time, const std::string& peerUid, const std::string& peerName, const std::string& text) {
    TPrivateMsg msg;
    msg.sendTime = time;
    msg.peerUid = peerUid;
    msg.peerName = peerName;
    msg.text = text;
    return msg;
}

PrivateMsgInfoBuilder& PrivateMsgInfoBuilder::received(const TPrivateMsg& msg) {
    // Works on a copy, so the caller's message keeps its own flag and can be passed to sent() as
    // well.
    TPrivateMsg in = msg;
    in.received = 1;
    m_info.receivedMsgs.push_back(in);
    return *this;
}

PrivateMsgInfoBuilder& PrivateMsgInfoBuilder::sent(const TPrivateMsg& msg) {
    // Stored unchanged, including whatever received flag the caller set.
    m_info.sentMsgs.push_back(msg);
    return *this;
}

PrivateMsgInfoBuilder& PrivateMsgInfoBuilder::receivedCount(int32_t n) {
    // Counting starts at 1 on each call, so calling twice repeats times and texts. For n = 3 the
    // texts end in 1, 2 and 3; zero or a negative n adds nothing.
    for (int32_t i = 1; i <= n; ++i)
        received(privateMsg(i, "30001", "来客", "消息" + std::to_string(i)));
    return *this;
}

TaskListBuilder& TaskListBuilder::score(int32_t score) {
    m_list.score = score;
    return *this;
}

TaskListBuilder& TaskListBuilder::claimed(int32_t threshold, int32_t value) {
    // A later call for the same threshold overwrites its value.
    m_list.claimedScoreAwards[threshold] = value;
    return *this;
}

TaskListBuilder& TaskListBuilder::task(int32_t taskId, int32_t state) {
    TTaskDetail detail;
    detail.taskId = taskId;
    detail.target = 1;
    // Keeps progress in step with the state against a target of 1: state 1 shows 0 of 1, state 2
    // and above 1 of 1.
    detail.progress = state >= 2 ? 1 : 0;
    detail.state = state;
    m_list.details.push_back(detail);
    return *this;
}

} // namespace fixtures
} // namespace ORVL
