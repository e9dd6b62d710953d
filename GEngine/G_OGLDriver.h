// The GL upload of a texture image: a new texture name, every level (mipmap
// filters) or level 0, the filters and the wrap mode. Main thread, with the GL
// context current.
#pragma once

#include <cstdint>

namespace GEngine {

class G_ABaseTexture;

class G_OGLDriver {
public:
    // The glGetError result after the upload (also kept in glErrorCode); an
    // unaccepted filter uploads nothing and answers 0.
    static uint32_t generateTexture(G_ABaseTexture* image);
    static uint32_t glErrorCode;
};

}  // namespace GEngine
