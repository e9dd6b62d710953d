/*
 * Turns a StudioProject into bytes in one of two layouts: a single .dtx stream with its pictures
 * as loose files under res/, or an .xdt head with one .bin chunk per section and the pictures
 * embedded. Both start with the same header and share the record writers; the mode passed down
 * only changes how images and particles are stored. Control runs from writeFile through sections
 * to writeRecord, which picks the writer for a category and puts the object's name on errors.
 * Version checks decide which fields exist, and a value the chosen version cannot hold is refused,
 * not dropped. Serialising finishes before the disk is touched.
 */
#include "StudioWriter.h"

#include "CaptionIndex.h"
#include "PlaceholderPng.h"
#include "StudioFormat.h"

#include <filesystem>
#include <fstream>

namespace tessel {

namespace {

// Indexed by category code, so the order must follow the TYPE_ constants, or error messages name
// the wrong kind of object.
const char* const kCategoryNames[kStudioCategoryCount] = {"table",  "image", "clip",     "frame",   "action",
                                                          "sprite", "scene", "path",     "particle", "combiner"};

// Layer kinds and the element identifier each reads.
constexpr int kKindMap = 0;
constexpr int kKindSprite = 1;
// A layer of this form stores its element count but no identifiers; see writeMap.
constexpr int kKindEvent = 2;
constexpr int kKindSky = 3;

// The message is built by the caller even when the check passes, so keep it cheap inside loops
// over many cells or tiles.
void need(bool ok, const std::string& message) {
    if (!ok)
        throw StudioWriteError(message);
}

void writeFileBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too: it leaves the stream in a failed state, in which write does
    // nothing.
    if (!out)
        throw StudioWriteError("cannot write " + path.string());
}

} // namespace

// Takes a category code, not a section number. An unknown code, such as the -1 from
// sectionCategory, counts as empty.
size_t StudioWriter::categorySize(int category) const {
    const StudioProject& p = m_project;
    switch (category) {
    case TYPE_TABLE: return p.tables.size();
    case TYPE_RES: return p.images.size();
    case TYPE_CLIP: return p.clips.size();
    case TYPE_FRAME: return p.frames.size();
    case TYPE_ACTION: return p.actions.size();
    case TYPE_SPRITE: return p.sprites.size();
    case TYPE_SCENE: return p.scenes.size();
    case TYPE_PATH: return p.paths.size();
    case TYPE_PARTICLE: return p.particles.size();
    case TYPE_COMBINER: return p.combiners.size();
    default: return 0;
    }
}

// Maps a section's position in the file to the category stored there. From 3.3 the two numbers are
// equal; older versions go through the legacy order table. Callers must handle -1 for a position
// outside the table.
int StudioWriter::sectionCategory(int section) const {
    if (section < 0 || section >= kStudioCategoryCount)
        return -1;
    return m_project.atLeast(3, 3) ? section : kStudioLegacySectionCategory[section];
}

std::vector<int> StudioWriter::layoutKinds() const {
    // Mirrors the reader: only a named table can configure the layers, names exist
    // from 3.5, and only the first table called "SceneConfig" counts.
    std::vector<int> kinds;
    if (m_project.atLeast(3, 5)) {
        for (const StudioTable& t : m_project.tables) {
            if (t.name != "SceneConfig")
                continue;
            const StudioColumn* config = nullptr;
            // The first column of this name is taken whatever its type; the String test comes
            // afterwards, so a later column of the same name is not tried.
            for (const StudioColumn& c : t.columns) {
                if (c.name == "LayoutConfig") {
                    config = &c;
                    break;
                }
            }
            if (config && config->type == "String") {
                // Other class names add nothing, so later kinds move up: map, unknown, sprite
                // gives {0, 1}, not a gap at 1. The second bound matters because the check of
                // cells against rows sits in writeTable, not here.
                for (int r = 0; r < t.rows && r < static_cast<int>(config->cells.size()); ++r) {
                    const std::string& cls = config->cells[r].text;
                    if (cls == "layoutConfig.LayoutMapConfig")
                        kinds.push_back(kKindMap);
                    else if (cls == "layoutConfig.LayoutSpriteConfig")
                        kinds.push_back(kKindSprite);
                }
            }
            // Stops at the first matching table even if it gave no kinds; the defaults below then
            // apply.
            break;
        }
    }
    // Reached before 3.5, without a usable table, or when no row was recognised. The event and sky
    // kinds come only from this default list.
    if (kinds.empty())
        kinds = {kKindMap, kKindSprite, kKindEvent, kKindSky};
    return kinds;
}

