// libFuzzer target: image files from resources and patches are outside input.
// Every decoder is tried on the bytes, and a decoded picture is stretched as
// the upload would do it.
#include <cstddef>
#include <cstdint>

#include "G_Texture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    for (int type : {GEngine::G_IMAGE_SNIFF, GEngine::G_IMAGE_PNG, GEngine::G_IMAGE_BMP, GEngine::G_IMAGE_JPEG}) {
        GEngine::G_ABaseTexture* image = appDecodeTexture(data, static_cast<int>(size), type);
        if (image) {
            image->normalize(GEngine::INTERPOLATION_BILINEAR, -1, -1);
            delete image;
        }
    }
    return 0;
}
