// The GL upload. Rows of 1-, 2- and 3-byte pixels at small widths are not
// 4-byte aligned, so the unpack alignment is set to 1 for every upload.
#include "G_OGLDriver.h"

#include <GLES/gl.h>

#include "G_ABaseTexture.h"

namespace GEngine {

// Creates a GL texture from an image's levels and sets its sampling. The filter is checked before
// a name is generated, so a refused image leaves GL untouched; afterwards the name is stored in
// the image and the error code is both kept and returned.
uint32_t G_OGLDriver::glErrorCode = 0;

uint32_t G_OGLDriver::generateTexture(G_ABaseTexture* image) {
    if (!image) return 0;
    const uint32_t filter = image->m_nFilter;
    const bool mipmap = isMipmapFilter(filter);
    if (!mipmap && filter != G_TEX_NEAREST && filter != G_TEX_LINEAR) return 0;
    GLuint name = 0;
    glGenTextures(1, &name);
    image->m_nTextureId = name;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const int levels = mipmap ? image->m_nLevelCount : 1;
    // The second bound keeps the index inside m_stLevels whatever level count the image carries.
    for (int i = 0; i < levels && i < G_MAX_LEVELS; i++) {
        const TTextureLevel& l = image->m_stLevels[i];
        glTexImage2D(GL_TEXTURE_2D, i, static_cast<GLint>(image->m_nPixelFormat), static_cast<GLsizei>(l.m_nWidth),
                     static_cast<GLsizei>(l.m_nHeight), 0, image->m_nPixelFormat, image->m_nPixelType, l.m_pData);
    }
    if (mipmap) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLfloat>(filter));
        // GL accepts mipmap filters for minification alone, so magnification falls back to
        // GL_LINEAR.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(filter));
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(image->m_nWrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(image->m_nWrap));
    glErrorCode = glGetError();
    return glErrorCode;
}

}  // namespace GEngine