// Explicit bytes win and leave ink untouched, so a caller that passes an empty list still has an
// empty one for such a picture.
std::vector<uint8_t> StudioWriter::pictureBytes(const StudioPicture& picture, std::vector<CaptionInk>* ink) {
    if (!picture.bytes.empty())
        return picture.bytes;
    return PlaceholderPng::make(picture, ink);
}

// Supplies both the name stored in the record and the name of the file written under res/, so the
// two agree. The prefixes keep image 3 (image3.png) and particle 3 (particle3.png) apart.
std::string StudioWriter::imageFileName(const StudioPicture& picture, int id, bool particle) {
    if (!picture.fileName.empty())
        return picture.fileName;
    return std::string(particle ? "particle" : "image") + std::to_string(id) + ".png";
}

// XORs the key in place over the bytes that start at the middle; the size stays the same, and a
// second pass restores the content. With 10 bytes and a 4-byte key, bytes 5 to 8 change. A body
// whose second half is shorter than the key is left as it is.
void StudioWriter::scramble(std::vector<uint8_t>& bytes) {
    size_t half = bytes.size() / 2;
    if (kStudioChunkKeyLength == 0 || bytes.size() - half < static_cast<size_t>(kStudioChunkKeyLength))
        return;
    for (int k = 0; k < kStudioChunkKeyLength; ++k)
        bytes[half + k] ^= static_cast<uint8_t>(kStudioChunkKey[k]);
}

// When present is false the version has no property array at all, so nothing is written, not even
// a zero count, and any values given are refused.
void StudioWriter::writeProps(StudioBytes& out, const StudioProps& props, bool present, const std::string& what) const {
    if (!present) {
        need(props.values.empty() && props.extra.empty(), what + ": properties need version 3.1");
        return;
    }
    // Property 5 is the sixth value, so at least six are needed. Once it is above 0 the extra
    // count is written even when extra is empty, because that property alone announces the block.
    bool hasExtra = props.values.size() > 5 && props.values[5] > 0;
    need(hasExtra || props.extra.empty(), what + ": extra data needs property 5 above 0");
    out.u16(static_cast<int64_t>(props.values.size()));
    for (int32_t v : props.values)
        out.varint(v);
    if (hasExtra) {
        out.u16(static_cast<int64_t>(props.extra.size()));
        for (int32_t v : props.extra)
            out.varint(v);
    }
}

void StudioWriter::writeBody(StudioBytes& out) const {
    const StudioProject& p = m_project;
    writeProps(out, p.props, p.atLeast(3, 1), "project");
    out.u8(p.headByte1);
    out.u8(p.headByte2);
    out.i16(static_cast<int64_t>(p.skipped.size()));
    out.raw(p.skipped);
    out.u8(p.fps);
    need(p.sectionCount >= 0 && p.sectionCount <= kStudioCategoryCount, "project: section count above 10");
    // Each category that holds objects must be reached by some section, or its objects would
    // vanish without a message. From 3.3 a section count of 7 covers categories 0 to 6, so a
    // project with one path is refused.
    for (int c = 0; c < kStudioCategoryCount; ++c) {
        bool stored = false;
        for (int s = 0; s < p.sectionCount; ++s)
            stored = stored || sectionCategory(s) == c;
        need(stored || categorySize(c) == 0,
             std::string("project: ") + kCategoryNames[c] + " objects lie beyond the section count");
    }
    out.u8(p.sectionCount);
}

// Header, then the sections back to back with no lengths between them; a wrong field size in one
// record shifts everything after it.
std::vector<uint8_t> StudioWriter::dtxBytes() const {
    StudioBytes out;
    out.i32(m_project.leadWord);
    out.u8(m_project.versionMajor);
    out.u8(m_project.versionMinor);
    writeBody(out);
    for (int s = 0; s < m_project.sectionCount; ++s)
        out.raw(sectionBytes(s, kModeDtx));
    return out.data();
}

