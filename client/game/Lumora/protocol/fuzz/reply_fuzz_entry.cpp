#include "reply_fuzz_entry.h"
#include "jce_fuzz_decode.h"
#include "reply_fuzz_records.h"
#include "reply_fuzz_state_records.h"

#include "ArenaMsg.h"
#include "BattleReport.h"
#include "CampaignMsg.h"
#include "CityBattleMsg.h"
#include "CommandTable.h"
#include "ConfBuilder.h"
#include "ConfDefs.h"
#include "EventMsg.h"
#include "GeneralMsg.h"
#include "GiftMsg.h"
#include "LeagueMsg.h"
#include "LoginMsg.h"
#include "NoticeMsg.h"
#include "OrvlProtocol.h"
#include "ReplyBuilders.h"
#include "ReplyHarness.h"
#include "ReplySteps.h"
#include "SmallWorld.h"
#include "SocialGameCommDef.h"
#include "TournamentMsg.h"
#include "TC_Base64.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {

// Selector of the first byte: even picks the record decoders, odd the dispatch.
const uint8_t kRecordsMode = 0;
const uint8_t kDispatchMode = 1;

// The game server's reply frame, raw and as the request queue takes it off the
// wire (Base64 text first). Bytes left over can never exceed the bytes given.
void decodeReplyFrame(const char* data, size_t size) {
    tessel::OrvlProtocol::packs reply;
    unsigned int left = static_cast<unsigned int>(size);
    try {
        reply.Decode(data, left);
        if (left > size) {
            fprintf(stderr, "reply fuzz: more bytes left than given\n");
            abort();
        }
    } catch (const tessel::OrvlProtocol_Invalid&) {
    }
    std::string frame;
    if (taf::TC_Base64::decode(std::string(data, size), frame)) {
        tessel::OrvlProtocol::packs fromText;
        unsigned int n = static_cast<unsigned int>(frame.size());
        try {
            fromText.Decode(frame.data(), n);
        } catch (const tessel::OrvlProtocol_Invalid&) {
        }
    }
}

void decodeRecords(const uint8_t* data, size_t size) {
    jceFuzzWhole<ORVL::TConfData>(data, size);
    jceFuzzWhole<ORVL::TCommondInfo>(data, size);
    decodeReplyFrame(reinterpret_cast<const char*>(data), size);
    fuzzReplyRecords(data, size);
    fuzzStateRecords(data, size);
}

std::string withMode(uint8_t mode, const std::string& body) {
    return std::string(1, static_cast<char>(mode)) + body;
}

// The commands whose reply handler is built, ascending: the dispatch picks one by index.
const std::vector<int>& handledCmds() {
    static const std::vector<int> cmds = [] {
        std::vector<int> out;
        for (int cmd = tessel::kFirstRoutedCmd; cmd <= tessel::kLastRoutedCmd; ++cmd) {
            const tessel::TCommandRoute* route = tessel::findCommandRoute(cmd);
            if (route != nullptr && route->route == tessel::ROUTE_HANDLER)
                out.push_back(cmd);
        }
        return out;
    }();
    return cmds;
}

// One bench for the process: its model is renewed for every input.
tessel::ReplyHarness& bench() {
    static std::unique_ptr<tessel::ReplyHarness> b(new tessel::ReplyHarness());
    return *b;
}

// Input after the mode byte: the command's index, the status (big-endian int16),
// then the reply data (JCE bytes). The result must be one the dispatcher may give.
void dispatch(const uint8_t* data, size_t size) {
    if (size < 3)
        return;
    const std::vector<int>& cmds = handledCmds();
    const int cmd = cmds[data[0] % cmds.size()];
    const int16_t status = static_cast<int16_t>((data[1] << 8) | data[2]);
    const std::string reply(reinterpret_cast<const char*>(data + 3), size - 3);

    tessel::ReplyHarness& b = bench();
    b.freshModel();
    b.fillSmallWorld();
    b.recordRequests().tasks.clear();
    b.arm(cmd);
    const tessel::TProtocolParseResult r = b.replyData(cmd, reply, status);
    const bool expected = r.code == status || r.code == tessel::ProtocolData::kDecodeFailedCode;
    if (!r.accepted || !expected) {
        fprintf(stderr, "reply fuzz: command %d status %d gave accepted %d code %d\n", cmd, status, r.accepted, r.code);
        abort();
    }
}

