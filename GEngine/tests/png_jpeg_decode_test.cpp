// PNG and JPEG decoding, format sniffing, the "ndt1" package and mipmap strips.
// Every fixture is written at test time by the libraries' own encoders.
#include <gtest/gtest.h>
#include <png.h>

#include <memory>

#include "G_Jpeg_Decoder.h"
#include "G_Png_Decoder.h"
#include "G_Texture.h"
#include "image_writers.h"

using namespace GEngine;
using imgtest::Bytes;

namespace {

// Copies the pixels out, so the result stays valid when the image is decoded again or deleted. A
// level without pixels gives an empty vector, which then fails a comparison instead of reading
// through null.
Bytes levelBytes(G_ABaseTexture* t, int level = 0) {
    const TTextureLevel& l = t->m_stLevels[level];
    return l.m_pData ? Bytes(l.m_pData, l.m_pData + l.m_nSize) : Bytes();
}

// Takes ownership of the decoded image; a refusal comes back as a null pointer.
std::unique_ptr<G_ABaseTexture> decode(const Bytes& b, int type = G_IMAGE_SNIFF) {
    return std::unique_ptr<G_ABaseTexture>(appDecodeTexture(b.data(), static_cast<int>(b.size()), type));
}

// One PNG and what must come out of it. The rows in spec run from the top and those in expected
// from the bottom, so the two lists differ in row order even where the pixel format is kept.
struct PngCase {
    const char* name;
    imgtest::PngSpec spec;
    int bpp;
    uint32_t format;
    Bytes expected;  // level 0, bottom row first
};

// Fills the common fields; palette, transparency and interlacing are set on the result where a
// case needs them.
imgtest::PngSpec png(int w, int h, int colorType, int depth, Bytes rows) {
    imgtest::PngSpec s;
    s.width = w;
    s.height = h;
    s.colorType = colorType;
    s.bitDepth = depth;
    s.rows = rows;
    return s;
}

// Other tests pick entries by index: 0 is the 2 x 2 palette picture with transparency and 2 the
// plain 2 x 2 grey one. Add new cases at the end so that those keep their places.
std::vector<PngCase> pngCases() {
    std::vector<PngCase> cases;
    imgtest::PngSpec pal = png(2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 1, 0});
    pal.palette = {10, 20, 30, 40, 50, 60};
    imgtest::PngSpec palTrns = pal;
    palTrns.trns = {255, 0};
    // The bottom row holds indices 1, 0, so it comes first as 40 50 60 with alpha 0 and 10 20 30
    // with alpha 255; the top row 0, 1 follows.
    cases.push_back({"palette with transparency chunk gives RGBA", palTrns, 4, G_GL_RGBA,
                     {40, 50, 60, 0, 10, 20, 30, 255, 10, 20, 30, 255, 40, 50, 60, 0}});
    cases.push_back(
        {"palette without transparency chunk gives RGB", pal, 3, G_GL_RGB, {40, 50, 60, 10, 20, 30, 10, 20, 30, 40, 50, 60}});
    cases.push_back({"grey keeps one byte per pixel", png(2, 2, PNG_COLOR_TYPE_GRAY, 8, {0x10, 0x20, 0x30, 0x40}), 1,
                     G_GL_LUMINANCE, {0x30, 0x40, 0x10, 0x20}});
    // Each 4-bit sample is multiplied by 17: the top row 0xF8 gives 0xFF and 0x88, the bottom row
    // 0x01 gives 0x00 and 0x11.
    cases.push_back({"4-bit grey is expanded to 8 bits", png(2, 2, PNG_COLOR_TYPE_GRAY, 4, {0xF8, 0x01}), 1,
                     G_GL_LUMINANCE, {0x00, 0x11, 0xFF, 0x88}});
    cases.push_back({"grey with alpha keeps two bytes per pixel",
                     png(2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8}), 2, G_GL_LUMINANCE_ALPHA,
                     {5, 6, 7, 8, 1, 2, 3, 4}});
    imgtest::PngSpec greyTrns = png(2, 2, PNG_COLOR_TYPE_GRAY, 8, {0x10, 0x20, 0x30, 0x40});
    greyTrns.trns = {0x20};
    // Only the sample equal to the transparent value 0x20 gets alpha 0; the others get 255.
    cases.push_back({"grey with transparency chunk gives grey and alpha", greyTrns, 2, G_GL_LUMINANCE_ALPHA,
                     {0x30, 255, 0x40, 255, 0x10, 255, 0x20, 0}});
    // The high byte of each sample is kept: 0x1234, 0x5678, 0x9ABC become 0x12, 0x56, 0x9A. The
    // second row, FF 00 80, is stored first.
    cases.push_back({"16-bit RGB is stripped to 8 bits",
                     png(1, 2, PNG_COLOR_TYPE_RGB, 16,
                         {0x12, 0x34, 0x56, 0x78, 0x9A, 0xBC, 0xFF, 0x00, 0x00, 0x00, 0x80, 0x00}),
                     3, G_GL_RGB, {0xFF, 0x00, 0x80, 0x12, 0x56, 0x9A}});
    imgtest::PngSpec rgbTrns = png(2, 1, PNG_COLOR_TYPE_RGB, 8, {1, 2, 3, 4, 5, 6});
    rgbTrns.trns = {4, 5, 6};
    // The whole triple has to match: 4, 5, 6 becomes transparent and 1, 2, 3 stays opaque.
    cases.push_back({"RGB with transparency chunk gives RGBA", rgbTrns, 4, G_GL_RGBA, {1, 2, 3, 255, 4, 5, 6, 0}});
    cases.push_back({"RGBA is kept", png(1, 2, PNG_COLOR_TYPE_RGB_ALPHA, 8, {1, 2, 3, 4, 5, 6, 7, 8}), 4, G_GL_RGBA,
                     {5, 6, 7, 8, 1, 2, 3, 4}});
    // A 3 x 3 interlaced picture: every pass must land in its place.
    imgtest::PngSpec inter = png(3, 3, PNG_COLOR_TYPE_RGB, 8, {});
    inter.interlaced = true;
    Bytes expected;
    for (int y = 0; y < 3; y++) {
        for (int x = 0; x < 3; x++) {
            // Column and row are coded into red and green (0, 40 or 80), so no two pixels are
            // alike and a misplaced one shows.
            inter.rows.insert(inter.rows.end(), {static_cast<unsigned char>(x * 40), static_cast<unsigned char>(y * 40), 7});
        }
    }
    // The same pixels with the rows running from the bottom, the order in which levels are stored.
    for (int y = 2; y >= 0; y--) {
        for (int x = 0; x < 3; x++) {
            expected.insert(expected.end(), {static_cast<unsigned char>(x * 40), static_cast<unsigned char>(y * 40), 7});
        }
    }
    cases.push_back({"interlaced picture", inter, 3, G_GL_RGB, expected});
    return cases;
}

