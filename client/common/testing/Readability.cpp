#include "Readability.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "G_CodeConverter.h"

namespace screentest {

namespace {

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    int64_t area() const { return empty() ? 0 : static_cast<int64_t>(w) * h; }
};

Box intersect(const Box& a, const Box& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    return Box{left, top, right - left, bottom - top};
}

Box clipOf(const DrawnItem& item, int screenW, int screenH) {
    return intersect(Box{item.clip[0], item.clip[1], item.clip[2], item.clip[3]}, Box{0, 0, screenW, screenH});
}

Box inkOf(const DrawnItem& item) {
    return Box{item.ink[0], item.ink[1], item.ink[2], item.ink[3]};
}

Box quadOf(const DrawnItem& item) {
    return Box{item.x, item.y, item.w, item.h};
}

std::string rect(const Box& b) {
    return "(" + std::to_string(b.x) + ", " + std::to_string(b.y) + ", " + std::to_string(b.w) + " x " +
           std::to_string(b.h) + ")";
}

std::string quoted(const std::string& gbk) {
    return "\"" + utf8Of(gbk) + "\"";
}

// A text by its words, and a caption by the picture it is baked into.
std::string textName(const DrawnItem& text) {
    return "text " + quoted(text.text) + (text.bakedIn.empty() ? std::string() : " (in " + text.bakedIn + ")");
}

// A picture by the file it came from (its last path part), else its texture name.
std::string pictureName(const DrawnItem& item) {
    const size_t slash = item.text.rfind('/');
    if (!item.text.empty())
        return slash == std::string::npos ? item.text : item.text.substr(slash + 1);
    return "#" + std::to_string(item.textureId);
}

// Alpha below which a text or picture reads as not there.
constexpr float kFaint = 0.1f;

// A text a person sees: drawn plainly, with ink, not faded out, inside its clip.
bool visibleText(const DrawnItem& item, int screenW, int screenH) {
    return item.kind == DrawnItem::Text && !item.transformed && item.alpha >= kFaint && item.ink[2] > 0 &&
           !intersect(inkOf(item), clipOf(item, screenW, screenH)).empty();
}

bool allowedPair(const std::vector<ReadabilityAllowance>& allowed, const std::string& a, const std::string& b) {
    for (const ReadabilityAllowance& p : allowed) {
        if (p.kind == ReadabilityAllowance::Overlap &&
            ((p.first == a && p.second == b) || (p.first == b && p.second == a)))
            return true;
    }
    return false;
}

bool allowedText(const std::vector<ReadabilityAllowance>& allowed, ReadabilityAllowance::Kind kind,
                 const std::string& text) {
    for (const ReadabilityAllowance& p : allowed)
        if (p.kind == kind && p.first == text)
            return true;
    return false;
}

bool inRollingArea(const std::vector<ReadabilityAllowance>& allowed, const Box& ink) {
    for (const ReadabilityAllowance& p : allowed)
        if (p.kind == ReadabilityAllowance::Rolling && !intersect(ink, Box{p.x, p.y, p.w, p.h}).empty())
            return true;
    return false;
}

// The same text drawn twice a step apart is one outlined or shadowed label.
bool sameLabel(const DrawnItem& a, const DrawnItem& b) {
    return a.text == b.text && std::abs(a.x - b.x) <= 3 && std::abs(a.y - b.y) <= 3;
}

// Two inks meet where a person notices: not a pixel or two of touching descenders.
bool inksMeet(const Box& both) {
    return both.w >= 2 && both.h >= 2 && both.area() >= 6;
}

// Whether column x of the screen holds ink of the text (without column facts, all do).
bool inkedColumn(const DrawnItem& text, int x) {
    const Box full = inkOf(text);
    if (text.inkColumns.size() != static_cast<size_t>(full.w))
        return true;
    return x >= full.x && x < full.x + full.w && text.inkColumns[static_cast<size_t>(x - full.x)] != 0;
}

// Inks meet where both texts hold ink in the same columns: a text set in the gap
// between the words of another (an icon's caption in a cost line) meets nothing.
bool inksMeetIn(const DrawnItem& a, const DrawnItem& b, const Box& both) {
    if (!inksMeet(both))
        return false;
    int shared = 0;
    for (int x = both.x; x < both.x + both.w; ++x)
        shared += inkedColumn(a, x) && inkedColumn(b, x) ? 1 : 0;
    return shared >= 2;
}

// hiddenBy[i]: the first item after text i that hides all of its ink (the size of
// the frame when none): where one of two texts is covered whole, so is the part
// where they meet.
void overlaps(const std::vector<DrawnItem>& frame, const std::vector<size_t>& texts,
              const std::vector<size_t>& hiddenBy, int screenW, int screenH,
              const std::vector<ReadabilityAllowance>& allowed, std::vector<std::string>& out) {
    for (size_t i = 0; i < texts.size(); ++i) {
        const DrawnItem& a = frame[texts[i]];
        const Box inkA = intersect(inkOf(a), clipOf(a, screenW, screenH));
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const DrawnItem& b = frame[texts[j]];
            if (hiddenBy[texts[i]] < frame.size() || hiddenBy[texts[j]] < frame.size())
                continue;
            if (sameLabel(a, b) || allowedPair(allowed, a.text, b.text))
                continue;
            if (!inksMeetIn(a, b, intersect(inkA, intersect(inkOf(b), clipOf(b, screenW, screenH)))))
                continue;
            out.push_back(textName(a) + " " + rect(inkOf(a)) + " overlaps " + textName(b) + " " + rect(inkOf(b)));
        }
    }
}

