/*
 * Replaces numbers in recorded replies with four boundary values, while keeping those whose names
 * point to records, states or switches. withExtremes runs one editor over all entries; for each
 * number the editor asks numberKindOf what the field name suggests, then keeps it or takes the
 * field's next value. A packed configuration inside a reply is unpacked and walked by the same
 * editor, its text settings judged by their keys. Turns are counted per field across the whole
 * run, so the values handed out depend on the order of the entries.
 */
#include "StandinPlayExtremesScenario.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <set>
#include <stdexcept>
#include <utility>

#include "ConfBuilder.h"
#include "Jce.h"
#include "RecordIntegers.h"
#include "ReplyBuilders.h"
#include "SocialGameCommDef.h"
#include "SocialGameCommDefFields.h"
#include "StandinEntriesFile.h"
#include "StandinPlayScenario.h"
#include "ZipCompress.h"

namespace standin {

const int32_t kPlayExtremes[4] = {INT32_MIN, -1, 0, INT32_MAX};

namespace {

// The words of a camelCase or snake_case name, lower case; digits end a word and are dropped.
std::vector<std::string> wordsOf(const std::string& name) {
    std::vector<std::string> words;
    std::string word;
    auto flush = [&] {
        if (!word.empty())
            words.push_back(word);
        word.clear();
    };
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Each capital starts a word: yuanBaoExtra gives yuan, bao, extra, and param0 gives param.
        // A run of capitals falls into single letters, so userID gives user, i, d.
        if (std::isupper(u)) {
            flush();
            word += static_cast<char>(std::tolower(u));
        } else if (std::islower(u)) {
            word += c;
        } else {
            flush();
        }
    }
    flush();
    return words;
}

bool anyOf(const std::vector<std::string>& words, const std::set<std::string>& set) {
    for (const std::string& w : words)
        if (set.count(w) != 0)
            return true;
    return false;
}

// Words of the fields that name another record (kept), and of those naming a
// picture, icon, frame or effect (id-derived: the client turns them into art).
const std::set<std::string> kKeyWords = {"id", "ids", "uid", "scene"};
const std::set<std::string> kArtWords = {"pic",    "icon",    "art",   "visual", "figure",  "frame",   "effect",
                                         "anim",   "emblem",  "avatar", "template", "picture", "speaker", "dialog",
                                         "layout", "variant", "variants", "appearance", "dodge"};
// A field whose last word is one of these holds a code, an enumeration or a switch.
const std::set<std::string> kKeptLastWords = {
    "type",   "types",   "kind",   "kinds",     "mode",     "state",     "states",  "flag",     "flags",
    "status", "result",  "code",   "cmd",       "version",  "ver",       "port",    "channel",  "channels",
    "group",  "nature",  "personality", "category", "special", "formation", "answer", "choice", "side",
    "hand",   "target",  "config", "action",    "trigger",  "condition", "event",   "events",   "prerequisites",
    "season", "url",     "text",   "name",      "key",      "outcome",   "success", "confirm"};

// The order of the rows decides, as numberKindOf returns the first row that shares a word with the
// name. nextLevelTurns holds both level and turns and comes out as Count, because that row stands
// before Level.
const std::pair<NumberKind, std::set<std::string>> kKindWords[] = {
    {NumberKind::Count,
     {"count",     "counts",  "times",     "num",    "total",    "left",     "used",     "remaining", "limit",
      "max",       "min",     "cap",       "quota",  "bought",   "sold",     "taken",    "portions",  "turns",
      "rounds",    "draws",   "cups",      "hits",   "received", "returned", "restored", "done",      "claimed",
      "eaten",     "signed",  "free",      "tally",  "counter",  "cycle",    "souls",    "items",     "parts",
      "beauties",  "levels",  "claims",    "refreshes", "challenges", "inspires", "destroys", "repairs", "buys",
      "gather",    "needed",  "need",      "plus",   "top",      "boxes",    "feasts",   "lines",     "fights",
      "joined",    "slots",   "threshold", "bytes"}},
    {NumberKind::Amount,
     {"amount",   "money",   "silver",      "gold",       "yuan",     "bao",      "yuanbao", "exp",     "funds",
      "basalt",   "agarwood", "prestige",   "contribution", "honour", "honor",    "charm",   "favor",   "favour",
      "favors",   "score",   "power",       "hp",         "attack",   "defence",  "defense", "bonus",   "value",
      "values",   "points",  "energy",      "strength",   "insight",  "stake",    "wage",    "balance", "cost",
      "costs",    "gain",    "gained",      "spent",      "heal",     "damage",   "demeanor", "passion", "friendship",
      "stamina",  "vit",     "apt",         "rate",       "extra",    "anger",    "output",  "income",  "material",
      "cut",      "percent", "weight",      "strengthen", "fightability"}},
    {NumberKind::Level, {"level", "lvl", "lv", "class"}},
    {NumberKind::Price, {"price", "discount"}},
    {NumberKind::Progress, {"progress", "step", "stage", "phase", "bowl", "bout", "section", "unlock"}},
    {NumberKind::Star, {"star", "stars"}},
    {NumberKind::Grade, {"grade", "quality"}},
    {NumberKind::Time,
     {"time",  "day",  "days",   "week",   "seconds", "hour",  "minute", "stamp", "start",    "end",
      "period", "date", "countdown", "expire", "resume", "cd",  "begin",  "open",  "close",    "last",
      "quit",  "join", "loss",   "dissolve", "claim", "send",  "create", "interval"}},
    {NumberKind::Position,
     {"position", "pos", "slot", "index", "row", "column", "order", "rank", "ranks", "x", "y", "place", "layer",
      "bracket", "grid", "cell", "standing", "listing", "post", "from", "to", "no"}},
};

// Whether the text is a whole decimal number (out holds it).
bool wholeNumber(const std::string& text, long long& out) {
    // Nineteen characters are enough for the largest 64-bit value; a 19-digit number beyond it is
    // caught through errno below.
    if (text.empty() || text.size() > 19)
        return false;
    char* end = nullptr;
    // strtoll sets errno on overflow but never clears it, so an older error would reject a good
    // number.
    errno = 0;
    out = std::strtoll(text.c_str(), &end, 10);
    // strtoll also skips leading spaces and takes a plus sign; this test refuses both. A lone
    // minus fails on *end, since nothing was read.
    const bool signOrDigit = std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-';
    return errno == 0 && end != nullptr && *end == 0 && signOrDigit;
}

// Hands out the extremes: each field its own turn, starting one further on than the field first met before it.
class ExtremesEditor : public tessel::IntegerEditor {
public:
    explicit ExtremesEditor(ExtremesReport& report) : m_report(report) {}

