/*
 * Turns the bytes of a studio project into per-category object lists and hands out the objects. A
 * load puts its source bytes into blocks, reads the head, then walks the sections: some categories
 * are read into objects at once, others are only measured, leaving a null list entry and a pending
 * record of the same index. GetObject and GetObjectList later fill those null entries from the
 * kept blocks through MakeObject. StudioRead's budget and failure state are shared by the readers,
 * so a failure deep inside one record also ends the loops around it. The static helpers at the end
 * decode arrays, varints and chunk files.
 */
#include "CProject.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "CAction.h"
#include "CClip.h"
#include "CCombiner.h"
#include "CFrame.h"
#include "CParticleFile.h"
#include "CPath.h"
#include "CResFile.h"
#include "CScene.h"
#include "CSprite.h"
#include "CTableData.h"
#include "SceneConfig.h"
#include "StudioRead.h"
#include "SystemManager.h"
#include "app_file.h"
#include "app_os.h"
#include "app_render.h"

namespace tessel {

namespace {
// A new T and its list entry, with extra bytes it allocates itself, charged to
// the read's budget first; null once the budget is spent.
template <class T, class... Args> CABase* chargedNew(int64_t extra, Args... args) {
    // The charge comes before the allocation, so a refused object costs no memory. The list's
    // pointer slot is counted with the object, and extra covers what the constructor allocates on
    // its own.
    if (!StudioRead::charge(static_cast<int64_t>(sizeof(T) + sizeof(CABase*)) + extra, "object")) {
        return nullptr;
    }
    return new T(args...);
}
} // namespace

std::vector<CProject*> CProject::m_gProjectList;

// The version starts at 1.0 and stays so when no head is read. The object is registered after
// ConstructL whether or not the load succeeded, so a project with no objects is in the list too.
CProject::CProject(const std::string& path, uint32_t flags)
    : m_nFlags(flags), m_nVersionMajor(1), m_nVersionMinor(0), m_nHeadByte1(1), m_nHeadByte2(0),
      m_pSceneConfig(nullptr), m_nUsedCount(0), m_nSourceBytes(0) {
    ConstructL(path);
    m_gProjectList.push_back(this);
    // The root sits below this library, so it learns of the images through its hook.
    SystemManager::addContextLostHandler(&CProject::FreeAllProjectImages);
}

CProject::~CProject() {
    // Unregistering comes first, so FreeAllProjectImages can't reach a project whose objects are
    // being deleted. Entries that were never made are null, which delete accepts.
    RemoveProject(this);
    for (auto& list : m_pObjectLists) {
        for (CABase* obj : list) {
            delete obj;
        }
        list.clear();
    }
    delete m_pSceneConfig;
}

void CProject::ConstructL(const std::string& path) {
    // Must exist before the load: ReadSection dereferences it when it meets a scene record.
    m_pSceneConfig = new SceneConfig();
    const int width = getViewWidth();
    const int height = getViewHeight();
    // Loading must never leave the view size changed.
    if (LoadResPackageL(path) == 1 && (getViewWidth() != width || getViewHeight() != height)) {
        setViewWidth(width);
        setViewHeight(height);
        appOnSizeChanged(width, height);
    }
}

int CProject::LoadResPackageL(const std::string& path) {
    m_sFileName = path;
    // The form is chosen by a match anywhere in the path, with ".dtx" taking precedence. A path
    // with neither is opened but not read, and gives 0.
    const bool dtx = path.find(".dtx") != std::string::npos;
    const bool xdt = !dtx && path.find(".xdt") != std::string::npos;
    app_ifstream file(path.c_str());
    if (file.fail()) {
        if (!path.empty()) {
            appLog("studio project: cannot open %s", path.c_str());
        }
        return 0;
    }
    if (!dtx && !xdt) {
        return 0;
    }
    // The whole head file in memory: the readers then know exactly how much is
    // left, and records made later are read from the same bytes.
    const int available = file.available();
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[static_cast<size_t>(available > 0 ? available : 1)]);
    const int got = available > 0 ? file.read(reinterpret_cast<char*>(bytes.get()), available) : 0;
    file.close();
    return LoadFromBlock(std::move(bytes), got, dtx);
}

