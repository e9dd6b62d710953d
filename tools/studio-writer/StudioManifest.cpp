/*
 * Turns a JSON manifest into a StudioProject. load reads the file and passes its text to parse,
 * which checks the root's keys, reads the project-wide values and then fills each list through
 * readList with a reader and a filler for that kind. The small helpers at the top check type and
 * range and throw StudioWriteError with a message that names the place. An entry's index in its
 * vector is its id, so gaps are filled rather than closed up. Table and column text is converted
 * to GBK, while captions and file names stay as they are in the JSON.
 */
#include "StudioManifest.h"

#include "StudioBytes.h"
#include "StudioWriter.h"

#include <nlohmann/json.hpp>

#include <iconv.h>

#include <cerrno>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>

namespace tessel {

namespace {

// The manifest's own JSON type (a distinct allocator), so the parser's code
// the linker keeps is this library's optimised copy: with nlohmann::json the
// linker may keep an unoptimised copy from another library, and a sanitized
// test process then spends half its start-up parsing the demo manifest.
template <typename T>
struct ManifestAllocator : std::allocator<T> {
    // Containers rebind the allocator to their own node types. An inherited rebind would name
    // std::allocator and lose the distinct type.
    template <typename U>
    struct rebind {
        using other = ManifestAllocator<U>;
    };
    ManifestAllocator() = default;
    // Lets a container make its node allocator from one of another element type. There is no state
    // to carry over.
    template <typename U>
    ManifestAllocator(const ManifestAllocator<U>&) noexcept {}
};
using json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double,
                                  ManifestAllocator>;

// The message is built by the caller even when ok is true, so its expression must be valid in both
// cases.
void need(bool ok, const std::string& message) {
    if (!ok)
        throw StudioWriteError(message);
}

// Refusing unknown keys makes a misspelt optional key an error, where it would otherwise quietly
// yield the default. Passing this check also proves that j is an object, which the readers rely on
// when they look up keys.
void checkKeys(const json& j, std::initializer_list<const char*> allowed, const std::string& what) {
    need(j.is_object(), what + ": expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : allowed)
            ok = ok || it.key() == k;
        need(ok, what + ": unknown key \"" + it.key() + "\"");
    }
}

int64_t integer(const json& j, const std::string& what) {
    // true and false count as 1 and 0, so a flag such as loop may be written either way. A number
    // with a fraction part, even 1.0, is refused below.
    if (j.is_boolean())
        return j.get<bool>() ? 1 : 0;
    need(j.is_number_integer(), what + ": expected an integer");
    return j.get<int64_t>();
}

int64_t intOr(const json& j, const char* key, int64_t fallback, const std::string& what) {
    // Only an absent key takes the fallback; a null value is present and throws. The contains test
    // has to come first, because operator[] on a const object requires the key to exist.
    return j.contains(key) ? integer(j[key], what + " " + key) : fallback;
}

int32_t int32Of(const json& j, const std::string& what) {
    int64_t v = integer(j, what);
    need(v >= INT32_MIN && v <= INT32_MAX, what + ": outside int32");
    return static_cast<int32_t>(v);
}

int intOf(const json& j, const char* key, int fallback, const std::string& what) {
    // Read as 64 bits first, so that a value outside int32 is reported instead of wrapping in the
    // cast.
    int64_t v = intOr(j, key, fallback, what);
    need(v >= INT32_MIN && v <= INT32_MAX, what + " " + key + ": outside int32");
    return static_cast<int>(v);
}

std::vector<int64_t> integers(const json& j, const std::string& what) {
    need(j.is_array(), what + ": expected an array");
    std::vector<int64_t> out;
    // One element of the wrong type fails the whole array, and what names the array rather than
    // the position.
    for (const json& v : j)
        out.push_back(integer(v, what));
    return out;
}

std::string toGbk(const std::string& utf8, const std::string& what) {
    bool ascii = true;
    for (unsigned char c : utf8)
        ascii = ascii && c < 0x80;
    // ASCII has the same bytes in GBK, so plain names need no converter at all.
    if (ascii)
        return utf8;
    iconv_t cd = iconv_open("GBK", "UTF-8");
    need(cd != reinterpret_cast<iconv_t>(-1), what + ": no UTF-8 to GBK converter");
    std::string in = utf8;
    // A GBK character takes at most two bytes and a UTF-8 character at least one, so twice the
    // input length always has room.
    std::string out(in.size() * 2 + 4, '\0');
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    // Closed before the result is checked, since need may throw and would leave the descriptor
    // open.
    iconv_close(cd);
    need(r != static_cast<size_t>(-1), what + ": text has no GBK form");
    // iconv lowers dstLeft by what it wrote. One three-byte character gets a buffer of 10, leaves
    // 8 unused, and the result is cut to 2 bytes.
    out.resize(out.size() - dstLeft);
    return out;
}

// The way in for text that ends up in the project itself. Captions and file names bypass it and
// are read directly.
std::string text(const json& j, const std::string& what) {
    need(j.is_string(), what + ": expected a text");
    return toGbk(j.get<std::string>(), what);
}

uint32_t colourOf(const json& j, const std::string& what) {
    // A number is the full 0xAARRGGBB value, so one without the top byte has alpha 0; only the
    // six-digit text form gets an opaque alpha added.
    if (j.is_number_integer())
        return static_cast<uint32_t>(j.get<int64_t>());
    need(j.is_string(), what + ": colour must be \"#RRGGBB\", \"#AARRGGBB\" or a number");
    std::string s = j.get<std::string>();
    need(!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9), what + ": bad colour " + s);
    uint32_t v = 0;
    for (size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        // Both letter cases are accepted; -1 marks any other character, which the next check
        // refuses.
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        need(d >= 0, what + ": bad colour " + s);
        v = v * 16 + static_cast<uint32_t>(d);
    }
    // "#4E79A7" becomes 0xFF4E79A7, while "#804E79A7" keeps its own alpha of 0x80.
    return s.size() == 7 ? (0xFF000000u | v) : v;
}

// Absent keys leave the vectors empty. Each number must fit int32, and the order in the manifest
// is kept.
StudioProps propsOf(const json& j, const std::string& what) {
    StudioProps p;
    if (j.contains("props"))
        for (int64_t v : integers(j["props"], what + " props"))
            p.values.push_back(int32Of(v, what + " props"));
    if (j.contains("extra"))
        for (int64_t v : integers(j["extra"], what + " extra"))
            p.extra.push_back(int32Of(v, what + " extra"));
    return p;
}

// Shared by images and particles. The id serves as the default label and picks the default colour,
// so it must not be negative; readList guarantees that. The 1..4096 size limit is applied when the
// pixels are made, not here.
StudioPicture pictureOf(const json& j, int id, const std::string& what) {
    StudioPicture pic;
    pic.width = intOf(j, "width", 32, what);
    pic.height = intOf(j, "height", 32, what);
    pic.label = intOf(j, "label", id, what);
    // Distinct default colours so neighbouring placeholders tell apart.
    static const uint32_t kPalette[] = {0xFF4E79A7, 0xFFF28E2B, 0xFFE15759, 0xFF76B7B2,
                                        0xFF59A14F, 0xFFEDC948, 0xFFB07AA1, 0xFFFF9DA7};
    // The palette repeats every eight ids: id 9 takes entry 1, the same colour as id 1.
    pic.colour = j.contains("colour") ? colourOf(j["colour"], what) : kPalette[id % 8];
    if (j.contains("caption")) {
        // Kept in UTF-8: it becomes pixels only, never text in the project file.
        need(j["caption"].is_string(), what + ": caption must be a text");
        pic.caption = j["caption"].get<std::string>();
    }
    if (j.contains("sign")) {
        const json& sign = j["sign"];
        need(sign.is_string(), what + ": sign must be a text");
        const std::string name = sign.get<std::string>();
        if (name == "round")
            pic.sign = StudioSign::Round;
        else if (name == "cross")
            pic.sign = StudioSign::Cross;
        else if (name == "square")
            pic.sign = StudioSign::Square;
        else
            need(false, what + ": sign must be \"round\", \"cross\" or \"square\", not \"" + name + "\"");
    }
    pic.symmetric = intOr(j, "symmetric", 0, what) != 0;
    if (j.contains("file")) {
        need(j["file"].is_string(), what + ": file must be a text");
        pic.fileName = j["file"].get<std::string>();
        // The two dots are refused anywhere in the name, so "a..png" fails as well.
        need(pic.fileName.find('/') == std::string::npos && pic.fileName.find("..") == std::string::npos,
             what + ": file must be a plain name inside res/");
    }
    return pic;
}

// Reads a list of objects with optional ids into vec; gaps take filler().
template <typename T, typename Read, typename Filler>
void readList(const json& root, const char* key, std::vector<T>& vec, Read read, Filler filler) {
    // An absent list is the same as an empty one: vec stays as it was.
    if (!root.contains(key))
        return;
    const json& list = root[key];
    need(list.is_array(), std::string(key) + ": expected an array");
    for (const json& entry : list) {
        // Until the id is known, the message uses the next free index. Fillers count in it, so
        // after a gap it differs from the entry's position in the JSON.
        std::string what = std::string(key) + "[" + std::to_string(vec.size()) + "]";
        need(entry.is_object(), what + ": expected an object");
        // An entry without an id follows directly on the one before it.
        int64_t id = entry.contains("id") ? integer(entry["id"], what + " id") : static_cast<int64_t>(vec.size());
        // Ids must rise, because a lower one would name an element already stored. The upper bound
        // is checked before the loop below, so a huge id cannot make it run on.
        need(id >= static_cast<int64_t>(vec.size()) && id <= 32767,
             what + ": id " + std::to_string(id) + " repeats or goes back, or is above 32767");
        // Entries with id 0, id 3 and no id end up at 0, 3 and 4, with fillers at 1 and 2. This
        // keeps the vector index equal to the id.
        while (static_cast<int64_t>(vec.size()) < id)
            vec.push_back(filler(static_cast<int>(vec.size())));
        what = std::string(key) + " " + std::to_string(id);
        vec.push_back(read(entry, static_cast<int>(id), what));
    }
}

StudioTable readTable(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "name", "rows", "columns"}, what);
    StudioTable t;
    t.props = propsOf(j, what);
    if (j.contains("name"))
        t.name = text(j["name"], what + " name");
    // The longest column's cell count becomes the default for rows: columns of 3 and 5 cells give
    // 5. An explicit rows value replaces it.
    int maxCells = 0;
    if (j.contains("columns")) {
        need(j["columns"].is_array(), what + ": columns must be an array");
        for (const json& c : j["columns"]) {
            checkKeys(c, {"name", "type", "cells"}, what + " column");
            StudioColumn col;
            col.name = c.contains("name") ? text(c["name"], what + " column name") : "";
            col.type = c.contains("type") ? text(c["type"], what + " column type") : "";
            // Later messages name the column, by now in its converted form.
            std::string where = what + " column " + col.name;
            if (c.contains("cells")) {
                need(c["cells"].is_array(), where + ": cells must be an array");
                for (const json& v : c["cells"]) {
                    StudioCell cell;
                    // The JSON type selects the fields: a text sets only text, a pair sets value
                    // and row, and a number or boolean sets only value. So the number 5 and the
                    // text "5" make different cells.
                    if (v.is_string())
                        cell.text = text(v, where);
                    else if (v.is_array()) {
                        need(v.size() == 2, where + ": an Enum cell is [table, row]");
                        cell.value = integer(v[0], where);
                        cell.row = integer(v[1], where);
                    } else
                        cell.value = integer(v, where);
                    col.cells.push_back(cell);
                }
            }
            maxCells = std::max(maxCells, static_cast<int>(col.cells.size()));
            t.columns.push_back(col);
        }
    }
    t.rows = intOf(j, "rows", maxCells, what);
    return t;
}

