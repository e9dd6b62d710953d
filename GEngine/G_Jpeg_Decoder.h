// JPEG pictures through libjpeg's 6b API: always 3-byte RGB, rows bottom-up,
// with CMYK and YCCK files converted from a 4-byte scan line.
#pragma once

#include "G_ABaseTextureDecoder.h"

namespace GEngine {

class G_Jpeg_Decoder : public G_ABaseTextureDecoder {
public:
    static G_Jpeg_Decoder* getInstance();

    bool decodeTextureWithExistingFile(FILE* file, G_ABaseTexture* image) override;
    bool decodeTextureFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length);

protected:
    G_ABaseTexture* newImage(int param) override;
};

}  // namespace GEngine