    int64_t number(const char* record, const char* field, int64_t value, int64_t, int64_t) override {
        const NumberKind kind = numberKindOf(field);
        if (kind == NumberKind::Kept)
            return value;
        // The record's name is part of the key, so fields of the same name in two records take
        // their turns separately.
        return next(std::string(record) + "." + field, kind);
    }

    void text(const char* record, const char* field, std::string& value) override {
        const std::string name = field;
        if (name == "configData") {
            walkConfiguration(value);
        } else if (std::string(record) == "TConfData" && m_settingKey != nullptr) {
            // A key-value setting of the configuration, judged by its key.
            long long number = 0;
            const NumberKind kind = numberKindOf(*m_settingKey);
            // Settings are stored as text, so one is replaced only if its key suggests a number
            // and its value is one; words, lists and empty values stay.
            if (kind != NumberKind::Kept && wholeNumber(value, number))
                value = std::to_string(next("TConfData." + *m_settingKey, kind));
        }
    }

    // The settings maps of the configuration, walked by key before the rest.
    void walkSettings(std::map<std::string, std::string>& settings) {
        for (auto& [key, value] : settings) {
            // Tells text() which key the value belongs to. It is cleared after each value, so that
            // the later walk of the whole configuration does not take other TConfData text for a
            // setting.
            m_settingKey = &key;
            text("TConfData", "commConf", value);
            m_settingKey = nullptr;
        }
    }

private:
    int64_t next(const std::string& field, NumberKind kind) {
        auto it = m_turns.find(field);
        // A new field starts at the number of fields met before it: the first at INT32_MIN, the
        // second at -1, the fifth at INT32_MIN again. This spreads the extremes even over fields
        // that occur once.
        if (it == m_turns.end())
            it = m_turns.emplace(field, m_turns.size()).first;
        // The second field met holds 1, so its visits give -1, 0, INT32_MAX, INT32_MIN and then -1
        // again.
        const int32_t v = kPlayExtremes[it->second % 4];
        ++it->second;
        ++m_report.setByKind[kind];
        return v;
    }