// The same header as at the start of dtxBytes, without the sections, which go to chunk files.
// Change the two together.
std::vector<uint8_t> StudioWriter::xdtHeadBytes() const {
    StudioBytes out;
    out.i32(m_project.leadWord);
    out.u8(m_project.versionMajor);
    out.u8(m_project.versionMinor);
    writeBody(out);
    return out.data();
}

// A section is a count followed by its records. Records carry no id: position is the id, which is
// why gaps must hold empty objects.
std::vector<uint8_t> StudioWriter::sectionBytes(int section, int mode) const {
    int category = sectionCategory(section);
    size_t count = category < 0 ? 0 : categorySize(category);
    StudioBytes out;
    // Indexing the names is fine here: a category of -1 has count 0 and cannot get past this test.
    if (count > 32767)
        throw StudioWriteError(std::string("project: more than 32767 ") + kCategoryNames[category] + " objects");
    out.i16(static_cast<int64_t>(count));
    for (size_t id = 0; id < count; ++id)
        writeRecord(out, category, static_cast<int>(id), mode);
    return out.data();
}

// The length goes in front of the body and is not scrambled, so the chunk's size can be read
// before its content.
std::vector<uint8_t> StudioWriter::chunkBytes(int section) const {
    std::vector<uint8_t> body = sectionBytes(section, kModeXdt);
    scramble(body);
    StudioBytes out;
    out.i32(static_cast<int64_t>(body.size()));
    out.raw(body);
    return out.data();
}

// Calls the writer for one object. Writers may throw with or without the object's name; the catch
// below makes sure the final message has it once.
void StudioWriter::writeRecord(StudioBytes& out, int category, int id, int mode) const {
    const StudioProject& p = m_project;
    std::string what = std::string(kCategoryNames[category]) + " " + std::to_string(id);
    try {
        switch (category) {
        case TYPE_TABLE: writeTable(out, p.tables[id], what); break;
        case TYPE_RES: writeImage(out, p.images[id], id, mode, what); break;
        case TYPE_CLIP: writeClip(out, p.clips[id], what); break;
        case TYPE_FRAME: writeFrame(out, p.frames[id], what); break;
        case TYPE_ACTION: writeAction(out, p.actions[id], what); break;
        case TYPE_SPRITE: writeSprite(out, p.sprites[id], what); break;
        case TYPE_SCENE: writeScene(out, p.scenes[id], what); break;
        case TYPE_PATH: writePath(out, p.paths[id], what); break;
        case TYPE_PARTICLE: writeParticle(out, p.particles[id], id, mode, what); break;
        case TYPE_COMBINER: writeCombiner(out, p.combiners[id], what); break;
        default: break;
        }
    } catch (const StudioWriteError& e) {
        std::string message = e.what();
        // Messages that already start with the name are rethrown unchanged, which avoids "clip 4:
        // clip 4: ...".
        if (message.rfind(what, 0) == 0)
            throw;
        throw StudioWriteError(what + ": " + message);
    }
}