// props and extra go to the entry and the remaining keys to its picture; readParticle accepts the
// same keys.
StudioImage readImage(const json& j, int id, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "width", "height", "colour", "label", "caption", "sign", "symmetric", "file"},
              what);
    return StudioImage{propsOf(j, what), pictureOf(j, id, what)};
}

StudioClip readClip(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "image", "rect", "transparency", "orientation", "empty"}, what);
    StudioClip c;
    c.props = propsOf(j, what);
    c.empty = intOr(j, "empty", 0, what) != 0;
    // The default is -1 because 0 is a real id, that of the first image.
    c.image = intOf(j, "image", -1, what);
    if (j.contains("rect")) {
        std::vector<int64_t> r = integers(j["rect"], what + " rect");
        // The rectangle is given whole or left out; a partial one is refused.
        need(r.size() == 4, what + ": rect is [x, y, w, h]");
        c.srcX = static_cast<int>(r[0]);
        c.srcY = static_cast<int>(r[1]);
        c.srcW = static_cast<int>(r[2]);
        c.srcH = static_cast<int>(r[3]);
    }
    c.transparency = intOf(j, "transparency", 0, what);
    c.orientation = intOf(j, "orientation", 0, what);
    return c;
}

// The clip ids are stored as given and not looked up, so a frame can be read without regard to
// what the clips list holds.
StudioFrame readFrame(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "clips"}, what);
    StudioFrame f;
    f.props = propsOf(j, what);
    if (j.contains("clips")) {
        need(j["clips"].is_array(), what + ": clips must be an array");
        for (const json& e : j["clips"]) {
            std::vector<int64_t> v = integers(e, what + " clip");
            need(v.size() == 3, what + ": a clip entry is [clip, x, y]");
            f.clips.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])});
        }
    }
    return f;
}