std::string dispatchInput(int cmd, int16_t status, const std::string& reply) {
    const std::vector<int>& cmds = handledCmds();
    size_t index = 0;
    while (index < cmds.size() && cmds[index] != cmd)
        ++index;
    if (index == cmds.size())
        abort(); // a seed for a command without a handler is a fault in the seeds
    std::string input = withMode(kDispatchMode, std::string(1, static_cast<char>(index)));
    input.push_back(static_cast<char>((static_cast<uint16_t>(status) >> 8) & 0xFF));
    input.push_back(static_cast<char>(static_cast<uint16_t>(status) & 0xFF));
    return input + reply;
}

std::vector<std::string> recordSeeds() {
    std::vector<std::string> seeds;

    ORVL::TConfData conf;
    conf.value0 = -5;
    conf.moduleVersions[1] = "1.0.3";
    conf.moduleVersions[70000] = std::string(300, 'v');
    conf.intLists[2] = {1, -1, 300, 70000};
    conf.commConf["key"] = "value";
    conf.commConfByZone[3]["k"] = "v";
    conf.errorMessages[-1] = "error";
    conf.guideStoryGroups[1][2] = 3;
    conf.triggerStoryGroups[1][2][3] = 4;
    conf.beautySounds[1001][1] = {"a.ogg", "b.ogg"};
    conf.beautyCountAwards[5][2] = 9;
    conf.intValues2[146] = 146;
    // A few configuration rows: nested records, lists of records, deep maps.
    conf.itemInfos[1001].name = "item";
    conf.packetInfos[2001].items.resize(2);
    conf.pveMaps[1].levels.resize(1);
    conf.pveMaps[1].levels[0].firstAwards.resize(1);
    conf.speciesInfos[5].myEquips[1] = {3};
    conf.beauties[1005].pkAttr.param7[1] = 2;
    conf.lotteryEquipLvls[1][2][3].param0 = 4;
    conf.chainActives[1][2].bindShops.resize(1);
    seeds.push_back(taf::jceBytes(conf));

    ORVL::TCommondInfo info;
    info.clientVersion = 2201;
    info.patchVersion = 2201;
    info.sdkName = "sdk";
    seeds.push_back(taf::jceBytes(info));

    // A reply frame (command 7, status -3001) and its Base64 text.
    const std::string replyFrame("\x00\x00\x00\x18\x00\x01\x00\x00\x00\x01\xF4\x47"
                                 "\x00\x00\x00\x07\x00\x00\x00\x04"
                                 "BgI0",
                                 24);
    seeds.push_back(replyFrame);
    seeds.push_back(taf::TC_Base64::encode(replyFrame));
    for (std::string& reply : fuzzReplyRecordSeeds())
        seeds.push_back(reply);
    for (std::string& reply : fuzzStateRecordSeeds())
        seeds.push_back(reply);
    return seeds;
}

// ---- Seeds with a number at the int32 ends in every field that takes one.

// One JCE value as the seed filler sees it.
struct JceNode {
    uint8_t type = 0;
    uint8_t tag = 0;
    int64_t number = 0;            // the integer kinds
    std::string raw;               // other scalars and byte lists: every byte after the head
    std::vector<JceNode> children; // a record's fields; a list's elements; a map's keys and values in turn
};

bool isInteger(uint8_t type) {
    return type == taf::DataHead::eChar || type == taf::DataHead::eShort || type == taf::DataHead::eInt32 ||
           type == taf::DataHead::eInt64 || type == taf::DataHead::eZeroTag;
}

// Reads a record's bytes into nodes; throws std::runtime_error on bytes it does not follow.
class JceTreeReader {
public:
    explicit JceTreeReader(const std::string& bytes) : m_bytes(bytes) {}