void StudioWriter::writeTable(StudioBytes& out, const StudioTable& t, const std::string& what) const {
    writeProps(out, t.props, m_project.atLeast(3, 1), what);
    if (m_project.atLeast(3, 5))
        out.byteArray(t.name);
    else
        need(t.name.empty(), what + ": table names need version 3.5");
    out.i16(static_cast<int64_t>(t.columns.size()));
    out.i16(t.rows);
    for (const StudioColumn& c : t.columns) {
        out.byteArray(c.name);
        out.byteArray(c.type);
        static const char* const kKnown[] = {"String", "byte",     "short", "int",   "boolean", "Value",
                                             "Enum",   "Sprite",   "Path",  "File",  "Particle", "Clip",
                                             "Frame",  "Action",   "Scene", "IDAlias", "Table", "Combiner"};
        bool known = false;
        for (const char* k : kKnown)
            known = known || c.type == k;
        if (!known)
            continue; // the reader reads nothing for such a column's cells
        // Tested after the unknown-type skip, so a column of unknown type may have any number of
        // cells; only its name and type are stored.
        need(static_cast<int>(c.cells.size()) == t.rows, what + ": column " + c.name + " needs one cell per row");
        for (const StudioCell& cell : c.cells) {
            // Types not singled out in this chain, "int" and references such as "Sprite" or
            // "Path", end in the last branch as an int32. A new type of another width needs its
            // own branch as well as an entry in kKnown.
            if (c.type == "String" || c.type == "IDAlias")
                out.byteArray(cell.text);
            else if (c.type == "byte")
                out.u8(cell.value);
            else if (c.type == "boolean")
                out.u8(cell.value != 0 ? 1 : 0);
            else if (c.type == "short")
                out.i16(cell.value);
            else if (c.type == "Value") {
                // Must come before the cast, which would cut a 64-bit value down: 4294967297 would
                // be stored as 1.
                need(cell.value >= INT32_MIN && cell.value <= INT32_MAX, what + ": Value cell out of range");
                out.varint(static_cast<int32_t>(cell.value));
            } else if (c.type == "Enum") {
                out.i16(cell.value);
                out.i16(cell.row);
            } else
                out.i32(cell.value);
        }
    }
}

// The xdt mode embeds the picture's bytes; the dtx mode stores only the file name, and writeDtx
// creates that file.
void StudioWriter::writeImage(StudioBytes& out, const StudioImage& img, int id, int mode,
                              const std::string& what) const {
    writeProps(out, img.props, m_project.atLeast(3, 1), what);
    if (mode == kModeXdt)
        out.byteArray(pictureBytes(img.picture));
    else
        out.shortString(imageFileName(img.picture, id, false));
}

void StudioWriter::writeClip(StudioBytes& out, const StudioClip& c, const std::string& what) const {
    writeProps(out, c.props, m_project.atLeast(3, 1), what);
    // An empty clip is two words of all ones. The other fields are ignored, not checked, and no
    // long index follows.
    if (c.empty) {
        out.i32(-1);
        out.i32(-1);
        return;
    }
    bool wide = m_project.atLeast(4, 2);
    need(c.image >= -1 && c.image <= 65535, what + ": image index out of range");
    int byte;
    // From 4.2 the byte 255 means that the index follows as a 16-bit value. Image 254 fits the
    // byte; image 300 gives 255 and then 300; no image gives 255 and then 65535.
    if (wide)
        byte = (c.image < 0 || c.image >= 255) ? 255 : c.image;
    else {
        // Bytes 251 to 255 mean "no image" before 4.2.
        need(c.image < 251, what + ": image index above 250 needs version 4.2");
        byte = c.image < 0 ? 255 : c.image;
    }
    // These limits are the widths of the bit fields below. A larger value would spill into its
    // neighbour when shifted.
    need(c.srcX >= 0 && c.srcX <= 4095 && c.srcY >= 0 && c.srcY <= 4095, what + ": source x/y outside 0..4095");
    need(c.srcW >= 0 && c.srcW <= 2047 && c.srcH >= 0 && c.srcH <= 2047, what + ": source size outside 0..2047");
    need(c.transparency >= 0 && c.transparency <= 127, what + ": transparency outside 0..127");
    need(c.orientation >= 0 && c.orientation <= 7, what + ": orientation outside 0..7");
    // Image byte in bits 24 to 31, x in 12 to 23, y in 0 to 11. Image 2 at (16, 32) gives
    // 0x02010020.
    uint32_t a = (static_cast<uint32_t>(byte) << 24) | (static_cast<uint32_t>(c.srcX) << 12) |
                 static_cast<uint32_t>(c.srcY);
    // Transparency in bits 25 to 31, orientation in 22 to 24, width in 11 to 21, height in 0 to
    // 10. Transparency 50, orientation 1 and size 64 x 32 give 0x64420020.
    uint32_t b = (static_cast<uint32_t>(c.transparency) << 25) | (static_cast<uint32_t>(c.orientation) << 22) |
                 (static_cast<uint32_t>(c.srcW) << 11) | static_cast<uint32_t>(c.srcH);
    // With every field at its maximum both words are all ones, the same as the empty clip's mark.
    need(!(a == 0xFFFFFFFFu && b == 0xFFFFFFFFu), what + ": fields would read as an empty clip");
    out.i32(a);
    out.i32(b);
    // Follows both words, not the first one, and uses the same condition that put 255 into the
    // byte.
    if (wide && byte == 255)
        out.u16(c.image < 0 ? 65535 : c.image);
}

