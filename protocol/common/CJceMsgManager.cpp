/*
 * Turns the room server's byte stream into CPackage objects. input collects bytes, decode cuts
 * them into length-prefixed frames, decodePackages opens each frame and deciphers its bodies, and
 * decodeMessage picks the record type by message type. Some replies also change shared state on
 * the way: a login reply sets the key for later bodies, and two others set m_iSequence. Key, key
 * prefix and sequence are shared by all managers.
 */
#include "CJceMsgManager.h"

#include "CCrypt.h"
#include "CJceCommonData.h"

#include <cstdio>
#include <exception>
#include <memory>

using namespace MiniGameClientProto;

namespace {

char g_keyPrefix = CJceMsgManager::DEFAULT_KEY_PREFIX;

// Message types whose body is never decoded: treated like a body that fails
// to decipher.
const short kTypeUnhandled = 201;

// Lets a package delete its record through a void pointer: the function's instance remembers the
// type that the pointer has lost.
template <typename T> void destroyAs(void* p) { delete static_cast<T*>(p); }

// Decodes a whole body as the top-level fields of T, under the memory budget of
// a reply of its size.
template <typename T> std::unique_ptr<T> decodeBody(const std::vector<char>& body) {
    std::unique_ptr<T> rec(new T());
    taf::JceInputStream<taf::BufferReader> is;
    is.setBuffer(body);
    is.setMemoryBudget(taf::replyMemoryBudget(body.size()));
    rec->readFrom(is);
    return rec;
}

template <typename T> CPackage* makePackage(const TMsgHead& head, std::unique_ptr<T> rec) {
    CPackage* pkg = new CPackage(head, rec.get(), &destroyAs<T>);
    // Given up only after the package exists, so the record is still freed if creating the package
    // throws.
    rec.release();
    return pkg;
}

template <typename T> CPackage* decodePackage(const TMsgHead& head, const std::vector<char>& body) {
    return makePackage(head, decodeBody<T>(body));
}

// The value of "uid" in a "&"-separated name=value text, as an unsigned
// 32-bit decimal number; 0 when absent or not such a number.
uint32_t parseUserId(const std::string& params) {
    size_t start = 0;
    // The <= lets an empty text or an empty last item pass through once; start then becomes size +
    // 1 and the loop ends.
    while (start <= params.size()) {
        size_t end = params.find('&', start);
        if (end == std::string::npos)
            end = params.size();
        std::string item = params.substr(start, end - start);
        size_t eq = item.find('=');
        std::string name = item.substr(0, eq);
        std::string value = eq == std::string::npos ? std::string() : item.substr(eq + 1);
        if (name == "uid") {
            // UINT32_MAX has 10 digits, so longer values are refused unread and v cannot overflow
            // 64 bits. The first "uid" decides: "a=1&uid=42" gives 42, and "uid" without a value
            // gives 0.
            if (value.empty() || value.size() > 10)
                return 0;
            uint64_t v = 0;
            for (char c : value) {
                if (c < '0' || c > '9')
                    return 0;
                v = v * 10 + static_cast<uint64_t>(c - '0');
            }
            // Ten digits can still be too large: 4294967296 gives 0.
            return v > UINT32_MAX ? 0 : static_cast<uint32_t>(v);
        }
        start = end + 1;
    }
    return 0;
}

}  // namespace

int32_t CJceMsgManager::m_iSequence = 0;

char CJceMsgManager::getKeyPrefix() { return g_keyPrefix; }

void CJceMsgManager::setKeyPrefix(char prefix) { g_keyPrefix = prefix; }

std::string CJceMsgManager::makeUnwrapKey(uint32_t userId) {
    char digits[16];
    // A 32-bit number has at most 10 digits, so padding always gives 15, and the prefix makes the
    // 16 bytes SetKey requires. User 42 gives the prefix, thirteen zeros and 42.
    snprintf(digits, sizeof(digits), "%015u", static_cast<unsigned>(userId));
    return std::string(1, g_keyPrefix) + digits;
}

CJceMsgManager::CJceMsgManager() {}

CJceMsgManager::~CJceMsgManager() {}

