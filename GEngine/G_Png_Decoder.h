// PNG pictures through libpng: palettes expanded to RGB (RGBA with a
// transparency chunk), grey kept as luminance (with alpha when present), 16-bit
// channels stripped and small depths unpacked, rows stored bottom-up.
#pragma once

#include "G_ABaseTextureDecoder.h"

namespace GEngine {

class G_Png_Decoder : public G_ABaseTextureDecoder {
public:
    static G_Png_Decoder* getInstance();

    bool decodeTextureWithExistingFile(FILE* file, G_ABaseTexture* image) override;
    bool decodeTextureFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length);
    // Only the header: the levels' sizes and the pixel format, no pixels.
    bool decodeTextureInfoFromBuffer(G_ABaseTexture* image, const unsigned char* bytes, int length);
    // The header alone: bytes per pixel, format and level sizes, no pixels.
    bool _decodeTextureInfoWithExistingFile(FILE* file, G_ABaseTexture* image);

protected:
    G_ABaseTexture* newImage(int param) override;
    bool decodeInfoWithExistingFile(FILE* file, G_ABaseTexture* image) override;
};

}  // namespace GEngine