// Does not check keys itself, because j may be a layer object or a whole action, which has more
// keys. Both cases are checked in readAction.
StudioLayer readLayer(const json& j, const std::string& what) {
    StudioLayer l;
    l.loop = intOr(j, "loop", 0, what) != 0;
    if (j.contains("frames")) {
        need(j["frames"].is_array(), what + ": frames must be an array");
        for (const json& e : j["frames"]) {
            std::vector<int64_t> v = integers(e, what + " frame");
            need(v.size() == 2 || v.size() == 3, what + ": a frame entry is [duration, frame, tween]");
            // The third number is optional: [5, 2] is frame 2 with duration 5 and no tween, and
            // [5, 2, 1] turns the tween on.
            l.frames.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), v.size() == 3 && v[2] != 0});
        }
    }
    return l;
}

StudioAction readAction(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "frames", "loop", "layers"}, what);
    StudioAction a;
    a.props = propsOf(j, what);
    if (j.contains("layers")) {
        // Mixing the two forms is an error, since frames or loop beside layers would otherwise go
        // unread.
        need(!j.contains("frames") && !j.contains("loop"), what + ": give either frames or layers");
        need(j["layers"].is_array(), what + ": layers must be an array");
        for (const json& l : j["layers"]) {
            checkKeys(l, {"frames", "loop"}, what + " layer");
            a.layers.push_back(readLayer(l, what));
        }
    } else {
        // The short form, with frames and loop directly in the action, makes exactly one layer. An
        // action with none of these keys still gets one, without frames.
        a.layers.push_back(readLayer(j, what));
    }
    return a;
}