void StudioWriter::writeFrame(StudioBytes& out, const StudioFrame& f, const std::string& what) const {
    writeProps(out, f.props, m_project.atLeast(3, 1), what);
    out.i16(static_cast<int64_t>(f.clips.size()));
    for (const StudioFramePart& part : f.clips) {
        // One word holds x and y in 11 bits each, shifted by 1024 to be non-negative, and the clip
        // in 10 bits. x -4, y 10, clip 7 gives 0x7F902807. The triple 1023, 1023, 1023 would pack
        // to all ones, which is the mark of the long form, so it takes the long form itself.
        bool shortForm = part.x >= -1024 && part.x <= 1023 && part.y >= -1024 && part.y <= 1023 && part.clip >= 0 &&
                         part.clip <= 1023 && !(part.x == 1023 && part.y == 1023 && part.clip == 1023);
        if (shortForm) {
            out.i32((static_cast<uint32_t>(part.x + 1024) << 21) | (static_cast<uint32_t>(part.y + 1024) << 10) |
                    static_cast<uint32_t>(part.clip));
        } else {
            out.i32(-1);
            out.i16(part.x);
            out.i16(part.y);
            out.i16(part.clip);
        }
    }
}

void StudioWriter::writeLayer(StudioBytes& out, const StudioLayer& l, const std::string& what) const {
    if (m_project.atLeast(7, 0))
        out.u8(l.loop ? 1 : 0);
    else
        need(!l.loop, what + ": layer loop flags need version 7.0");
    bool tweens = m_project.atLeast(4, 0);
    out.i16(static_cast<int64_t>(l.frames.size()));
    for (const StudioFrameEntry& e : l.frames) {
        need(e.duration >= 0 && e.duration <= 255, what + ": frame duration outside 0..255");
        // Six bits of duration and ten of frame: duration 3, frame 20 gives 3092. Duration 63 with
        // frame 1023 would give 65535, the mark of the long form, and is therefore sent there.
        bool shortForm = e.duration <= 63 && e.frame >= 0 && e.frame <= 1023 && !(e.duration == 63 && e.frame == 1023);
        if (shortForm) {
            out.u16((e.duration << 10) | e.frame);
        } else {
            out.u16(65535);
            out.u8(e.duration);
            out.i16(e.frame);
        }
        // The tween byte comes after either form, so it stays outside the branches above.
        if (tweens)
            out.u8(e.tween ? 1 : 0);
        else
            need(!e.tween, what + ": tween flags need version 4.0");
    }
}

void StudioWriter::writeAction(StudioBytes& out, const StudioAction& a, const std::string& what) const {
    writeProps(out, a.props, m_project.atLeast(3, 1), what);
    static const StudioLayer kEmpty;
    // No layers counts as one, so an empty action also passes the single-layer check before 7.0,
    // where the layer is written without a count in front.
    size_t layers = a.layers.empty() ? 1 : a.layers.size();
    if (m_project.atLeast(7, 0))
        out.i16(static_cast<int64_t>(layers));
    else
        need(layers == 1, what + ": several layers need version 7.0");
    for (size_t i = 0; i < layers; ++i)
        writeLayer(out, a.layers.empty() ? kEmpty : a.layers[i], what);
}

void StudioWriter::writeSprite(StudioBytes& out, const StudioSprite& s, const std::string& what) const {
    writeProps(out, s.props, m_project.atLeast(3, 1), what);
    out.i16(static_cast<int64_t>(s.actions.size()));
    for (int a : s.actions)
        out.i16(a);
}

void StudioWriter::writeScene(StudioBytes& out, const StudioScene& s, const std::string& what) const {
    writeProps(out, s.props, m_project.atLeast(3, 1), what);
    need(!s.layers.empty(), what + ": a scene needs at least one layer");
    out.i16(static_cast<int64_t>(s.layers.size()));
    // Depends on the project's tables, not on this scene, so one result serves all its layers.
    std::vector<int> kinds = layoutKinds();
    for (size_t i = 0; i < s.layers.size(); ++i)
        writeMap(out, s.layers[i], static_cast<int>(i), kinds, what);
}