    // The record's fields as the children of a record node.
    JceNode record() {
        JceNode root;
        root.type = taf::DataHead::eStructBegin;
        while (m_at < m_bytes.size())
            root.children.push_back(value());
        return root;
    }

private:
    uint8_t byte() {
        if (m_at >= m_bytes.size())
            throw std::runtime_error("cut short");
        return static_cast<uint8_t>(m_bytes[m_at++]);
    }
    uint64_t bigEndian(int n) {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = (v << 8) | byte();
        return v;
    }
    void skip(uint64_t n) {
        if (n > m_bytes.size() - m_at)
            throw std::runtime_error("cut short");
        m_at += static_cast<size_t>(n);
    }
    void head(uint8_t& type, uint8_t& tag) {
        const uint8_t h = byte();
        type = h & 0x0F;
        tag = h >> 4;
        if (tag == 15)
            tag = byte();
    }
    int64_t count() {
        const JceNode n = value();
        if (!isInteger(n.type) || n.number < 0 || static_cast<uint64_t>(n.number) > m_bytes.size() - m_at)
            throw std::runtime_error("bad count");
        return n.number;
    }
    JceNode value() {
        JceNode n;
        head(n.type, n.tag);
        const size_t start = m_at;
        switch (n.type) {
        case taf::DataHead::eZeroTag:
            break;
        case taf::DataHead::eChar:
            n.number = static_cast<int8_t>(byte());
            break;
        case taf::DataHead::eShort:
            n.number = static_cast<int16_t>(bigEndian(2));
            break;
        case taf::DataHead::eInt32:
            n.number = static_cast<int32_t>(bigEndian(4));
            break;
        case taf::DataHead::eInt64:
            n.number = static_cast<int64_t>(bigEndian(8));
            break;
        case taf::DataHead::eFloat:
            skip(4);
            break;
        case taf::DataHead::eDouble:
            skip(8);
            break;
        case taf::DataHead::eString1:
            skip(byte());
            break;
        case taf::DataHead::eString4:
            skip(bigEndian(4));
            break;
        case taf::DataHead::eSimpleList:
            byte(); // the element head
            skip(static_cast<uint64_t>(count()));
            break;
        case taf::DataHead::eList:
            for (int64_t i = count(); i > 0; --i)
                n.children.push_back(value());
            break;
        case taf::DataHead::eMap:
            for (int64_t i = 2 * count(); i > 0; --i)
                n.children.push_back(value());
            break;
        case taf::DataHead::eStructBegin:
            for (;;) {
                const size_t at = m_at;
                uint8_t type = 0, tag = 0;
                head(type, tag);
                if (type == taf::DataHead::eStructEnd)
                    break;
                m_at = at;
                n.children.push_back(value());
            }
            break;
        default:
            throw std::runtime_error("unknown type");
        }
        if (!isInteger(n.type) && n.type != taf::DataHead::eList && n.type != taf::DataHead::eMap &&
            n.type != taf::DataHead::eStructBegin)
            n.raw = m_bytes.substr(start, m_at - start);
        return n;
    }

    const std::string& m_bytes;
    size_t m_at = 0;
};

void putHead(std::string& out, uint8_t type, uint8_t tag) {
    if (tag < 15) {
        out.push_back(static_cast<char>((tag << 4) | type));
    } else {
        out.push_back(static_cast<char>(0xF0 | type));
        out.push_back(static_cast<char>(tag));
    }
}

void putNumber(std::string& out, int64_t n, uint8_t tag) {
    int bytes = 8;
    uint8_t type = taf::DataHead::eInt64;
    if (n == 0) {
        putHead(out, taf::DataHead::eZeroTag, tag);
        return;
    }
    if (n >= INT8_MIN && n <= INT8_MAX) {
        bytes = 1;
        type = taf::DataHead::eChar;
    } else if (n >= INT16_MIN && n <= INT16_MAX) {
        bytes = 2;
        type = taf::DataHead::eShort;
    } else if (n >= INT32_MIN && n <= INT32_MAX) {
        bytes = 4;
        type = taf::DataHead::eInt32;
    }
    putHead(out, type, tag);
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<char>(static_cast<uint64_t>(n) >> (8 * i)));
}

// A record written with a number in some of its fields, without copying the tree.
struct JceOverlay {
    const JceNode* record;
    const std::vector<uint8_t>* tags; // ascending
    int64_t value;
};

void writeNode(std::string& out, const JceNode& n, const JceOverlay* overlay);

