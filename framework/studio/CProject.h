// CProject: one loaded studio project. A project comes as ".dtx" (one file
// with every section; images are files in "res" beside it) or ".xdt" (a head
// file and one scrambled chunk file per section, images embedded). Loading
// reads the head (version, property header, frame rate) and then each section
// into the list of its category; the project owns every object it loaded and
// keeps them as shared prototypes that screens draw directly or copy.
//
// Every live project is in m_gProjectList, so the application root can free
// all images when the GL context is lost (the first project registers
// FreeAllProjectImages with SystemManager::addContextLostHandler). The project never deletes itself:
// the holder that drops its last use does (StudioWindow::setProject).
// Reading is bounded by the data: a count that cannot fit in the bytes left,
// or objects beyond the load's memory budget (sized from the source bytes),
// end the load with one log line (StudioRead).
//
// Images, clips, frames, actions, sprites and scenes are made on first use: a
// project holds thousands of each and a screen uses a few. The load only finds
// where each record ends (the classes' SkipRecord, under the readers' guards)
// and keeps the source bytes; GetObject reads the record into its object the
// first time it is asked for, and GetObjectList makes the whole category. The
// objects made later share one memory budget the size of the load's; once it
// is spent (one log line) the project makes no more. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CABase.h"
#include "StudioFormat.h"

namespace tessel {

class SceneConfig;

class CProject : public CABase {
public:
    // Loads path; a file that cannot be opened leaves an empty, registered project.
    CProject(const std::string& path, uint32_t flags);
    // Unregisters and deletes every object and the scene configuration.
    ~CProject() override;

    // The ".xdt" body: property header, head, sections from the chunk files. Returns 0.
    int InputStream(app_ifstream& stream, int mode) override;
    // The ".dtx" body: property header, head, sections in the same stream. Returns 0.
    virtual int InputStream1(app_ifstream& stream, int mode);

    // 1 when a ".dtx" or ".xdt" body was read, else 0.
    int LoadResPackageL(const std::string& path);
    // The same over bytes already in memory (the head file's whole content);
    // dtx chooses the form. The bytes must outlive the call only.
    int LoadResPackageFromMemory(unsigned char* data, int size, bool dtx);
    // One section: an int16 count, then that many records of section index's category.
    void ReadSection(app_ifstream& stream, int index, int mode);

    CABase* GetObject(int id, int type);
    std::vector<CABase*>* GetObjectList(int type);
    SceneConfig* GetScenConfig() { return m_pSceneConfig; }
    int checkVersion(int major, int minor);
    // The folder of the project file followed by "/res".
    std::string GetResDir();
    void InitFileRes(CABase* obj);
    // Frees obj's images for this project; the project's own stay with the base's overload.
    using CABase::FreeFileRes;
    void FreeFileRes(CABase* obj);
    void addUsedCount() { ++m_nUsedCount; }
    void decUsedCount() { --m_nUsedCount; }
    int getUsedCount() const { return m_nUsedCount; }

    // A new empty object of obj's run-time class (CABase, CClip or CSprite) for project; else null.
    static CABase* getBaseInstance(CABase* obj, CProject* project);
    static void RemoveProject(CProject* project);
    // What the root does when the GL context is lost: FreeFileRes on every image of every live project.
    static void FreeAllProjectImages();
    // n > 0: n elements without a count; n <= 0: a uint16 count first (0 gives null).
    // Kinds: 0 skipped blobs (null), 1 int32, 2 int16, 3 bytes (+ terminator;
    // count 65535 means an int32 count follows), 5 varints. Kinds 1, 2, 5 hold
    // n + 1 elements (the last 0). length: bytes for 1, 2, 3; elements for 5.
    // The caller frees the result with FreeArray(result, kind).
    static void* ReadArray(app_ifstream& stream, int n, int kind, int& length);
    static void FreeArray(void* array, int kind);
    // The bytes ReadArray(stream, 0, kind, length) takes, under its guards, kept
    // nowhere; sixth (when given) receives element 5 of kinds 1, 2 and 5, else 0.
    static void SkipArray(app_ifstream& stream, int kind, int32_t* sixth);
    // Sign-and-magnitude varint; the first byte gives the length.
    static int32_t decode(app_ifstream& stream);
    // Reads and unscrambles one chunk file; null when it cannot be opened or lies about its length.
    static unsigned char* DeCryption(const std::string& path, int& length, const char* key);
    // The XOR step of DeCryption over bytes in memory.
    static void Unscramble(unsigned char* bytes, int length, const char* key);

    uint32_t m_nFlags;
    uint8_t m_nVersionMajor;
    uint8_t m_nVersionMinor;
    uint8_t m_nHeadByte1;
    uint8_t m_nHeadByte2;
    std::string m_sFileName;
    std::vector<CABase*> m_pObjectLists[kStudioCategoryCount];
    SceneConfig* m_pSceneConfig;
    int32_t m_nUsedCount;
    // Bytes of the head file and chunk files read by the last load: the size
    // the memory budget of copies of this project's scenes is taken from.
    int64_t m_nSourceBytes;

    static std::vector<CProject*> m_gProjectList;

private:
    // Bytes records are read from later: the whole head file or chunk, or the
    // rest of a stream a caller handed in; mode is the storage mode they were
    // read with.
    struct SourceBlock {
        std::unique_ptr<unsigned char[]> bytes;
        int size;
        int mode;
        bool used;
    };
    // Where a record not made yet starts, and its index in its section (the
    // object's id); a record read at once has no block.
    struct PendingRecord {
        uint32_t offset;
        uint16_t block;
        uint16_t id;
    };
    static constexpr uint16_t kNoBlock = 0xFFFF;
    static bool MadeOnUse(int category);

    int LoadFromBlock(std::unique_ptr<unsigned char[]> bytes, int size, bool dtx);
    // The block stream reads from, adding one with a copy of what is left of it
    // when it reads from none; -1 for a file stream.
    int BlockOf(app_ifstream& stream, int mode);
    // Drops the bytes of blocks from `first` on that no record points into.
    void FreeUnusedBlocks(size_t first);
    void SkipRecord(int category, app_ifstream& stream, int mode);
    // Reads pending record id of category into its object (null once the
    // budget of objects made on use is spent). refused: the load's guard
    // refused the record; it is read as far as it goes without a second line.
    CABase* MakeObject(int category, int id, bool refused);

    std::vector<SourceBlock> m_vBlocks;
    std::vector<PendingRecord> m_vPending[kStudioCategoryCount];
    // What objects made on use have taken of their budget, and whether it is spent.
    int64_t m_nMadeBytes = 0;
    bool m_bMakingStopped = false;
    int m_nMakeDepth = 0;

    void ConstructL(const std::string& path);
    int ReadHead(app_ifstream& stream);
    int ReadBody(app_ifstream& stream, int mode, bool chunks);
    // A new object of the category; null once the read's budget is spent.
    CABase* CreateObject(int category, int index);
};

} // namespace tessel