// Whether an opaque box over part of a text hides what one reads: a quarter of
// its inked columns, or about one narrow glyph's worth of them (a price's digits
// under an icon, in a long line). Columns between words hold no ink, so a
// picture set in a gap the line leaves for it hides nothing.
bool hiddenText(const DrawnItem& text, const Box& ink, const Box& hidden) {
    if (hidden.empty())
        return false;
    const Box full = inkOf(text);
    if (text.inkColumns.size() != static_cast<size_t>(full.w))
        return hidden.area() * 4 >= ink.area(); // no column facts: by area
    // A sliver across the top or bottom of the letters leaves them readable.
    if (hidden.h * 2 < ink.h)
        return false;
    int inked = 0, inkedHidden = 0;
    for (int col = 0; col < full.w; ++col) {
        if (text.inkColumns[static_cast<size_t>(col)] == 0)
            continue;
        ++inked;
        const int x = full.x + col;
        inkedHidden += x >= hidden.x && x < hidden.x + hidden.w ? 1 : 0;
    }
    return inkedHidden > 0 && (inkedHidden * 4 >= inked || inkedHidden * 2 >= ink.h);
}

// A picture or fill by what it shows, for messages.
std::string coverName(const DrawnItem& over) {
    return (over.kind == DrawnItem::Fill ? std::string("fill ") : "picture " + pictureName(over) + " ") +
           rect(quadOf(over));
}

// Whether an item drawn over a text hides what lies under it there.
bool hides(const DrawnItem& over) {
    return over.kind != DrawnItem::Text && over.known && over.opaque && !over.transformed && over.alpha >= 0.99f;
}

// Whether the text is drawn again, as it stands, after item `after`: that copy
// is the one on top, read by the rules in its turn.
bool redrawnAfter(const std::vector<DrawnItem>& frame, const DrawnItem& text, size_t after) {
    for (size_t k = after + 1; k < frame.size(); ++k)
        if (frame[k].kind == DrawnItem::Text && sameLabel(frame[k], text))
            return true;
    return false;
}

// The first item after text i by which opaque items drawn after it hide all of
// its inked columns over its whole height (side by side, as two pages split at a
// finger), or the size of the frame when they never do.
size_t coveredWholeBy(const std::vector<DrawnItem>& frame, size_t i, int screenW, int screenH) {
    const DrawnItem& text = frame[i];
    const Box ink = intersect(inkOf(text), clipOf(text, screenW, screenH));
    if (ink.empty())
        return frame.size();
    std::vector<unsigned char> open(static_cast<size_t>(ink.w), 0);
    int left = 0;
    for (int x = ink.x; x < ink.x + ink.w; ++x) {
        open[static_cast<size_t>(x - ink.x)] = inkedColumn(text, x) ? 1 : 0;
        left += open[static_cast<size_t>(x - ink.x)];
    }
    for (size_t j = i + 1; j < frame.size() && left > 0; ++j) {
        if (!hides(frame[j]))
            continue;
        const Box over = intersect(ink, intersect(quadOf(frame[j]), clipOf(frame[j], screenW, screenH)));
        if (over.empty() || over.h < ink.h)
            continue;
        for (int x = over.x; x < over.x + over.w; ++x) {
            unsigned char& column = open[static_cast<size_t>(x - ink.x)];
            left -= column;
            column = 0;
        }
        if (left == 0)
            return j;
    }
    return frame.size();
}