// A record's fields; for the overlay's record, its tags hold its value, present
// integers replaced and absent fields added in tag order.
void writeFields(std::string& out, const JceNode& record, const JceOverlay* overlay) {
    if (overlay == nullptr || overlay->record != &record) {
        for (const JceNode& c : record.children)
            writeNode(out, c, overlay);
        return;
    }
    auto next = overlay->tags->begin();
    const auto end = overlay->tags->end();
    for (const JceNode& field : record.children) {
        for (; next != end && *next < field.tag; ++next)
            putNumber(out, overlay->value, *next);
        if (next != end && *next == field.tag) {
            putNumber(out, overlay->value, *next++);
            continue;
        }
        writeNode(out, field, overlay);
    }
    for (; next != end; ++next)
        putNumber(out, overlay->value, *next);
}

void writeNode(std::string& out, const JceNode& n, const JceOverlay* overlay) {
    if (isInteger(n.type)) {
        putNumber(out, n.number, n.tag);
        return;
    }
    putHead(out, n.type, n.tag);
    switch (n.type) {
    case taf::DataHead::eList:
        putNumber(out, static_cast<int64_t>(n.children.size()), 0);
        break;
    case taf::DataHead::eMap:
        putNumber(out, static_cast<int64_t>(n.children.size() / 2), 0);
        break;
    case taf::DataHead::eStructBegin:
        writeFields(out, n, overlay);
        putHead(out, taf::DataHead::eStructEnd, 0);
        return;
    default:
        out += n.raw;
        return;
    }
    for (const JceNode& c : n.children)
        writeNode(out, c, overlay);
}

std::string recordBytes(const JceNode& root, const JceOverlay* overlay = nullptr) {
    std::string out;
    writeFields(out, root, overlay);
    return out;
}

// Where a record sits in a tree: from the root, a field's tag inside a record, an
// element's position inside a list or map. Unlike positions alone, it survives
// fields added before it.
typedef std::vector<size_t> JcePath;

const JceNode* findNode(const JceNode& root, const JcePath& path) {
    const JceNode* n = &root;
    for (size_t step : path) {
        if (n->type == taf::DataHead::eStructBegin) {
            const JceNode* field = nullptr;
            for (const JceNode& c : n->children)
                if (c.tag == step)
                    field = &c;
            n = field;
        } else {
            n = step < n->children.size() ? &n->children[step] : nullptr;
        }
        if (n == nullptr)
            return nullptr;
    }
    return n;
}

JceNode* findNode(JceNode& root, const JcePath& path) {
    return const_cast<JceNode*>(findNode(static_cast<const JceNode&>(root), path));
}

// Every record of the tree, the root first; map keys are left as they are.
void recordPaths(const JceNode& n, JcePath& path, std::vector<JcePath>& out) {
    if (n.type == taf::DataHead::eStructBegin)
        out.push_back(path);
    for (size_t i = 0; i < n.children.size(); ++i) {
        if (n.type == taf::DataHead::eMap && i % 2 == 0)
            continue;
        path.push_back(n.type == taf::DataHead::eStructBegin ? n.children[i].tag : i);
        recordPaths(n.children[i], path, out);
        path.pop_back();
    }
}

// The record's fields of these tags (ascending) hold value: present integers take
// it, absent fields are added in tag order.
void setNumbers(JceNode& record, const std::vector<uint8_t>& tags, int64_t value) {
    std::vector<JceNode> fields;
    fields.reserve(record.children.size() + tags.size());
    auto next = tags.begin();
    for (JceNode& field : record.children) {
        for (; next != tags.end() && *next < field.tag; ++next) {
            JceNode n;
            n.type = taf::DataHead::eInt32;
            n.tag = *next;
            n.number = value;
            fields.push_back(std::move(n));
        }
        if (next != tags.end() && *next == field.tag) {
            field.type = taf::DataHead::eInt32;
            field.number = value;
            ++next;
        }
        fields.push_back(std::move(field));
    }
    for (; next != tags.end(); ++next) {
        JceNode n;
        n.type = taf::DataHead::eInt32;
        n.tag = *next;
        n.number = value;
        fields.push_back(std::move(n));
    }
    record.children.swap(fields);
}

