// CResFile: one image of a project. It holds the image's file name (".dtx",
// relative to the project's res folder) or its bytes (".xdt"), decodes on the
// first use, uploads on the first draw, counts its users and frees the texture
// and the decoded pixels when the last user lets go. Embedded bytes stay for
// the project's life, so an ".xdt" screen hidden and shown again draws again.
#pragma once

#include <string>

#include "CABase.h"

namespace GEngine {
class G_ABaseTexture;
}

namespace tessel {

class CProject;

class CResFile : public CABase {
public:
    CResFile(CProject* project, int index);
    // Deletes the embedded bytes and the texture.
    ~CResFile() override;

    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes InputStream takes from a record of project, under its guards, kept nowhere.
    static void SkipRecord(CProject& project, app_ifstream& stream, int mode);
    void FreeFileRes() override;
    // Creates and uploads the texture first when needed; 0 when the image does not decode.
    virtual int getTextureId();

    // One more user; the first decodes (without uploading). Returns the new count.
    int AddUsedTime();
    // One user less; the last frees the texture.
    void DecUsedTime();
    // One user less; at 0 the texture is freed and the count stays 0.
    void DeleteTexture();
    void decodeImage();
    void CreatImage();

    CProject* m_pProject;
    unsigned char* m_pData;
    int32_t m_nDataLen;
    int32_t m_nIndex;
    int32_t m_nUsedTime;
    GEngine::G_ABaseTexture* m_pTexture;
    std::string m_sFileName;
    bool m_bReleaseImage;

private:
    // Decodes from the embedded bytes or the file, replacing any texture; null when nothing decodes.
    GEngine::G_ABaseTexture* decodeFrom(bool embedded);
    void freeTexture();
};

} // namespace tessel