TEST(PngDecode, ColourTypesGiveTheirBytesPerPixelFormatAndBottomUpRows) {
    for (const PngCase& c : pngCases()) {
        SCOPED_TRACE(c.name);
        Bytes file = imgtest::writePng(c.spec);
        // An empty file means the writer failed; stopping here keeps that from looking like a
        // decoder fault.
        ASSERT_FALSE(file.empty());
        auto img = decode(file);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->m_nImageType, 2);
        EXPECT_EQ(img->m_nBytesPerPixel, c.bpp);
        EXPECT_EQ(img->m_nPixelFormat, c.format);
        EXPECT_EQ(img->m_nPixelType, G_GL_UNSIGNED_BYTE);
        // Decoding from memory without a mipmap filter gives a single level, the whole picture.
        EXPECT_EQ(img->m_nLevelCount, 1);
        EXPECT_EQ(img->getWidth(0), static_cast<uint32_t>(c.spec.width));
        EXPECT_EQ(img->getHeight(0), static_cast<uint32_t>(c.spec.height));
        EXPECT_EQ(levelBytes(img.get()), c.expected);
    }
}

TEST(PngDecode, TruncatedOrCorruptFilesGiveNothing) {
    // Case 0 decodes in the test above, so the damage alone explains the refusals here.
    Bytes file = imgtest::writePng(pngCases()[0].spec);
    Bytes cut(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    EXPECT_EQ(decode(cut), nullptr);
    Bytes corrupt = file;
    corrupt[16] ^= 0xFF;  // the header chunk's width, so its CRC fails
    EXPECT_EQ(decode(corrupt), nullptr);
}

struct JpegCase {
    const char* name;
    imgtest::JpegKind kind;
    Bytes pixel;  // one input pixel, repeated over the picture
    unsigned char r, g, b;
};

// Worked through for 200, 100, 50 with K 128: inverted, 200 x 128 / 255 is about 100, then 50 and
// 25; plain, 55 x 127 / 255 is about 27, then 77 and 102. YCCK expects the same colours as CMYK
// with the marker, since only the coding in the file differs.
TEST(JpegDecode, ColourSpacesBecomeRgb) {
    // CMYK with the Adobe marker is inverted: channel x K / 255; plain CMYK is
    // (255 - channel) x (255 - K) / 255; YCCK files always carry the marker.
    const JpegCase cases[] = {
        {"RGB", imgtest::JpegKind::Rgb, {200, 30, 40}, 200, 30, 40},
        {"grey", imgtest::JpegKind::Grey, {77}, 77, 77, 77},
        {"CMYK with Adobe marker", imgtest::JpegKind::CmykAdobe, {200, 100, 50, 128}, 100, 50, 25},
        {"plain CMYK", imgtest::JpegKind::CmykPlain, {200, 100, 50, 128}, 27, 77, 102},
        {"YCCK", imgtest::JpegKind::Ycck, {200, 100, 50, 128}, 100, 50, 25},
    };
    for (const JpegCase& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes samples;
        // One flat colour over the whole picture keeps JPEG loss tiny and makes row order
        // irrelevant to this test.
        for (int i = 0; i < 16 * 16; i++) samples.insert(samples.end(), c.pixel.begin(), c.pixel.end());
        auto img = decode(imgtest::writeJpeg(c.kind, 16, 16, samples));
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->m_nImageType, 4);
        EXPECT_EQ(img->m_nBytesPerPixel, 3);
        EXPECT_EQ(img->m_nPixelFormat, G_GL_RGB);
        ASSERT_EQ(levelBytes(img.get()).size(), 16u * 16 * 3);
        // The pixel at column 8, row 8, at byte (8 x 16 + 8) x 3 = 408 of the 768.
        const unsigned char* p = img->getImageData(0) + (8 * 16 + 8) * 3;
        // The tolerance of 3 covers rounding in the colour conversion and the lossy coding.
        EXPECT_NEAR(p[0], c.r, 3);
        EXPECT_NEAR(p[1], c.g, 3);
        EXPECT_NEAR(p[2], c.b, 3);
    }
}