void StudioWriter::writeMap(StudioBytes& out, const StudioMapLayer& m, int layer, const std::vector<int>& kinds,
                            const std::string& what) const {
    std::string where = what + " layer " + std::to_string(layer);
    // The layer's kind is configuration i's kind; its identifiers are read by the
    // configuration at position kind (the two agree with the defaults).
    int kind = layer < static_cast<int>(kinds.size()) ? kinds[layer] : layer;
    // With kinds {0, 1}, layer 2 falls back to kind 2, which has no entry. With kinds {1} even
    // layer 0 is refused, since its kind 1 is past the end.
    need(kind < static_cast<int>(kinds.size()), where + ": no layout configuration for its kind");
    // The second lookup can differ from the layer's own kind: with kinds {1, 0}, layer 0 has kind
    // 1, but kinds[1] is 0, so its elements are written as clips.
    int form = kinds[kind];
    out.u8(m.layout ? 0x80 : 0);
    out.i16(static_cast<int64_t>(m.elements.size()));
    for (int e : m.elements) {
        if (form == kKindMap) {
            need(e >= 0 && e <= 32767, where + ": clip element out of range");
            if (e < 4095)
                out.i16(e);
            else {
                // 4095 marks that the real number follows. 4094 takes one value, 5000 is written
                // as 4095, 5000, and 4095 itself as 4095, 4095.
                out.i16(4095);
                out.i16(e);
            }
        } else if (form == kKindSprite || form == kKindSky) {
            out.i16(e);
        }
    }
    // The tile size and grid are written in layout mode too; only what follows them differs.
    out.i16(m.tileWidth);
    out.i16(m.tileHeight);
    out.i16(m.rows);
    out.i16(m.cols);
    if (!m.layout) {
        // The signs are checked because -2 x -3 would match six tiles, and the product is taken in
        // 64 bits so that it cannot overflow int.
        need(m.rows >= 0 && m.cols >= 0 && static_cast<int64_t>(m.tiles.size()) == int64_t(m.rows) * m.cols,
             where + ": tile count must be rows x columns");
        for (int t : m.tiles)
            out.u8(t);
    } else {
        out.i16(static_cast<int64_t>(m.placements.size()));
        for (const StudioPlacement& pl : m.placements) {
            out.u8(pl.element);
            out.i16(pl.x);
            out.i16(pl.y);
        }
    }
}

void StudioWriter::writePath(StudioBytes& out, const StudioPath& p, const std::string& what) const {
    // Paths, like combiners, write their property array in every version; there is no 3.1
    // condition here.
    writeProps(out, p.props, true, what);
    out.i16(static_cast<int64_t>(p.points.size()));
    for (const StudioPathPoint& pt : p.points) {
        out.i16(pt.x);
        out.i16(pt.y);
        out.i32(pt.time);
        out.i32(pt.value);
    }
}

void StudioWriter::writeParticle(StudioBytes& out, const StudioParticle& p, int id, int mode,
                                 const std::string& what) const {
    writeProps(out, p.props, m_project.atLeast(3, 1), what);
    if (mode == kModeXdt) {
        out.byteArray(pictureBytes(p.picture));
        out.shortString(""); // embedded: the reader decodes the bytes when the name is empty
    } else {
        out.shortString(imageFileName(p.picture, id, true));
    }
}

// Writes what follows an action's code; the caller has already written the code itself. Children
// come depth first, before the parent's own numbers: a parent with ints {7} and one child of code
// 5 with ints {9} gives 1, 5, 9, 7.
void StudioWriter::writeRuntimeAction(StudioBytes& out, const StudioRuntimeAction& a, const std::string& what) const {
    // The flag decides, not the list: set with no children it writes a count of 0, and unset it
    // writes nothing even if the list is filled.
    if (a.hasChildren) {
        out.i8(static_cast<int64_t>(a.children.size()));
        for (const StudioRuntimeAction& child : a.children) {
            out.i8(child.code);
            writeRuntimeAction(out, child, what);
        }
    }
    for (int64_t v : a.ints)
        out.i32(v);
}