// hiddenBy[i]: as coveredWholeBy, for each visible text of the frame.
void covers(const std::vector<DrawnItem>& frame, const std::vector<size_t>& hiddenBy, int screenW, int screenH,
            const std::vector<ReadabilityAllowance>& allowed, std::vector<std::string>& out) {
    for (size_t i = 0; i < frame.size(); ++i) {
        const DrawnItem& text = frame[i];
        if (!visibleText(text, screenW, screenH) || allowedText(allowed, ReadabilityAllowance::Covered, text.text))
            continue;
        // Art laid over the whole of a caption baked into art leaves nothing of it
        // to read (a picture drawn again, a panel over a background).
        if (!text.bakedIn.empty() && hiddenBy[i] < frame.size())
            continue;
        const Box ink = intersect(inkOf(text), clipOf(text, screenW, screenH));
        for (size_t j = i + 1; j < frame.size(); ++j) {
            const DrawnItem& over = frame[j];
            if (!hides(over))
                continue;
            const Box hidden = intersect(ink, intersect(quadOf(over), clipOf(over, screenW, screenH)));
            if (!hiddenText(text, ink, hidden))
                continue;
            if (!redrawnAfter(frame, text, j))
                out.push_back(textName(text) + " " + rect(inkOf(text)) + " is covered by the " + coverName(over) +
                              " drawn after it");
            break;
        }
    }
}

void pastEdges(const std::vector<DrawnItem>& frame, const std::vector<size_t>& texts, int screenW, int screenH,
               const std::vector<ReadabilityAllowance>& allowed, std::vector<std::string>& out) {
    for (size_t index : texts) {
        const DrawnItem& text = frame[index];
        if (allowedText(allowed, ReadabilityAllowance::PastEdge, text.text) || inRollingArea(allowed, inkOf(text)))
            continue;
        const Box ink = inkOf(text);
        const Box clip = clipOf(text, screenW, screenH);
        const Box shown = intersect(ink, clip);
        // One pixel of anti-aliasing past the edge is not a cut.
        if (ink.w - shown.w <= 1 && ink.h - shown.h <= 1)
            continue;
        const bool offScreen = ink.x < 0 || ink.y < 0 || ink.x + ink.w > screenW || ink.y + ink.h > screenH;
        // A caption's clip is its picture's part drawn within the scissor box.
        const Box picture{text.within[0], text.within[1], text.within[2], text.within[3]};
        const Box inPicture = intersect(ink, picture);
        const bool ownPicture = !text.bakedIn.empty() && (ink.w - inPicture.w > 1 || ink.h - inPicture.h > 1);
        out.push_back(textName(text) + " " + rect(ink) + " runs past the " +
                      (offScreen ? std::string("screen")
                                 : (ownPicture ? "part of its picture drawn " + rect(picture) : "clip " + rect(clip))));
    }
}

void blankControls(const std::vector<DrawnItem>& frame, const std::vector<ReadabilityControl>& controls,
                   const std::vector<size_t>& texts, int screenW, int screenH, std::vector<std::string>& out) {
    for (const ReadabilityControl& control : controls) {
        const Box area = intersect(Box{control.x, control.y, control.w, control.h}, Box{0, 0, screenW, screenH});
        if (area.empty())
            continue;
        bool caption = false;
        for (size_t index : texts) {
            const Box ink = inkOf(frame[index]);
            const int cx = ink.x + ink.w / 2, cy = ink.y + ink.h / 2;
            caption = caption || (cx >= area.x && cy >= area.y && cx < area.x + area.w && cy < area.y + area.h);
        }
        if (caption)
            continue;
        // The pictures that lie mostly inside the control are its face.
        bool face = false;
        const DrawnItem* plainFace = nullptr;
        for (const DrawnItem& item : frame) {
            if (item.alpha < kFaint)
                continue;
            // Scaled or turned, a picture or text shows something about its place:
            // not a blank box, though not where to tell.
            if (item.transformed) {
                const int cx = item.x + item.w / 2, cy = item.y + item.h / 2;
                face = face || (cx >= area.x && cy >= area.y && cx < area.x + area.w && cy < area.y + area.h);
                continue;
            }
            if (item.kind == DrawnItem::Text)
                continue;
            const Box quad = intersect(quadOf(item), clipOf(item, screenW, screenH));
            if (quad.empty() || intersect(quad, area).area() * 2 < quad.area())
                continue;
            if (!item.known || !item.plain)
                face = true;
            else if (plainFace == nullptr)
                plainFace = &item;
        }
        if (plainFace != nullptr && !face)
            out.push_back("the control " + control.what + " " + rect(area) + " shows a plain box (" +
                          (plainFace->kind == DrawnItem::Fill ? std::string("a fill") : pictureName(*plainFace)) +
                          ") and no caption");
    }
}