TEST(JpegDecode, RowsAreStoredBottomUpAndTruncationFails) {
    Bytes samples;
    for (int y = 0; y < 16; y++) {
        for (int x = 0; x < 16; x++) {
            const Bytes top = {220, 20, 20}, bottom = {20, 20, 220};
            // The upper eight rows are red and the lower eight blue, so a picture stored the wrong
            // way up swaps the two ends checked below.
            const Bytes& px = y < 8 ? top : bottom;
            samples.insert(samples.end(), px.begin(), px.end());
        }
    }
    Bytes file = imgtest::writeJpeg(imgtest::JpegKind::Rgb, 16, 16, samples);
    auto img = decode(file);
    ASSERT_NE(img, nullptr);
    const unsigned char* first = img->getImageData(0);
    // Start of the last stored row, byte 15 x 16 x 3 = 720, which is the top of the picture.
    const unsigned char* last = first + 15 * 16 * 3;
    // The limits 180 and 60 are wide because colours near the red and blue border can bleed into
    // each other in JPEG.
    EXPECT_GT(first[2], 180);  // the picture's bottom (blue) comes first
    EXPECT_LT(first[0], 60);
    EXPECT_GT(last[0], 180);
    EXPECT_LT(last[2], 60);
    // Half a file must give no image at all, not a picture whose missing rows are filled in.
    Bytes cut(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    EXPECT_EQ(decode(cut), nullptr);
}

TEST(DecodeTexture, SniffsTheFormatAndRefusesOthers) {
    Bytes pngFile = imgtest::writePng(pngCases()[2].spec);
    Bytes jpegFile = imgtest::writeJpeg(imgtest::JpegKind::Grey, 8, 8, Bytes(64, 100));
    EXPECT_EQ(decode(pngFile)->m_nImageType, 2);
    EXPECT_EQ(decode(jpegFile)->m_nImageType, 4);
    EXPECT_NE(decode(pngFile, G_IMAGE_PNG), nullptr);
    // The 2 that m_nImageType holds for a PNG is not a valid type argument; callers must pass
    // G_IMAGE_PNG or G_IMAGE_SNIFF.
    EXPECT_EQ(decode(pngFile, 2), nullptr);
    EXPECT_EQ(decode(pngFile, 7), nullptr);
    // A type that is named is binding: the decoder does not fall back to sniffing when the content
    // is something else.
    EXPECT_EQ(decode(pngFile, G_IMAGE_JPEG), nullptr);
    EXPECT_EQ(decode(Bytes(pngFile.begin(), pngFile.begin() + 8)), nullptr);  // below 9 bytes
    // At 16 bytes this is past the minimum length, so it is the signature that gets it refused.
    Bytes gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(decode(gif), nullptr);
    // A null buffer is refused even though the length claims 100 bytes.
    EXPECT_EQ(appDecodeTexture(nullptr, 100, G_IMAGE_SNIFF), nullptr);
}

TEST(DecodeTexture, FromAFileKeepsThePathAsTheName) {
    imgtest::TempDir dir;
    const std::string path = dir.path + "/pic.png";
    ASSERT_TRUE(imgtest::writeFile(path, imgtest::writePng(pngCases()[2].spec)));
    std::unique_ptr<G_ABaseTexture> img(appDecodeTexture(path.c_str()));
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->m_sImageName, path);
    EXPECT_EQ(img->getWidth(0), 2u);

    // An empty file opens without error and a missing one does not, so the two refusals are
    // checked separately.
    const std::string empty = dir.path + "/empty.png";
    ASSERT_TRUE(imgtest::writeFile(empty, Bytes()));
    EXPECT_EQ(appDecodeTexture(empty.c_str()), nullptr);
    EXPECT_EQ(appDecodeTexture((dir.path + "/missing.png").c_str()), nullptr);
}