StudioSprite readSprite(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "actions"}, what);
    StudioSprite s;
    s.props = propsOf(j, what);
    // The ids keep their order, and an id may appear more than once.
    if (j.contains("actions"))
        for (int64_t a : integers(j["actions"], what + " actions"))
            s.actions.push_back(static_cast<int>(a));
    return s;
}

StudioScene readScene(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "layers"}, what);
    StudioScene s;
    s.props = propsOf(j, what);
    // Unlike the other nested lists, this one is required: a scene without the key is refused
    // instead of getting a default.
    need(j.contains("layers") && j["layers"].is_array(), what + ": layers must be an array");
    for (const json& l : j["layers"]) {
        checkKeys(l, {"layout", "elements", "tileWidth", "tileHeight", "rows", "cols", "tiles", "placements"},
                  what + " layer");
        StudioMapLayer m;
        m.layout = intOr(l, "layout", 0, what) != 0;
        if (l.contains("elements"))
            for (int64_t e : integers(l["elements"], what + " elements"))
                m.elements.push_back(static_cast<int>(e));
        // The four grid numbers fall back to 0, so a layer that uses only placements can leave
        // them out.
        m.tileWidth = intOf(l, "tileWidth", 0, what);
        m.tileHeight = intOf(l, "tileHeight", 0, what);
        m.rows = intOf(l, "rows", 0, what);
        m.cols = intOf(l, "cols", 0, what);
        // The tiles are one flat list in the order given, not an array per row.
        if (l.contains("tiles"))
            for (int64_t t : integers(l["tiles"], what + " tiles"))
                m.tiles.push_back(static_cast<int>(t));
        if (l.contains("placements")) {
            need(l["placements"].is_array(), what + ": placements must be an array");
            for (const json& p : l["placements"]) {
                std::vector<int64_t> v = integers(p, what + " placement");
                need(v.size() == 3, what + ": a placement is [element, x, y]");
                m.placements.push_back({static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2])});
            }
        }
        s.layers.push_back(m);
    }
    return s;
}