// Every integer element of a list and every integer map value of the tree holds value.
void setElementNumbers(JceNode& n, int64_t value) {
    for (size_t i = 0; i < n.children.size(); ++i) {
        JceNode& c = n.children[i];
        const bool element = n.type == taf::DataHead::eList || (n.type == taf::DataHead::eMap && i % 2 == 1);
        if (element && isInteger(c.type))
            c.number = value;
        setElementNumbers(c, value);
    }
}

// The tag a decoder's mismatch message names ("... tag: 5, ..."); -1 without one.
int tagInMessage(const std::string& message) {
    const size_t at = message.find("tag: ");
    if (at == std::string::npos)
        return -1;
    int tag = 0;
    size_t i = at + 5;
    if (i >= message.size() || message[i] < '0' || message[i] > '9')
        return -1;
    for (; i < message.size() && message[i] >= '0' && message[i] <= '9' && tag <= 255; ++i)
        tag = tag * 10 + (message[i] - '0');
    return tag <= 255 ? tag : -1;
}

// Of `tags` in the record at `path`, those whose field takes `value` and keeps it
// through a decode and encode of cmd's reply. A field that refuses the number
// (a text, a list, a byte) fails the decode, which names it: it is left out and
// the rest tried again; without a name the set is halved.
void numberFields(int cmd, const JceNode& root, const JcePath& path, std::vector<uint8_t> tags, int64_t value,
                  std::vector<uint8_t>& taken) {
    while (!tags.empty()) {
        const JceOverlay overlay{findNode(root, path), &tags, value};
        std::string again;
        if (tessel::reencodeReplyData(cmd, recordBytes(root, &overlay), again)) {
            JceNode decoded;
            try {
                decoded = JceTreeReader(again).record();
            } catch (const std::runtime_error&) {
                return;
            }
            const JceNode* record = findNode(decoded, path);
            if (record == nullptr)
                return;
            for (const JceNode& field : record->children)
                if (isInteger(field.type) && field.number == value &&
                    std::find(tags.begin(), tags.end(), field.tag) != tags.end())
                    taken.push_back(field.tag);
            return;
        }
        const auto refused = std::find(tags.begin(), tags.end(), tagInMessage(again));
        if (refused != tags.end()) {
            tags.erase(refused);
            continue;
        }
        if (tags.size() == 1)
            return;
        const auto half = tags.begin() + static_cast<std::ptrdiff_t>(tags.size() / 2);
        numberFields(cmd, root, path, std::vector<uint8_t>(tags.begin(), half), value, taken);
        numberFields(cmd, root, path, std::vector<uint8_t>(half, tags.end()), value, taken);
        return;
    }
}

// cmd's reply data with value in every number field of its records that takes it
// (the fields the data holds and those it leaves at their default) and in the
// numbers of its lists and map values. Empty when the data is not a record this
// filler follows.
std::string withEveryNumber(int cmd, const std::string& data, int64_t value) {
    JceNode root;
    try {
        root = JceTreeReader(data).record();
    } catch (const std::runtime_error&) {
        return std::string();
    }
    std::vector<JcePath> records;
    JcePath path;
    recordPaths(root, path, records);
    JceNode filled = root;
    for (const JcePath& at : records) {
        // Every integer reader takes 0, and a 0 is not written back: set, not tried.
        if (value == 0) {
            for (JceNode& field : findNode(filled, at)->children)
                if (isInteger(field.type))
                    field.number = 0;
            continue;
        }
        const JceNode& record = *findNode(root, at);
        std::vector<uint8_t> tags;
        for (int tag = 0; tag <= 255; ++tag) {
            bool other = false;
            for (const JceNode& field : record.children)
                other = other || (field.tag == tag && !isInteger(field.type));
            if (!other)
                tags.push_back(static_cast<uint8_t>(tag));
        }
        std::vector<uint8_t> taken;
        numberFields(cmd, root, at, tags, value, taken);
        setNumbers(*findNode(filled, at), taken, value);
    }
    // Numbers held in lists and as map values (counts by id and the like) take it
    // too, where the reply still decodes so.
    std::string again;
    JceNode withElements = filled;
    setElementNumbers(withElements, value);
    std::string bytes = recordBytes(withElements);
    if (tessel::reencodeReplyData(cmd, bytes, again))
        return bytes;
    bytes = recordBytes(filled);
    return tessel::reencodeReplyData(cmd, bytes, again) ? bytes : std::string();
}