// Each test gets its own fixture object and so its own temporary folder; the package file is
// deleted along with dir when the test ends.
class PackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        pngFile = imgtest::writePng(pngCases()[0].spec);
        jpegFile = imgtest::writeJpeg(imgtest::JpegKind::Grey, 8, 8, Bytes(64, 100));
        package = dir.path + "/images.ndt";
        // One entry of each format, so that both decoders can be tried on the same package.
        ASSERT_TRUE(imgtest::writeFile(package, imgtest::writePackage({{"ui/a.png", pngFile}, {"ui/b.jpg", jpegFile}})));
    }
    imgtest::TempDir dir;
    Bytes pngFile, jpegFile;
    std::string package;
};

TEST_F(PackageTest, EntriesDecodeByExactName) {
    // Starting from null makes decodeTexture create the image; the caller then owns it, hence the
    // unique_ptr right after the call.
    G_ABaseTexture* img = nullptr;
    ASSERT_TRUE(G_Png_Decoder::getInstance()->decodeTexture(&img, 7, package.c_str(), "ui/a.png", G_TEX_LINEAR,
                                                             G_TEX_CLAMP_TO_EDGE));
    std::unique_ptr<G_ABaseTexture> owned(img);
    // The second argument of decodeTexture ends up in m_nParam.
    EXPECT_EQ(img->m_nParam, 7);
    EXPECT_EQ(img->m_sPackagePath, package);
    EXPECT_EQ(img->m_sImageName, "ui/a.png");
    EXPECT_EQ(levelBytes(img), pngCases()[0].expected);

    G_ABaseTexture* jpeg = nullptr;
    ASSERT_TRUE(G_Jpeg_Decoder::getInstance()->decodeTexture(&jpeg, 0, package.c_str(), "ui/b.jpg", G_TEX_LINEAR,
                                                              G_TEX_CLAMP_TO_EDGE));
    std::unique_ptr<G_ABaseTexture> ownedJpeg(jpeg);
    EXPECT_EQ(jpeg->getWidth(0), 8u);

    G_ABaseTexture* none = nullptr;
    // The name ui/a is only the beginning of ui/a.png, so a lookup that accepted prefixes would
    // find an entry here.
    EXPECT_FALSE(G_Png_Decoder::getInstance()->decodeTexture(&none, 0, package.c_str(), "ui/a", G_TEX_LINEAR,
                                                              G_TEX_CLAMP_TO_EDGE));
    EXPECT_EQ(none, nullptr);
    // Inside a package a null name matches nothing, not even the first entry.
    EXPECT_FALSE(G_Png_Decoder::getInstance()->decodeTexture(&none, 0, package.c_str(), nullptr, G_TEX_LINEAR,
                                                              G_TEX_CLAMP_TO_EDGE));
}

