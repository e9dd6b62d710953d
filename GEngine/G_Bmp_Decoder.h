// Windows bitmaps, decoded from memory only: 1, 4, 8, 16, 24 and 32 bits per
// pixel, 16-bit bit fields, RLE8 and RLE4, always to 3-byte RGB with rows
// bottom-up. Never reads beyond the given length.
#pragma once

#include "G_ABaseTextureDecoder.h"

namespace GEngine {

class G_Bmp_Decoder : public G_ABaseTextureDecoder {
public:
    static G_Bmp_Decoder* getInstance();

    // Always fails: bitmaps are not read from files or packages.
    bool decodeTextureWithExistingFile(FILE* file, G_ABaseTexture* image) override;
    bool decodeTextureFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length);

protected:
    G_ABaseTexture* newImage(int param) override;
};

}  // namespace GEngine