void CJceMsgManager::input(const char* bytes, int length) {
    if (length <= 0 || !bytes)
        return;
    m_buffer.insert(m_buffer.end(), bytes, bytes + length);
}

void CJceMsgManager::clear() { m_buffer.clear(); }

void CJceMsgManager::decode(std::list<CPackage*>& out) {
    int used = decode(m_buffer.data(), static_cast<int>(m_buffer.size()), out);
    // Removes the consumed frames only; an incomplete one stays at the front until input() adds
    // the rest.
    m_buffer.erase(m_buffer.begin(), m_buffer.begin() + used);
}

int CJceMsgManager::decode(const char* bytes, int length, std::list<CPackage*>& out) {
    int pos = 0;
    while (length - pos > 2) {
        const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes + pos);
        // Big-endian, and the length counts its own two bytes: 0x01 0x02 means 258, of which 256
        // are payload.
        int frameLength = (p[0] << 8) | p[1];
        if (frameLength < 2) {
            // A length that cannot cover its own field leaves no way to find
            // the next frame: drop everything received so far.
            fprintf(stderr, "room: frame length %d is invalid, dropping %d buffered bytes\n", frameLength,
                    length - pos);
            // Reporting everything as used makes the caller empty its buffer.
            return length;
        }
        // The frame is not complete yet; pos still points at its start, so it is not counted as
        // used.
        if (length - pos < frameLength)
            break;
        decodePackages(bytes + pos + 2, frameLength - 2, out);
        pos += frameLength;
    }
    return pos;
}

void CJceMsgManager::decodePackages(const char* bytes, int length, std::list<CPackage*>& out) {
    try {
        TPackage pkg;
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(bytes, static_cast<size_t>(length));
        is.setMemoryBudget(taf::replyMemoryBudget(static_cast<size_t>(length)));
        pkg.readFrom(is);
        bool enciphered = (pkg.flags & 2) != 0;
        // Heads without a body are skipped.
        size_t count = pkg.msgHeads.size() < pkg.msgBodies.size() ? pkg.msgHeads.size() : pkg.msgBodies.size();
        for (size_t i = 0; i < count; ++i) {
            std::vector<char> body;
            if (enciphered)
                decryptBytes(pkg.msgBodies[i], getKey(), body);
            else
                body.swap(pkg.msgBodies[i]);
            if (body.empty() || pkg.msgHeads[i].msgType == kTypeUnhandled)
                continue;
            std::unique_ptr<CPackage> p(decodeMessage(pkg.msgHeads[i], body));
            if (p) {
                // p keeps ownership until the list holds the pointer, so a failing push_back leaks
                // nothing. From then on the package belongs to the receiver of the list, even if a
                // later message in the frame throws.
                out.push_back(p.get());
                p.release();
            }
        }
    } catch (const taf::JceDecodeException& e) {
        fprintf(stderr, "room: dropping the rest of a frame: %s\n", e.what());
    } catch (const std::exception& e) {
        // Memory running out (or any other failure) while decoding one frame
        // costs that frame, never the connection or the process.
        fprintf(stderr, "room: dropping the rest of a frame that failed to decode: %s\n", e.what());
    } catch (...) {
        fprintf(stderr, "room: dropping the rest of a frame that failed to decode\n");
    }
}

