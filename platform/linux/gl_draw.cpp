// GL drawing primitives over OpenGL ES 1.1 client arrays.
//
// Does: rotation and scale brackets on the model-view stack, textured quads
// with four source points, framed rectangles, lines, and GL texture names.
// Does not: keep anything on the GPU but textures; move the cursor (rotations
// and scales are invisible to the scissor functions). A logical point (x, y)
// becomes the vertex (x, -y, 0); appGlLoadIdentity puts it at viewHeight - y.
// Main thread, GL context current.
#include <GLES/gl.h>

#include "app_gl.h"
#include "gl_draw_tap.h"

void appBeginRotate(float angle, int cx, int cy) {
    ++gltap::g_transformDepth;
    glPushMatrix();
    glTranslatef(static_cast<float>(cx), static_cast<float>(-cy), 0.0f);
    glRotatef(angle, 0.0f, 0.0f, 1.0f);
    glTranslatef(static_cast<float>(-cx), static_cast<float>(cy), 0.0f);
}

void appEndRotate() {
    --gltap::g_transformDepth;
    glPopMatrix();
}

void appBeginScale(float sx, float sy, float sz, int cx, int cy) {
    ++gltap::g_transformDepth;
    glPushMatrix();
    glTranslatef(static_cast<float>(cx), static_cast<float>(-cy), 0.0f);
    glScalef(sx, sy, sz);
    glTranslatef(static_cast<float>(-cx), static_cast<float>(cy), 0.0f);
}

void appEndScale() {
    --gltap::g_transformDepth;
    glPopMatrix();
}

void drawBitmap(int textureId, int texWidth, int texHeight, int x, int y, int w, int h, int x1, int y1, int x2, int y2,
                int x3, int y3, int x4, int y4) {
    const float left = static_cast<float>(x), right = static_cast<float>(x + w);
    const float top = static_cast<float>(-y), bottom = static_cast<float>(-(y + h));
    // Strip order: bottom-left, bottom-right, top-left, top-right.
    const GLfloat vertices[4][3] = {{left, bottom, 0.0f}, {right, bottom, 0.0f}, {left, top, 0.0f}, {right, top, 0.0f}};
    // Source points are image pixels with y down from the image's top; point 1
    // lands top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
    const float tw = static_cast<float>(texWidth), th = static_cast<float>(texHeight);
    auto u = [tw](int sx) { return static_cast<float>(sx) / tw; };
    auto v = [th](int sy) { return (th - static_cast<float>(sy)) / th; };
    const GLfloat texCoords[4][2] = {{u(x3), v(y3)}, {u(x4), v(y4)}, {u(x1), v(y1)}, {u(x2), v(y2)}};
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords);
    if (gltap::g_drawCalls)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (gltap::g_sink != nullptr) {
        const float screen[4][2] = {{left, -top}, {right, -top}, {left, -bottom}, {right, -bottom}};
        const float source[4][2] = {{static_cast<float>(x1), static_cast<float>(y1)},
                                    {static_cast<float>(x2), static_cast<float>(y2)},
                                    {static_cast<float>(x3), static_cast<float>(y3)},
                                    {static_cast<float>(x4), static_cast<float>(y4)}};
        gltap::picture(textureId, screen, source, false);
    }
}

void drawBitmap(int textureId, const GLVertexBuffer& vertices, const GLTexCoordBuffer& texCoords) {
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(textureId));
    glVertexPointer(3, GL_FLOAT, 0, vertices.v);
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.t);
    if (gltap::g_drawCalls)
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    if (gltap::g_sink != nullptr) {
        // Vertices are (x, -y): the quad's corners in logical coordinates.
        float screen[4][2];
        for (int i = 0; i < 4; ++i) {
            screen[i][0] = vertices.v[i][0];
            screen[i][1] = -vertices.v[i][1];
        }
        gltap::picture(textureId, screen, texCoords.t, true);
    }
}

namespace {

// Untextured drawing in the colour, its alpha multiplied by the current alpha.
void drawUntextured(uint32_t color, const GLfloat* vertices, GLenum mode, int count) {
    appBeginTexColor(color);
    glDisable(GL_TEXTURE_2D);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, vertices);
    if (gltap::g_drawCalls)
        glDrawArrays(mode, 0, count);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    appEndTexColor();
}

} // namespace

void drawRect(int x, int y, int w, int h, uint32_t color, int) {
    // Left edge 0.1 right of x, bottom edge at y + h - 1, right edge at x + w.
    const float left = static_cast<float>(x) + 0.1f, right = static_cast<float>(x + w);
    const float top = static_cast<float>(-y), bottom = static_cast<float>(-(y + h - 1));
    const GLfloat vertices[5][3] = {
        {left, top, 0.0f}, {left, bottom, 0.0f}, {right, bottom, 0.0f}, {right, top, 0.0f}, {left, top, 0.0f}};
    drawUntextured(color, &vertices[0][0], GL_LINE_STRIP, 5);
}

void drawLine(int x1, int y1, int x2, int y2, uint32_t color, int width) {
    const GLfloat vertices[2][3] = {{static_cast<float>(x1), static_cast<float>(-y1), 0.0f},
                                    {static_cast<float>(x2 + 1), static_cast<float>(-y2), 0.0f}};
    glLineWidth(static_cast<float>(width));
    drawUntextured(color, &vertices[0][0], GL_LINES, 2);
}

void createTextureId(int count, unsigned int* names, int, int) {
    if (count > 0 && names)
        glGenTextures(count, names);
}

bool deleteTextureId(unsigned int name) {
    if (name == 0)
        return false;
    if (gltap::g_sink != nullptr)
        gltap::textureDeleted(static_cast<int>(name));
    glDeleteTextures(1, &name);
    return glGetError() == GL_NO_ERROR;
}
