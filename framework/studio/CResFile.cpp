/*
 * Mode 1 stores embedded image bytes and other modes store a file name; nothing is decoded while
 * the record is read. AddUsedTime decodes for the first user so that the size is known, and
 * getTextureId goes through CreatImage to upload when a draw needs the texture. Decoding passes
 * through decodeFrom, which frees the old texture first, so the object owns at most one. The user
 * count and the texture are separate state: a draw can create a texture while the count is 0.
 */
#include "CResFile.h"

#include "CProject.h"
#include "G_Texture.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

CResFile::CResFile(CProject* project, int index)
    : m_pProject(project), m_pData(nullptr), m_nDataLen(0), m_nIndex(index), m_nUsedTime(0), m_pTexture(nullptr),
      m_bReleaseImage(true) {}

CResFile::~CResFile() {
    delete[] m_pData;
    freeTexture();
}

int CResFile::InputStream(app_ifstream& stream, int mode) {
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    if (mode == 1) {
        int length = 0;
        char* bytes = static_cast<char*>(CProject::ReadArray(stream, 0, 3, length));
        delete[] m_pData;
        m_pData = reinterpret_cast<unsigned char*>(bytes);
        // Length and pointer change together, so a failed read leaves 0 and the embedded branch of
        // decodeFrom decodes nothing.
        m_nDataLen = bytes ? length : 0;
        if (m_pTexture) {
            m_pTexture->releaseImage();
        }
    } else {
        m_sFileName = StudioRead::readShortString(stream);
    }
    return 0;
}

void CResFile::SkipRecord(CProject& project, app_ifstream& stream, int mode) {
    if (project.checkVersion(3, 1)) {
        SkipProperties(stream);
    }
    if (mode == 1) {
        CProject::SkipArray(stream, 3, nullptr);
    } else {
        StudioRead::skipShortString(stream);
    }
}

void CResFile::freeTexture() {
    if (m_pTexture) {
        m_pTexture->deleteTexture();
        delete m_pTexture;
        m_pTexture = nullptr;
    }
}

GEngine::G_ABaseTexture* CResFile::decodeFrom(bool embedded) {
    freeTexture();
    if (embedded) {
        if (m_pData && m_nDataLen > 0) {
            m_pTexture = appDecodeDeferrableTexture(m_pData, m_nDataLen, 0);
        }
    } else if (m_pProject) {
        const std::string path = m_pProject->GetResDir() + "/" + m_sFileName;
        m_pTexture = appDecodeDeferrableTexture(path.c_str());
    }
    return m_pTexture;
}

void CResFile::decodeImage() {
    GEngine::G_ABaseTexture* image = decodeFrom(m_sFileName.empty());
    if (image) {
        setSize(static_cast<int>(image->getWidth(0)), static_cast<int>(image->getHeight(0)));
    }
}

void CResFile::CreatImage() {
    if (!m_pTexture) {
        // Bytes win over the name here. With neither, decodeFrom(true) returns null instead of
        // trying the path of the bare folder.
        const bool embedded = (m_pData && m_nDataLen > 0) || m_sFileName.empty();
        if (!decodeFrom(embedded)) {
            return;
        }
    }
    // A nonzero id means the upload is done, so a repeated call costs nothing.
    if (m_pTexture->m_nTextureId != 0) {
        return;
    }
    setSize(static_cast<int>(m_pTexture->getWidth(0)), static_cast<int>(m_pTexture->getHeight(0)));
    appGenerateTexture(m_pTexture);
    if (m_bReleaseImage) {
        m_pTexture->releaseImage();
    }
}

int CResFile::getTextureId() {
    // A picture read for its size only while frames drew no pixels gets them
    // when it is drawn in a frame that shows them.
    if (m_pTexture && m_pTexture->m_bHollow && appPictureWantsPixels()) {
        freeTexture();
    }
    if (!m_pTexture || m_pTexture->m_nTextureId == 0) {
        CreatImage();
    }
    return m_pTexture ? static_cast<int>(m_pTexture->m_nTextureId) : 0;
}

int CResFile::AddUsedTime() {
    // The count rises even when decoding fails, so each call needs its matching release.
    if (m_nUsedTime == 0 && !m_pTexture) {
        decodeImage();
    }
    return ++m_nUsedTime;
}

void CResFile::DecUsedTime() {
    if (m_nUsedTime <= 0) {
        return;
    }
    if (--m_nUsedTime == 0) {
        // The embedded bytes stay: the image must decode again when it is shown again.
        freeTexture();
    }
}

void CResFile::DeleteTexture() {
    // Unlike DecUsedTime, this also frees at count 0: 0 becomes -1, is set back to 0, and a
    // texture made by a draw without users goes too.
    --m_nUsedTime;
    if (m_nUsedTime > 0) {
        return;
    }
    m_nUsedTime = 0;
    freeTexture();
}

void CResFile::FreeFileRes() {
    DeleteTexture();
}

} // namespace tessel
