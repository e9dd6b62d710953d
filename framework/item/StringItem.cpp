/*
 * Lays out a text as lines and draws each line from a texture of its own. setString is the entry:
 * it frees the old content, then either splits the text into m_pLines or, when the text holds two
 * or more tags, hands it to setRichString, which makes one child StringItem per tagged run.
 * Textures are filled later, in paintForeground or ahead of time in handle, and stay until the
 * colour or the text changes. The width and height caches and the preload budget are shared by all
 * labels.
 */
#include "StringItem.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <typeinfo>

#include "Face.h"
#include "PlainText.h"
#include "app_os.h"

namespace tessel {

// Budget of line textures that handle may draw ahead of painting, shared by all labels.
// paintForeground sets it to 10 when it has to draw a missing line itself, and each line drawn in
// handle takes one off.
int preLoadCount = 0;
// Measured sizes, indexed by font size from 0 to 127. 0 means not measured yet. Two-byte
// characters share one width per size, while single-byte ones have a slot per size and character;
// heights are kept as one value per size for each of the two kinds.
int charcnWidthBufferList[128] = {};
int charenWidthBufferMap[128][128] = {};
int charcnHeightBufferList[128] = {};
int charenHeightBufferList[128] = {};

int StringItem::g_Default_fontSize = 20;
int StringItem::g_Default_fontBold = 40;
StringItem::ClipWindowQuery StringItem::s_clipWindowQuery = nullptr;

namespace {

const int kNoWrap = static_cast<int>(0x8FFFFFFFu);  // negative: counts as no wrapping
const char kTagOpen[] = "[meta ";
const int kTagOpenLen = 6;

// A byte with the high bit set starts a two-byte character. The second byte may itself be an ASCII
// value such as 0x5C, the backslash, so text has to be walked from its start in steps of
// charBytes, never byte by byte.
bool isLead(const char* p) {
    return (static_cast<unsigned char>(p[0]) & 0x80) != 0;
}

// Bytes of the character at p; a lead byte cut off by the terminator is one byte.
int charBytes(const char* p) {
    return isLead(p) && p[1] != 0 ? 2 : 1;
}

// Characters of these rows are measured one by one, because the caches hold a single size for all
// two-byte characters of a font size.
bool isSymbolRow(const char* p) {
    const unsigned char c = static_cast<unsigned char>(p[0]);
    return c >= 0xA1 && c <= 0xA9;
}

// The character at p as a terminated text of one or two bytes.
void copyChar(const char* p, char out[3]) {
    const int n = charBytes(p);
    out[0] = p[0];
    out[1] = n == 2 ? p[1] : 0;
    out[2] = 0;
}

char* newCopy(const std::string& s) {
    char* out = new char[s.size() + 1];
    std::memcpy(out, s.c_str(), s.size() + 1);
    return out;
}

// Start of the next complete tag at or after from, else -1.
int findTag(const char* text, int from) {
    return StringItem::haveMeta(text, from) ? StringItem::indexOf(text, kTagOpen, from) : -1;
}

// The first complete tag at or after from (empty when none).
std::string tagAt(const char* text, int from) {
    const int p = findTag(text, from);
    if (p < 0) {
        return std::string();
    }
    // findTag has already found a closing mark after this opening one, so e is not -1 here; the 2
    // takes in the closing mark itself.
    const int e = StringItem::indexOf(text, "/]", p + kTagOpenLen);
    return std::string(text + p, text + e + 2);
}

// The value between the two double quotes after name, or false when there are not two.
bool attributeValue(const char* tag, const char* name, std::string* value) {
    if (tag == nullptr || name == nullptr || name[0] == 0) {
        return false;
    }
    // The name is matched as plain text at its first occurrence, and whatever stands before the
    // next quote is skipped: fontSize="24" gives 24.
    const char* p = std::strstr(tag, name);
    if (p == nullptr) {
        return false;
    }
    const char* q1 = std::strchr(p + std::strlen(name), '"');
    if (q1 == nullptr) {
        return false;
    }
    const char* q2 = std::strchr(q1 + 1, '"');
    if (q2 == nullptr) {
        return false;
    }
    value->assign(q1 + 1, q2);
    return true;
}

// Reads a leading number (after blanks and an optional sign); false when no digit is there or it overflows.
bool parseNumber(const std::string& s, int base, long long* out) {
    const char* begin = s.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not reset it, so a value left by an earlier call
    // would look like a failure. Text after the digits is ignored: "24px" reads as 24.
    errno = 0;
    const long long v = std::strtoll(begin, &end, base);
    if (end == begin || errno == ERANGE) {
        return false;
    }
    *out = v;
    return true;
}

int clampSize(long long v) {
    return v < INT_MIN ? INT_MIN : (v > INT_MAX ? INT_MAX : static_cast<int>(v));
}

// fontSize of a tag, or the default size when it has none.
int tagFontSize(const std::string& tag) {
    std::string value;
    long long v = 0;
    if (attributeValue(tag.c_str(), "fontSize", &value) && parseNumber(value, 10, &v)) {
        return clampSize(v);
    }
    return StringItem::g_Default_fontSize;
}

} // namespace

// ---- construction ----

void StringItem::init() {
    // The pointers must be null before the first setString, since that begins with clear, which
    // deletes them. For this reason each constructor calls init first.
    m_pText = nullptr;
    m_pLines = nullptr;
    m_bFontBold = false;
    m_nFontHeight = g_Default_fontSize;
    m_nTextWidth = 0;
    m_bSupportRichTxt = false;
    m_nFocusTextColor = 0xFF000000u;
    m_nUnfocusableTextColor = 0;
    m_bMultiLine = true;
    m_bAutoScroll = false;
    m_bAutoScrollOnFocus = false;
    m_nScrollPause = 5;
    m_pAutoScrollFocusComponent = nullptr;
    m_nStep = 3;
    m_nAlign = 0;
    m_nMultiAlign = 0;
    m_nOffsetPosition = 0;
    m_nFirstLineOffsetX = 0;
    m_nMarginTop = 2;
    m_pClipPanel = nullptr;
    m_nDrawnColor = 0;
    m_nFacePlaceholderWidth = 0;
    m_nLineSpacing = 4;
    m_bStrikeOut = false;
    m_pFirstLineFaces = nullptr;
    m_pLastLineFaces = nullptr;
    m_pNextSegment = nullptr;
    m_nFirstLineOffsetY = 0;
    m_nLastLineOffsetY = 0;
    setHandleSeq(true);
}

StringItem::StringItem() {
    init();
}

StringItem::StringItem(bool focusable) {
    init();
    m_bFocusable = focusable;
}

StringItem::StringItem(const char* text, int fontSize) {
    init();
    m_nFontHeight = fontSize > 100 ? 24 : fontSize;
    setString(text, 0, 0, false);
}

StringItem::~StringItem() {
    clear();
}

// Runs before each new text and on destruction. Line groups and emoticon lists hold pointers to
// children deleted here, so they have to be emptied along with them; for the lists just the
// vectors are deleted, as the components are already gone. Settings such as colour, font and
// alignment survive.
void StringItem::clear() {
    delete[] m_pText;
    m_pText = nullptr;
    for (GLTextTexture* t : m_vTextures) {
        if (t->m_nTextureId != 0) {
            deleteTextureId(static_cast<unsigned>(t->m_nTextureId));
        }
        delete t;
    }
    m_vTextures.clear();
    delete m_pLines;
    m_pLines = nullptr;
    // Runs and emoticons are this label's own, unlike children of other components.
    for (int i = getComponentsCount() - 1; i >= 0; --i) {
        Component* c = getComponent(i);
        remove(i);
        delete c;
    }
    m_vCommonLineGroups.clear();
    m_nFirstLineOffsetY = 0;
    m_nLastLineOffsetY = 0;
    delete m_pFirstLineFaces;
    m_pFirstLineFaces = nullptr;
    delete m_pLastLineFaces;
    m_pLastLineFaces = nullptr;
}

// ---- plain settings ----

void StringItem::setString(const char* text) {
    setString(text, 0, m_bSupportRichTxt);
}

void StringItem::setString(const char* text, int fontSize) {
    setFontHeightZoom(fontSize);
    setString(text, 0, m_bSupportRichTxt);
}

void StringItem::setString(const char* text, int width, bool rich) {
    setString(text, width, width, rich);
}

void StringItem::setSupportRichTxt(bool b) {
    m_bSupportRichTxt = b;
}
bool StringItem::isSupportRichTxt() {
    return m_bSupportRichTxt;
}
void StringItem::setFontHeightZoom(int size) {
    setFontHeight(size);
}
void StringItem::setFontHeight(int size) {
    // Sizes from 0 to 100 are kept; 101 and -1 both become 24.
    m_nFontHeight = size >= 0 && size <= 100 ? size : 24;
}
int StringItem::getFontHeight() {
    return m_nFontHeight;
}
void StringItem::setFontBold(bool b) {
    m_bFontBold = b;
}
// Wrapping is decided in setString, so lines that are already split stay as they are until the
// next text is set.
void StringItem::setMultiLine(bool b) {
    m_bMultiLine = b;
    setClipRectSetting(!b);
}
void StringItem::setAutoScroll(bool b) {
    m_bAutoScroll = b;
    setClipRectSetting(b);
}
void StringItem::setAutoScroll_OnFocus(bool b) {
    setAutoScroll_OnFocus(b, this);
}
void StringItem::setAutoScroll_OnFocus(bool b, Component* focusComponent) {
    m_pAutoScrollFocusComponent = focusComponent;
    m_bAutoScrollOnFocus = b;
    setClipRectSetting(b);
}
void StringItem::setOffsetPostion(int offset) {
    m_nOffsetPosition = offset;
}
int StringItem::getOffsetPostion() {
    return m_nOffsetPosition;
}
void StringItem::setMultiAlign(int align) {
    m_nMultiAlign = align;
}
void StringItem::setStrickOut(bool b) {
    m_bStrikeOut = b;
}
bool StringItem::isScrolling() {
    // True until the text has left on the left side: a text 150 wide counts as scrolling down to
    // an offset of -149.
    return m_nOffsetPosition > -m_nTextWidth;
}
void StringItem::setStep(int step) {
    m_nStep = step;
}
int StringItem::truncate(int, char*) {
    return 0;
}
// The pointer belongs to the label and lasts until the next text is set. It is null after a text
// of several tagged runs, whose strings live in the child runs.
const char* StringItem::getString() {
    return m_pText;
}
void StringItem::setPosition(int x, int y) {
    m_nX = x;
    m_nY = y;
}

bool StringItem::needUpdateWhenTouch() {
    if ((m_nFocusTextColor >> 24) != 0 || m_bAutoScroll || m_bAutoScrollOnFocus) {
        return true;
    }
    return Component::needUpdateWhenTouch();
}

// ---- measuring ----

int StringItem::getGBKCharWidth(const char* p, unsigned fontSize) {
    // The mark is stripped before a line is drawn, so counting a width for it would break lines
    // too early.
    if (p[0] == kPlainTextMark) {
        return 0;
    }
    char ch[3];
    copyChar(p, ch);
    const bool twoBytes = ch[1] != 0;
    const int size = static_cast<int>(fontSize);
    if (twoBytes) {
        if (isSymbolRow(p) || fontSize > 127) {
            return getCharWidth(ch, size);
        }
        // The first character measured at a size sets the width used for all other two-byte
        // characters of that size outside the symbol rows.
        int& cached = charcnWidthBufferList[fontSize];
        if (cached == 0) {
            cached = getCharWidth(ch, size);
        }
        return cached;
    }
    const unsigned char c = static_cast<unsigned char>(ch[0]);
    // A lone lead byte (cut text) has no cache slot.
    if (fontSize > 127 || c > 127) {
        return getCharWidth(ch, size);
    }
    int& cached = charenWidthBufferMap[fontSize][c];
    if (cached == 0) {
        cached = getCharWidth(ch, size);
    }
    return cached;
}

int StringItem::getGBKStringWidth(const char* p, unsigned fontSize) {
    int width = 0;
    if (p == nullptr) {
        return 0;
    }
    while (*p != 0) {
        width += getGBKCharWidth(p, fontSize);
        p += charBytes(p);
    }
    return width;
}

int StringItem::getGBKCharHeight(const char* p, unsigned fontSize) {
    char ch[3];
    copyChar(p, ch);
    const bool twoBytes = ch[1] != 0;
    int* cached = nullptr;
    if (fontSize <= 127 && !(twoBytes && isSymbolRow(p))) {
        cached = twoBytes ? &charcnHeightBufferList[fontSize] : &charenHeightBufferList[fontSize];
        if (*cached != 0) {
            return *cached;
        }
    }
    // The height is found by drawing the character into a temporary texture, which is released
    // straight after. That is costly next to a lookup, hence the cache.
    GLTextTexture t;
    drawText(t, ch, 0, 0, 0xFFFFFFFFu, static_cast<int>(fontSize), 0, m_bFontBold, 0.0f, m_bStrikeOut);
    const int h = t.m_nTextHeight;
    if (t.m_nTextureId != 0) {
        deleteTextureId(static_cast<unsigned>(t.m_nTextureId));
    }
    if (cached != nullptr) {
        *cached = h;
    }
    return h;
}

// ---- markup ----

int StringItem::indexOf(const char* text, const char* pattern, int from) {
    if (text == nullptr || pattern == nullptr || from < 0) {
        return -1;
    }
    // Keeps the search from starting beyond the terminator. A start exactly at the terminator is
    // allowed and finds nothing for a non-empty pattern.
    if (static_cast<size_t>(from) > std::strlen(text)) {
        return -1;
    }
    const char* p = std::strstr(text + from, pattern);
    return p == nullptr ? -1 : static_cast<int>(p - text);
}

bool StringItem::haveMeta(const char* text, int from) {
    if (text == nullptr) {
        return false;
    }
    const int p = indexOf(text, kTagOpen, from < 0 ? 0 : from);
    return p >= 0 && indexOf(text, "/]", p + kTagOpenLen) >= 0;
}

char* StringItem::getMeta(const char* text, int from) {
    if (text == nullptr) {
        return nullptr;
    }
    const std::string tag = tagAt(text, from < 0 ? 0 : from);
    // The result is a new[] copy that the caller releases with delete[], or null when there is no
    // complete tag. getAttributeValue and removeMetaFlag hand out their results in the same way.
    return tag.empty() ? nullptr : newCopy(tag);
}

char* StringItem::getAttributeValue(const char* tag, char* name) {
    std::string value;
    return attributeValue(tag, name, &value) ? newCopy(value) : nullptr;
}

char* StringItem::removeMetaFlag(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    std::string out;
    int pos = 0;
    for (;;) {
        const int p = indexOf(text, kTagOpen, pos);
        if (p < 0) {
            out.append(text + pos);
            break;
        }
        // Copies the text in front of the tag, then goes on after its end: a[meta fontSize="24"/]b
        // becomes ab.
        out.append(text + pos, text + p);
        const int e = indexOf(text, "/]", p + kTagOpenLen);
        if (e < 0) {
            break;  // an unclosed tag swallows the rest
        }
        pos = e + 2;
    }
    return newCopy(out);
}

void StringItem::applyMeta(const char* tag) {
    std::string value;
    if (attributeValue(tag, "fontColor", &value)) {
        const bool hex = value.compare(0, 2, "0x") == 0;
        long long v = 0;
        // Decimal colours come signed ("-16711936" is 0xFF00FF00) or unsigned: any 32-bit value.
        const long long lowest = hex ? 0 : INT32_MIN;
        if (parseNumber(hex ? value.substr(2) : value, hex ? 16 : 10, &v) && v >= lowest && v <= 0xFFFFFFFFLL) {
            uint32_t c = static_cast<uint32_t>(v);
            // A colour without alpha bits becomes opaque: 0xFF0000 turns into 0xFFFF0000 and
            // decimal 255 into 0xFF0000FF. A plain 0 therefore means opaque black here, not "no
            // colour".
            if (c < 0x1000000u) {
                c |= 0xFF000000u;
            }
            setFrontColor(c);
            // Set in all three places so that chosenColor returns the tag's colour whether the
            // label is focused, idle or not focusable.
            m_nFocusTextColor = c;
            m_nUnfocusableTextColor = c;
        } else {
            appLog("StringItem: fontColor \"%s\" is not a colour, ignored\n", value.c_str());
        }
    }
    if (attributeValue(tag, "fontSize", &value)) {
        long long v = 0;
        if (parseNumber(value, 10, &v)) {
            setFontHeightZoom(clampSize(v));
        } else {
            appLog("StringItem: fontSize \"%s\" is not a number, ignored\n", value.c_str());
        }
    }
    if (attributeValue(tag, "fontBold", &value) && value == "true") {
        m_bFontBold = true;
    }
}

// ---- layout ----

void StringItem::setString(const char* text, int firstLineWidth, int lineWidth, bool rich) {
    clear();
    if (text == nullptr) {
        appLog("StringItem: setString without a text\n");
        text = "";
    }
    if (!m_bMultiLine) {
        firstLineWidth = kNoWrap;
        lineWidth = kNoWrap;
    } else if (lineWidth == 0) {
        // A width of 0 asks for the label's own width. When that is 0 as well, the text is left
        // unwrapped and the label grows to fit it.
        firstLineWidth = m_nWidth;
        lineWidth = m_nWidth;
    }
    m_bSupportRichTxt = rich;

    const bool tagged = rich && haveMeta(text, 0);
    // Looks for a second tag, starting one past the first. One tag anywhere styles the whole label
    // and is handled below; two or more need child runs. Each run made by setRichString holds at
    // most one complete tag, so its own setString call takes the path below and the nesting ends
    // there.
    if (tagged && haveMeta(text, indexOf(text, kTagOpen, 0) + 1)) {
        setRichString(text, lineWidth, true);
        return;
    }

    m_pText = newCopy(text);
    std::string shown = text;
    if (tagged) {
        const std::string tag = tagAt(text, 0);
        applyMeta(tag.c_str());
        char* stripped = removeMetaFlag(m_pText);
        shown = stripped;
        delete[] stripped;
    }

    // Must follow applyMeta, because the placeholder is made of spaces measured at the font size
    // the tag may just have changed.
    const bool faces = rich && prepareFacePlaceholder();

    int textWidth = getGBKStringWidth(shown.c_str(), m_nFontHeight);
    bool broken = false;
    // Unwrapped text stays a single line, even with line breaks in it. A label with no width takes
    // the text's width here.
    if (lineWidth < 1) {
        if (m_nWidth == 0) {
            setSize(textWidth, m_nFontHeight + 2 * m_nMarginTop);
        }
        m_pLines = new std::vector<std::string>(1, withoutPlainTextMarks(shown));
    } else {
        m_pLines = splitBySeperator(shown.c_str(), m_nFontHeight, firstLineWidth, lineWidth, faces);
        broken = true;
    }

    for (size_t i = 0; i < m_pLines->size(); ++i) {
        // Index i belongs to line i in m_pLines, so the two lists must keep the same length.
        // Nothing is drawn into the textures yet.
        m_vTextures.push_back(new GLTextTexture());
    }
    if (faces && Face::faceSprite != nullptr) {
        placeFaces();
    }

    const int n = static_cast<int>(m_pLines->size());
    // Three lines of 20 with a spacing of 4 and a margin of 2 give 60 + 8 + 4 = 72.
    const int height = n == 0 ? 2 * m_nMarginTop : n * m_nFontHeight + (n - 1) * m_nLineSpacing + 2 * m_nMarginTop;
    const int d = broken ? lineWidth : textWidth;
    // A single-line label keeps its width while m_nTextWidth gets that of the text; scrolling
    // depends on the two being separate.
    setSize(m_bMultiLine ? d : m_nWidth, height);
    m_nTextWidth = d;
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

bool StringItem::prepareFacePlaceholder() {
    if (Face::getFaceSpriteWidth(0) < 1) {
        return false;
    }
    const int need = Face::getFaceSpriteWidth(0);
    m_sFacePlaceholder = " ";
    // Adds spaces until they are at least as wide as emoticon 0: for a sprite of 24 and spaces of
    // 5, five spaces make 25. The cap of 256 ends the loop if a space measures 0.
    while (getGBKStringWidth(m_sFacePlaceholder.c_str(), m_nFontHeight) < need && m_sFacePlaceholder.size() < 256) {
        m_sFacePlaceholder += ' ';
    }
    m_nFacePlaceholderWidth = getGBKStringWidth(m_sFacePlaceholder.c_str(), m_nFontHeight);
    return true;
}

void StringItem::placeFaces() {
    const int n = static_cast<int>(m_pLines->size());
    for (int i = 0; i < n; ++i) {
        std::string& line = (*m_pLines)[i];
        for (size_t s = line.find('/'); s != std::string::npos; s = line.find('/', s + 1)) {
            const int id = Face::getFaceID(line.c_str() + s);
            if (id < 0) {
                continue;
            }
            // The code gives way to blanks of the placeholder's width, leaving a gap in the drawn
            // line over which the sprite component is placed. The search then resumes one
            // character on.
            line.replace(s, std::strlen(Face::FACE_TABLE[id]), m_sFacePlaceholder);
            Component* face = new Component();
            face->setFocusable(false);
            face->setSize(Face::getFaceSpriteWidth(id), Face::getFaceSpriteHeight(id));
            // Earlier codes on this line are already blanks at this point, so the measured width
            // matches what will be drawn before the gap.
            const int before = getGBKStringWidth(line.substr(0, s).c_str(), m_nFontHeight);
            face->setPosition(before + (m_nFacePlaceholderWidth - face->getWidth()) / 2,
                              i * (m_nFontHeight + m_nLineSpacing) + (m_nFontHeight - face->getHeight()) / 2);
            append(face);
            // The first and last lines may be shared with neighbouring runs and shifted later, so
            // their emoticons are remembered. When there is one line, they go in the first-line
            // list, which the fix methods look up by the same rule.
            std::vector<Component*>*& list = i == 0 ? m_pFirstLineFaces : m_pLastLineFaces;
            if (i == 0 || i == n - 1) {
                if (list == nullptr) {
                    list = new std::vector<Component*>();
                }
                list->push_back(face);
            }
        }
    }
}

std::vector<std::string>* StringItem::splitBySeperator(const char* text, int fontSize, int firstLineWidth,
                                                       int lineWidth, bool faces) {
    if (text == nullptr) {
        return nullptr;
    }
    // An empty text yields an empty list rather than one empty line; setRichString uses this to
    // tell that a wrapped run takes no room.
    auto* lines = new std::vector<std::string>();
    const unsigned size = static_cast<unsigned>(fontSize);
    int start = 0;
    int width = 0;
    // The first line has its own limit because a run may begin in the middle of a line that
    // another run has started.
    int limit = firstLineWidth;
    int i = 0;
    // Split on the marked text, so a marked typed line break stays inside its line; kept without the marks.
    auto emit = [&](int from, int to) {
        lines->push_back(withoutPlainTextMarks(std::string(text + from, text + to)));
    };
    while (text[i] != 0) {
        const char c = text[i];
        if (c == '\n') {
            emit(start, i);
            start = ++i;
            width = 0;
            limit = lineWidth;
            // A break at the very end still opens a line: "a\n" gives "a" and an empty line.
            if (text[i] == 0) {
                emit(i, i);
            }
            continue;
        }
        // Accepts a carriage return with line feed, and also a backslash followed by the letter n.
        // Unlike a bare line feed, this break emits nothing when no text stands between it and the
        // previous break.
        if ((c == '\r' && text[i + 1] == '\n') || (c == '\\' && text[i + 1] == 'n')) {
            if (i > start) {
                emit(start, i);
            }
            i += 2;
            start = i;
            width = 0;
            limit = lineWidth;
            if (text[i] == 0) {
                emit(i, i);
            }
            continue;
        }
        const int face = faces && c == '/' ? Face::getFaceID(text + i) : -1;
        if (face >= 0) {
            const int len = static_cast<int>(std::strlen(Face::FACE_TABLE[face]));
            // An emoticon code counts as its placeholder, not as its letters, and is moved to the
            // next line whole, so placeFaces can still find it later.
            width += m_nFacePlaceholderWidth;
            if (width > limit) {
                if (i > start) {
                    emit(start, i);
                }
                start = i;
                width = m_nFacePlaceholderWidth;
                limit = lineWidth;
                if (width > limit) {
                    // Wider than a whole line: the code stands alone.
                    emit(i, i + len);
                    start = i + len;
                    width = 0;
                }
            }
            i += len;
            if (text[i] == 0 && i > start) {
                emit(start, i);
            }
            continue;
        }
        const int w = getGBKCharWidth(text + i, size);
        width += w;
        // With a limit of 50 and characters 20 wide, the third reaches 60: the first two are
        // emitted and the new line starts with a width of 20. The test on i keeps a too-wide first
        // character from emitting an empty line before it.
        if (width > limit && i != 0) {
            emit(start, i);
            start = i;
            width = w;
            limit = lineWidth;
        }
        i += charBytes(text + i);
        if (text[i] == 0) {
            emit(start, i);
        }
    }
    return lines;
}

std::vector<std::string>* StringItem::splitByFace(const char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    auto* out = new std::vector<std::string>();
    std::string run;
    for (int i = 0; text[i] != 0;) {
        const int id = text[i] == '/' ? Face::getFaceID(text + i) : -1;
        if (id >= 0) {
            // The text before a code is stored even when empty, so codes land on odd indexes: a
            // text that starts with a code gives an empty string, then the code. A trailing text
            // is added just when there is some.
            out->push_back(run);
            run.clear();
            out->push_back(Face::FACE_TABLE[id]);
            i += static_cast<int>(std::strlen(Face::FACE_TABLE[id]));
            continue;
        }
        const int n = charBytes(text + i);
        run.append(text + i, static_cast<size_t>(n));
        i += n;
    }
    if (!run.empty()) {
        out->push_back(run);
    }
    return out;
}

// ---- rich text ----

void StringItem::setRichString(const char* text, int width, bool rich) {
    m_bSupportRichTxt = rich;
    if (text == nullptr || !rich) {
        return;
    }
    clear();
    const int len = static_cast<int>(std::strlen(text));
    // The first run starts at 0 with or without a tag. The search begins at 1 so that a tag at 0
    // is not counted twice.
    std::vector<int> starts{0};
    for (int p = findTag(text, 1); p >= 0; p = p + 1 <= len ? findTag(text, p + 1) : -1) {
        starts.push_back(p);
    }

    const bool wrapped = width > 0;
    // x is where the next run starts on the current line, y is that line's top and remaining is
    // the width left on it.
    int x = 0;
    int y = m_nMarginTop;
    int remaining = width;
    StringItem* previous = nullptr;
    std::vector<StringItem*> group;
    auto closeGroup = [&](bool byMultiLine) {
        if (group.size() >= 2 || (byMultiLine && !group.empty())) {
            m_vCommonLineGroups.push_back(group);
        }
        group.clear();
    };

    for (size_t k = 0; k < starts.size(); ++k) {
        const int from = starts[k];
        const int to = k + 1 < starts.size() ? starts[k + 1] : len;
        const std::string run(text + from, text + to);
        // True when the current line is still unused. Such a run opens a new group, while any
        // other joins the runs already on the line.
        const bool fresh = wrapped && remaining >= width;

        StringItem* item = appendRichSegment(run, remaining, width, y, fresh ? 0 : x);

        const int lines = item->getLineCount();
        if (!wrapped) {
            group.push_back(item);
        } else if (!fresh) {
            group.push_back(item);
            // A run that wraps ends the shared line with its first line and begins the next shared
            // line with its last one, so it belongs to both groups. It is then group[0] of the
            // second, which is why the height methods take the last line of group[0] and the first
            // line of the others.
            if (lines != 1) {
                closeGroup(true);
                group.push_back(item);
            }
        } else {
            closeGroup(false);
            group.push_back(item);
        }

        // A run without text (an empty name between two tags) takes no room: the next
        // goes on where it would have started.
        if (lines > 0) {
            // The starting offset counts just when the last line is also the first. A one-line run
            // of 40 placed at 60 ends at 100, leaving 100 of a width of 200.
            x = (lines == 1 ? item->m_nFirstLineOffsetX : 0) +
                getGBKStringWidth(item->m_pLines->back().c_str(), static_cast<unsigned>(item->m_nFontHeight));
            // Top of the run's last line: two lines of 20 with spacing 4 are 44 high, so a run at
            // 12 gives 12 + 44 - 20 = 36.
            y = item->m_nY + item->m_nHeight - item->m_nFontHeight;
        } else {
            x = item->m_nFirstLineOffsetX;
        }
        remaining = width - x;

        if (k + 1 < starts.size() && wrapped) {
            // The next run's font size stands for the width of one character. With 15 left and a
            // size of 20 it starts on a new line instead.
            if (remaining < tagFontSize(tagAt(text, starts[k + 1]))) {
                x = 0;
                y = item->m_nY + item->m_nHeight + m_nLineSpacing;
                remaining = width;
            }
        }
        if (previous != nullptr) {
            previous->m_pNextSegment = item;
        }
        previous = item;
    }
    closeGroup(false);

    // previous is set by now, as starts holds at least the 0.
    finishRichLayout(*previous, width, remaining, y);
}

StringItem* StringItem::appendRichSegment(const std::string& run, int remaining, int width, int y, int offsetX) {
    auto* item = new StringItem();
    item->m_nLineSpacing = m_nLineSpacing;
    item->m_pClipPanel = m_pClipPanel;
    item->setFocus(false);
    item->setFocusable(false);
    // These settings come before setString, which applies the tag's colours over them and computes
    // the height from the margin and spacing. Without a margin, the run's y is the top of its
    // first line.
    item->m_nUnfocusableTextColor = item->getFrontColor();
    item->m_nMarginTop = 0;
    item->setString(run.c_str(), remaining, width, true);
    // x is 0 even for a run that begins mid-line: its wrapped lines start at the label's left
    // edge, and the first line alone is moved by m_nFirstLineOffsetX.
    item->setPosition(0, y);
    append(item);
    item->m_nFirstLineOffsetX = offsetX;
    return item;
}

void StringItem::finishRichLayout(const StringItem& last, int width, int remaining, int y) {
    const bool wrapped = width > 0;
    const int labelWidth = wrapped ? width : last.m_nFirstLineOffsetX + last.m_nWidth;
    const bool endedAtLineStart = wrapped && remaining >= width;
    setSize(labelWidth, y + 2 * m_nMarginTop + (endedAtLineStart ? 0 : last.m_nFontHeight));
    m_nTextWidth = labelWidth;
    // Has to follow setSize, because the correction adds to the label's height.
    fixLinesOffsetY();
    addToFreshRect(0, 0, m_nWidth, m_nHeight);
}

int StringItem::getLastLineHeight() {
    // With one line, the first-line offset is the one that moves it; setLastLineOffsetY and
    // fixFacesSpritesOnLastLine choose by the same test.
    return m_nFontHeight + (getLineCount() == 1 ? m_nFirstLineOffsetY : m_nLastLineOffsetY);
}

void StringItem::setLastLineOffsetY(int offset) {
    if (getLineCount() == 1) {
        m_nFirstLineOffsetY = offset;
    } else {
        m_nLastLineOffsetY = offset;
    }
}

void StringItem::fixFacesSpritesOnLastLine(int dy) {
    std::vector<Component*>* list = getLineCount() == 1 ? m_pFirstLineFaces : m_pLastLineFaces;
    for (size_t i = 0; list && i < list->size(); ++i) {
        Component* c = (*list)[i];
        c->setPosition(c->getX(), c->getY() + dy);
    }
}

void StringItem::fixFacesSpritesAll(int dx, int dy) {
    for (int i = 0; i < getComponentsCount(); ++i) {
        Component* c = getComponent(i);
        bool firstLine = false;
        for (size_t k = 0; m_pFirstLineFaces && k < m_pFirstLineFaces->size(); ++k) {
            firstLine = firstLine || (*m_pFirstLineFaces)[k] == c;
        }
        // Sprites were placed as if the line began at 0, so those on the first line also need the
        // run's horizontal offset; wrapped lines need just the vertical one.
        c->setPosition(c->getX() + (firstLine ? dx : 0), c->getY() + dy);
    }
}

void StringItem::fixStringItemsBehind(int dy) {
    for (StringItem* s = m_pNextSegment; s != nullptr; s = s->m_pNextSegment) {
        s->setPosition(s->getX(), s->getY() + dy);
    }
}

int StringItem::getMaxHeightInTheStringItemsHasTheCommonLine(std::vector<StringItem*>& group) {
    int h = group[0]->getLastLineHeight();
    for (size_t i = 1; i < group.size(); ++i) {
        const int other = group[i]->m_nFontHeight + group[i]->m_nFirstLineOffsetY;
        h = other > h ? other : h;
    }
    return h;
}

// Lines up the bottoms of runs on one line by pushing smaller fonts down. For sizes 20 and 30 the
// height is 30, so the first run gets an offset of 10 and the second 0. The first run's share goes
// to its last line, the others' to their first line.
void StringItem::fixLinesOffsetYOfTheStringItemsHasTheCommonLine(std::vector<StringItem*>& group) {
    const int h = getMaxHeightInTheStringItemsHasTheCommonLine(group);
    StringItem* first = group[0];
    const int firstGap = h - first->getLastLineHeight();
    if (firstGap > 0) {
        const int old = first->getLineCount() == 1 ? first->m_nFirstLineOffsetY : first->m_nLastLineOffsetY;
        first->setLastLineOffsetY(old + firstGap);
        first->setHeight(first->getHeight() + firstGap);
        first->fixFacesSpritesOnLastLine(firstGap);
    }
    for (size_t i = 1; i < group.size(); ++i) {
        StringItem* s = group[i];
        const int old = s->m_nFirstLineOffsetY;
        const int a = h - s->m_nFontHeight - old;
        s->setHeight(s->getHeight() + a - old);
        s->m_nFirstLineOffsetY = a;
        s->fixFacesSpritesAll(s->m_nFirstLineOffsetX, a);
        if (i + 1 == group.size()) {
            // What follows was placed by the last run's height before this shift, so it has to
            // move down by the same amount and the label has to grow with it. With sizes 30 then
            // 20, that is 10.
            s->fixStringItemsBehind(a);
            setHeight(getHeight() + a);
        }
    }
}

void StringItem::fixLinesOffsetY() {
    for (std::vector<StringItem*>& group : m_vCommonLineGroups) {
        if (group.size() >= 2) {
            fixLinesOffsetYOfTheStringItemsHasTheCommonLine(group);
        }
    }
    m_vCommonLineGroups.clear();
}

// ---- alignment ----

void StringItem::setAlign(int align) {
    setMultiAlign(align);
    m_nAlign = align;
    if (align != 1) {
        return;
    }
    std::vector<StringItem*> runs;
    for (int i = 0; i < getComponentsCount(); ++i) {
        Component* c = getComponent(i);
        // Compares the exact type to leave out the emoticon sprites, which are plain components.
        if (c != nullptr && typeid(*c) == typeid(StringItem)) {
            runs.push_back(static_cast<StringItem*>(c));
        }
    }
    for (size_t i = 0; i < runs.size(); ++i) {
        int offset = 0;
        for (size_t j = 0; j < runs.size(); ++j) {
            if (j == i || runs[j]->getY() != runs[i]->getY()) {
                continue;
            }
            // Each run centres itself in the full width, so it has to be shifted by half of what
            // stands before it less half of what follows. For runs of 40 and 60 in 200, the first
            // goes from 80 to 80 - 30 = 50 and the second from 70 to 70 + 20 = 90, side by side.
            const int half = runs[j]->lineWidth(0) / 2;
            offset += j < i ? half : -half;
        }
        runs[i]->m_nFirstLineOffsetX = offset;
        runs[i]->setAlign(1);
    }
}

int StringItem::lineWidth(size_t index) {
    if (m_pLines == nullptr || index >= m_pLines->size()) {
        return 0;
    }
    return getGBKStringWidth((*m_pLines)[index].c_str(), static_cast<unsigned>(m_nFontHeight));
}

// Alignment 2 puts the line at the right edge, 1 in the centre, and other values at the left.
int StringItem::alignShift(size_t index) {
    if (m_nAlign == 2) {
        return m_nWidth - lineWidth(index);
    }
    if (m_nAlign == 1) {
        return (m_nWidth - lineWidth(index)) / 2;
    }
    return 0;
}

// ---- painting and ticks ----

uint32_t StringItem::chosenColor() {
    // An unfocusable colour of 0 means none is set. With focus, the focus text colour is taken if
    // it has any alpha, else the focus bound colour under the same condition, else the front
    // colour stays.
    uint32_t color = m_nFrontColor;
    if (!isFocusable()) {
        if (m_nUnfocusableTextColor != 0) {
            color = m_nUnfocusableTextColor;
        }
    } else if (haveAbsoluteFocus()) {
        if ((m_nFocusTextColor >> 24) != 0) {
            color = m_nFocusTextColor;
        } else if (getFocusBoundColor() > 0xFFFFFFu) {
            color = getFocusBoundColor();
        }
    }
    return color;
}

void StringItem::renderLine(size_t index, uint32_t color) {
    const std::string& line = (*m_pLines)[index];
    if (line.empty()) {
        return;
    }
    drawText(*m_vTextures[index], line.c_str(), 0, 0, color, m_nFontHeight, 0, m_bFontBold, 0.0f, m_bStrikeOut);
}

void StringItem::deleteLineTextures() {
    for (GLTextTexture* t : m_vTextures) {
        if (t->m_nTextureId != 0) {
            deleteTextureId(static_cast<unsigned>(t->m_nTextureId));
            // The texture objects stay, since their indexes match the lines; an id of 0 makes the
            // next paint or tick draw the line again.
            t->m_nTextureId = 0;
        }
    }
}

void StringItem::paintForeground() {
    Component::paintForeground();
    const int n = getLineCount();
    if (n == 0) {
        return;
    }
    int y = m_nMarginTop;
    // A lone line is centred vertically: height 41 and font 20 give 11. A multi-line rich label
    // keeps to its top margin instead, because the offsets worked out for shared lines count from
    // there.
    if (n == 1 && (!m_bSupportRichTxt || !m_bMultiLine)) {
        y = (m_nHeight - m_nFontHeight + 1) / 2;
    }
    const uint32_t color = chosenColor();
    // The colour is drawn into the textures, so a change means drawing them anew.
    if (color != 0 && color != m_nDrawnColor) {
        m_nDrawnColor = color;
        deleteLineTextures();
    }
    ClipWindow clip{0, 0, 0};
    const bool clipped =
        m_pClipPanel != nullptr && s_clipWindowQuery != nullptr && s_clipWindowQuery(m_pClipPanel, &clip);
    for (int i = 0; i < n; ++i) {
        if (i == 0) {
            y += m_nFirstLineOffsetY;
        }
        if (i == n - 1 && i != 0) {
            y += m_nLastLineOffsetY;
        }
        if (clipped) {
            // Later lines lie lower still, so the loop can end here. A line above the view just
            // advances y, which keeps the following lines in place, and gets no texture.
            if (m_nY + y - clip.clientTop > clip.viewY + clip.clientHeight) {
                break;
            }
            if (m_nY + y + m_nFontHeight + m_nLineSpacing < clip.viewY) {
                y += m_nFontHeight + m_nLineSpacing;
                continue;
            }
        }
        GLTextTexture* t = m_vTextures[static_cast<size_t>(i)];
        if (t->m_nTextureId == 0 && !(*m_pLines)[static_cast<size_t>(i)].empty()) {
            renderLine(static_cast<size_t>(i), color);
            preLoadCount = 10;
        }
        const int x = m_nOffsetPosition + (i == 0 ? m_nFirstLineOffsetX : 0) + alignShift(static_cast<size_t>(i));
        const int h = t->m_nTextureId != 0 ? t->m_nTextHeight : getGBKCharHeight(" ", m_nFontHeight);
        // A texture may be taller than the font size, and the excess is split above and below: 27
        // against 20 gives 4, so the bitmap is drawn 4 higher.
        const int g = (h - m_nFontHeight + 1) / 2;
        if (t->m_nTextureId != 0) {
            const int w = t->m_nTextWidth;
            drawBitmap(t->m_nTextureId, w, h, x, y - g, w, h, 0, 0, w, 0, 0, h, w, h);
        }
        y += m_nFontHeight + m_nLineSpacing;
    }
}

void StringItem::paintComponents() {
    // Emoticons and runs are children, so they must move with scrolled or aligned text. The
    // translation is undone afterwards so that it does not carry over to what is painted next.
    int dx = m_nOffsetPosition;
    if (getLineCount() == 1) {
        dx += alignShift(0);
    }
    if (dx != 0) {
        appGlTranslate(dx, 0);
    }
    Component::paintComponents();
    if (dx != 0) {
        appGlTranslate(-dx, 0);
    }
}

void StringItem::handle(float dt) {
    Component::handle(dt);
    const int n = getLineCount();
    if (n == 1 && (m_bAutoScroll || m_bAutoScrollOnFocus)) {
        // Scrolling on focus also requires a text wider than the label; m_bAutoScroll alone has no
        // such condition.
        const bool focused = m_bAutoScrollOnFocus && m_pAutoScrollFocusComponent != nullptr &&
                             m_pAutoScrollFocusComponent->haveTouchFocus() && lineWidth(0) > m_nWidth;
        if (m_bAutoScroll || focused) {
            // With a width of 100, a text of 150 and a step of 3, the text waits out the pause,
            // moves left until the offset is -150, then re-enters from the right edge at 100. The
            // pause is not repeated on later rounds.
            if (isScrolling()) {
                if (m_nScrollPause > 0) {
                    --m_nScrollPause;
                } else {
                    m_nOffsetPosition -= m_nStep;
                }
            } else {
                m_nOffsetPosition = m_nWidth;
            }
            addToFreshRect(0, 0, m_nWidth, m_nHeight);
        } else {
            if (m_nOffsetPosition != 0) {
                addToFreshRect(0, 0, m_nWidth, m_nHeight);
            }
            // When scrolling stops, the text returns to its place, and the next start waits 8
            // ticks.
            m_nOffsetPosition = 0;
            m_nScrollPause = 8;
        }
    }
    if (isVisible() && preLoadCount >= 1) {
        for (int i = 0; i < n && preLoadCount >= 1; ++i) {
            if (m_vTextures[static_cast<size_t>(i)]->m_nTextureId != 0) {
                continue;
            }
            // Recorded so that the next paint sees no colour change and keeps the texture drawn
            // here.
            m_nDrawnColor = chosenColor();
            if (m_nFontHeight > 100) {
                m_nFontHeight = 24;
            }
            renderLine(static_cast<size_t>(i), m_nDrawnColor);
            --preLoadCount;
        }
    }
}

} // namespace tessel