CPackage* CJceMsgManager::decodeMessage(const TMsgHead& head, const std::vector<char>& body) {
    switch (head.msgType) {
    case 1:
        return decodePackage<TBodyShortInt>(head, body);
    case 2:
        return decodePackage<TMsgNotifyVerifyCode>(head, body);
    case 3: {
        std::unique_ptr<TMsgResponseLogin> rec = decodeBody<TMsgResponseLogin>(body);
        // A refused login leaves the user id and the key as they were.
        if (rec->result == 0) {
            CJceCommonData* data = CJceCommonData::getInstance();
            if (data->m_bParseLoginParams)
                data->m_nUserId = static_cast<int32_t>(parseUserId(rec->params));
            getKeyB(rec->wrappedKey, static_cast<uint32_t>(data->m_nUserId), getKey());
        }
        return makePackage(head, std::move(rec));
    }
    case 4:
    case 11:
    case 12:
    case 14:
        return decodePackage<TBodyShort>(head, body);
    case 5:
        return decodePackage<TMsgResponseListZone>(head, body);
    case 6:
        return decodePackage<TMsgResponseListRoom>(head, body);
    case 7:
        return decodePackage<TMsgResponseListTable>(head, body);
    case 8: {
        std::unique_ptr<TMsgResponseSitDown> rec = decodeBody<TMsgResponseSitDown>(body);
        if (rec->result == 0)
            m_iSequence = rec->sequence;
        return makePackage(head, std::move(rec));
    }
    case 9:
    case 10:
        return decodePackage<TBodyShortShort>(head, body);
    case 13:
        return decodePackage<TMsgResponseKickPlayer>(head, body);
    case 15:
        return decodePackage<TMsgResponseQueryTable>(head, body);
    case 16:
    case 22:
    case 50:
    case 51:
    case 57:
        return decodePackage<TBodyBytes>(head, body);
    case 17:
        return decodePackage<TBodyInt>(head, body);
    case 18:
        return decodePackage<TBodyRoomEvents>(head, body);
    case 19:
        return decodePackage<TMsgPushCallPlayer>(head, body);
    case 20:
        return decodePackage<TMsgPushSpeedTest>(head, body);
    case 21:
        return decodePackage<TMsgPushTableMsg>(head, body);
    case 23:
        return decodePackage<TBodyScoreChanges>(head, body);
    case 70:
        return decodePackage<TBodyIntBytes>(head, body);
    case 100:
        return decodePackage<TMsgResponseSignUp>(head, body);
    case 101: {
        std::unique_ptr<TBodyShortBytes> rec = decodeBody<TBodyShortBytes>(body);
        // The bytes in value1 are a record of their own, decoded here just for its sequence. If
        // that throws, rec is freed and the rest of the frame is dropped.
        if (rec->value0 == 3)
            m_iSequence = decodeBody<TCEVAllocTable>(rec->value1)->sequence;
        return makePackage(head, std::move(rec));
    }
    case 102:
        return decodePackage<TMsgPushGiveCoin>(head, body);
    case 103:
        return decodePackage<TMsgPushChgGameCoin>(head, body);
    case 104:
        return decodePackage<TMsgResponseListContestZoneInfo>(head, body);
    default:
        // An unknown type still reaches the receiver, as a package with a head but no record.
        return new CPackage(head, nullptr, nullptr);
    }
}

bool CJceMsgManager::decryptBytes(const std::vector<char>& data, const std::vector<char>& key, std::vector<char>& out) {
    // Until a login has delivered a key, getKey() is empty, so enciphered bodies fail here.
    if (key.size() < 16 || data.empty())
        return false;
    CCrypt crypt;
    crypt.SetKey(reinterpret_cast<const unsigned char*>(key.data()), 16);
    std::vector<char> plain(data.size());
    // Goes in as the capacity and comes back as the message length. The message is at least 10
    // bytes shorter than its cipher text, so this buffer is always large enough.
    int n = static_cast<int>(plain.size());
    if (!crypt.Decrypt(reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()),
                       reinterpret_cast<unsigned char*>(plain.data()), n))
        return false;
    plain.resize(static_cast<size_t>(n));
    out.swap(plain);
    return true;
}

std::vector<char>& CJceMsgManager::getKey() {
    static std::vector<char> key;
    return key;
}

bool CJceMsgManager::getKeyB(const std::vector<char>& wrapped, uint32_t userId, std::vector<char>& out) {
    if (wrapped.empty())
        return false;
    std::string text = makeUnwrapKey(userId);
    CCrypt crypt;
    crypt.SetKey(reinterpret_cast<const unsigned char*>(text.data()), 16);
    unsigned char plain[32];
    // 32 bytes hold more than the 16 expected. Decrypt refuses a message over 32 bytes, and the
    // check below any other length but 16.
    int n = sizeof(plain);
    if (!crypt.Decrypt(reinterpret_cast<const unsigned char*>(wrapped.data()), static_cast<int>(wrapped.size()), plain,
                       n) ||
        n != 16)
        return false;
    // Reached only on success, so a bad wrapped key leaves the previous key in use.
    out.assign(plain, plain + 16);
    return true;
}
