/*
 * Builds small projects and bare objects, then checks what clips, frames and image resources make
 * of them. The loading tests write bytes to a temporary file, construct a CProject on it and ask
 * GetObject for the parsed result. The drawing tests pair a clip with a fake texture and read the
 * calls back from DrawRecorder, shared state that has to be emptied before calls are counted. The
 * last test follows the use count that decides when a texture is decoded and freed.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <memory>

#include "CClip.h"
#include "CFrame.h"
#include "CImageItem.h"
#include "CProject.h"
#include "CResFile.h"
#include "draw_recorder.h"
#include "fake_texture.h"
#include "studio_bytes.h"

using namespace tessel;

namespace {

// A project whose only section is one clip record (section order by version).
std::unique_ptr<CProject> clipProject(int major, int minor, const Bytes& clip, const char* name) {
    Bytes b;
    // From 3.3 on the sections run tables, images, clips, so an empty table section has to come
    // first. Before that, images are section 0 and two sections are enough.
    const bool byCategory = major > 3 || (major == 3 && minor >= 3);
    b.head(major, minor, 10, byCategory ? 3 : 2);
    if (byCategory) {
        b.i16(0); // tables
    }
    b.i16(0);     // images
    b.i16(1);
    // Version 3.0 records have no property header: the clip words follow the count directly, and
    // two extra zero bytes would shift both of them.
    if (major > 3 || minor >= 1) {
        b.props();
    }
    b.raw(clip);
    return std::unique_ptr<CProject>(new CProject(writeFile(name, b.b), 0));
}

class ClipDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        DrawRecorder::reset();
        res.m_pTexture = new FakeTexture(7, 64, 64);
        res.setSize(64, 64);
    }
    void TearDown() override { DrawRecorder::reset(); }
    CResFile res{nullptr, 0};
};

} // namespace

TEST(StudioClip, TransparencyAndImageIndexByVersion) {
    struct Case {
        int major, minor;
        Bytes record;
        int resIndex;
        bool hasItem;
        int alpha;
    };
    // At 4.2 an image byte of 255 says that a 16-bit index follows the two words, here 300. At 4.1
    // the byte is the whole index.
    Bytes wide = clipAB(255, 0, 0, 4, 4);
    wide.i16(300);
    Case cases[] = {
        {4, 1, clipAB(0, 0, 0, 4, 4, 5), 0, false, 0},
        {4, 1, clipAB(251, 0, 0, 4, 4), 65531, false, 0},
        {4, 1, clipAB(255, 0, 0, 4, 4), 65535, false, 0},
        {4, 2, clipAB(251, 0, 0, 4, 4), 251, false, 0},
        {4, 2, wide, 300, false, 0},
    };
    for (Case& c : cases) {
        auto p = clipProject(c.major, c.minor, c.record, "clip.dtx");
        CClip* clip = dynamic_cast<CClip*>(p->GetObject(0, TYPE_CLIP));
        ASSERT_NE(clip, nullptr);
        // At 4.1 the index byte acts as a signed value kept in 16 unsigned bits: 251 is -5, hence
        // 65531, and 255 is -1, hence 65535. The image section is empty, so the index is kept
        // while m_pImage stays null.
        EXPECT_EQ(clip->m_nResIndex, c.resIndex) << c.major << "." << c.minor;
        EXPECT_EQ(clip->m_pImage != nullptr, c.hasItem);
    }

    // With an image in the project: the alpha from the transparency.
    for (auto tc : {std::make_pair(5, 243), std::make_pair(100, 0), std::make_pair(0, 255)}) {
        Bytes b;
        b.head(3, 3, 10, 3).i16(0).i16(1).props().str16("a.png").i16(1).props().raw(clipAB(0, 0, 0, 4, 4, tc.first));
        CProject p(writeFile("alpha.dtx", b.b), 0);
        CClip* clip = dynamic_cast<CClip*>(p.GetObject(0, TYPE_CLIP));
        ASSERT_NE(clip->m_pImage, nullptr);
        // Transparency is a percentage: 5 gives 255 - 5 * 255 / 100 = 255 - 12 = 243 in integer
        // arithmetic. Computing 255 * 95 / 100 instead would give 242.
        EXPECT_EQ(clip->m_pImage->getAlphaInt(), tc.second) << "transparency " << tc.first;
    }

    // Both words all ones: an empty clip.
    Bytes empty;
    empty.i32(-1).i32(-1);
    auto p = clipProject(3, 0, empty, "empty.dtx");
    CClip* clip = dynamic_cast<CClip*>(p->GetObject(0, TYPE_CLIP));
    // The marker must be recognised before the fields are unpacked; taken as fields, all ones
    // would mean image 255 and a width of 2047.
    EXPECT_EQ(clip->m_nResIndex, -1);
    EXPECT_EQ(clip->getWidth(), 0);
}

// Each row lists which source corner lands on each corner of the drawn quad. Codes 0 to 3 keep the
// 30 x 40 shape: as is, flipped vertically, flipped horizontally, turned by 180 degrees. Codes 4
// to 7 draw 40 x 30, but only the plain quarter turns, 5 and 6, also report 40 x 30; the mirrored
// ones, 4 and 7, still report 30 x 40.
TEST_F(ClipDrawTest, OrientationCodesDrawTheirSourceCorners) {
    // Source rectangle (10, 20) 30 x 40: TL (10,20), TR (40,20), BL (10,60), BR (40,60).
    struct Case {
        int code;
        int corners[8]; // quad TL, TR, BL, BR
        int w, h;       // drawn quad
        int reportW, reportH;
    } cases[] = {
        {0, {10, 20, 40, 20, 10, 60, 40, 60}, 30, 40, 30, 40},
        {1, {10, 60, 40, 60, 10, 20, 40, 20}, 30, 40, 30, 40},
        {2, {40, 20, 10, 20, 40, 60, 10, 60}, 30, 40, 30, 40},
        {3, {40, 60, 10, 60, 40, 20, 10, 20}, 30, 40, 30, 40},
        {4, {40, 60, 40, 20, 10, 60, 10, 20}, 40, 30, 30, 40},
        {5, {10, 60, 10, 20, 40, 60, 40, 20}, 40, 30, 40, 30},
        {6, {40, 20, 40, 60, 10, 20, 10, 60}, 40, 30, 40, 30},
        {7, {10, 20, 10, 60, 40, 20, 40, 60}, 40, 30, 30, 40},
    };
    for (const Case& c : cases) {
        DrawRecorder::clear();
        CClip clip(nullptr);
        clip.SetClipRect(&res, 255, c.code, 10, 20, 30, 40);
        EXPECT_EQ(clip.getWidth(), c.reportW) << "code " << c.code;
        EXPECT_EQ(clip.getHeight(), c.reportH) << "code " << c.code;
        clip.draw();
        auto calls = DrawRecorder::callsOf("drawBitmap");
        ASSERT_EQ(calls.size(), 1u) << "code " << c.code;
        // Values 0 and 1 are the texture size, 4 and 5 the drawn size, and the eight from 6 on the
        // source corners in quad order.
        const std::vector<int>& a = calls[0].args;
        EXPECT_EQ(calls[0].texture, 7);
        EXPECT_EQ(a[0], 64);
        EXPECT_EQ(a[1], 64);
        EXPECT_EQ(a[4], c.w) << "code " << c.code;
        EXPECT_EQ(a[5], c.h) << "code " << c.code;
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(a[6 + i], c.corners[i]) << "code " << c.code << " value " << i;
        }
    }
}

TEST_F(ClipDrawTest, ScalesRotationAndAlphaFromProperties) {
    CClip clip(nullptr);
    // Property 1 scales the width in thousandths, so 100 * 500 / 1000 = 50. Property 11 is an
    // angle in tenths of a degree with its sign turned: 900 becomes -90.
    clip.setPropArray(new std::vector<int32_t>{0, 500, 0, 0, 0, 0, 0, 0, 0, 0, 0, 900});
    clip.SetClipRect(&res, 243, 0, 0, 0, 100, 40);
    EXPECT_EQ(clip.getWidth(), 50);
    EXPECT_EQ(clip.getHeight(), 40);
    clip.draw();
    auto rotate = DrawRecorder::callsOf("appBeginRotate");
    ASSERT_EQ(rotate.size(), 1u);
    EXPECT_FLOAT_EQ(rotate[0].floats[0], -90.0f);
    // The pivot is the centre of the scaled 50 x 40 quad, not of the 100 x 40 source.
    EXPECT_EQ(rotate[0].args[0], 25);
    EXPECT_EQ(rotate[0].args[1], 20);
    auto alpha = DrawRecorder::callsOf("appBeginAlpha");
    ASSERT_EQ(alpha.size(), 1u);
    EXPECT_NEAR(alpha[0].floats[0], 243 / 255.0f, 1e-6);
    auto quad = DrawRecorder::callsOf("drawBitmap");
    ASSERT_EQ(quad.size(), 1u);
    EXPECT_EQ(quad[0].args[4], 50);
    EXPECT_EQ(quad[0].args[5], 40);
}

TEST(StudioClip, ImageThatDoesNotDecodeDrawsNothing) {
    DrawRecorder::reset();
    CProject p(testDir() + "/none.dtx", 0);
    CResFile res(&p, 0);
    res.m_sFileName = "missing.png";
    CClip clip(&p);
    clip.SetClipRect(&res, 255, 0, 0, 0, 8, 8);
    clip.draw();
    // The second draw checks that a failed decode leaves the image in a state that can be drawn
    // again, still without a quad.
    clip.draw();
    EXPECT_EQ(res.getTextureId(), 0);
    EXPECT_TRUE(DrawRecorder::callsOf("drawBitmap").empty());
}

TEST(StudioFrame, EntriesAndBounds) {
    // Version 3.0: images, clips, frames. Clip 0 is 30 x 40, clip 1 is 10 x 10.
    Bytes b;
    b.head(3, 0, 10, 3).i16(0);
    b.i16(2).raw(clipAB(0, 0, 0, 30, 40)).raw(clipAB(0, 0, 0, 10, 10));
    b.i16(4);
    b.i16(1).i32(frameEntry(10, 20, 0));
    // A short entry of -1 announces the long form: x, y and clip index as three int16 values. The
    // short form would need x, y and clip all at 1023 to collide with it.
    b.i16(1).i32(-1).i16(-5).i16(-6).i16(1);
    b.i16(1).i32(frameEntry(0, 0, 5));
    b.i16(0);
    CProject p(writeFile("frames.dtx", b.b), 0);

    CFrame* f0 = dynamic_cast<CFrame*>(p.GetObject(0, TYPE_FRAME));
    ASSERT_NE(f0, nullptr);
    // The bounds include the point (0, 0): the clip reaches from 10 to 10 + 30 = 40 and from 20 to
    // 20 + 40 = 60, while the origin stays at 0.
    EXPECT_EQ(f0->getWidth(), 40);
    EXPECT_EQ(f0->getHeight(), 60);
    EXPECT_EQ(f0->m_ptOrigin.x, 0);
    EXPECT_EQ(f0->m_ptOrigin.y, 0);
    orect r = f0->GetClipRect();
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.right, 40);
    EXPECT_EQ(r.bottom, 60);
    EXPECT_EQ(f0->GetClipPositionX(0), 10);
    EXPECT_EQ(f0->GetClipPositionY(0), 20);
    EXPECT_EQ(f0->GetClipPositionX(1), 0);

    CFrame* f1 = dynamic_cast<CFrame*>(p.GetObject(1, TYPE_FRAME));
    EXPECT_EQ(f1->m_ptOrigin.x, -5);
    EXPECT_EQ(f1->m_ptOrigin.y, -6);
    // The clip spans -5 to 5 and -6 to 4. The origin takes the negative start, but the size is
    // measured from 0, giving 5 x 4 and not 10 x 10.
    EXPECT_EQ(f1->getWidth(), 5);
    EXPECT_EQ(f1->getHeight(), 4);

    // The short form's 1024 offsets put clip 5 at (0, 0); no such clip exists.
    CFrame* f2 = dynamic_cast<CFrame*>(p.GetObject(2, TYPE_FRAME));
    EXPECT_EQ(f2->GetActionCount(), 1);
    EXPECT_EQ(f2->GetAction(0), nullptr);
    EXPECT_EQ(f2->GetClipPositionX(0), 0);
    EXPECT_EQ(f2->GetClipPositionY(0), 0);
    // An entry whose clip is missing still counts, so only the frame without entries is empty.
    EXPECT_FALSE(f2->IsEmptyFrame());
    EXPECT_TRUE(dynamic_cast<CFrame*>(p.GetObject(3, TYPE_FRAME))->IsEmptyFrame());
}

TEST(StudioResFile, UseCountsDecodeAndFree) {
    writeFile("res_img.bmp", tinyBmp());
    CProject p(testDir() + "/nothing.dtx", 0);
    // The res folder of that project is testDir()/res.
    std::string resDir = p.GetResDir();
    // The folder has to exist before the next write, as fopen creates no directories.
    mkdir(resDir.c_str(), 0700);
    writeFile("res/img.bmp", tinyBmp());
    CResFile res(&p, 0);
    res.m_sFileName = "img.bmp";
    EXPECT_EQ(res.AddUsedTime(), 1);
    ASSERT_NE(res.m_pTexture, nullptr);
    EXPECT_EQ(res.getWidth(), 2);
    EXPECT_EQ(res.AddUsedTime(), 2);
    res.DecUsedTime();
    EXPECT_NE(res.m_pTexture, nullptr);
    res.DecUsedTime();
    EXPECT_EQ(res.m_pTexture, nullptr);
    // One release too many leaves the count at 0; a count of -1 would spoil the next use.
    res.DecUsedTime();
    EXPECT_EQ(res.m_nUsedTime, 0);

    // DeleteTexture at count 0 frees and keeps the count at 0.
    res.decodeImage();
    ASSERT_NE(res.m_pTexture, nullptr);
    res.DeleteTexture();
    EXPECT_EQ(res.m_pTexture, nullptr);
    EXPECT_EQ(res.m_nUsedTime, 0);

    // Embedded bytes survive the last use, so the image decodes again later.
    CResFile embedded(&p, 1);
    std::vector<uint8_t> bmp = tinyBmp();
    embedded.m_pData = new unsigned char[bmp.size()];
    memcpy(embedded.m_pData, bmp.data(), bmp.size());
    embedded.m_nDataLen = static_cast<int>(bmp.size());
    embedded.AddUsedTime();
    ASSERT_NE(embedded.m_pTexture, nullptr);
    embedded.DecUsedTime();
    EXPECT_EQ(embedded.m_pTexture, nullptr);
    EXPECT_NE(embedded.m_pData, nullptr);
    embedded.AddUsedTime();
    EXPECT_NE(embedded.m_pTexture, nullptr);
}
