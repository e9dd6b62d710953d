// The text lines the fallbacks draw (PlaceholderScene, LeastPopPanel and the
// pop-ups of ShellPanels.h): a screen or pop-up made when no feature registered
// its own shows its class name this way. The built game registers every one, so
// it never draws them; the tests that run without a feature's registration do.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "app_gl.h"

namespace tessel {

// Text lines drawn at the top left of a component, each re-rendered when its
// text changes or the GL context lost it.
class LeastTextLines {
public:
    static constexpr int kMaxLines = 3;
    static constexpr int kFontSize = 24;
    LeastTextLines();
    ~LeastTextLines();
    LeastTextLines(const LeastTextLines&) = delete;
    LeastTextLines& operator=(const LeastTextLines&) = delete;
    // Draws up to kMaxLines lines, the first at (x, y), one every 40 pixels.
    void draw(const std::vector<std::string>& lines, int x, int y);

private:
    GLTextTexture m_stTextures[kMaxLines];
    std::string m_sRendered[kMaxLines];
};

} // namespace tessel