// The screen behind a pop-up, items [behind, top) of the record, shows through
// the pop-up, items from top on, where one of the pop-up's texts or see-through
// pictures lies over one of its texts with nothing opaque drawn between them
// there: the pop-up's words then run over the screen's.
void showsThrough(const std::vector<DrawnItem>& drawn, size_t behind, size_t top, int screenW, int screenH,
                  const std::vector<ReadabilityAllowance>& allowed, std::vector<std::string>& out) {
    std::vector<size_t> opaque; // what hides the screen behind wherever it lies
    for (size_t k = behind; k < drawn.size(); ++k)
        if (hides(drawn[k]))
            opaque.push_back(k);
    for (size_t i = behind; i < top; ++i) {
        const DrawnItem& text = drawn[i];
        if (!visibleText(text, screenW, screenH) || allowedText(allowed, ReadabilityAllowance::Covered, text.text))
            continue;
        const Box ink = intersect(inkOf(text), clipOf(text, screenW, screenH));
        for (size_t j = top; j < drawn.size(); ++j) {
            const DrawnItem& over = drawn[j];
            Box under;
            if (over.kind == DrawnItem::Text) {
                if (!visibleText(over, screenW, screenH) || sameLabel(text, over))
                    continue;
                under = intersect(ink, intersect(inkOf(over), clipOf(over, screenW, screenH)));
                if (!inksMeet(under))
                    continue;
            } else {
                if (hides(over) || over.clear || over.transformed || over.alpha < kFaint ||
                    (over.kind == DrawnItem::Picture && !over.known))
                    continue;
                under = intersect(ink, intersect(quadOf(over), clipOf(over, screenW, screenH)));
                if (!hiddenText(text, ink, under))
                    continue;
            }
            bool hidden = false;
            for (size_t k : opaque) {
                if (k <= i || k >= j)
                    continue;
                const Box shield = intersect(quadOf(drawn[k]), clipOf(drawn[k], screenW, screenH));
                hidden = hidden || intersect(shield, under).area() == under.area();
            }
            if (hidden)
                continue;
            out.push_back(textName(text) + " " + rect(inkOf(text)) + " of the screen behind shows through the " +
                          (over.kind == DrawnItem::Text ? textName(over) + " " + rect(inkOf(over)) : coverName(over)) +
                          " of the pop-up over it");
            break;
        }
    }
}

// A fill over the whole screen: a pop-up's translucent mask, or an opaque
// curtain. What was drawn before it is the screen behind, dimmed or hidden on
// purpose, not what one reads.
bool screenFill(const DrawnItem& item, int screenW, int screenH) {
    if (item.kind != DrawnItem::Fill || item.transformed || item.alpha < kFaint)
        return false;
    const Box shown = intersect(quadOf(item), clipOf(item, screenW, screenH));
    return shown.x == 0 && shown.y == 0 && shown.w == screenW && shown.h == screenH;
}

} // namespace

namespace {

// The text through one of the converter's two directions (its length first, then the bytes).
std::string readabilityConverted(const std::string& in, int (GEngine::G_CodeConverter::*convert)(const char*, char*)) {
    GEngine::G_CodeConverter* conv = GEngine::G_CodeConverter::getInstance();
    const int n = (conv->*convert)(in.c_str(), nullptr);
    std::string out(static_cast<size_t>(std::max(n, 0)) + 1, '\0');
    if (n > 0)
        (conv->*convert)(in.c_str(), &out[0]);
    out.resize(static_cast<size_t>(std::max(n, 0)));
    return out;
}

} // namespace

std::string utf8Of(const std::string& gbk) {
    return readabilityConverted(gbk, &GEngine::G_CodeConverter::gbk2utf8);
}

std::string gbkOf(const std::string& utf8) {
    return readabilityConverted(utf8, &GEngine::G_CodeConverter::utf82gbk);
}

std::vector<std::string> readabilityProblems(const std::vector<DrawnItem>& drawn,
                                             const std::vector<ReadabilityControl>& controls, int screenWidth,
                                             int screenHeight, const std::vector<ReadabilityAllowance>& allowed) {
    // top: the first item above the last fill over the whole screen; behind: the
    // first of the screen behind it that no opaque curtain hides.
    size_t top = 0, behind = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (!screenFill(drawn[i], screenWidth, screenHeight))
            continue;
        if (drawn[i].opaque && drawn[i].alpha >= 0.99f)
            behind = i + 1;
        top = i + 1;
    }
    const std::vector<DrawnItem> frame(drawn.begin() + static_cast<std::ptrdiff_t>(top), drawn.end());
    std::vector<size_t> texts;
    for (size_t i = 0; i < frame.size(); ++i)
        if (visibleText(frame[i], screenWidth, screenHeight))
            texts.push_back(i);
    std::vector<size_t> hiddenBy(frame.size(), frame.size());
    for (size_t i : texts)
        hiddenBy[i] = coveredWholeBy(frame, i, screenWidth, screenHeight);
    std::vector<std::string> out;
    overlaps(frame, texts, hiddenBy, screenWidth, screenHeight, allowed, out);
    covers(frame, hiddenBy, screenWidth, screenHeight, allowed, out);
    pastEdges(frame, texts, screenWidth, screenHeight, allowed, out);
    blankControls(frame, controls, texts, screenWidth, screenHeight, out);
    showsThrough(drawn, behind, top, screenWidth, screenHeight, allowed, out);
    return out;
}

} // namespace screentest