// The numbers every seed record gets in turn.
const int64_t kEndNumbers[] = {0, 1, -1, INT32_MIN, INT32_MAX};

} // namespace

void replyFuzzOne(const uint8_t* data, size_t size) {
    if (size == 0)
        return;
    if ((data[0] & 1) == kRecordsMode)
        decodeRecords(data + 1, size - 1);
    else
        dispatch(data + 1, size - 1);
}

std::vector<std::string> replyFuzzRecordSeeds() {
    std::vector<std::string> seeds;
    for (const std::string& s : recordSeeds())
        seeds.push_back(withMode(kRecordsMode, s));
    return seeds;
}

namespace {

// Reply data of one command.
struct SeedReply {
    int cmd;
    std::string data;
};

// The replies worth a seed of their own beyond every command's default reply.
std::vector<SeedReply> particularReplies() {
    using namespace tessel;
    std::vector<SeedReply> seeds;

    ORVL::TEnterGameParamOut enter;
    enter.configData = confGzip(SmallWorld::conf());
    enter.loginData = SmallWorld::loginData();
    enter.serverTime = 1700000000;
    seeds.push_back(SeedReply{CMD_ENTER_GAME, taf::jceBytes(enter)});

    ORVL::TPkNewPveLvlBossHighGradeParamOut boss;
    boss.pkReport.awards.resize(3);
    boss.pkReport.awards[0].type = ORVL::AWARD_ESCOTERICA;
    boss.pkReport.awards[0].param2 = SmallWorld::kSectId;
    boss.pkReport.awards[1].type = ORVL::AWARD_REPUTATION;
    boss.pkReport.awards[1].id = 202;
    boss.result.mapId = SmallWorld::kMapId;
    boss.result.openedMapId = 2;
    boss.result.triggeredEvents = {1, 2};
    seeds.push_back(SeedReply{CMD_PK_PVE_LVL_BOSS_STAR, taf::jceBytes(boss)});

    ORVL::TQueryPlayerMatrixParamOut board;
    board.rankBattle.grid.resize(2);
    board.rankBattle.grid[1].resize(2);
    board.hotData["1"].uid = "20005";
    seeds.push_back(SeedReply{CMD_JU_ZHEN, taf::jceBytes(board)});

    // Beauty awards whose text holds a record body, the first one twice.
    ORVL::TGetChargeGiftParamOut gift;
    ORVL::TBeautyInfo beauty;
    beauty.beauty.beautyId = 1003;
    beauty.beauty.state = 3;
    gift.awards.resize(3);
    gift.awards[0].type = ORVL::AWARD_BEAUTY;
    gift.awards[0].id = 1003;
    gift.awards[0].text5 = taf::jceBytes(beauty);
    gift.awards[1] = gift.awards[0];
    gift.awards[2].type = ORVL::AWARD_ITEM;
    seeds.push_back(SeedReply{CMD_GET_CHARGE_GIFT, taf::jceBytes(gift)});

    // Friends' main beauties whose general names are cut at a GBK-aware "_".
    tessel::TBareReply<std::vector<ORVL::TPKProfileWrapper>> mains;
    mains.value.resize(2);
    mains.value[0].general.general.ownerKey = "20005_name";
    mains.value[1].general.general.ownerKey = std::string("\x81\x5F\x41\x5F\x42", 5);
    seeds.push_back(SeedReply{CMD_QUERY_FRIEND_MAIN_BEAUTY_BAT, taf::jceBytes(mains)});

    // An inheritance of four records, two of them owned.
    ORVL::TInheritOut inherit;
    inherit.generals.resize(4);
    inherit.generals[0].general.petId = SmallWorld::kHeroId;
    inherit.generals[0].fightPower = 950;
    inherit.generals[1].general.petId = SmallWorld::kGeneralB;
    seeds.push_back(SeedReply{CMD_INHERIT, taf::jceBytes(inherit)});

    // A new-year draw whose awards merge: two equipment pieces, two experience awards, a sect.
    ORVL::TNewYearLotteryParamOut newYear;
    newYear.awards.resize(5);
    newYear.awards[0].type = ORVL::AWARD_EQUIP;
    newYear.awards[1] = newYear.awards[0];
    newYear.awards[2].type = ORVL::AWARD_PET_EXP;
    newYear.awards[2].count = INT32_MAX;
    newYear.awards[3] = newYear.awards[2];
    newYear.awards[4].type = ORVL::AWARD_REPUTATION;
    newYear.awards[4].id = SmallWorld::kSectId2;
    seeds.push_back(SeedReply{CMD_NEW_YEAR_TURN_TABLE, taf::jceBytes(newYear)});

    // A final of three matches, the league pairings of two scenes, a mining of kind 2.
    ORVL::TGetAllFinalPlayerParamOut final;
    final.finalMatches.resize(3);
    final.finalMatches[0].player1.uid = "a";
    final.finalMatches[0].winnerUid = "a";
    seeds.push_back(SeedReply{CMD_GET_FINAL_MATCH_PLAYERS, taf::jceBytes(final)});
    tessel::TBareReply<std::map<int32_t, std::vector<ORVL::TLeaugeMatchPair>>> joint;
    joint.value[1].resize(1);
    joint.value[3].resize(2);
    seeds.push_back(SeedReply{CMD_QUERY_CITY_LEAGUE, taf::jceBytes(joint)});
    ORVL::TLeagueExcavateParamOut mine;
    mine.resource.result.resourceKind = 2;
    mine.resource.result.amount = -7;
    mine.member.uid = std::to_string(SmallWorld::kUid);
    seeds.push_back(SeedReply{CMD_EXCAVATE, taf::jceBytes(mine)});
    return seeds;
}

// A notify that touches items, a general's details, equipment and a sect, its
// numbers given as text.
ORVL::TDataNotify seedNotify(const std::string& item, const std::string& detail, const std::string& equip,
                             const std::string& general) {
    using tessel::SmallWorld;
    ORVL::TDataNotify notify;
    notify.changes[2][SmallWorld::kItemId] = item;
    notify.changes[8][SmallWorld::kHeroId] = detail;
    notify.changes[6][SmallWorld::kSwordId * 1000 + 2] = equip;
    notify.changes[4][SmallWorld::kGeneralB] = general;
    return notify;
}

} // namespace

