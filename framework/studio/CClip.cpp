/*
 * Turns a packed record into a drawable rectangle of a project image. InputStream reads the
 * properties first, unpacks the two words and passes the result to SetClipRect, which builds the
 * CImageItem; CopyFrom goes through the same method. The clip owns that item, while the CResFile
 * behind it is looked up in the project, and the resource methods pass their calls on to it.
 */
#include "CClip.h"

#include "CImageItem.h"
#include "CProject.h"
#include "CResFile.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

CClip::CClip(CProject* project) : m_pProject(project), m_pImage(nullptr), m_nResIndex(-1) {}

CClip::~CClip() {
    delete m_pImage;
}

int CClip::InputStream(app_ifstream& stream, int mode) {
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    int a = 0;
    int b = 0;
    stream >> a;
    stream >> b;
    // Two words of -1 mark a clip without a rectangle; nothing follows them in the record.
    if (a == -1 && b == -1) {
        return 0;
    }
    // Unsigned, so that the shifts bring in zeros. The first word holds 8 bits of image index and
    // 12 each of x and y: 0x05010020 is image 5 at 16, 32.
    const uint32_t ua = static_cast<uint32_t>(a);
    const uint32_t ub = static_cast<uint32_t>(b);
    int index = static_cast<int>(ua >> 24);
    bool hasImage;
    if (m_pProject && m_pProject->checkVersion(4, 2)) {
        if (index == 255) {
            short wide = 0;
            stream >> wide;
            index = static_cast<unsigned short>(wide);
        }
        hasImage = index <= 65519;
    } else {
        hasImage = index < 251;
        if (!hasImage) {
            // Moves the old one-byte values without an image to the top of the 16-bit range: 253
            // becomes 65533.
            index = 65531 + (index - 251);
        }
    }
    m_nResIndex = index;
    const int srcX = static_cast<int>((ua >> 12) & 0xFFF);
    const int srcY = static_cast<int>(ua & 0xFFF);
    const int transparency = static_cast<int>(ub >> 25);
    const int code = static_cast<int>((ub >> 22) & 0x7);
    const int srcW = static_cast<int>((ub >> 11) & 0x7FF);
    const int srcH = static_cast<int>(ub & 0x7FF);
    // Turns percent of transparency into alpha: 0 gives 255, 40 gives 153, 100 gives 0.
    const int alpha = 255 - (transparency * 255) / 100;
    if (hasImage) {
        CResFile* res = m_pProject ? dynamic_cast<CResFile*>(m_pProject->GetObject(index, TYPE_RES)) : nullptr;
        SetClipRect(res, alpha, code, srcX, srcY, srcW, srcH);
    }
    return 0;
}

void CClip::SkipRecord(CProject& project, app_ifstream& stream, int) {
    if (project.checkVersion(3, 1)) {
        SkipProperties(stream);
    }
    int a = 0;
    int b = 0;
    stream >> a;
    stream >> b;
    if (a == -1 && b == -1) {
        return;
    }
    if ((static_cast<uint32_t>(a) >> 24) == 255 && project.checkVersion(4, 2)) {
        short wide = 0;
        stream >> wide;
    }
}

void CClip::SetClipRect(CResFile* res, int alpha, int code, int x, int y, int w, int h) {
    // Set first so that a clip whose image is missing still has the size from its record.
    setSize(w, h);
    if (!res || !StudioRead::charge(sizeof(CImageItem), "clip image")) {
        return;
    }
    // Properties 1 and 2 are scales in thousandths: 1500 gives 1.5, and anything below 1 means
    // unscaled. They must be in place before this call.
    const int p1 = getIntValue(1);
    const int p2 = getIntValue(2);
    const float sx = p1 >= 1 ? p1 / 1000.0f : 1.0f;
    const float sy = p2 >= 1 ? p2 / 1000.0f : 1.0f;
    delete m_pImage;
    m_pImage = new CImageItem(res);
    m_pImage->InitImage(res, x, y, w, h, sx, sy);
    m_pImage->m_nTransform = code;
    m_pImage->setAlphaInt(alpha);
    setSize(m_pImage->GetWidth(), m_pImage->GetHeight());
    m_pImage->m_fAngle = getIntValue(11) / 10.0;
}

void CClip::CopyFrom(CABase* src) {
    if (!src || src == this) {
        return;
    }
    CABase::CopyFrom(src);
    CClip* clip = dynamic_cast<CClip*>(src);
    if (!clip) {
        return;
    }
    m_nResIndex = clip->m_nResIndex;
    if (clip->m_pImage) {
        const CImageItem* item = clip->m_pImage;
        // Builds a separate item on the same file, since each clip deletes its own m_pImage.
        SetClipRect(item->m_pResFile, item->m_nAlpha, item->m_nTransform, item->m_nSrcX, item->m_nSrcY,
                    item->m_nSrcW, item->m_nSrcH);
    }
}

void CClip::HandleRes(bool release) {
    if (!m_pImage || !m_pImage->m_pResFile) {
        return;
    }
    if (release) {
        m_pImage->m_pResFile->DecUsedTime();
    } else {
        m_pImage->m_pResFile->AddUsedTime();
    }
}

// Acts on the whole file, so other clips cut from the same image are affected too.
void CClip::HandleTextureRes(bool release) {
    if (!m_pImage || !m_pImage->m_pResFile) {
        return;
    }
    if (release) {
        m_pImage->m_pResFile->DeleteTexture();
    } else {
        m_pImage->m_pResFile->CreatImage();
    }
}

// Frees the texture but leaves the use count of HandleRes as it is.
void CClip::FreeFileRes() {
    if (m_pImage && m_pImage->m_pResFile) {
        m_pImage->m_pResFile->DeleteTexture();
    }
}

void CClip::paint() {
    if (isVisible() && m_pImage) {
        m_pImage->Draw();
    }
}

void CClip::Paint(int x, int y, int w, int h, float alpha, int angle) {
    if (isVisible() && m_pImage) {
        m_pImage->Paint(x, y, w, h, alpha, angle);
    }
}

} // namespace tessel