TEST_F(PackageTest, AFailedDecodeLeavesTheCallersImageWithoutPixels) {
    std::unique_ptr<G_ABaseTexture> img(decode(pngFile));
    ASSERT_NE(img->getImageData(0), nullptr);
    // A non-null pointer makes decodeTexture work on the given image instead of creating one.
    G_ABaseTexture* p = img.get();
    EXPECT_FALSE(G_Png_Decoder::getInstance()->decodeTexture(&p, 0, package.c_str(), "ui/missing.png", G_TEX_LINEAR,
                                                              G_TEX_CLAMP_TO_EDGE));
    // The refused call neither replaces nor deletes the caller's image, so img still owns a live
    // object; only its pixels are gone.
    EXPECT_EQ(p, img.get());
    EXPECT_EQ(img->getImageData(0), nullptr);
    // The image's own source decodes it again.
    img->m_sImageName = "ui/a.png";
    // This overload reads from the source recorded in the image. Only the name was set by hand, so
    // the package path has to be the one kept from the refused call.
    EXPECT_TRUE(G_Png_Decoder::getInstance()->decodeTexture(img.get()));
    EXPECT_EQ(levelBytes(img.get()), pngCases()[0].expected);
}

TEST_F(PackageTest, ABadMagicIsRefused) {
    Bytes bytes = imgtest::writePackage({{"ui/a.png", pngFile}});
    // Turns the magic ndt1 into ndt2 and leaves the table and picture intact, so nothing but the
    // magic can cause the refusal.
    bytes[3] = '2';
    const std::string bad = dir.path + "/bad.ndt";
    ASSERT_TRUE(imgtest::writeFile(bad, bytes));
    G_ABaseTexture* img = nullptr;
    EXPECT_FALSE(
        G_Png_Decoder::getInstance()->decodeTexture(&img, 0, bad.c_str(), "ui/a.png", G_TEX_LINEAR, G_TEX_CLAMP_TO_EDGE));
    EXPECT_EQ(img, nullptr);
}

TEST_F(PackageTest, SizesComeFromThePngHeaderWithoutDecodingPixels) {
    // The source fields are set by hand and nothing is decoded, so the sizes below can only come
    // from getWidth and getHeight reading the file on demand.
    G_Png png(0);
    png.m_sPackagePath = package;
    png.m_sImageName = "ui/a.png";
    EXPECT_EQ(png.getWidth(0), 2u);
    EXPECT_EQ(png.getHeight(0), 2u);
    // Four bytes, not three: the transparency chunk is taken into account as well, matching what a
    // full decode of this palette picture gives.
    EXPECT_EQ(png.m_nBytesPerPixel, 4);
    EXPECT_EQ(png.m_nPixelFormat, G_GL_RGBA);
    // Asking for the size must not have loaded any pixels.
    EXPECT_EQ(png.getImageData(0), nullptr);
    // A level the picture does not have reports 0.
    EXPECT_EQ(png.getWidth(11), 0u);

    // The JPEG decoder reads no header here.
    G_Jpeg jpeg(0);
    jpeg.m_sPackagePath = package;
    jpeg.m_sImageName = "ui/b.jpg";
    EXPECT_EQ(jpeg.getWidth(0), 0u);
    // The level count still stands at -1 after the size was asked for, so the image counts as not
    // loaded.
    EXPECT_EQ(jpeg.m_nLevelCount, -1);
}