    // The gzip-packed configuration: unpacked, walked, packed again; left as it is when it does not unpack.
    void walkConfiguration(std::string& packed) {
        std::string raw;
        if (packed.empty() ||
            tessel::ZipCompress::deflateUncompress(packed.data(), static_cast<unsigned int>(packed.size()), raw) != 0)
            return;
        ORVL::TConfData conf;
        // packed is written only at the very end, so a configuration that unpacks but does not
        // decode also keeps its bytes.
        try {
            taf::JceInputStream<taf::BufferReader> in;
            in.setBuffer(raw);
            conf.readFrom(in);
        } catch (const taf::JceDecodeException&) {
            return;
        }
        // The shared settings go first and use the same turn keys as the zones', so a key found in
        // both gets one extreme here and the next one in the zone.
        walkSettings(conf.commConf);
        for (auto& zone : conf.commConfByZone)
            walkSettings(zone.second);
        // Calls back into number() and text() of this same editor, so fields inside the
        // configuration share the turns and the report with the replies around it.
        tessel::editIntegers(conf, *this);
        packed = tessel::confGzip(conf);
    }

    ExtremesReport& m_report;
    // For each "record.field", the running turn; its remainder by 4 is the index into
    // kPlayExtremes.
    std::map<std::string, size_t> m_turns;
    // Not owned; points at a map key only while walkSettings handles that entry, and is null
    // otherwise.
    const std::string* m_settingKey = nullptr;
};

} // namespace

// Judges by name alone, and the order of the tests matters. Key words come before the kind table,
// so gotoSceneIndex is Kept for its scene although index is a Position word. An unknown name is
// Kept, so a new field stays unchanged until one of its words is listed.
NumberKind numberKindOf(const std::string& fieldName) {
    const std::vector<std::string> words = wordsOf(fieldName);
    if (words.empty())
        return NumberKind::Kept;
    const std::string& first = words.front();
    // Unnamed fields, and switches.
    if (first == "aux" || first == "param" || first == "can" || first == "is" || first == "has")
        return NumberKind::Kept;
    // A key word counts anywhere in the name: itemId is Kept, while iconId also holds an art word
    // and becomes IdDerived.
    if (anyOf(words, kKeyWords))
        return anyOf(words, kArtWords) ? NumberKind::IdDerived : NumberKind::Kept;
    // Only the last word counts here, and before the art words: iconType is Kept, but stateTime
    // goes on to the table and becomes Time.
    if (kKeptLastWords.count(words.back()) != 0)
        return NumberKind::Kept;
    if (anyOf(words, kArtWords))
        return NumberKind::IdDerived;
    for (const auto& [kind, set] : kKindWords)
        if (anyOf(words, set))
            return kind;
    return NumberKind::Kept;
}

const char* numberKindName(NumberKind kind) {
    switch (kind) {
    case NumberKind::Kept: return "kept";
    case NumberKind::Count: return "count";
    case NumberKind::Amount: return "amount";
    case NumberKind::Level: return "level";
    case NumberKind::Price: return "price";
    case NumberKind::Progress: return "progress";
    case NumberKind::Star: return "star";
    case NumberKind::Grade: return "grade";
    case NumberKind::Time: return "time";
    case NumberKind::Position: return "position";
    case NumberKind::IdDerived: return "id-derived";
    }
    return "?";
}

std::vector<ScenarioEntry> withExtremes(const std::vector<ScenarioEntry>& entries, ExtremesReport* report) {
    // Stands in when the caller wants no report, so the editor can always count. A caller's report
    // is added to, not cleared first.
    ExtremesReport own;
    ExtremesReport& r = report != nullptr ? *report : own;
    // One editor for all entries: a new one per entry would restart the turns, and a field met
    // once in each reply would get the same extreme more often.
    ExtremesEditor editor(r);
    std::vector<ScenarioEntry> out;
    out.reserve(entries.size());
    for (ScenarioEntry e : entries) {
        std::string edited;
        // The edited copy replaces the data only when the walk succeeds; otherwise the reply goes
        // out unchanged and its command is noted once, however many entries share it.
        const bool walked = tessel::hasReplyBuilder(static_cast<int>(e.cmd)) &&
                            tessel::editReplyIntegers(static_cast<int>(e.cmd), e.reply.data, editor, edited);
        if (walked)
            e.reply.data = std::move(edited);
        else if (std::find(r.notWalked.begin(), r.notWalked.end(), e.cmd) == r.notWalked.end())
            r.notWalked.push_back(e.cmd);
        out.push_back(std::move(e));
    }
    return out;
}

std::vector<ScenarioEntry> playExtremesScenario(ExtremesReport* report) {
    // The counts come only from a real walk, which kept entries would skip, so a call with a
    // report does the work anew each time.
    if (report != nullptr)
        return withExtremes(playScenario(), report);
    // Kept between a program's processes as play is: it walks every reply record of play.
    static const std::vector<ScenarioEntry> entries =
        programCachedEntries("play-extremes", [] { return withExtremes(playScenario(), nullptr); });
    return entries;
}

} // namespace standin
