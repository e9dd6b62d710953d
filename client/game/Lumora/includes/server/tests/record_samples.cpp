/*
 * Fills protocol records with predictable values that differ from field to field, all derived from
 * one integer seed. Each fill overload passes its record's fields to setAll, which hands them one
 * by one to set and raises the seed by one per field. The field's type picks the set overload:
 * scalars and strings move on from the value they already hold, containers get entries, and a
 * nested record goes back into fill. No state survives a call, so the result depends on the
 * record's prior content and the seed; refilling a record changes it again instead of restoring
 * the first result.
 */
#include "record_samples.h"

#include <string>
#include <type_traits>

namespace samples {
namespace {

// Both container templates are declared before any body so that containers can nest. The vector
// body may call set on a map, and the template defined last would not be visible there.
// Argument-dependent lookup cannot help, because it searches std and the element's own namespace,
// not this unnamed one.
template <typename T> void set(std::vector<T>& v, int s);
template <typename K, typename V> void set(std::map<K, V>& m, int s);
// Takes over for any type derived from JceStructBase and sends it back through fill with the same
// seed, so nesting works to any depth the types have. The matching fill must be declared before
// this point, which the included header has to provide: the records live in other namespaces, so
// lookup at instantiation would not find a fill that is only defined further down. A record type
// that holds a container of itself would recurse without end.
template <typename T> typename std::enable_if<std::is_base_of<taf::JceStructBase, T>::value>::type set(T& v, int s) {
    fill(v, s);
}

// The seed is ignored, as a flag has only one other value to take. Two Bool fields that start
// equal therefore end equal, and filling the same record twice puts a flag back where it began.
void set(taf::Bool& v, int) {
    v = !v;
}
// The remainder keeps the step small enough for a signed char: from zero, a seed of 0 or more
// gives 1 to 50. Seeds 50 apart collide, so 7 and 57 both give 8. A seed of -1 gives a step of 0
// and leaves the value as it was.
void set(taf::Char& v, int s) {
    v = static_cast<taf::Char>(v + 1 + s % 50);
}
// The 300 puts the value beyond what one byte can hold, so from zero with s = 5 the result is 305.
// Starting at zero, seeds up to 32467 fit; a larger sum no longer fits a short and is changed by
// the cast.
void set(taf::Short& v, int s) {
    v = static_cast<taf::Short>(v + 300 + s);
}
// The step needs more than 16 bits: from zero with s = 2 the field becomes 70002. This is plain
// signed arithmetic, so the sum has to stay within int; overflow here would be undefined
// behaviour, not a wrap.
void set(taf::Int32& v, int s) {
    v += 70000 + s;
}
// From zero the result is above 32767, so it is negative if anything reads it back as a signed
// 16-bit number. Seeds up to 25535 fit; beyond that the cast wraps modulo 65536, and 25536 would
// give 0.
void set(taf::UInt16& v, int s) {
    v = static_cast<taf::UInt16>(v + 40000 + s);
}
// Three billion is above the signed 32-bit maximum of 2147483647, so the top bit is set when the
// field starts at zero. Unsigned arithmetic wraps by definition, which makes a negative seed
// harmless: s = -1 gives 2999999999.
void set(taf::UInt32& v, int s) {
    v += 3000000000u + static_cast<taf::UInt32>(s);
}
// A half plus a whole number is exact in binary floating point, so results can be compared with
// equality. From zero with s = 3 the value is 3.5.
void set(taf::Double& v, int s) {
    v += 0.5 + s;
}
// Appends, so any default text stays in front. An empty string with s = 4 becomes "t4", and a
// second fill with the same seed makes it "t4t4".
void set(std::string& v, int s) {
    v += "t" + std::to_string(s);
}
// Being a non-template, this wins over the general vector overload for byte buffers. It replaces
// the content, so a refill with the same seed gives the same three bytes. The zero in the middle
// means the buffer's length must come from size(), not from a terminator, and the last byte has
// all bits set. The seed is cut to one byte, so 300 is stored as 44.
void set(std::vector<taf::Char>& v, int s) {
    v.assign({static_cast<taf::Char>(s), 0, '\xFF'});
}

// Two elements with neighbouring seeds differ from each other, so a swap or a repeated element
// shows. For record elements the seeds overlap: field 1 of the first element and field 0 of the
// second both use s + 1. T cannot be bool, because that vector hands out proxies, not the
// references set needs.
template <typename T> void set(std::vector<T>& v, int s) {
    // Forces the size to exactly two: an empty vector gains default elements, a longer one loses
    // its tail. Elements already present keep their values and are moved on from there.
    v.resize(2);
    set(v[0], s);
    set(v[1], s + 1);
}

// Adds one entry, with the key built from s and the value from s + 1. A map from Int32 to string
// filled with s = 2 gets key 70002 and value "t3". Entries already in the map are left alone.
template <typename K, typename V> void set(std::map<K, V>& m, int s) {
    // The explicit K() zeroes scalar keys, which a plain declaration would leave indeterminate,
    // and the set overloads read the old value before adding to it. As the key always starts
    // fresh, a refill with the same seed finds the same entry and alters its value instead of
    // adding another.
    K k = K();
    set(k, s);
    set(m[k], s + 1);
}

// Ends the recursion below once no fields are left. It has to come before the template: the final
// call passes just an int, for which argument-dependent lookup searches no namespace, so a later
// declaration would go unseen.
void setAll(int) {}

// Peels off the first field, sets it, and recurses on the others, so the field at position n,
// counted from 0, gets s + n. The parameters are non-const references because the record's own
// members must change, not copies of them.
template <typename F, typename... R> void setAll(int s, F& f, R&... rest) {
    set(f, s);
    // Moves on by exactly one, however many seeds a container or nested record used inside.
    // Neighbouring fields can therefore share seeds: a vector at s uses s and s + 1, and the field
    // after it uses s + 1 too.
    setAll(s + 1, rest...);
}

} // namespace

// With s = 10, uid is seeded 10, position 11, and so on up to aux7 with 17. The argument order
// decides the values, so inserting a field shifts the seeds of all fields after it. Nothing checks
// that the list is complete: a member left out compiles and just keeps its old value.
void fill(ORVL::TLeaguePlayersDb& r, int s) {
    setAll(s, r.uid, r.position, r.totalContribution, r.contribution, r.aux4, r.joinTime, r.aux6, r.aux7);
}
void fill(ORVL::TLeagueApplyDb& r, int s) {
    setAll(s, r.uid, r.aux1);
}
void fill(ORVL::TLeagueBuildingDb& r, int s) {
    setAll(s, r.buildingId, r.level, r.upgradeStartTime, r.aux3);
}
void fill(ORVL::TLeaguePracticeDb& r, int s) {
    setAll(s, r.practiceId, r.level, r.upgradeStartTime);
}
void fill(ORVL::TLeaguePlayerPracticeDb& r, int s) {
    setAll(s, r.practiceId, r.level);
}
// The fields are filled independently, so eatenCount is not the number of entries in eaterUids.
// The sample suits copying and comparing, not logic that expects the two to agree.
void fill(ORVL::TLeagueAddVitDb& r, int s) {
    setAll(s, r.feastId, r.eatenCount, r.portions, r.auxText3, r.hostText, r.aux5, r.eaterUids, r.aux7, r.aux8);
}
void fill(ORVL::TLeagueQuickApplySetting& r, int s) {
    setAll(s, r.directJoin, r.minLevel, r.minPower, r.minVipLevel);
}
// Offsets follow the position in this call, not the digits in the names: auxText5 is the fifth
// argument and gets s + 4, aux17 is the seventeenth and gets s + 16. The field players is seeded s
// + 11 and quickApplySetting, the last, s + 17.
void fill(ORVL::TLeagueDataDb& r, int s) {
    setAll(s, r.leagueId, r.name, r.aux2, r.level, r.auxText5, r.announcement, r.declaration, r.funds, r.basalt,
           r.agarwood, r.dissolveTime, r.players, r.buildings, r.practices, r.addVits, r.applies, r.aux17,
           r.quickApplySetting);
}
void fill(ORVL::TLeagueSelfDataDb& r, int s) {
    setAll(s, r.digCount, r.chopCount, r.feastCount, r.leagueId, r.practices, r.appliedLeagueIds);
}
void fill(ORVL::TDonateOut& r, int s) {
    setAll(s, r.resourceKind, r.contributionGained, r.amount, r.leagueTotal);
}
// Here the digits do agree with the seed offsets: param2 gets s + 2, text5 gets s + 5 and param7
// gets s + 7. Keeping the argument order keeps that reading valid.
void fill(ORVL::TAwardCF& r, int s) {
    setAll(s, r.type, r.id, r.param2, r.count, r.param4, r.text5, r.param6, r.param7);
}
// The field awards starts from s + 1. If it is a vector of records, its first element is filled
// from s + 1 and its second from s + 2.
void fill(ORVL::TLeagueResOut& r, int s) {
    setAll(s, r.result, r.awards);
}
void fill(ORVL::TUpdateBuildOut& r, int s) {
    setAll(s, r.buildingId, r.fundsCost, r.basaltCost, r.agarwoodCost, r.level, r.upgradeStartTime);
}
void fill(ORVL::TUpdateCheatsOut& r, int s) {
    setAll(s, r.practiceId, r.fundsCost, r.basaltCost, r.agarwoodCost, r.level, r.upgradeStartTime);
}
void fill(ORVL::TUpdatePlayerCheatsOut& r, int s) {
    setAll(s, r.practiceId, r.level, r.contributionCost);
}
void fill(ORVL::TLeagueCreateParamIn& r, int s) {
    setAll(s, r.uid, r.name);
}
void fill(ORVL::TLeagueSearchParamIn& r, int s) {
    setAll(s, r.uid, r.keyword);
}
void fill(ORVL::TLeagueApplyParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.apply);
}
// The three ids get seeds s, s + 1 and s + 2. With equal integer types and equal starting values
// they come out one apart, so mixing up uid and applicantUid changes the data visibly.
void fill(ORVL::TLeagueAddPlayerParamIn& r, int s) {
    setAll(s, r.uid, r.applicantUid, r.leagueId, r.accept);
}
void fill(ORVL::TLeagueKickParamIn& r, int s) {
    setAll(s, r.uid, r.memberUid, r.leagueId);
}
void fill(ORVL::TLeagueNominateParamIn& r, int s) {
    setAll(s, r.uid, r.memberUid, r.position, r.leagueId);
}
void fill(ORVL::TLeagueExcavateParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.buildingId);
}
void fill(ORVL::TLeagueContributeParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.itemId, r.count, r.lackItem);
}
void fill(ORVL::TLeagueBuildingUpParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.buildingId, r.speedUp);
}
void fill(ORVL::TLeagueCheatsUpParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.practiceId, r.speedUp);
}
// Has the same field list as the dissolution request below, yet both overloads are needed: the
// static type of the record alone selects the fill, and there is no fallback for records that
// merely look alike.
void fill(ORVL::TLeagueCancelParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId);
}
void fill(ORVL::TLeagueDissolutionParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId);
}
void fill(ORVL::TLeagueAnnoucementParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.textKind, r.text);
}
void fill(ORVL::TLeagueStudyCheatsParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.practiceId);
}
void fill(ORVL::TLeagueUseVitParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.feastId);
}
// With a single field the seed is used as it is and setAll recurses once into its empty case. To
// vary uid between two such records, the caller has to pass different seeds.
void fill(ORVL::TLeagueMineParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TRecvLeagueChatMsgParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TLeagueGetListParamIn& r, int s) {
    setAll(s, r.uid, r.listKind, r.start, r.count);
}
void fill(ORVL::TLeagueBuyVitParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.roleName);
}
void fill(ORVL::TSendLeagueChatMsgParamIn& r, int s) {
    setAll(s, r.uid, r.text);
}
void fill(ORVL::TRecvLeagueEventMsgIn& r, int s) {
    setAll(s, r.uid, r.maxCount, r.kinds);
}
void fill(ORVL::TLeagueQuickApplySettingParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.setting);
}
void fill(ORVL::TLeagueQuickEnterParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId);
}
// When this record is nested, its seeds start from the position of the field that holds it. As the
// third field of a record filled with s = 0, it would seed changes with 2 and aux1 with 3.
void fill(ORVL::TDataNotify& r, int s) {
    setAll(s, r.changes, r.aux1);
}
// The order league, self, notify is shared with the two overloads that follow, giving seeds s, s +
// 1 and s + 2 in all three. Changing the order in one of them would break that match for a common
// seed.
void fill(ORVL::TLeagueCreateParamOut& r, int s) {
    setAll(s, r.league, r.self, r.notify);
}
void fill(ORVL::TLeagueMineParamOut& r, int s) {
    setAll(s, r.league, r.self, r.notify);
}
void fill(ORVL::TLeagueQuickEnterParamOut& r, int s) {
    setAll(s, r.league, r.self, r.notify);
}
void fill(ORVL::TLeagueAddPlayerParamOut& r, int s) {
    setAll(s, r.applies, r.players);
}
void fill(ORVL::TLeagueExcavateParamOut& r, int s) {
    setAll(s, r.resource, r.member, r.notify);
}
void fill(ORVL::TLeagueContributeParamOut& r, int s) {
    setAll(s, r.donate, r.member, r.notify);
}
// With no league in front, self takes s and notify s + 1, one lower than in the create, mine and
// quick-enter results. Equal seeds for the outer records therefore do not give equal notify
// contents.
void fill(ORVL::TLeagueCancelParamOut& r, int s) {
    setAll(s, r.self, r.notify);
}
void fill(ORVL::TLeaguePlayerPracticeParamOut& r, int s) {
    setAll(s, r.study, r.notify);
}
void fill(ORVL::TLeagueUseVitParamOut& r, int s) {
    setAll(s, r.vitGained, r.addVit, r.notify);
}
void fill(ORVL::TLeagueBuyVitParamOut& r, int s) {
    setAll(s, r.addVits, r.notify);
}
// All fourteen fields are seeded in order, from cityId at s to aux13 at s + 13. The field
// defenceLossLevel gets s + 12 and is not worked out from defence, which gets s + 7.
void fill(ORVL::TCityInfo& r, int s) {
    setAll(s, r.cityId, r.mapLabel, r.aux2, r.aux3, r.aux4, r.ownerLeagueId, r.challengerLeagueIds, r.defence,
           r.auxText8, r.auxMap9, r.aux10, r.auxText11, r.defenceLossLevel, r.aux13);
}
void fill(ORVL::TCityBattleInfo& r, int s) {
    setAll(s, r.leagueId, r.leagueName, r.level, r.rankValue, r.aux4, r.aux5, r.aux6);
}
void fill(ORVL::TCityBattleLeaguerInfo& r, int s) {
    setAll(s, r.uid, r.joinStatus, r.cityId, r.areaId, r.aux4, r.aux5, r.roleName, r.power, r.aux8, r.aux9,
           r.figureVariant, r.figureGeneralId, r.aux12);
}
void fill(ORVL::TCitySceneInfo& r, int s) {
    setAll(s, r.areaId, r.state, r.aux2, r.memberUids);
}
// The seed for areas is s + 1, the same number that the first field inside its first element
// receives if it is a vector of records. An area's id is thus unrelated to cityId, which used s.
void fill(ORVL::TCityBattleSceneInfo& r, int s) {
    setAll(s, r.cityId, r.areas);
}
void fill(ORVL::TCityBattleLeagueInfo& r, int s) {
    setAll(s, r.auxText0, r.leaguers, r.warCities, r.ownedCities, r.aux4, r.league);
}
void fill(ORVL::TCitysInfoOut& r, int s) {
    setAll(s, r.cities, r.leaguesById, r.leagueBattleInfo);
}
void fill(ORVL::TLeaguePairDb& r, int s) {
    setAll(s, r.leagueId, r.leagueName, r.stars);
}
// The sides are seeded one apart, so they are shifted versions of each other. If both are the same
// record type, field 1 of sideA and field 0 of sideB share the seed s + 1, while the same field on
// the two sides never does.
void fill(ORVL::TLeaugeMatchPair& r, int s) {
    setAll(s, r.sideA, r.sideB, r.result);
}
void fill(ORVL::TLeagueUserDb& r, int s) {
    setAll(s, r.roleName, r.aux1, r.aux2, r.uid, r.aux4, r.level);
}
void fill(ORVL::TLeaugeUserMatchPair& r, int s) {
    setAll(s, r.userA, r.userB, r.result);
}
void fill(ORVL::TCityBattleLeagueInfoIn& r, int s) {
    setAll(s, r.uid, r.leagueId);
}
void fill(ORVL::TSignCityBattleIn& r, int s) {
    setAll(s, r.uid, r.leagueId);
}
void fill(ORVL::TDestroyCityIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.cityId);
}
void fill(ORVL::TRepairCityIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.cityId);
}
void fill(ORVL::TEnterCityBattleIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.cityId);
}
void fill(ORVL::TLayoutCityBattleIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.cityId, r.areaId, r.memberUids);
}
void fill(ORVL::TQueryCityPreliminariesLeagueParamIn& r, int s) {
    setAll(s, r.uid, r.cityId);
}
// The pair leagueIdA and leagueIdB gets s + 2 and s + 3. Different seeds matter here, because with
// equal values an exchange of the two would go unnoticed.
void fill(ORVL::TQueryCityPreliminariesUserParamIn& r, int s) {
    setAll(s, r.uid, r.cityId, r.leagueIdA, r.leagueIdB);
}
void fill(ORVL::TQueryCityPreliminariesPkReportParamIn& r, int s) {
    setAll(s, r.uid, r.cityId, r.uidA, r.uidB);
}
void fill(ORVL::TBuyCityProduceParamIn& r, int s) {
    setAll(s, r.uid, r.leagueId, r.cityId, r.productId, r.count);
}
void fill(ORVL::TDestroyCityOut& r, int s) {
    setAll(s, r.city, r.notify, r.contributionGained, r.actionCount);
}
void fill(ORVL::TRepairCityOut& r, int s) {
    setAll(s, r.city, r.notify, r.contributionGained, r.actionCount);
}
// The field city comes last and starts from s + 3, whereas the destroy and repair results above
// put it first and start it from s. The same seed therefore yields a different city here.
void fill(ORVL::TEnterCityBattleOut& r, int s) {
    setAll(s, r.leagueBattleInfo, r.notify, r.leagueFunds, r.city);
}
// The fields newCount and changeCount are seeded s + 5 and s + 2 with no arithmetic between them,
// so the sample does not describe a balance that adds up.
void fill(ORVL::TItemChangeLog& r, int s) {
    setAll(s, r.aux0, r.itemId, r.changeCount, r.itemType, r.auxText4, r.newCount, r.aux6, r.aux7, r.aux8, r.auxText9);
}
void fill(ORVL::TBuyStatusDb& r, int s) {
    setAll(s, r.boughtCount, r.aux1);
}
// Shows that nested content does not push later fields along: itemChanges is seeded s + 4,
// buyStatus s + 5 and newBalance s + 6, no matter how many values the first two contain.
void fill(ORVL::TBuyItemOut& r, int s) {
    setAll(s, r.balanceFlag, r.saleItemId, r.aux2, r.aux3, r.itemChanges, r.buyStatus, r.newBalance);
}
void fill(ORVL::TBuyCityProduceParamOut& r, int s) {
    setAll(s, r.purchase, r.notify);
}
void fill(ORVL::TTaskDetail& r, int s) {
    setAll(s, r.taskId, r.target, r.progress, r.state, r.aux4);
}
void fill(ORVL::TTaskList& r, int s) {
    setAll(s, r.refreshTime, r.score, r.claimedScoreAwards, r.details);
}
// Passes the seed straight to taskLists. If that is a map, the key is made from s and the value
// from s + 1, so a record stored as the value starts its own fields at s + 1.
void fill(ORVL::TTaskSystemDb& r, int s) {
    setAll(s, r.taskLists);
}
void fill(ORVL::TUserSubTaskDb& r, int s) {
    setAll(s, r.aux0, r.aux1, r.done);
}
void fill(ORVL::TTaskDb& r, int s) {
    setAll(s, r.taskId, r.subTasks, r.status, r.aux3, r.aux4);
}
void fill(ORVL::TUserTaskDb& r, int s) {
    setAll(s, r.tasks, r.startTime);
}
void fill(ORVL::TGiftTaskStatusDb& r, int s) {
    setAll(s, r.giftId, r.aux1, r.status, r.readyCount, r.takenCount);
}
// The finishFlag value is not derived from giftTasks; it just takes the next seed. Code that
// expects the flag to reflect the state of the tasks would need values set by hand.
void fill(ORVL::TTaskLimitGiftDb& r, int s) {
    setAll(s, r.giftTasks, r.finishFlag);
}
void fill(ORVL::TGetUserTaskInfoParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TGetTaskAwardParamIn& r, int s) {
    setAll(s, r.uid, r.taskId);
}
void fill(ORVL::TGetTaskAwardParamOut& r, int s) {
    setAll(s, r.userTask, r.awards, r.notify);
}
void fill(ORVL::TGetAllTaskParamIn& r, int s) {
    setAll(s, r.uid, r.requestFlag);
}
// The fields taskSystem, awardsByTask and notify start from s, s + 1 and s + 2. The keys of
// awardsByTask, if it has any, are not taken from the task ids inside taskSystem.
void fill(ORVL::TGetAllTaskParamOut& r, int s) {
    setAll(s, r.taskSystem, r.awardsByTask, r.notify);
}
void fill(ORVL::TRefreshTaskParamIn& r, int s) {
    setAll(s, r.uid, r.taskKind, r.free);
}
void fill(ORVL::TRefreshTaskParamOut& r, int s) {
    setAll(s, r.aux0, r.aux1, r.taskSystem, r.notify);
}
void fill(ORVL::TGetTaskScoreAwardParamIn& r, int s) {
    setAll(s, r.uid, r.taskKind, r.taskId);
}
void fill(ORVL::TGetTaskScoreAwardParamOut& r, int s) {
    setAll(s, r.awards, r.notify);
}
void fill(ORVL::TTotalLoginRecord& r, int s) {
    setAll(s, r.aux0, r.totalDays, r.cycleDay, r.cycle);
}
void fill(ORVL::TTotalLoginRewardDb& r, int s) {
    setAll(s, r.day, r.cycle, r.state);
}
// Cycle comes before day here, while the reward record above has day first. At seed s the request
// uses s + 2 for day and the reward uses s, so the two samples do not refer to the same day.
void fill(ORVL::TReceiveTotalLoginRewardParamIn& r, int s) {
    setAll(s, r.uid, r.cycle, r.day);
}
void fill(ORVL::TReceiveTotalLoginRewardParamOut& r, int s) {
    setAll(s, r.awards, r.notify);
}
void fill(ORVL::TLevelRewardDb& r, int s) {
    setAll(s, r.level, r.state);
}
// Level is the second field here but the first in the reward record above. For both to hold the
// same level, given the same type and starting value, this one needs a seed one lower: 4 here
// matches 5 there.
void fill(ORVL::TReceiveLevelRewardParamIn& r, int s) {
    setAll(s, r.uid, r.level);
}
void fill(ORVL::TReceiveLevelRewardParamOut& r, int s) {
    setAll(s, r.awards, r.notify);
}
void fill(ORVL::TContinueSignIn& r, int s) {
    setAll(s, r.aux0, r.lastSignInTime, r.signedDays, r.targetDays);
}
void fill(ORVL::TDailySignInParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TDailySignInParamOut& r, int s) {
    setAll(s, r.signIn, r.awards, r.notify);
}
void fill(ORVL::TGetDailyVitParamIn& r, int s) {
    setAll(s, r.uid, r.feastHour, r.makeUp);
}
void fill(ORVL::TGetDailyVitParamOut& r, int s) {
    setAll(s, r.vitGained, r.takenFeasts, r.notify);
}
void fill(ORVL::TDailyWageInfo& r, int s) {
    setAll(s, r.aux0, r.aux1, r.aux2, r.aux3, r.aux4);
}
void fill(ORVL::TFirstChargeGiftDb& r, int s) {
    setAll(s, r.aux0, r.claimed);
}
void fill(ORVL::TGetChargeGiftParamIn& r, int s) {
    setAll(s, r.uid, r.giftIndex);
}
void fill(ORVL::TGetChargeGiftParamOut& r, int s) {
    setAll(s, r.giftIndex, r.firstChargeGifts, r.awards, r.notify);
}
void fill(ORVL::TLimitGiftDb& r, int s) {
    setAll(s, r.aux0, r.remaining, r.aux2);
}
void fill(ORVL::TGetLimitGiftParamIn& r, int s) {
    setAll(s, r.uid, r.giftId);
}
void fill(ORVL::TGetLimitGiftParamOut& r, int s) {
    setAll(s, r.awards, r.limitGifts, r.notify);
}
void fill(ORVL::TQueryLimitGiftInfoParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TQueryLimitGiftInfo2ParamOut& r, int s) {
    setAll(s, r.limitGifts, r.notify);
}
void fill(ORVL::TUpLvlLotteryGift& r, int s) {
    setAll(s, r.drawsByLevel);
}
void fill(ORVL::TUpLvlLotteryParamIn& r, int s) {
    setAll(s, r.uid, r.level);
}
void fill(ORVL::TUpLvlLotteryParamOut& r, int s) {
    setAll(s, r.itemChanges, r.notify);
}
void fill(ORVL::TGetRewardDemeanorParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TDissoluteBeautyDb& r, int s) {
    setAll(s, r.playState, r.auxFlag1, r.aux2);
}
// The fields playCount and playMax get s + 1 and s + 2, so with equal integer types the maximum
// lies just one above the count. That comes from the argument order, and no check enforces it.
void fill(ORVL::TDissoluteDb& r, int s) {
    setAll(s, r.aux0, r.playCount, r.playMax, r.aux3, r.beautyPlays, r.auxList5, r.auxMap6, r.lossTime, r.demeanor);
}
void fill(ORVL::TGetRewardDemeanorParamOut& r, int s) {
    setAll(s, r.awards, r.notify, r.dissolute);
}
void fill(ORVL::TUseActiveCodeParamIn& r, int s) {
    setAll(s, r.uid, r.cdKey);
}
void fill(ORVL::TUseActiveCodeParamOut& r, int s) {
    setAll(s, r.awards, r.notify);
}
void fill(ORVL::TChargeGift& r, int s) {
    setAll(s, r.giftId, r.aux1, r.taken);
}
// The longest of the shop and charge records, with twenty fields from activeAmount at s to
// chargeProgress at s + 19. The consume group starts at s + 6 and the charge group at s + 17, so
// the two sets of draws, total and progress are eleven seeds apart.
void fill(ORVL::TChargeDb& r, int s) {
    setAll(s, r.activeAmount, r.activeId, r.aux2, r.activeGifts, r.aux4, r.aux5, r.consumeTurntableId, r.consumeDraws,
           r.consumeTotal, r.consumeProgress, r.exchangeActiveId, r.auxGifts, r.aux12, r.rankActiveId, r.aux14,
           r.rankGift, r.aux16, r.chargeDraws, r.chargeTotal, r.chargeProgress);
}
// The endTime field is seeded before beginTime. With equal integer types and starting values,
// beginTime comes out one later than endTime, so the sample is not a valid period of time.
void fill(ORVL::TVIPCardDb& r, int s) {
    setAll(s, r.endTime, r.beginTime, r.lastDrawTime);
}
void fill(ORVL::TMysticShopItemDB& r, int s) {
    setAll(s, r.awardType, r.awardId, r.count, r.price, r.priceType, r.sold, r.aux6);
}
void fill(ORVL::TQueryUserBuyStatusParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TGetVipCardMoneyParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TRefreshVipStatusParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TRefreshChargeInfoParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TBuySaleItemParamIn& r, int s) {
    setAll(s, r.uid, r.saleId, r.count, r.isSuperCard);
}
// This and the next overload list the same two fields, so with matching field types equal seeds
// give equal samples: buyResult from s and notify from s + 1.
void fill(ORVL::TBuySaleItemParamOut& r, int s) {
    setAll(s, r.buyResult, r.notify);
}
void fill(ORVL::TBindShopBuyParamOut& r, int s) {
    setAll(s, r.buyResult, r.notify);
}
void fill(ORVL::TQueryUserBuyStatusParamOut& r, int s) {
    setAll(s, r.buyStatus, r.yuanBao, r.honour, r.yuanBaoExtra);
}
void fill(ORVL::TBindShopBuyParamIn& r, int s) {
    setAll(s, r.uid, r.activeId, r.offerId);
}
void fill(ORVL::TGetMysticShopItemListParamIn& r, int s) {
    setAll(s, r.uid, r.autoRefresh);
}
void fill(ORVL::TGetMysticShopItemListParamOut& r, int s) {
    setAll(s, r.serverTime, r.refreshTime, r.notify);
}
void fill(ORVL::TBuyMysticShopItemParamIn& r, int s) {
    setAll(s, r.uid, r.slot, r.awardId, r.count);
}
void fill(ORVL::TBuyMysticShopGemParamIn& r, int s) {
    setAll(s, r.uid, r.petId);
}
void fill(ORVL::TBuyMysticShopItemParamOut& r, int s) {
    setAll(s, r.serverTime, r.notify);
}
void fill(ORVL::TBuyMysticShopGemParamOut& r, int s) {
    setAll(s, r.serverTime, r.notify);
}
void fill(ORVL::TGetChargeOrderIdParamOut& r, int s) {
    setAll(s, r.orderId, r.sdkOrderId);
}
// Three potentially nested fields follow one another, yet each starts only one seed after the one
// before: chargeCounts at s, firstChargeGifts at s + 1, charge at s + 2. Their inner values
// overlap in seed as a result.
void fill(ORVL::TRefreshChargeInfoParamOut& r, int s) {
    setAll(s, r.chargeCounts, r.firstChargeGifts, r.charge, r.notify);
}
void fill(ORVL::TGetVipCardMoneyParamOut& r, int s) {
    setAll(s, r.vipCard, r.awards, r.notify);
}
void fill(ORVL::TUseItemParamIn& r, int s) {
    setAll(s, r.uid, r.itemId, r.saleId, r.aux3);
}
void fill(ORVL::TUseItemParamOut& r, int s) {
    setAll(s, r.buyResult, r.restored, r.awards, r.notify);
}
void fill(ORVL::TUseResumeVitItemParamIn& r, int s) {
    setAll(s, r.uid, r.saleId, r.buyIfLacking);
}
void fill(ORVL::TUseResumeEnergyItemParamIn& r, int s) {
    setAll(s, r.uid, r.saleId, r.buyIfLacking);
}
void fill(ORVL::TUseResumeVitItemParamOut& r, int s) {
    setAll(s, r.buyResult, r.restored, r.notify);
}
void fill(ORVL::TUseResumeEnergyItemParamOut& r, int s) {
    setAll(s, r.buyResult, r.restored, r.notify);
}
void fill(ORVL::TChainActiveDb& r, int s) {
    setAll(s, r.aux0, r.state, r.claimed, r.progress, r.aux4, r.auxMap5);
}
void fill(ORVL::TChainActiveAwardParamIn& r, int s) {
    setAll(s, r.uid, r.activeId);
}
// The order is notify and then awards, the reverse of most neighbouring results. Here notify is
// seeded s and awards s + 1, so notify does not match that of a record that lists awards first.
void fill(ORVL::TChainActiveAwardParamOut& r, int s) {
    setAll(s, r.notify, r.awards);
}
void fill(ORVL::TCornucopiaAwardCF& r, int s) {
    setAll(s, r.award, r.aux1, r.taken);
}
void fill(ORVL::TCornucopiaDb& r, int s) {
    setAll(s, r.gifts, r.yuanBaoSpent, r.silverSpent, r.aux3, r.markFlag);
}
void fill(ORVL::TNewYearLottery& r, int s) {
    setAll(s, r.level, r.turns, r.bowls, r.currentBowl, r.claimTime);
}
void fill(ORVL::TGetCornucopiaAwardParamIn& r, int s) {
    setAll(s, r.uid, r.bowl);
}
void fill(ORVL::TGetCornucopiaAwardParamOut& r, int s) {
    setAll(s, r.awards, r.notify);
}
void fill(ORVL::TDrawConsumeActiveGiftParamOut& r, int s) {
    setAll(s, r.awards, r.notify);
}
void fill(ORVL::TDrawChargeActiveGiftParamOut& r, int s) {
    setAll(s, r.awards, r.notify);
}
void fill(ORVL::TNewYearLotteryParamIn& r, int s) {
    setAll(s, r.uid, r.times);
}
// The fields hitItemId and hitItemCount use s + 1 and s + 2, while awards and itemChanges start
// from s + 4 and s + 6. The item that was hit is therefore not repeated in either of those lists.
void fill(ORVL::TNewYearLotteryParamOut& r, int s) {
    setAll(s, r.turnCount, r.hitItemId, r.hitItemCount, r.lottery, r.awards, r.notify, r.itemChanges);
}
void fill(ORVL::TTriggerEventDb& r, int s) {
    setAll(s, r.pendingEvents);
}
void fill(ORVL::TTriggerEventParamIn& r, int s) {
    setAll(s, r.uid, r.eventId, r.eventType, r.sectId);
}
void fill(ORVL::TTriggerEventParamOut& r, int s) {
    setAll(s, r.pendingEvents, r.awards, r.notify);
}
void fill(ORVL::TDrawConsumeActiveGiftParamIn& r, int s) {
    setAll(s, r.uid, r.times);
}
void fill(ORVL::TDrawChargeActiveGiftParamIn& r, int s) {
    setAll(s, r.uid, r.times);
}
void fill(ORVL::TGetChargeAndConsumeGiftParamIn& r, int s) {
    setAll(s, r.uid, r.activeId, r.packetId, r.threshold);
}
void fill(ORVL::TGetChargeAndConsumeGiftParamOut& r, int s) {
    setAll(s, r.charge, r.awards, r.notify);
}
void fill(ORVL::TRankItemActiveGiftParamIn& r, int s) {
    setAll(s, r.uid, r.activeId, r.rank, r.mode);
}
// Awards comes first and charge second, the other way round from the charge-and-consume result
// above. A charge record seeded s there is seeded s + 1 here.
void fill(ORVL::TRankItemActiveGiftParamOut& r, int s) {
    setAll(s, r.awards, r.charge, r.notify);
}
void fill(ORVL::TExchangeItemActiveGiftParamIn& r, int s) {
    setAll(s, r.uid, r.activeId, r.giftId);
}
void fill(ORVL::TExchangeItemActiveGiftParamOut& r, int s) {
    setAll(s, r.awards, r.charge, r.notify, r.itemCount);
}
void fill(ORVL::TQueryRankItemCountParamIn& r, int s) {
    setAll(s, r.uid, r.kind);
}
void fill(ORVL::TActiveBatchDb& r, int s) {
    setAll(s, r.auxText0, r.auxText1, r.aux2);
}
void fill(ORVL::TLockBoxDb& r, int s) {
    setAll(s, r.aux0, r.aux1, r.aux2, r.aux3, r.aux4, r.aux5);
}
// The one record here from the SocialGame namespace. It needs no special handling, since the
// record overload of set tests the base class and not the namespace.
void fill(SocialGame::MsgCont& r, int s) {
    setAll(s, r.senderUid, r.sendTime, r.text, r.aux3, r.extras);
}
void fill(ORVL::TAddSpeakerParamIn& r, int s) {
    setAll(s, r.uid, r.message);
}
void fill(ORVL::TAddSpeakerParamOut& r, int s) {
    setAll(s, r.aux0, r.messages, r.notify);
}
void fill(ORVL::TRecvSpeakerParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TRecvSpeakerParamOut& r, int s) {
    setAll(s, r.aux0, r.messages);
}
void fill(ORVL::TWorldMsg& r, int s) {
    setAll(s, r.templateId, r.params);
}
void fill(ORVL::TLoadWorldMsgParamIn& r, int s) {
    setAll(s, r.uid, r.aux1, r.count);
}
void fill(ORVL::TPrivateMsg& r, int s) {
    setAll(s, r.aux0, r.text, r.sendTime, r.peerUid, r.received, r.peerName);
}
// A message is filled the same way in either list, from s in one and s + 1 in the other. Its
// received field does not take account of which list the message belongs to.
void fill(ORVL::TUserPrivateMsgInfo& r, int s) {
    setAll(s, r.receivedMsgs, r.sentMsgs);
}
void fill(ORVL::TPrivateChatSendIn& r, int s) {
    setAll(s, r.zoneId, r.uid, r.text, r.toUid);
}
void fill(ORVL::TPrivateChatRecvIn& r, int s) {
    setAll(s, r.zoneId, r.uid);
}
void fill(ORVL::TReadMsgParamIn& r, int s) {
    setAll(s, r.uid, r.category, r.count, r.mailboxOpen);
}
void fill(ORVL::TMsgTitleDb& r, int s) {
    setAll(s, r.templateId, r.params);
}
void fill(ORVL::TTitleRecordDb& r, int s) {
    setAll(s, r.msgId, r.title, r.time, r.aux3, r.awardId, r.handleState, r.aux6);
}
void fill(ORVL::TReadMsgParamOut& r, int s) {
    setAll(s, r.earlierMsgs, r.newMsgs);
}
void fill(ORVL::THandleGiftMsgParamIn& r, int s) {
    setAll(s, r.uid, r.msgId);
}
void fill(ORVL::TFriendGetListParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::THotDataInfo& r, int s) {
    setAll(s, r.uid, r.values);
}
void fill(ORVL::TFriendGetListParamOut& r, int s) {
    setAll(s, r.friends, r.requests);
}
void fill(ORVL::TFriendGetRandomListParamIn& r, int s) {
    setAll(s, r.uid, r.battleScore, r.level);
}
void fill(ORVL::TFriendProcRequestParamIn& r, int s) {
    setAll(s, r.uid, r.mode, r.targets);
}
void fill(ORVL::TGetAssistFriendMoneyParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TGetAssistFriendMoneyParamOut& r, int s) {
    setAll(s, r.assistMoney, r.notify);
}
// Any field here that is a Bool just flips and ignores its seed. Exchanging two such fields would
// leave the sample unchanged, so it cannot reveal a mix-up between them.
void fill(ORVL::TUserSendGift& r, int s) {
    setAll(s, r.homeGiftSent, r.soulGiftSent, r.teamGiftSent, r.arenaGuideDone, r.prestigeGiftSent, r.aux6, r.aux7);
}
void fill(ORVL::TCountLimit& r, int s) {
    setAll(s, r.aux0, r.aux1);
}
void fill(ORVL::TPkRecord& r, int s) {
    setAll(s, r.aux0, r.aux1);
}
void fill(ORVL::TPveLvlDb& r, int s) {
    setAll(s, r.stageId, r.winCount, r.stars);
}
void fill(ORVL::TPveMapAward& r, int s) {
    setAll(s, r.award, r.taken);
}
// The field passedCount takes the bare seed and is not counted from stages, just as stars, at s +
// 4, is not a total over the stages.
void fill(ORVL::TPveMapDb& r, int s) {
    setAll(s, r.passedCount, r.stages, r.chests, r.aux3, r.stars, r.boxesTaken);
}
void fill(ORVL::TPveStatDb& r, int s) {
    setAll(s, r.aux0, r.maps);
}
void fill(ORVL::TLotteryActDb& r, int s) {
    setAll(s, r.aux0, r.freeUsed, r.aux2, r.guaranteeCount, r.freeLeft, r.lastDrawTime, r.aux6, r.cdPayUsed, r.aux8);
}
void fill(ORVL::TPerseverance& r, int s) {
    setAll(s, r.insight, r.aux1, r.auxFlag2);
}
void fill(ORVL::TVipDb& r, int s) {
    setAll(s, r.chargeTotal, r.vipLvl, r.aux2, r.aux3, r.aux4, r.aux5, r.aux6);
}
void fill(ORVL::TBeautyPlate& r, int s) {
    setAll(s, r.beautyId, r.state, r.awardType, r.awardId, r.awardCount);
}
void fill(ORVL::TArrayPlate& r, int s) {
    setAll(s, r.aux0, r.plates, r.auxFlag2);
}
void fill(ORVL::TWine& r, int s) {
    setAll(s, r.maxCups, r.selfCups, r.beautyCups, r.aux3);
}
void fill(ORVL::THeroBossStat& r, int s) {
    setAll(s, r.stage, r.challengeCount);
}
void fill(ORVL::THeroLvlDb& r, int s) {
    setAll(s, r.currentStage, r.challengeUsed, r.aux2, r.bossStats);
}
void fill(ORVL::TEquipmentLottery& r, int s) {
    setAll(s, r.aux0, r.aux1, r.aux2, r.aux3, r.aux4, r.aux5);
}
void fill(ORVL::TEquipmentLotteryDb& r, int s) {
    setAll(s, r.aux0, r.entries, r.aux2, r.awards);
}
void fill(ORVL::TLotteryPaySoul& r, int s) {
    setAll(s, r.param0, r.param1, r.param2);
}
void fill(ORVL::TMatrixGridDb& r, int s) {
    setAll(s, r.aux0, r.auxText1);
}
// Eighteen fields in order, with the digits in the names equal to the offsets: auxList6 gets s + 6
// and aux17 gets s + 17. Any vector among them ends with two entries, whatever number the game
// itself would use.
void fill(ORVL::TRankBattleDb& r, int s) {
    setAll(s, r.aux0, r.attemptsLeft, r.score, r.honourBalance, r.grid, r.scoreRank, r.auxList6, r.season,
           r.seasonAwardTaken, r.aux9, r.aux10, r.aux11, r.assistUids, r.tally, r.attemptsBought, r.inspireCount,
           r.inspireExtra, r.aux17);
}
void fill(ORVL::TPvpRevengeUser& r, int s) {
    setAll(s, r.uid, r.aux1, r.counter, r.status);
}
void fill(ORVL::TRevengePvpDb& r, int s) {
    setAll(s, r.kind, r.users);
}
void fill(ORVL::TRankSectStatus& r, int s) {
    setAll(s, r.sectId, r.status);
}
// The neighbours weekStart and weekEnd get s + 13 and s + 14, so with equal integer types the week
// lasts one unit. Real intervals have to be set after the fill.
void fill(ORVL::TRankDb& r, int s) {
    setAll(s, r.weekAwardState, r.lastWeekAwardTime, r.aux2, r.challengesLeft, r.sectId, r.honor, r.weekAwardRank,
           r.aux7, r.prestigeAwardCount, r.aux9, r.topAwardStates, r.quitTime, r.weekAwardSectId, r.weekStart,
           r.weekEnd, r.bestRanks, r.sectStatus);
}
void fill(ORVL::TWulinPlayer& r, int s) {
    setAll(s, r.uid, r.nickName, r.sectsId, r.aux3, r.aux4, r.petId, r.appearance, r.score);
}
// If top4Players is a vector it ends up with two entries, not four, since the container overload
// does not know the field's meaning. The same holds for any other list in this record.
void fill(ORVL::TOneQuizDb& r, int s) {
    setAll(s, r.sectsId, r.sectsStake, r.top4Players, r.top4Stake, r.winnerPlayer, r.winnerStake, r.symposiumIndex,
           r.sectsAward, r.sectsAwardTaken, r.top4Award, r.top4AwardTaken, r.winnerAward, r.winnerAwardTaken,
           r.top4Hits);
}
void fill(ORVL::TQuizDb& r, int s) {
    setAll(s, r.quizzes);
}
void fill(ORVL::TDefenceValueDb& r, int s) {
    setAll(s, r.aux0, r.aux1);
}
void fill(ORVL::TDefenceDb& r, int s) {
    setAll(s, r.auxMap0, r.auxMap1);
}
// Covers 133 fields, from roleName at s to chainActives at s + 132, and the digits in the aux
// names match those offsets, which helps to find a place in the list. Keep them matching when
// adding a field, ideally at the end, so that earlier values stay the same. The range is longer
// than the 50-step cycle for Char, so Char fields 50 places apart receive the same step.
void fill(ORVL::TProfileDb& r, int s) {
    setAll(s, r.roleName, r.aux1, r.aux2, r.dayStamp, r.createTime, r.strength, r.aux6, r.aux7, r.guideId,
           r.strengthResumeTime, r.countLimits, r.auxBytes11, r.auxBytes12, r.auxBytes13, r.strengthResumeQuota,
           r.strengthMax, r.aux16, r.aux17, r.aux18, r.aux19, r.aux20, r.pkRecords, r.aux22, r.aux23, r.aux24,
           r.auxMap25, r.pveStat, r.dailyVitClaims, r.lotteryActs, r.aux29, r.auxFlag30, r.aux31, r.arenaGuideStep,
           r.aux33, r.achievementGuideStep, r.equipGuideStep, r.soulGuideStep, r.upgradeGuideStep, r.visualId,
           r.perseverances, r.vip, r.charmExp, r.charmLvl, r.passionPoints, r.arrayLvl, r.plate, r.energy,
           r.beautyFavors, r.wines, r.advancePoints, r.auxMap50, r.auxMap51, r.heroLvl, r.equipmentLottery, r.aux54,
           r.aux55, r.aux56, r.aux57, r.aux58, r.auxFlag59, r.lotteryPaySoul, r.exp, r.avatarLvl, r.aux63, r.pvpWage,
           r.aux65, r.rankBattle, r.fateId, r.pvpSeason, r.revengePvps, r.dissolute, r.aux71, r.generalPerseverances,
           r.beautyHouseGuideStep, r.beautyChangeGuideStep, r.bookSkillGuideStep, r.aux76, r.pveLvlGuideStep, r.aux78,
           r.userTask, r.sendGift, r.auxFlag81, r.auxFlag82, r.auxFlag83, r.aux84, r.aux85, r.offlineSeconds,
           r.offlineStrength, r.dailyResetTime, r.upLvlLotteryGift, r.masterId, r.pveTaskId, r.continueSignIn,
           r.activeBatches, r.aux94, r.rank, r.triggerEvent, r.newYearLottery, r.quiz, r.aux99, r.aux100, r.aux101,
           r.aux102, r.aux103, r.leagueSelf, r.lockBox1, r.lockBox2, r.totalLoginRewards, r.mysteryShopRefreshTime,
           r.mysticShopItems, r.totalLoginRecord, r.levelRewards, r.tokenCount, r.aux113, r.sectionPoints, r.aux115,
           r.lotterySoulInited, r.charge, r.featureOpenFlag, r.aux119, r.taskLimitGift, r.aux121,
           r.beautyCntAwardsTaken, r.energyResumeTime, r.aux124, r.aux125, r.freeBoostCount, r.eliteExtraTimes,
           r.cityDestroys, r.cityRepairs, r.cityProductBuys, r.defence, r.chainActives);
}
// The fields platformIdText and platformId are seeded separately, with s + 1 and s + 3. The text
// is not the number written out.
void fill(ORVL::TCommondInfo& r, int s) {
    setAll(s, r.clientVersion, r.platformIdText, r.sdkName, r.platformId, r.patchVersion);
}
void fill(ORVL::TLoginParamIn& r, int s) {
    setAll(s, r.account, r.passwordMd5, r.clientMaxVer);
}
// The password and its repetition get different seeds. As empty strings with s = 0 they would
// become "t1" and "t2", so the sample stands for a registration whose two entries disagree, and
// neither has the form of an MD5 digest.
void fill(ORVL::TRegistryParamIn& r, int s) {
    setAll(s, r.account, r.passwordMd5, r.passwordMd5Again, r.clientMaxVer);
}
void fill(ORVL::TPlatformLoginParamIn& r, int s) {
    setAll(s, r.sdkUserId, r.platformId, r.sdkToken, r.aux3, r.sdkExtra);
}
void fill(ORVL::TUserProfile& r, int s) {
    setAll(s, r.recentZoneIds);
}
void fill(ORVL::TServerCF& r, int s) {
    setAll(s, r.zoneId, r.zoneName, r.param2, r.state, r.param4, r.param5, r.param6, r.param7, r.text8, r.text9,
           r.param10, r.param11, r.param12, r.param13);
}
// Shares its field order with the platform login result below, so with matching field types one
// seed gives both the same values. The downloadUrl field gets the ordinary pattern for its type,
// not a usable address.
void fill(ORVL::TLoginParamOut& r, int s) {
    setAll(s, r.uid, r.sessionInfo, r.servers, r.latestVersion, r.minVersion, r.downloadUrl, r.aux6, r.userProfile);
}
void fill(ORVL::TPlatformLoginParamOut& r, int s) {
    setAll(s, r.uid, r.sessionInfo, r.servers, r.latestVersion, r.minVersion, r.downloadUrl, r.aux6, r.userProfile);
}
void fill(ORVL::TEnterGameParamIn& r, int s) {
    setAll(s, r.uid, r.moduleVersions);
}
void fill(ORVL::TCreateRoleParamIn& r, int s) {
    setAll(s, r.uid, r.roleId, r.nickName, r.roleGroup, r.extras);
}
// The field profileDb starts from s, and expNeeded gets s + 1 however many fields profileDb has
// inside. The value is not computed from the level or experience stored there.
void fill(ORVL::TProfile& r, int s) {
    setAll(s, r.profileDb, r.expNeeded, r.aux2, r.aux3, r.charmNeeded, r.aux5);
}
void fill(ORVL::TAbility& r, int s) {
    setAll(s, r.extAttack, r.extDefence, r.hp, r.intAttack, r.intDefence);
}
// Twenty fields, from extAttack at s to param19 at s + 19. The attack and defence names also occur
// in the ability record above, but intAttack sits at s + 3 there and at s + 4 here, so equal seeds
// do not give equal attributes.
void fill(ORVL::TPkAttr& r, int s) {
    setAll(s, r.extAttack, r.extDefence, r.param2, r.hp, r.intAttack, r.intDefence, r.param6, r.param7, r.param8,
           r.param9, r.param10, r.param11, r.param12, r.param13, r.param14, r.param15, r.param16, r.param17, r.param18,
           r.param19);
}
void fill(ORVL::TGeneralChannelInfo& r, int s) {
    setAll(s, r.attrType, r.attrValue);
}
void fill(ORVL::TGeneralChannel& r, int s) {
    setAll(s, r.points);
}
void fill(ORVL::TGeneralDb& r, int s) {
    setAll(s, r.petId, r.aux1, r.level, r.aux3, r.exp, r.ability, r.skills, r.soulCount, r.ownerKey, r.books,
           r.bookSlots, r.pkAttr, r.classPlus, r.appearance, r.auxList14, r.channels);
}
void fill(ORVL::TAbilityScore& r, int s) {
    setAll(s, r.score0, r.score1, r.score2, r.score3, r.score4, r.score5, r.score6);
}
// Starts general from s and pkAttr from s + 2, each on its own. The pkAttr here is not a copy of
// the one inside general, and fightPower, at s + 3, is not computed from either.
void fill(ORVL::TGeneralInfo& r, int s) {
    setAll(s, r.general, r.nextLevelExp, r.pkAttr, r.fightPower, r.teamPos, r.star, r.auxList6, r.aux7, r.abilityScore);
}
void fill(ORVL::TBeautyDb& r, int s) {
    setAll(s, r.beautyId, r.state, r.aux2, r.aux3, r.aux4, r.aux5);
}
void fill(ORVL::TBeautyInfo& r, int s) {
    setAll(s, r.beauty, r.aux1, r.aux2, r.auxList3, r.auxList4, r.auxList5, r.ability, r.pkAttr, r.auxText8);
}
void fill(ORVL::TEquipmentDb& r, int s) {
    setAll(s, r.equipId, r.level);
}
void fill(ORVL::TEquipPoolInfo& r, int s) {
    setAll(s, r.poolType, r.level, r.exp, r.levelExp, r.bonus, r.nextBonus);
}
void fill(ORVL::TSoul& r, int s) {
    setAll(s, r.soulId);
}
void fill(ORVL::TUserMapInfo& r, int s) {
    setAll(s, r.aux0, r.aux1, r.aux2, r.aux3, r.aux4, r.souls, r.aux6);
}
void fill(ORVL::TTeamGeneralDb& r, int s) {
    setAll(s, r.generalId, r.hasOwnerKey);
}
void fill(ORVL::TTeamBeautyDb& r, int s) {
    setAll(s, r.beautyId);
}
void fill(ORVL::TEscotericaLvl& r, int s) {
    setAll(s, r.bookId, r.level, r.ownerId);
}
void fill(ORVL::TPrestigeInfo& r, int s) {
    setAll(s, r.prestige, r.auxValue, r.books);
}
// Twenty-seven fields, many of which may be containers, each starting one seed after its
// neighbour. Ids in team or listedGenerals are not picked from generals, so lookups from one to
// the other cannot be relied on to succeed.
void fill(ORVL::TLoginDataOut& r, int s) {
    setAll(s, r.items, r.generals, r.beauties, r.petSouls, r.equipGrid, r.equipStore, r.equipPool, r.dailyWage,
           r.userMaps, r.aux9, r.listedGenerals, r.team, r.aux12, r.teamBeauties, r.prestiges, r.equipParts,
           r.beautyOrder, r.yuanBao, r.mapTreasures, r.yuanBaoExtra, r.vipCard, r.firstChargeTime, r.wuLinTeam,
           r.offTeam, r.chargeCounts, r.firstChargeGifts, r.beautyStunt);
}
// The nested profile starts from s and loginData from s + 2. As they are seeded by position only,
// fields with the same meaning in both carry different values.
void fill(ORVL::TEnterGameParamOut& r, int s) {
    setAll(s, r.profile, r.configData, r.loginData, r.serverTime, r.aux4, r.randomNames);
}
void fill(ORVL::TQueryUserProfileParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TQueryUserProfileExtParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TQueryUserProfileParamOut& r, int s) {
    setAll(s, r.profile, r.loginData);
}
void fill(ORVL::TGetVersionByModuleInfoParamIn& r, int s) {
    setAll(s, r.moduleVersions);
}
void fill(ORVL::TGetVersionByModuleInfoParamOut& r, int s) {
    setAll(s, r.configData, r.serverTime, r.aux2);
}
void fill(ORVL::TGetVersionUrlParamOut& r, int s) {
    setAll(s, r.gateUrl, r.gatePort, r.platformUrl, r.platformPort);
}
void fill(ORVL::TPatchFile& r, int s) {
    setAll(s, r.url, r.aux1, r.path);
}
// The totalBytes value is seeded s + 1 and is not the sum of anything in patchFiles, which starts
// from s + 3.
void fill(ORVL::TCheckClientPatchParamOut& r, int s) {
    setAll(s, r.forced, r.totalBytes, r.patchVersion, r.patchFiles);
}
void fill(ORVL::TSetRookieEndParamIn& r, int s) {
    setAll(s, r.uid, r.rookieStep);
}
void fill(ORVL::TSetGuideIdParamIn& r, int s) {
    setAll(s, r.uid, r.guideId);
}
void fill(ORVL::TSetMasterIdParamIn& r, int s) {
    setAll(s, r.uid, r.masterId);
}
void fill(ORVL::TSetGuideIdWithTypeParamIn& r, int s) {
    setAll(s, r.uid, r.guideId, r.guideType);
}
void fill(ORVL::TSoulComposeOut& r, int s) {
    setAll(s, r.count, r.generalId, r.aux2, r.returned, r.resultKind);
}
void fill(ORVL::TComposePetParamIn& r, int s) {
    setAll(s, r.uid, r.generalId);
}
void fill(ORVL::TComposeRandSoulParamIn& r, int s) {
    setAll(s, r.uid, r.soulIds);
}
void fill(ORVL::TComposeTargetSoulParamIn& r, int s) {
    setAll(s, r.uid, r.generalId);
}
void fill(ORVL::TComposeRandSoulBatchParamIn& r, int s) {
    setAll(s, r.uid, r.soulIds);
}
void fill(ORVL::TTenLotterySoulParamIn& r, int s) {
    setAll(s, r.uid, r.free);
}
void fill(ORVL::TIniLotterySoulDataParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TUpgradeMLByQiuxiangParamIn& r, int s) {
    setAll(s, r.uid, r.drawCount);
}
void fill(ORVL::TComposePetParamOut& r, int s) {
    setAll(s, r.general, r.notify);
}
void fill(ORVL::TComposeRandSoulParamOut& r, int s) {
    setAll(s, r.result, r.notify);
}
void fill(ORVL::TComposeTargetSoulParamOut& r, int s) {
    setAll(s, r.result, r.notify);
}
void fill(ORVL::TComposeRandSoulBatchParamOut& r, int s) {
    setAll(s, r.results, r.notify);
}
void fill(ORVL::TTenLotterySoulParamOut& r, int s) {
    setAll(s, r.aux0, r.lotteryAct, r.itemChanges, r.notify);
}
void fill(ORVL::TFreeLotterySoulParamOut& r, int s) {
    setAll(s, r.auxFlag0, r.aux1, r.auxFlag2, r.lotteryAct, r.itemChanges, r.notify);
}
void fill(ORVL::TPayLotterySoulParamOut& r, int s) {
    setAll(s, r.auxFlag0, r.aux1, r.auxFlag2, r.aux3, r.lotteryAct, r.itemChanges, r.notify);
}
void fill(ORVL::TUpgradeAngryByDartParamOut& r, int s) {
    setAll(s, r.aux0, r.auxFlag1, r.profile);
}
void fill(ORVL::TUpgradeMLByRuhuaParamOut& r, int s) {
    setAll(s, r.profile, r.lotteryAct, r.itemChanges, r.notify, r.aux4, r.aux5, r.aux6);
}
void fill(ORVL::TSetBeautyParamIn& r, int s) {
    setAll(s, r.uid, r.teamSlot, r.beautyId);
}
void fill(ORVL::TComposeBeautyParamIn& r, int s) {
    setAll(s, r.uid, r.beautyId);
}
void fill(ORVL::TComposeBeautyParamOut& r, int s) {
    setAll(s, r.beauty, r.notify);
}
void fill(ORVL::TUpgradeFavorParamIn& r, int s) {
    setAll(s, r.uid, r.beautyId, r.flowerCount);
}
void fill(ORVL::TUpgradeFavorParamOut& r, int s) {
    setAll(s, r.favor, r.itemChanges, r.buyResult, r.notify);
}
void fill(ORVL::TMakeLoveWithBeautyParamOut& r, int s) {
    setAll(s, r.result, r.beauty, r.general, r.notify);
}
void fill(ORVL::TQueryBeautyInfoAllParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TQueryBeautyInfoAllBatParamIn& r, int s) {
    setAll(s, r.uids);
}
void fill(ORVL::TQueryBeautyInfoWithDissoluteParamIn& r, int s) {
    setAll(s, r.uid, r.friendUid);
}
void fill(ORVL::TQueryBeautyInfoWithDissoluteParamOut& r, int s) {
    setAll(s, r.profile, r.beauties, r.dissolute);
}
void fill(ORVL::TSetVisualAndFateParamIn& r, int s) {
    setAll(s, r.uid, r.generalId, r.fateId, r.visualId);
}
void fill(ORVL::TSetVisualAndFateParamOut& r, int s) {
    setAll(s, r.general, r.notify);
}
void fill(ORVL::TModifyBeautyGuideldParamIn& r, int s) {
    setAll(s, r.uid, r.beautyId, r.guideId);
}
void fill(ORVL::TModifyBeautyGuideldParamOut& r, int s) {
    setAll(s, r.beauty, r.general, r.notify);
}
void fill(ORVL::TPkBeautyParamIn& r, int s) {
    setAll(s, r.uid, r.beautyId);
}
// The field beautyInitAnger is seeded s + 8 and beautyMaxAnger s + 5. With equal integer types and
// starting values the initial value is three above the maximum, so limits between fields are not
// respected.
void fill(ORVL::TPkUserProfile& r, int s) {
    setAll(s, r.generalId, r.hp, r.level, r.nature, r.beautyId, r.beautyMaxAnger, r.buffSkillIds, r.fightPower,
           r.beautyInitAnger, r.soulLevel, r.beautyName, r.cardUrl, r.generalName, r.classLvl, r.abilityScore);
}
// Eighteen fields in order, with no link between those that depend on each other in a fight:
// targetAlive, at s + 7, does not follow from damage, at s + 9.
void fill(ORVL::TAttackData& r, int s) {
    setAll(s, r.attackType, r.attackerId, r.aux2, r.attackerIsSelf, r.skillId, r.heal, r.defenderId, r.targetAlive,
           r.defenderIsSelf, r.damage, r.selfAngerChange, r.oppAngerChange, r.aux12, r.hitResult, r.debuffRounds,
           r.aux15, r.angerChangeMode, r.dodgeNameId);
}
void fill(ORVL::TPkSingleData& r, int s) {
    setAll(s, r.attacks, r.aux1);
}
void fill(ORVL::TOneRoundData& r, int s) {
    setAll(s, r.selfGeneralId, r.oppGeneralId, r.changeSide, r.turns, r.aux4, r.aux5, r.firstHand, r.selfFighterId,
           r.oppFighterId);
}
// The fields selfProfiles and oppProfiles are seeded s and s + 1. If both are vectors of the same
// type and start empty, the second entry of the first equals the first entry of the second, so a
// test should compare whole lists to tell the sides apart.
void fill(ORVL::TPKReport& r, int s) {
    setAll(s, r.selfProfiles, r.oppProfiles, r.result, r.fightType, r.awards, r.aux5, r.rounds, r.aux7, r.auxText8,
           r.auxText9, r.auxText10, r.sectId, r.selfBattlefieldList, r.oppBattlefieldList, r.selfBattlefieldId,
           r.oppBattlefieldId);
}
void fill(ORVL::TPkBeautyParamOut& r, int s) {
    setAll(s, r.result, r.pkReport, r.notify);
}
void fill(ORVL::TSetBeautyBattlefieldParamIn& r, int s) {
    setAll(s, r.uid, r.battlefieldId);
}
void fill(ORVL::TBeautyMeetGiftIn& r, int s) {
    setAll(s, r.uid, r.awardId);
}
void fill(ORVL::TBeautyMeetGiftOut& r, int s) {
    setAll(s, r.notify, r.awards);
}
void fill(ORVL::TGetOffLineAwardParamIn& r, int s) {
    setAll(s, r.uid, r.claimMode);
}
void fill(ORVL::TGetOffLineAwardParamOut& r, int s) {
    setAll(s, r.result, r.itemChanges, r.awards, r.notify);
}
void fill(ORVL::TGetBeautyPlateParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TGetBeautyPlateParamOut& r, int s) {
    setAll(s, r.auxFlag0, r.plates);
}
void fill(ORVL::TOpenBeautyPlateParamOut& r, int s) {
    setAll(s, r.awards, r.lvlAwards, r.auxFlag2, r.notify);
}
void fill(ORVL::TOpenAllPlateParamIn& r, int s) {
    setAll(s, r.uid);
}
// The two award fields start from s and s + 1 and stay independent of refreshPlates at s + 2. If
// they are maps, each gains a single entry.
void fill(ORVL::TOpenAllPlateParamOut& r, int s) {
    setAll(s, r.awardsByBeauty, r.lvlAwardsByLvl, r.refreshPlates, r.notify);
}
void fill(ORVL::TWineWithBeautyParamOut& r, int s) {
    setAll(s, r.outcome, r.favor, r.profile, r.notify);
}
void fill(ORVL::TAnswerBeautyQuestionParamIn& r, int s) {
    setAll(s, r.uid, r.beautyId, r.questionId, r.answer);
}
// The numbered choices take s + 3 to s + 6, so the four texts differ if they are strings. The
// fields choiceCount, at s + 2, and rightChoice, at s + 7, are not limited to the range 1 to 4.
void fill(ORVL::TAnswerPoolCF& r, int s) {
    setAll(s, r.id, r.question, r.choiceCount, r.choice1, r.choice2, r.choice3, r.choice4, r.rightChoice);
}
void fill(ORVL::TAnswerBeautyQuestionParamOut& r, int s) {
    setAll(s, r.result, r.favor, r.question, r.notify);
}
void fill(ORVL::TDissoluteParamIn& r, int s) {
    setAll(s, r.uid, r.friendUid, r.beautyId);
}
void fill(ORVL::TDissoluteParamOut& r, int s) {
    setAll(s, r.auxFlag0, r.report, r.dissolute);
}
void fill(ORVL::TDissoluteParamEndOut& r, int s) {
    setAll(s, r.awards, r.dissolute, r.notify, r.charmGain);
}
void fill(ORVL::STSubIdInfo& r, int s) {
    setAll(s, r.auxText0, r.count, r.aux2);
}
void fill(ORVL::STMyHonor& r, int s) {
    setAll(s, r.honorId, r.aux1, r.awardTaken);
}
// If levels is a vector of records, its entries start from s + 3 and s + 4. The progress value, at
// s + 2, is not checked against them.
void fill(ORVL::STHonorInfo& r, int s) {
    setAll(s, r.typeId, r.aux1, r.progress, r.levels);
}
void fill(ORVL::STHonorCache& r, int s) {
    setAll(s, r.honors);
}
void fill(ORVL::TGetAllHonorParamIn& r, int s) {
    setAll(s, r.uid);
}
void fill(ORVL::TGetHonorAwardParamIn& r, int s) {
    setAll(s, r.uid, r.typeId, r.honorId);
}
// Puts the nested honor first, so its fields start from the caller's own seed, followed by awards
// from s + 1 and notify from s + 2.
void fill(ORVL::TGetHonorAwardParamOut& r, int s) {
    setAll(s, r.honor, r.awards, r.notify);
}

} // namespace samples