int CProject::LoadResPackageFromMemory(unsigned char* data, int size, bool dtx) {
    // Null data or a size of zero or less becomes an empty block, which still goes through
    // LoadFromBlock and returns 1. The copy is needed because pending records point into the block
    // long after the caller's bytes may be gone.
    const int n = data && size > 0 ? size : 0;
    std::unique_ptr<unsigned char[]> bytes(new unsigned char[static_cast<size_t>(n > 0 ? n : 1)]);
    if (n > 0) {
        memcpy(bytes.get(), data, static_cast<size_t>(n));
    }
    return LoadFromBlock(std::move(bytes), n, dtx);
}

// The result is 1 even when the readers stopped early; whatever was read up to then stays in the
// lists. A second load appends to the lists and blocks already there, which is why only blocks
// from first on are considered for freeing.
int CProject::LoadFromBlock(std::unique_ptr<unsigned char[]> bytes, int size, bool dtx) {
    m_nSourceBytes = size > 0 ? size : 0;
    StudioRead::Budget budget(m_nSourceBytes);
    const size_t first = m_vBlocks.size();
    const int mode = dtx ? 0 : 1;
    m_vBlocks.push_back(SourceBlock{std::move(bytes), size, mode, false});
    // The stream reads from the block's heap buffer, not from the vector element. Blocks added
    // during the load may move the elements, but the buffer stays where it is.
    app_ifstream stream(m_vBlocks.back().bytes.get(), size);
    ReadHead(stream);
    if (dtx) {
        InputStream1(stream, mode);
    } else {
        InputStream(stream, mode);
    }
    FreeUnusedBlocks(first);
    return 1;
}

int CProject::ReadHead(app_ifstream& stream) {
    int ignored = 0;
    stream >> ignored;
    stream >> m_nVersionMajor;
    stream >> m_nVersionMinor;
    return 0;
}

int CProject::InputStream(app_ifstream& stream, int mode) {
    return ReadBody(stream, mode, true);
}

int CProject::InputStream1(app_ifstream& stream, int mode) {
    return ReadBody(stream, mode, false);
}