StudioPath readPath(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "points"}, what);
    StudioPath p;
    p.props = propsOf(j, what);
    if (j.contains("points")) {
        need(j["points"].is_array(), what + ": points must be an array");
        for (const json& e : j["points"]) {
            std::vector<int64_t> v = integers(e, what + " point");
            // The fourth number may be left out: [10, 20, 100] gives a point at (10, 20) with time
            // 100 and value 0.
            need(v.size() == 3 || v.size() == 4, what + ": a point is [x, y, time, value]");
            StudioPathPoint pt;
            pt.x = static_cast<int>(v[0]);
            pt.y = static_cast<int>(v[1]);
            pt.time = int32Of(v[2], what);
            pt.value = v.size() == 4 ? int32Of(v[3], what) : 0;
            p.points.push_back(pt);
        }
    }
    return p;
}

StudioParticle readParticle(const json& j, int id, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "width", "height", "colour", "label", "caption", "sign", "symmetric", "file"},
              what);
    return StudioParticle{propsOf(j, what), pictureOf(j, id, what)};
}

// Calls itself for children, so actions nest as deep as the JSON does. Each level needs its own
// code.
StudioRuntimeAction readRuntimeAction(const json& j, const std::string& what) {
    checkKeys(j, {"code", "children", "ints"}, what);
    StudioRuntimeAction a;
    need(j.contains("code"), what + ": an action needs a code");
    a.code = static_cast<int>(integer(j["code"], what));
    if (j.contains("children")) {
        // Recorded apart from the vector, so that an empty children array can still be told from
        // an absent key.
        a.hasChildren = true;
        need(j["children"].is_array(), what + ": children must be an array");
        for (const json& c : j["children"])
            a.children.push_back(readRuntimeAction(c, what));
    }
    if (j.contains("ints"))
        a.ints = integers(j["ints"], what + " ints");
    return a;
}

StudioCombiner readCombiner(const json& j, int, const std::string& what) {
    checkKeys(j, {"id", "props", "extra", "x", "y", "index", "targetType", "action"}, what);
    StudioCombiner c;
    c.props = propsOf(j, what);
    c.x = intOf(j, "x", 0, what);
    c.y = intOf(j, "y", 0, what);
    c.index = intOf(j, "index", 0, what);
    c.targetType = intOf(j, "targetType", -1, what);
    if (j.contains("action")) {
        // Tells a combiner without an action from one whose action holds default values.
        c.hasAction = true;
        c.action = readRuntimeAction(j["action"], what + " action");
    }
    return c;
}

StudioScene fillerScene(int) {
    StudioScene s;
    s.layers.emplace_back(); // a scene always has a layer
    return s;
}

// Stands in for a skipped id with a small picture that shows the id as its number. The filler for
// particles borrows the same picture.
StudioImage fillerImage(int id) {
    StudioImage img;
    img.picture.width = 8;
    img.picture.height = 8;
    img.picture.label = id;
    return img;
}

StudioClip fillerClip(int) {
    StudioClip c;
    // The flag marks the gap, so it is stored as an empty clip instead of one with default values.
    c.empty = true;
    return c;
}

} // namespace