std::vector<std::string> replyFuzzDispatchSeeds() {
    const ORVL::TDataNotify notify = seedNotify("7", "1|2|3|4|5|950|6&7|501", "2", "1");
    std::vector<std::string> seeds;
    for (int cmd : handledCmds()) {
        seeds.push_back(dispatchInput(cmd, 0, tessel::defaultReplyData(cmd, notify)));
        seeds.push_back(dispatchInput(cmd, 7, tessel::defaultReplyData(cmd, notify)));
    }
    for (const SeedReply& r : particularReplies())
        seeds.push_back(dispatchInput(r.cmd, 0, r.data));
    return seeds;
}

std::vector<std::string> replyFuzzEndNumberSeeds() {
    std::vector<std::string> seeds;
    for (int64_t value : kEndNumbers) {
        const std::string n = std::to_string(value);
        const ORVL::TDataNotify notify =
            seedNotify(n, n + "|" + n + "|" + n + "|" + n + "|" + n + "|" + n + "|" + n + "&" + n + "|" + n, n, n);
        std::vector<SeedReply> replies;
        for (int cmd : handledCmds())
            replies.push_back(SeedReply{cmd, tessel::defaultReplyData(cmd, notify)});
        for (SeedReply& r : particularReplies())
            replies.push_back(std::move(r));
        for (const SeedReply& r : replies) {
            const std::string data = withEveryNumber(r.cmd, r.data, value);
            if (!data.empty())
                seeds.push_back(dispatchInput(r.cmd, 0, data));
        }
    }
    return seeds;
}

std::vector<std::string> replyFuzzSeeds() {
    std::vector<std::string> seeds = replyFuzzRecordSeeds();
    for (std::string& s : replyFuzzDispatchSeeds())
        seeds.push_back(std::move(s));
    for (std::string& s : replyFuzzEndNumberSeeds())
        seeds.push_back(std::move(s));
    return seeds;
}
