// Serialises a StudioProject into the two container forms the engine reads:
// ".dtx" (one file, images as files in the "res" folder beside it) and ".xdt"
// (a head file and one scrambled chunk per section, images embedded). Every
// record is written at the project's version, so fields a version lacks are
// left out; a value the version or the field cannot hold throws
// StudioWriteError naming the object. Single-threaded, no engine dependency.
#pragma once

#include "CaptionText.h"
#include "StudioBytes.h"
#include "StudioModel.h"

#include <string>
#include <vector>

namespace tessel {

class StudioWriter {
public:
    explicit StudioWriter(const StudioProject& project) : m_project(project) {}

    // Storage modes, as the reader receives them.
    static constexpr int kModeDtx = 0;
    static constexpr int kModeXdt = 1;

    // The whole ".dtx" file (images not included).
    std::vector<uint8_t> dtxBytes() const;
    // The ".xdt" head file: the six leading bytes and the project body.
    std::vector<uint8_t> xdtHeadBytes() const;
    // Section i as stored: an int16 count and the records of its category.
    std::vector<uint8_t> sectionBytes(int section, int mode) const;
    // Chunk file i of an ".xdt": an int32 length and the scrambled section.
    std::vector<uint8_t> chunkBytes(int section) const;

    // Category held by section i at this project's version.
    int sectionCategory(int section) const;
    // The layout configuration kinds a reader of this project derives (the
    // "SceneConfig" table, or the four defaults).
    std::vector<int> layoutKinds() const;

    // Bytes of an image or particle picture: the given bytes or a placeholder PNG;
    // ink, when given, receives where the placeholder's caption lines show.
    static std::vector<uint8_t> pictureBytes(const StudioPicture& picture, std::vector<CaptionInk>* ink = nullptr);
    // File name under res/ of image or particle id in a ".dtx".
    static std::string imageFileName(const StudioPicture& picture, int id, bool particle);

    // XOR of the chunk key into bytes from their middle on, when it fits; the
    // same operation scrambles and unscrambles.
    static void scramble(std::vector<uint8_t>& bytes);

    // Write the project and its images; the form follows the extension of path.
    // A ".dtx" gets the index of its pictures' captions beside it (CaptionIndex).
    void writeFile(const std::string& path) const;
    void writeDtx(const std::string& path) const;
    void writeXdt(const std::string& path) const;

private:
    void writeBody(StudioBytes& out) const;
    void writeProps(StudioBytes& out, const StudioProps& props, bool present, const std::string& what) const;
    void writeRecord(StudioBytes& out, int category, int id, int mode) const;
    void writeTable(StudioBytes& out, const StudioTable& t, const std::string& what) const;
    void writeImage(StudioBytes& out, const StudioImage& img, int id, int mode, const std::string& what) const;
    void writeClip(StudioBytes& out, const StudioClip& c, const std::string& what) const;
    void writeFrame(StudioBytes& out, const StudioFrame& f, const std::string& what) const;
    void writeLayer(StudioBytes& out, const StudioLayer& l, const std::string& what) const;
    void writeAction(StudioBytes& out, const StudioAction& a, const std::string& what) const;
    void writeSprite(StudioBytes& out, const StudioSprite& s, const std::string& what) const;
    void writeScene(StudioBytes& out, const StudioScene& s, const std::string& what) const;
    void writeMap(StudioBytes& out, const StudioMapLayer& m, int layer, const std::vector<int>& kinds,
                  const std::string& what) const;
    void writePath(StudioBytes& out, const StudioPath& p, const std::string& what) const;
    void writeParticle(StudioBytes& out, const StudioParticle& p, int id, int mode, const std::string& what) const;
    void writeCombiner(StudioBytes& out, const StudioCombiner& c, const std::string& what) const;
    void writeRuntimeAction(StudioBytes& out, const StudioRuntimeAction& a, const std::string& what) const;
    size_t categorySize(int category) const;

    const StudioProject& m_project;
};

} // namespace tessel
