// The guards every studio reader puts in front of what a file makes it create.
// A count whose elements could not fit in the bytes left of the source, or an
// object, copy, cell or element beyond the load's memory budget (sized from the
// source bytes), ends the read of the whole project with one log line, so a
// lying or hostile file never makes a reader allocate or loop beyond what its
// size allows. Main thread only.
#pragma once

#include <cstdint>
#include <string>

class app_ifstream;

namespace tessel {

class StudioRead {
public:
    // What one load may create: a fixed floor plus this many bytes per byte of
    // source it reads. Every object is a component of 500 to 610 bytes and the
    // smallest records take 2 to 4 bytes: the densest, an empty frame of a file
    // before version 3.1, is 2 bytes for 544, so real projects run up to 272
    // bytes per byte. 320 leaves room above that for the list growth that the
    // charges leave out; the floor covers small projects (the demo: 3.4 MB from
    // 35 KB).
    static constexpr int64_t kBudgetFloor = int64_t(8) << 20;
    static constexpr int64_t kBudgetPerSourceByte = 320;
    // The floor and rate of the reads that start after it (the two above until
    // then; negative values count as 0). The fuzz target lowers both: every guard
    // is met as before, and an input that fills its budget costs milliseconds.
    static void setBudgetScale(int64_t floor, int64_t perSourceByte);

    // One read with its memory budget: a project load, or a scene copied for a
    // window. Clears the failure; while it lives every charge counts against
    // the floor + the rate x the source bytes. A budget made while another
    // lives (a project making an object in the middle of a read) gives that
    // read back its budget and failure when it ends.
    class Budget {
    public:
        explicit Budget(int64_t sourceBytes);
        // A budget of which spent bytes are gone already: a project's objects
        // made one by one on first use share one. A failure from before it is
        // still set when it ends. Quiet: its refusals write no line (one was
        // written for the record already).
        Budget(int64_t sourceBytes, int64_t spent, bool quiet);
        ~Budget();
        Budget(const Budget&) = delete;
        Budget& operator=(const Budget&) = delete;

    private:
        bool m_bOuterAlive;
        bool m_bOuterFailed;
        bool m_bOuterQuiet;
        bool m_bKeepOuterFailure;
        int64_t m_nOuterTotal;
        int64_t m_nOuterLeft;
    };
    // What the living budget has handed out; 0 without one.
    static int64_t spent();

    // True when count elements of at least minBytes each fit in what is left
    // of stream; otherwise logs once (naming what) and marks the read failed.
    static bool fits(app_ifstream& stream, int64_t count, int64_t minBytes, const char* what);
    // True when the stream still holds a byte; otherwise logs once and fails.
    static bool more(app_ifstream& stream, const char* what);
    // Takes bytes that the read is about to allocate (naming what) from the
    // budget; when it is spent, logs once, marks the read failed and answers
    // false. Without a budget alive (copies made by the game) always true.
    static bool charge(int64_t bytes, const char* what);
    // More source bytes of the same load (a chunk file) widen its budget.
    static void addSource(int64_t bytes);
    // Set once a guard refused; readers return early while it is set.
    static bool failed();
    // Starts a new project read: clears the failure.
    static void reset();
    // An int16 byte count and that many bytes (no terminator), guarded.
    static std::string readShortString(app_ifstream& stream);
    // The bytes readShortString takes, kept nowhere.
    static void skipShortString(app_ifstream& stream);
    // Moves past count bytes (fewer at the end of the data).
    static void skipBytes(app_ifstream& stream, int64_t count);
    // A placed object: -1 then x, y, index as three int16s, or one 32-bit word
    // packing x+1024 (11 bits), y+1024 (11 bits) and index (10 bits).
    static void readPlacement(app_ifstream& stream, int& x, int& y, int& index);
};

} // namespace tessel