StudioProject StudioManifest::parse(const std::string& jsonText, std::string* outputName) {
    json root;
    // The JSON library's parse errors are rethrown as StudioWriteError, so syntax errors and the
    // checks below reach the caller as one type.
    try {
        root = json::parse(jsonText);
    } catch (const json::exception& e) {
        throw StudioWriteError(std::string("manifest: ") + e.what());
    }
    checkKeys(root,
              {"name", "version", "fps", "headBytes", "leadWord", "skipped", "sections", "props", "extra", "tables",
               "images", "clips", "frames", "actions", "sprites", "scenes", "paths", "particles", "combiners"},
              "manifest");
    StudioProject p;
    // Set before the rest is read, so the caller's string may already have changed when a later
    // check throws.
    if (outputName) {
        *outputName = "project.dtx";
        if (root.contains("name")) {
            need(root["name"].is_string(), "manifest: name must be a text");
            *outputName = root["name"].get<std::string>();
        }
    }
    if (root.contains("version")) {
        const json& v = root["version"];
        // The version may be a text or a pair, but not a plain number. As text, "1.10" has minor
        // 10 and stays distinct from "1.1".
        if (v.is_string()) {
            std::string s = v.get<std::string>();
            size_t dot = s.find('.');
            need(dot != std::string::npos, "manifest: version is \"major.minor\"");
            // std::stoi throws its own exceptions for a part without digits or beyond int; both
            // become the manifest error.
            try {
                p.versionMajor = std::stoi(s.substr(0, dot));
                p.versionMinor = std::stoi(s.substr(dot + 1));
            } catch (const std::exception&) {
                throw StudioWriteError("manifest: bad version " + s);
            }
        } else {
            std::vector<int64_t> mm = integers(v, "manifest version");
            need(mm.size() == 2, "manifest: version is [major, minor]");
            p.versionMajor = static_cast<int>(mm[0]);
            p.versionMinor = static_cast<int>(mm[1]);
        }
        // Applies to the text form and the pair alike, since each number has to fit one byte.
        need(p.versionMajor >= 0 && p.versionMajor <= 255 && p.versionMinor >= 0 && p.versionMinor <= 255,
             "manifest: version numbers are bytes");
    }
    p.fps = intOf(root, "fps", 30, "manifest");
    p.leadWord = int32Of(root.contains("leadWord") ? root["leadWord"] : json(0), "manifest leadWord");
    // Both bytes are given or neither; without the key the project keeps its defaults.
    if (root.contains("headBytes")) {
        std::vector<int64_t> h = integers(root["headBytes"], "manifest headBytes");
        need(h.size() == 2, "manifest: headBytes is [byte1, byte2]");
        p.headByte1 = static_cast<int>(h[0]);
        p.headByte2 = static_cast<int>(h[1]);
    }
    if (root.contains("skipped"))
        for (int64_t b : integers(root["skipped"], "manifest skipped")) {
            // Checked before the cast, which would otherwise cut 256 down to 0.
            need(b >= 0 && b <= 255, "manifest: skipped holds bytes");
            p.skipped.push_back(static_cast<uint8_t>(b));
        }
    p.sectionCount = intOf(root, "sections", 10, "manifest");
    p.props = propsOf(root, "project");

    // Each list has its own ids starting at 0. The fillers decide what a skipped id becomes: a
    // default value for most kinds, but a small picture, an empty clip or a scene with one layer
    // where plain defaults would not do.
    readList(root, "tables", p.tables, readTable, [](int) { return StudioTable{}; });
    readList(root, "images", p.images, readImage, fillerImage);
    readList(root, "clips", p.clips, readClip, fillerClip);
    readList(root, "frames", p.frames, readFrame, [](int) { return StudioFrame{}; });
    readList(root, "actions", p.actions, readAction, [](int) { return StudioAction{}; });
    readList(root, "sprites", p.sprites, readSprite, [](int) { return StudioSprite{}; });
    readList(root, "scenes", p.scenes, readScene, fillerScene);
    readList(root, "paths", p.paths, readPath, [](int) { return StudioPath{}; });
    readList(root, "particles", p.particles, readParticle, [](int id) {
        StudioParticle pt;
        pt.picture = fillerImage(id).picture;
        return pt;
    });
    readList(root, "combiners", p.combiners, readCombiner, [](int) { return StudioCombiner{}; });
    // Every picture is written to res/ under its file name: two of one name would
    // leave only the last one's pixels behind for both.
    std::map<std::string, std::string> written;
    // Images and particles share one map because they share the folder. emplace leaves an existing
    // entry alone, so at then points to the first owner: if images 0 and particles 2 both come out
    // as a.png, the message names particles 2 and says images 0 writes it too.
    auto claim = [&](const StudioPicture& picture, size_t i, bool particle) {
        std::string name = StudioWriter::imageFileName(picture, static_cast<int>(i), particle);
        std::string what = std::string(particle ? "particles " : "images ") + std::to_string(i);
        auto [at, fresh] = written.emplace(name, what);
        need(fresh, what + ": file " + name + " is written by " + at->second + " too");
    };
    // Runs after the lists are complete, so the fillers' pictures are checked as well.
    for (size_t i = 0; i < p.images.size(); ++i)
        claim(p.images[i].picture, i, false);
    for (size_t i = 0; i < p.particles.size(); ++i)
        claim(p.particles[i].picture, i, true);
    return p;
}

StudioProject StudioManifest::load(const std::string& path, std::string* outputName) {
    // Opened as binary so that the parser gets the file's bytes unchanged.
    std::ifstream in(path, std::ios::binary);
    need(static_cast<bool>(in), "cannot open manifest " + path);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file arrives here as an empty text, which the JSON parser refuses, so it ends as a
    // manifest error too.
    return parse(text.str(), outputName);
}

} // namespace tessel