// Shared body of both forms. With chunks the sections come from separate files and stream supplies
// the head only; without, they follow the head in the same stream. ReadHead must have run, since
// checkVersion decides here whether a property header is present.
int CProject::ReadBody(app_ifstream& stream, int mode, bool chunks) {
    if (checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    stream >> m_nHeadByte1;
    stream >> m_nHeadByte2;
    short skipped = 0;
    stream >> skipped;
    // A block of zero or negative length takes no bytes. One longer than the data fails the read,
    // and the check after the section count then returns before any section is tried.
    if (skipped > 0 && StudioRead::fits(stream, skipped, 1, "head block")) {
        std::vector<char> sink(static_cast<size_t>(skipped));
        stream.read(sink.data(), skipped);
    }
    unsigned char fps = 0;
    stream >> fps;
    // 0 is kept: every frame time is then 0 and the root clamps its tick.
    setFPS(fps);
    unsigned char sections = 0;
    stream >> sections;
    if (StudioRead::failed()) {
        return 0;
    }
    // Chunk names are the project's path without its extension, plus the section index:
    // "ui/main.xdt" gives "ui/main0.bin", "ui/main1.bin" and so on.
    std::string base = m_sFileName;
    const size_t dot = base.rfind('.');
    if (dot != std::string::npos) {
        base.erase(dot);
    }
    for (int i = 0; i < sections && !StudioRead::failed(); ++i) {
        if (!chunks) {
            if (!StudioRead::more(stream, "section list")) {
                break;
            }
            ReadSection(stream, i, mode);
            continue;
        }
        int length = 0;
        unsigned char* chunk = DeCryption(base + std::to_string(i) + ".bin", length, kStudioChunkKey);
        // A chunk that gives no bytes leaves its section out, and the index still advances, so
        // later chunks keep their categories. If the read was marked as failed, the loop condition
        // ends it.
        if (!chunk) {
            continue;
        }
        // The budget was opened with the size of the head file alone, so it has to learn of each
        // chunk before the chunk's records are charged to it.
        m_nSourceBytes += length;
        StudioRead::addSource(length);
        // The chunk becomes the block its records are read from later.
        const size_t block = m_vBlocks.size();
        m_vBlocks.push_back(SourceBlock{std::unique_ptr<unsigned char[]>(chunk), length, mode, false});
        app_ifstream section(chunk, length);
        ReadSection(section, i, mode);
        // Frees the chunk at once if no pending record points into it. Starting at this chunk's
        // index leaves the head block alone, which stream is still reading from.
        FreeUnusedBlocks(block);
    }
    return 0;
}

void CProject::ReadSection(app_ifstream& stream, int index, int mode) {
    short count = 0;
    stream >> count;
    if (index < 0 || index >= kStudioCategoryCount) {
        return;
    }
    // From version 3.3 on the section index is the category; older files go through a table.
    // Everything below must use category, not index.
    const int category = checkVersion(3, 3) ? index : kStudioLegacySectionCategory[index];
    const bool onUse = MadeOnUse(category);
    // Taken after the count is read and before the first record. The block ends exactly where the
    // stream ends, which the offset calculation below depends on.
    const int block = onUse ? BlockOf(stream, mode) : -1;
    if (count > 0) {
        // A record starts only while a byte is left, so at most that many come.
        const size_t most = static_cast<size_t>(std::min<int>(count, stream.available()));
        m_pObjectLists[category].reserve(m_pObjectLists[category].size() + most);
        if (onUse) {
            m_vPending[category].reserve(m_vPending[category].size() + most);
        }
    }
    for (int j = 0; j < count; ++j) {
        if (!StudioRead::more(stream, "object count")) {
            break;
        }
        // Layout configurations come from the data tables already loaded into this project, and
        // are fetched before a scene record is skipped or read. The test runs per record, so an
        // empty result is tried again at the next scene.
        if (category == TYPE_SCENE && m_pSceneConfig->m_vLayoutConfigs.empty()) {
            m_pSceneConfig->LoadFromDataTable(this);
        }
        if (block >= 0) {
            // Only where the record starts, charged as its list entry.
            if (!StudioRead::charge(sizeof(PendingRecord) + sizeof(CABase*), "object")) {
                break;
            }
            SourceBlock& source = m_vBlocks[static_cast<size_t>(block)];
            // Block and stream share their end, so the bytes left give the start of the record:
            // with a block of 1000 bytes and 600 left, the offset is 400. It must be taken before
            // SkipRecord moves the stream.
            const uint32_t offset = static_cast<uint32_t>(source.size - stream.available());
            SkipRecord(category, stream, mode);
            source.used = true;
            // Both lists grow together: entry i of the object list and entry i of the pending list
            // describe the same record. GetObject relies on this to find the source of a null
            // entry.
            m_pObjectLists[category].push_back(nullptr);
            m_vPending[category].push_back(
                PendingRecord{offset, static_cast<uint16_t>(block), static_cast<uint16_t>(j)});
            if (StudioRead::failed()) {
                // The record the data ends inside (or whose counts lie) is made
                // at once, holding what its bytes gave; its line is written.
                MakeObject(category, static_cast<int>(m_pObjectLists[category].size() - 1), true);
                break;
            }
            continue;
        }
        CABase* obj = CreateObject(category, j);
        if (!obj) {
            break;
        }
        obj->m_nId = j;
        obj->m_nType = j;
        obj->InputStream(stream, mode);
        m_pObjectLists[category].push_back(obj);
        // A record read at once in a made-on-use category still needs a pending entry, or the
        // indexes of the two lists would drift apart. kNoBlock makes MakeObject return null for
        // it.
        if (onUse) {
            m_vPending[category].push_back(PendingRecord{0, kNoBlock, 0});
        }
        if (StudioRead::failed()) {
            break;
        }
    }
}

bool CProject::MadeOnUse(int category) {
    // Relies on the numeric order of the category constants. A category added to this range also
    // needs a case in SkipRecord: without one nothing is skipped, and the next record would get
    // the same offset.
    return category >= TYPE_RES && category <= TYPE_SCENE;
}

int CProject::BlockOf(app_ifstream& stream, int mode) {
    const unsigned char* at = stream.memoryCursor();
    if (!at) {
        return -1;
    }
    const int left = stream.available();
    // Keeps block indexes below kNoBlock, which would otherwise be taken for "no block". With -1
    // the caller reads its records at once instead.
    if (m_vBlocks.size() >= kNoBlock) {
        return -1;
    }
    if (!m_vBlocks.empty()) {
        // Addresses as numbers: the stream may read from memory of its own.
        const SourceBlock& last = m_vBlocks.back();
        const uintptr_t from = reinterpret_cast<uintptr_t>(last.bytes.get());
        const uintptr_t here = reinterpret_cast<uintptr_t>(at);
        // The stream is taken to read from the last block when its cursor is not before the
        // block's start and its remaining bytes end exactly at the block's end. Only the last
        // block is compared, as a load adds its block just before reading from it. The mode must
        // match too, because the block's mode is used when its records are read later.
        if (last.bytes && last.mode == mode && here >= from &&
            here + static_cast<uintptr_t>(left) == from + last.size) {
            return static_cast<int>(m_vBlocks.size() - 1);
        }
    }
    // The stream's bytes belong to the caller: the rest of them is copied, so a
    // record read later sees the same bytes after it as now.
    std::unique_ptr<unsigned char[]> copy(new unsigned char[static_cast<size_t>(left > 0 ? left : 1)]);
    if (left > 0) {
        memcpy(copy.get(), at, static_cast<size_t>(left));
    }
    m_vBlocks.push_back(SourceBlock{std::move(copy), left, mode, false});
    return static_cast<int>(m_vBlocks.size() - 1);
}

void CProject::FreeUnusedBlocks(size_t first) {
    // Unused blocks are emptied but not erased: pending records hold block positions, and erasing
    // one would shift those after it.
    for (size_t i = first; i < m_vBlocks.size(); ++i) {
        if (!m_vBlocks[i].used) {
            m_vBlocks[i].bytes.reset();
            m_vBlocks[i].size = 0;
        }
    }
}

void CProject::SkipRecord(int category, app_ifstream& stream, int mode) {
    switch (category) {
    case TYPE_RES:
        CResFile::SkipRecord(*this, stream, mode);
        break;
    case TYPE_CLIP:
        CClip::SkipRecord(*this, stream, mode);
        break;
    case TYPE_FRAME:
        CFrame::SkipRecord(*this, stream, mode);
        break;
    case TYPE_ACTION:
        CAction::SkipRecord(*this, stream, mode);
        break;
    case TYPE_SPRITE:
        CSprite::SkipRecord(*this, stream, mode);
        break;
    case TYPE_SCENE:
        CScene::SkipRecord(*this, stream, mode);
        break;
    default:
        break;
    }
}

// Here id is the position in the category's list, while record.id is the index within the section.
// They differ when a section was appended to a list that already had entries: after 3 earlier
// records, the section's second record has position 4 and id 1.
CABase* CProject::MakeObject(int category, int id, bool refused) {
    const PendingRecord record = m_vPending[category][static_cast<size_t>(id)];
    if (record.block == kNoBlock || m_bMakingStopped) {
        return nullptr;
    }
    const SourceBlock& source = m_vBlocks[record.block];
    unsigned char* bytes = source.bytes.get() + record.offset;
    const int left = source.size - static_cast<int>(record.offset);
    const int mode = source.mode;
    // Objects a record refers to are made inside its read, on the same budget.
    std::unique_ptr<StudioRead::Budget> budget;
    // Only the outermost call opens a budget, starting from what earlier calls spent, so the limit
    // covers all objects made on use over the project's life and not each request. Nested calls
    // through GetObject find the depth above 0 and use the budget already open.
    if (m_nMakeDepth == 0) {
        budget.reset(new StudioRead::Budget(m_nSourceBytes, m_nMadeBytes, refused));
    }
    ++m_nMakeDepth;
    CABase* obj = CreateObject(category, record.id);
    if (obj) {
        obj->m_nId = record.id;
        obj->m_nType = record.id;
        // In the list before it is read, so nothing it leads to makes it twice.
        m_pObjectLists[category][static_cast<size_t>(id)] = obj;
        app_ifstream stream(bytes, left);
        obj->InputStream(stream, mode);
    }
    --m_nMakeDepth;
    // Must run while the budget is still alive, since the total is read from it. After a failure
    // MakeObject makes nothing more, but objects already in the lists, including the one that
    // failed midway, stay available.
    if (budget) {
        m_nMadeBytes = StudioRead::spent();
        // A refused record fails again by its own bytes; that spends nothing.
        m_bMakingStopped = !refused && StudioRead::failed();
    }
    return obj;
}

CABase* CProject::CreateObject(int category, int index) {
    switch (category) {
    case TYPE_TABLE:
        return chargedNew<CTableData>(0, this);
    case TYPE_RES:
        return chargedNew<CResFile>(0, this, index);
    case TYPE_CLIP:
        return chargedNew<CClip>(0, this);
    case TYPE_FRAME:
        return chargedNew<CFrame>(0, this);
    case TYPE_ACTION:
        return chargedNew<CAction>(0, this);
    case TYPE_SPRITE:
        return chargedNew<CSprite>(0, this);
    case TYPE_SCENE:
        return chargedNew<CScene>(0, this);
    case TYPE_PATH:
        return chargedNew<CPath>(0);
    case TYPE_PARTICLE:
        return chargedNew<CParticleFile>(0, this, index);
    default:
        // A combiner makes its placeholder component too.
        return chargedNew<CCombiner>(sizeof(Component), this);
    }
}

// Null means a type or id out of range, or a record that could not be made. While records that
// refer to each other are being read, a nested call can get an object whose own read has not
// finished, so a reader should store the pointer and not depend on its contents yet.
CABase* CProject::GetObject(int id, int type) {
    if (type < 0 || type >= kStudioCategoryCount) {
        return nullptr;
    }
    std::vector<CABase*>& list = m_pObjectLists[type];
    if (id < 0 || id >= static_cast<int>(list.size())) {
        return nullptr;
    }
    CABase* obj = list[static_cast<size_t>(id)];
    if (!obj && static_cast<size_t>(id) < m_vPending[type].size()) {
        obj = MakeObject(type, id, false);
    }
    return obj;
}

std::vector<CABase*>* CProject::GetObjectList(int type) {
    if (type < 0 || type >= kStudioCategoryCount) {
        return nullptr;
    }
    std::vector<CABase*>& list = m_pObjectLists[type];
    // Returns the project's own list, not a copy. Entries can still be null if making stopped
    // before the end, so callers must check each one.
    for (size_t i = 0; i < m_vPending[type].size() && !m_bMakingStopped; ++i) {
        if (!list[i]) {
            MakeObject(type, static_cast<int>(i), false);
        }
    }
    return &list;
}

int CProject::checkVersion(int major, int minor) {
    // Compares major first, then minor: for a test against 3.3, version 3.1 fails while 3.3 and
    // 4.0 pass.
    return (m_nVersionMajor > major || (m_nVersionMajor == major && m_nVersionMinor >= minor)) ? 1 : 0;
}

std::string CProject::GetResDir() {
    const size_t slash = m_sFileName.rfind('/');
    return (slash == std::string::npos ? std::string() : m_sFileName.substr(0, slash)) + "/res";
}

void CProject::InitFileRes(CABase* obj) {
    if (obj) {
        obj->HandleRes(false);
    }
}

void CProject::FreeFileRes(CABase* obj) {
    if (obj) {
        obj->HandleRes(true);
    }
}

CABase* CProject::getBaseInstance(CABase* obj, CProject* project) {
    if (!obj) {
        return nullptr;
    }
    // Compares the exact run-time class, so an object of a class derived from one of these gives
    // null. The new object is in no list; the caller owns it.
    const std::type_info& type = typeid(*obj);
    if (type == typeid(CSprite)) {
        return new CSprite(project);
    }
    if (type == typeid(CClip)) {
        return new CClip(project);
    }
    if (type == typeid(CABase)) {
        return new CABase();
    }
    return nullptr;
}

void CProject::RemoveProject(CProject* project) {
    m_gProjectList.erase(std::remove(m_gProjectList.begin(), m_gProjectList.end(), project), m_gProjectList.end());
}

void CProject::FreeAllProjectImages() {
    for (CProject* project : m_gProjectList) {
        for (CABase* obj : project->m_pObjectLists[TYPE_RES]) {
            // Entries are null for images not made yet. They hold nothing to free, and are not
            // made here just to be freed.
            if (obj) {
                obj->FreeFileRes();
            }
        }
    }
}

namespace cproject {

// Kind 0: texts of 16-bit lengths, read past and kept nowhere.
void skipBlobs(app_ifstream& stream, int count) {
    // Each blob takes at least the two bytes of its length, so a count above half the bytes left
    // is refused before the loop.
    if (!StudioRead::fits(stream, count, 2, "blob count")) {
        return;
    }
    for (int i = 0; i < count && !StudioRead::failed(); ++i) {
        short len = 0;
        stream >> len;
        if (len > 0 && StudioRead::fits(stream, len, 1, "blob length")) {
            std::vector<char> sink(static_cast<size_t>(len));
            stream.read(sink.data(), len);
        }
    }
}

// Kinds 1 and 2: fixed-width numbers, one zero past the last.
template <typename T> T* readNumbers(app_ifstream& stream, int count, const char* countWhat, const char* what) {
    // Both checks come before the allocation: first that the elements can be in the data, then
    // that the budget covers them and the extra zero. Three int32 values need 12 bytes of data and
    // charge 16. The sum is done in 64 bits so a large count can't wrap.
    if (!StudioRead::fits(stream, count, sizeof(T), countWhat) ||
        !StudioRead::charge((static_cast<int64_t>(count) + 1) * static_cast<int64_t>(sizeof(T)), what)) {
        return nullptr;
    }
    T* out = new T[static_cast<size_t>(count) + 1]();
    for (int i = 0; i < count; ++i) {
        T v = 0;
        stream >> v;
        out[i] = v;
    }
    return out;
}

// Kind 3: bytes, with a terminating zero.
char* readBytes(app_ifstream& stream, int count) {
    if (!StudioRead::fits(stream, count, 1, "byte array count") ||
        !StudioRead::charge(static_cast<int64_t>(count) + 1, "byte array")) {
        return nullptr;
    }
    char* out = new char[static_cast<size_t>(count) + 1]();
    stream.read(out, count);
    return out;
}

// Kind 5: variable-length numbers, at least a byte each.
int32_t* readVarints(app_ifstream& stream, int count) {
    if (!StudioRead::fits(stream, count, 1, "varint array count") ||
        !StudioRead::charge((static_cast<int64_t>(count) + 1) * 4, "varint array")) {
        return nullptr;
    }
    int32_t* out = new int32_t[static_cast<size_t>(count) + 1]();
    for (int i = 0; i < count; ++i) {
        out[i] = CProject::decode(stream);
    }
    return out;
}

} // namespace cproject

void* CProject::ReadArray(app_ifstream& stream, int n, int kind, int& length) {
    length = 0;
    int count = n;
    if (n <= 0) {
        unsigned short c = 0;
        // Read through a short reference but kept unsigned, so a stored 40000 stays 40000 instead
        // of turning negative.
        stream >> reinterpret_cast<short&>(c);
        count = c;
        if (kind == 3 && count == 65535) {
            int wide = 0;
            stream >> wide;
            count = wide;
        }
    }
    if (count <= 0) {
        return nullptr;
    }
    void* out = nullptr;
    switch (kind) {
    case 0:
        cproject::skipBlobs(stream, count);
        return nullptr;
    case 1:
        out = cproject::readNumbers<int32_t>(stream, count, "int array count", "int array");
        length = 4 * count;
        break;
    case 2:
        out = cproject::readNumbers<int16_t>(stream, count, "short array count", "short array");
        length = 2 * count;
        break;
    case 3:
        out = cproject::readBytes(stream, count);
        length = count;
        break;
    case 5:
        out = cproject::readVarints(stream, count);
        // Elements, not bytes, unlike kinds 1 and 2: ten varints give a length of 10, ten int32
        // values give 40.
        length = count;
        break;
    default:
        return nullptr;
    }
    // A refused array has no length.
    if (out == nullptr) {
        length = 0;
    }
    return out;
}

// Has to consume the same bytes as ReadArray with n of 0, or whatever follows the array is read
// from the wrong place; a change to a kind or to the count form belongs in both. Nothing is
// allocated for the elements, so nothing is charged.
void CProject::SkipArray(app_ifstream& stream, int kind, int32_t* sixth) {
    if (sixth) {
        *sixth = 0;
    }
    unsigned short c = 0;
    stream >> reinterpret_cast<short&>(c);
    int count = c;
    if (kind == 3 && count == 65535) {
        int wide = 0;
        stream >> wide;
        count = wide;
    }
    if (count <= 0) {
        return;
    }
    switch (kind) {
    case 0:
        if (StudioRead::fits(stream, count, 2, "blob count")) {
            for (int i = 0; i < count && !StudioRead::failed(); ++i) {
                short len = 0;
                stream >> len;
                if (len > 0 && StudioRead::fits(stream, len, 1, "blob length")) {
                    StudioRead::skipBytes(stream, len);
                }
            }
        }
        return;
    case 1:
    case 2:
        if (StudioRead::fits(stream, count, kind == 1 ? 4 : 2, kind == 1 ? "int array count" : "short array count")) {
            for (int i = 0; i < count; ++i) {
                int32_t v = 0;
                if (kind == 1) {
                    stream >> v;
                } else {
                    short h = 0;
                    stream >> h;
                    v = h;
                }
                // Index 5 is the sixth element: 10, 20, 30, 40, 50, 60, 70 gives 60. A shorter
                // array leaves the 0 set at the start.
                if (i == 5 && sixth) {
                    *sixth = v;
                }
            }
        }
        return;
    case 3:
        if (StudioRead::fits(stream, count, 1, "byte array count")) {
            StudioRead::skipBytes(stream, count);
        }
        return;
    case 5:
        if (StudioRead::fits(stream, count, 1, "varint array count")) {
            // Varints differ in length, so each must be decoded to find where the next begins.
            for (int i = 0; i < count; ++i) {
                const int32_t v = decode(stream);
                if (i == 5 && sixth) {
                    *sixth = v;
                }
            }
        }
        return;
    default:
        return;
    }
}

// The kind must be the one given to ReadArray, since delete[] needs the element type the array was
// allocated with. Null is accepted.
void CProject::FreeArray(void* array, int kind) {
    switch (kind) {
    case 1:
    case 5:
        delete[] static_cast<int32_t*>(array);
        break;
    case 2:
        delete[] static_cast<int16_t*>(array);
        break;
    case 3:
        delete[] static_cast<char*>(array);
        break;
    default:
        break;
    }
}

int32_t CProject::decode(app_ifstream& stream) {
    unsigned char first = 0;
    if (stream.read(reinterpret_cast<char*>(&first), 1) != 1) {
        return 0;
    }
    int ones = 0;
    // The leading one bits of the first byte count the bytes that follow. The next bit down from
    // the terminating zero is the sign, and the rest are the top bits of the magnitude. So 0x05 is
    // 5, 0x45 is -5, and 0x81 0x00 has one following byte and gives 1 * 256 + 0 = 256.
    while (ones < 8 && (first & (0x80 >> ones))) {
        ++ones;
    }
    int follow;
    bool negative;
    uint32_t magnitude;
    // With seven or eight ones no room is left for magnitude bits: seven bytes follow and the
    // lowest bit is the sign, so 0xFE starts a positive number and 0xFF a negative one.
    if (ones >= 7) {
        follow = 7;
        negative = (first & 1) != 0;
        magnitude = 0;
    } else {
        follow = ones;
        const int signBit = 6 - ones;
        negative = (first >> signBit) & 1;
        magnitude = first & ((1u << signBit) - 1u);
    }
    for (int i = 0; i < follow; ++i) {
        unsigned char b = 0;
        if (stream.read(reinterpret_cast<char*>(&b), 1) != 1) {
            break;
        }
        // Most significant byte first. The arithmetic is unsigned, so longer forms keep only the
        // low 32 bits. If the data ends early, the value is built from the bytes that came.
        magnitude = magnitude * 256u + b;
    }
    return static_cast<int32_t>(negative ? 0u - magnitude : magnitude);
}

void CProject::Unscramble(unsigned char* bytes, int length, const char* key) {
    const int keyLength = key ? static_cast<int>(strlen(key)) : 0;
    const int half = length / 2;
    // The key is applied once, from the middle of the data on, and only if it fits there whole: 10
    // bytes with a key of 4 change bytes 5 to 8, while 6 bytes are left as they are. XOR undoes
    // itself, so running this twice restores the input.
    if (!bytes || keyLength == 0 || length - half < keyLength) {
        return;
    }
    for (int k = 0; k < keyLength; ++k) {
        bytes[half + k] ^= static_cast<unsigned char>(key[k]);
    }
}

unsigned char* CProject::DeCryption(const std::string& path, int& length, const char* key) {
    length = 0;
    app_ifstream file(path.c_str());
    if (file.fail()) {
        appLog("studio project: no chunk %s", path.c_str());
        return nullptr;
    }
    int declared = 0;
    file >> declared;
    // The file starts with an int32 length, checked against the bytes left before anything is
    // allocated.
    if (declared < 0 || !StudioRead::fits(file, declared, 1, "chunk length")) {
        return nullptr;
    }
    unsigned char* bytes = new unsigned char[static_cast<size_t>(declared) + 1]();
    // length becomes what was really read, and Unscramble finds the middle from it. The caller
    // owns the buffer and frees it with delete[]; ReadBody hands it to a source block. A declared
    // length of 0 still gives a non-null buffer.
    length = file.read(reinterpret_cast<char*>(bytes), declared);
    Unscramble(bytes, length, key);
    return bytes;
}

} // namespace tessel
