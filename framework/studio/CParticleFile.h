// CParticleFile: an image used as a particle texture. Like CResFile it holds a
// file name or embedded bytes, but it keeps no use count: its texture lives
// until FreeFilePariticle.
#pragma once

#include <string>

#include "CABase.h"

namespace GEngine {
class G_ABaseTexture;
}

namespace tessel {

class CProject;

class CParticleFile : public CABase {
public:
    CParticleFile(CProject* project, int index);
    ~CParticleFile() override;

    int InputStream(app_ifstream& stream, int mode) override;
    // 0 when the image does not decode.
    virtual int getTextureId();
    // Deletes the GL texture and keeps the image object.
    virtual void FreeFilePariticle();
    void CreatImage();

    CProject* m_pProject;
    unsigned char* m_pData;
    int32_t m_nDataLen;
    int32_t m_nIndex;
    GEngine::G_ABaseTexture* m_pTexture;
    std::string m_sFileName;
    bool m_bReleaseImage;
};

} // namespace tessel