void StudioWriter::writeCombiner(StudioBytes& out, const StudioCombiner& c, const std::string& what) const {
    writeProps(out, c.props, true, what);
    // The same packing and long form as in writeFrame, with the index in place of the clip.
    bool shortForm = c.x >= -1024 && c.x <= 1023 && c.y >= -1024 && c.y <= 1023 && c.index >= 0 && c.index <= 1023 &&
                     !(c.x == 1023 && c.y == 1023 && c.index == 1023);
    if (shortForm) {
        out.i32((static_cast<uint32_t>(c.x + 1024) << 21) | (static_cast<uint32_t>(c.y + 1024) << 10) |
                static_cast<uint32_t>(c.index));
    } else {
        out.i32(-1);
        out.i16(c.x);
        out.i16(c.y);
        out.i16(c.index);
    }
    out.i8(c.targetType);
    if (!c.hasAction) {
        // 255 stands where the action code would be. The range check below keeps real codes at 127
        // or less, so the two cannot be confused.
        out.u8(255);
        return;
    }
    need(c.action.code >= 1 && c.action.code <= 127, what + ": action code outside 1..127");
    out.i8(c.action.code);
    writeRuntimeAction(out, c.action, what);
}

void StudioWriter::writeFile(const std::string& path) const {
    // The same test as the reader's: ".dtx" anywhere in the path wins.
    if (path.find(".dtx") != std::string::npos)
        writeDtx(path);
    else if (path.find(".xdt") != std::string::npos)
        writeXdt(path);
    else
        throw StudioWriteError("project name must end in .dtx or .xdt: " + path);
}

void StudioWriter::writeDtx(const std::string& path) const {
    namespace fs = std::filesystem;
    std::vector<uint8_t> bytes = dtxBytes(); // first, so an invalid project writes nothing
    fs::path file(path);
    fs::path res = file.parent_path() / "res";
    // Also creates the project file's own directory, since res lies inside it.
    fs::create_directories(res);
    CaptionIndex::Table captions;
    // Writes one picture and keeps the caption table in step with the file now on disk.
    auto put = [&](const StudioPicture& picture, size_t id, bool particle) {
        const std::string name = imageFileName(picture, static_cast<int>(id), particle);
        std::vector<CaptionInk> ink;
        writeFileBytes(res / name, pictureBytes(picture, &ink));
        // Pictures may share a file name, and the last one written wins. If it has no caption, the
        // entry of the earlier one must go, or the index would describe a picture that was
        // overwritten.
        if (ink.empty())
            captions.erase(name);
        else
            captions[name] = ink;
    };
    for (size_t i = 0; i < m_project.images.size(); ++i)
        put(m_project.images[i].picture, i, false);
    for (size_t i = 0; i < m_project.particles.size(); ++i)
        put(m_project.particles[i].picture, i, true);
    CaptionIndex::write(CaptionIndex::pathFor(path), captions);
    // The project file goes last, so a failed picture write stops before a project that refers to
    // it is written.
    writeFileBytes(file, bytes);
}

void StudioWriter::writeXdt(const std::string& path) const {
    namespace fs = std::filesystem;
    std::vector<uint8_t> head = xdtHeadBytes();
    std::vector<std::vector<uint8_t>> chunks;
    // All chunks are built in memory before the first write, so an invalid object in a late
    // section leaves the disk as it was.
    for (int s = 0; s < m_project.sectionCount; ++s)
        chunks.push_back(chunkBytes(s));
    fs::path file(path);
    // A bare file name has an empty parent path, which is not a directory that can be created.
    if (file.has_parent_path())
        fs::create_directories(file.parent_path());
    // Chunks are named after the head file up to its last ".": ui.xdt -> ui0.bin.
    std::string base = path.substr(0, path.rfind('.'));
    // Numbered by section, not by category; before 3.3 the two can differ.
    for (size_t s = 0; s < chunks.size(); ++s)
        writeFileBytes(base + std::to_string(s) + ".bin", chunks[s]);
    writeFileBytes(file, head);
}

} // namespace tessel
