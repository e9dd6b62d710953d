/*
 * Loads a particle image and makes its texture on first use. InputStream stores a file name and,
 * in mode 1, the embedded image bytes. getTextureId calls CreatImage while there is no texture id,
 * and CreatImage decodes the named file, or the bytes when the name is empty.
 */
#include "CParticleFile.h"

#include "CProject.h"
#include "G_Texture.h"
#include "StudioRead.h"
#include "app_file.h"

namespace tessel {

CParticleFile::CParticleFile(CProject* project, int index)
    : m_pProject(project), m_pData(nullptr), m_nDataLen(0), m_nIndex(index), m_pTexture(nullptr),
      m_bReleaseImage(true) {}

CParticleFile::~CParticleFile() {
    delete[] m_pData;
    delete m_pTexture;
}

int CParticleFile::InputStream(app_ifstream& stream, int mode) {
    if (m_pProject && m_pProject->checkVersion(3, 1)) {
        CABase::InputStream(stream, mode);
    }
    if (mode == 1) {
        int length = 0;
        char* bytes = static_cast<char*>(CProject::ReadArray(stream, 0, 3, length));
        delete[] m_pData;
        m_pData = reinterpret_cast<unsigned char*>(bytes);
        // The length is kept at 0 without a buffer, so the pair stays consistent for the decoder.
        m_nDataLen = bytes ? length : 0;
    }
    m_sFileName = StudioRead::readShortString(stream);
    return 0;
}

void CParticleFile::CreatImage() {
    if (m_pTexture && m_pTexture->m_nTextureId != 0) {
        return;
    }
    // A name takes precedence over the bytes, and a named file that fails to decode does not fall
    // back to them.
    if (!m_sFileName.empty()) {
        delete m_pTexture;
        m_pTexture = nullptr;
        if (m_pProject) {
            const std::string path = m_pProject->GetResDir() + "/" + m_sFileName;
            m_pTexture = appDecodeTexture(path.c_str());
        }
        if (!m_pTexture) {
            return;
        }
        setSize(static_cast<int>(m_pTexture->getWidth(0)), static_cast<int>(m_pTexture->getHeight(0)));
        appGenerateTexture(m_pTexture);
    } else {
        // Pixels that are still held are uploaded again without another decode.
        if ((!m_pTexture || !m_pTexture->getImageData(0)) && m_pData && m_nDataLen > 0) {
            delete m_pTexture;
            m_pTexture = appDecodeTexture(m_pData, m_nDataLen, 0);
            if (m_pTexture) {
                setSize(static_cast<int>(m_pTexture->getWidth(0)), static_cast<int>(m_pTexture->getHeight(0)));
            }
        }
        if (!m_pTexture) {
            return;
        }
        appGenerateTexture(m_pTexture);
    }
    if (m_bReleaseImage) {
        m_pTexture->releaseImage();
    }
}

int CParticleFile::getTextureId() {
    if (!m_pTexture || m_pTexture->m_nTextureId == 0) {
        CreatImage();
    }
    // After a failed load this gives 0, and the next call tries again.
    return m_pTexture ? static_cast<int>(m_pTexture->m_nTextureId) : 0;
}

void CParticleFile::FreeFilePariticle() {
    if (m_pTexture) {
        m_pTexture->deleteTexture();
    }
}

} // namespace tessel
