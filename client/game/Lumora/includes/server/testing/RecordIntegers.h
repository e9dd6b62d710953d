// Walks a record tree by field name through the generated visitFields (the
// <Name>Fields.h headers), handing every integer to an editor: fields, the
// elements of lists and the values of maps (which carry the name of the field
// that holds them). Map keys are left alone: they name the records they index.
// Texts and bytes go to the editor's text hook, booleans and doubles nowhere.
// The caller includes the Fields headers of the records it walks. Test tools.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "Jce.h"

namespace tessel {

class IntegerEditor {
public:
    virtual ~IntegerEditor() {}
    // The new value of the integer `field` of `record` holds, within its type's
    // range [low, high]; the result is clamped to that range.
    virtual int64_t number(const char* record, const char* field, int64_t value, int64_t low, int64_t high) = 0;
    // A text or bytes field, which may hold a record of its own; left as it is by default.
    virtual void text(const char* /*record*/, const char* /*field*/, std::string& /*value*/) {}
};

namespace recordintegers {

struct Walker {
    IntegerEditor& editor;

    template <typename T> void operator()(const char* record, int /*tag*/, const char* field, T& value) {
        visit(record, field, value);
    }

    template <typename T>
    typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value>::type
    visit(const char* record, const char* field, T& value) {
        const int64_t low = static_cast<int64_t>(std::numeric_limits<T>::min());
        // uint64 never occurs in the records; every other maximum fits.
        const int64_t high = static_cast<int64_t>(std::numeric_limits<T>::max());
        int64_t v = editor.number(record, field, static_cast<int64_t>(value), low, high);
        v = v < low ? low : v > high ? high : v;
        value = static_cast<T>(v);
    }
    void visit(const char*, const char*, bool&) {}
    void visit(const char*, const char*, double&) {}
    void visit(const char* record, const char* field, std::string& value) { editor.text(record, field, value); }
    void visit(const char* record, const char* field, std::vector<taf::Char>& value) {
        std::string bytes(value.begin(), value.end());
        editor.text(record, field, bytes);
        value.assign(bytes.begin(), bytes.end());
    }
    template <typename T> void visit(const char* record, const char* field, std::vector<T>& list) {
        for (T& element : list)
            visit(record, field, element);
    }
    template <typename K, typename T> void visit(const char* record, const char* field, std::map<K, T>& map) {
        for (auto& entry : map)
            visit(record, field, entry.second);
    }
    template <typename T>
    typename std::enable_if<std::is_base_of<taf::JceStructBase, T>::value>::type visit(const char*, const char*,
                                                                                        T& nested) {
        visitFields(nested, *this);
    }
};

} // namespace recordintegers

// Every integer of the record's tree through the editor, in field order, depth first.
template <typename R> void editIntegers(R& record, IntegerEditor& editor) {
    recordintegers::Walker walker{editor};
    visitFields(record, walker);
}

} // namespace tessel