TEST(MipmapStrip, LevelsAreCutSideBySideFromTheBottom) {
    // An 8 x 4 strip holds levels 4 x 4, 2 x 2 and 1 x 1; each pixel holds its
    // own column and its row counted from the bottom.
    imgtest::PngSpec strip = png(8, 4, PNG_COLOR_TYPE_RGB, 8, {});
    for (int y = 0; y < 4; y++) {
        for (int x = 0; x < 8; x++) {
            // Row 3 - y counts from the bottom: the top row of the file, y = 0, is stored as 3.
            strip.rows.insert(strip.rows.end(), {static_cast<unsigned char>(x), static_cast<unsigned char>(3 - y), 0});
        }
    }
    imgtest::TempDir dir;
    const std::string path = dir.path + "/strip.png";
    ASSERT_TRUE(imgtest::writeFile(path, imgtest::writePng(strip)));
    G_ABaseTexture* img = nullptr;
    // With a null package the name is a plain file path. The mipmap filter is what makes the
    // decoder cut the strip into levels.
    ASSERT_TRUE(G_Png_Decoder::getInstance()->decodeTexture(&img, 0, nullptr, path.c_str(),
                                                             G_TEX_LINEAR_MIPMAP_LINEAR, G_TEX_CLAMP_TO_EDGE));
    std::unique_ptr<G_ABaseTexture> owned(img);
    ASSERT_EQ(img->m_nLevelCount, 3);
    EXPECT_EQ(img->getWidth(0), 4u);
    EXPECT_EQ(img->getHeight(0), 4u);
    EXPECT_EQ(img->getWidth(1), 2u);
    EXPECT_EQ(img->getHeight(1), 2u);
    EXPECT_EQ(img->getWidth(2), 1u);
    EXPECT_EQ(img->getHeight(2), 1u);
    EXPECT_EQ(img->getPixel(0, 0, BYTE_ORDER_HIGH, 0), 0x00000000u);
    // BYTE_ORDER_HIGH puts red in the top byte, then green and blue: column 3, row 3 reads
    // 0x03030000. The lowest byte is 0 for this picture without alpha.
    EXPECT_EQ(img->getPixel(3, 3, BYTE_ORDER_HIGH, 0), 0x03030000u);
    // Level 1 starts at column 4, right after the 4 columns of level 0, and is aligned with the
    // top of the strip: its two rows are rows 2 and 3 from the bottom. Level 2 is row 3 alone.
    EXPECT_EQ(img->getPixel(0, 0, BYTE_ORDER_HIGH, 1), 0x04020000u);  // column 4, row 2
    EXPECT_EQ(img->getPixel(1, 1, BYTE_ORDER_HIGH, 1), 0x05030000u);
    EXPECT_EQ(img->getPixel(0, 0, BYTE_ORDER_HIGH, 2), 0x06030000u);  // column 6, row 3

    // Levels of 4, 2 and 1 columns need 7, so a strip 6 wide and 4 high cannot hold them and is
    // refused.
    imgtest::PngSpec odd = png(6, 4, PNG_COLOR_TYPE_RGB, 8, Bytes(6 * 4 * 3, 1));
    ASSERT_TRUE(imgtest::writeFile(path, imgtest::writePng(odd)));
    G_ABaseTexture* refused = nullptr;
    EXPECT_FALSE(G_Png_Decoder::getInstance()->decodeTexture(&refused, 0, nullptr, path.c_str(),
                                                              G_TEX_LINEAR_MIPMAP_LINEAR, G_TEX_CLAMP_TO_EDGE));
    EXPECT_EQ(refused, nullptr);
}

TEST(DecodeTexture, UnacceptedFiltersAreRefused) {
    // This file decodes in the tests above, so the filter value is the only reason left for the
    // refusal.
    Bytes file = imgtest::writePng(pngCases()[2].spec);
    G_Png png(0);
    png.m_nFilter = 0x2800;
    // Decodes straight into the caller's object, which lives on the stack here, so nothing has to
    // be freed whatever the result.
    EXPECT_FALSE(G_Png_Decoder::getInstance()->decodeTextureFromBuffer(&png, file.data(), static_cast<int>(file.size())));
    EXPECT_EQ(png.getImageData(0), nullptr);
}

}  // namespace
