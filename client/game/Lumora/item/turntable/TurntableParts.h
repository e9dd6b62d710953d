// What the turntable cells and panels share: the next open draw level of the
// level turntable, the prize texts, and the name label and award icon laid
// over a layout element of a cell or panel. Main thread only.
#pragma once

#include <cstdint>
#include <string>

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class CAction;
class CommData;
class StringItem;
class StudioWindow;

namespace turntableparts {

// The first configured pool level, ascending, that lies above the escort level
// or whose draw is still open (no entry, or a value of 0 or less); 0 when every
// level is drawn.
int32_t nextOpenLevel(const CommData& data);

// A cell's prize: the bare name, the amount directly after it from 2 on.
std::string cellText(const std::string& name, int32_t count);
// A result panel's prize: the name, " x", then the amount (1 included).
std::string resultText(const std::string& name, int32_t count);

// A key-style label over layout 0 element `element` of the window's scene,
// appended to it and on its recycle list; empty bounds when the element is missing.
// A font height of kFactory (PanelLayout.h) keeps the style's own.
StringItem* keyLabel(StudioWindow& window, int sceneId, int element, const std::string& text, int fontHeight,
                     int align);
StringItem* valueLabel(StudioWindow& window, int sceneId, int element, const std::string& text, int align);
// The award's icon laid over layout 0 element `element` and appended to the
// window, which the caller lets own it; null without a configuration or an icon.
CAction* addAwardIcon(StudioWindow& window, int sceneId, int element, const ORVL::TAwardCF& award);

} // namespace turntableparts

} // namespace tessel
