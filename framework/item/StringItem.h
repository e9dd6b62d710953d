// StringItem: the engine's text label. It shows a GBK text in one colour, size
// and weight, wrapped to a width or kept on one line, aligned left, centre or
// right, optionally scrolling as a marquee, and parses a small markup
// ("[meta fontColor=\"..\" /]", fontSize, fontBold) that switches settings
// between runs of text; a text with several tags becomes one child label per run.
//
// Each line is rendered once into its own text texture by the platform and then
// drawn as a quad. Textures are made lazily: painting renders the lines it draws
// and refills the process-wide budget preLoadCount; visible labels spend that
// budget in handle() rendering their missing lines ahead of time. Character
// widths come from process-wide caches indexed by font size. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Component.h"
#include "app_gl.h"

namespace tessel {

class ScrollPanel;

// Line textures that handle() may still render ahead of painting.
extern int preLoadCount;
// Width caches: two-byte characters by size (one width per size), one-byte characters by size and byte.
extern int charcnWidthBufferList[128];
extern int charenWidthBufferMap[128][128];
// Height caches, as rendered: two-byte and one-byte characters by size.
extern int charcnHeightBufferList[128];
extern int charenHeightBufferList[128];

class StringItem : public Component {
public:
    static int g_Default_fontSize;  // 20
    static int g_Default_fontBold;  // 40, handed to the renderer for bold text

    // The visible window of a clip panel in its content coordinates. The panels
    // sit in a library above this one, so the panel library installs the query.
    struct ClipWindow {
        int clientTop;
        int viewY;
        int clientHeight;
    };
    using ClipWindowQuery = bool (*)(ScrollPanel* panel, ClipWindow* out);
    static ClipWindowQuery s_clipWindowQuery;

    StringItem();
    explicit StringItem(bool focusable);
    StringItem(const char* text, int fontSize);
    ~StringItem() override;

    virtual void setString(const char* text);
    virtual void setString(const char* text, int fontSize);
    virtual void setString(const char* text, int width, bool rich);
    // A line width below 1 keeps the text on one line.
    virtual void setString(const char* text, int firstLineWidth, int lineWidth, bool rich);
    // Width 0 or less: no wrapping.
    virtual void setRichString(const char* text, int width, bool rich);
    virtual void setSupportRichTxt(bool b);
    virtual bool isSupportRichTxt();
    virtual void setFontHeightZoom(int size);
    // 0..100, anything else becomes 24.
    virtual void setFontHeight(int size);
    virtual int getFontHeight();
    virtual void setMultiLine(bool b);
    virtual void setAutoScroll(bool b);
    virtual void setAutoScroll_OnFocus(bool b);
    virtual void setAutoScroll_OnFocus(bool b, Component* focusComponent);
    virtual void setOffsetPostion(int offset);
    virtual int getOffsetPostion();
    // The three return new[] texts the caller frees, or null.
    virtual char* removeMetaFlag(char* text);
    virtual char* getMeta(const char* text, int from);
    virtual char* getAttributeValue(const char* tag, char* name);
    virtual void setMultiAlign(int align);
    // 0 left, 1 centre, 2 right.
    virtual void setAlign(int align);
    virtual void setStrickOut(bool b);
    virtual bool isScrolling();
    virtual void setStep(int step);
    virtual int truncate(int width, char* text);
    // A new vector of lines, or null for null text; breaks before the first character that does not fit.
    virtual std::vector<std::string>* splitBySeperator(const char* text, int fontSize, int firstLineWidth,
                                                       int lineWidth, bool faces);
    // Plain runs and emoticon codes alternately: a plain run (maybe empty) before each code.
    virtual std::vector<std::string>* splitByFace(const char* text);
    virtual const char* getString();

    void setPosition(int x, int y) override;
    void handle(float dt) override;
    void paintForeground() override;
    void paintComponents() override;
    bool needUpdateWhenTouch() override;

    void clear();
    void setFontBold(bool b);
    void setClipPanel(ScrollPanel* panel) { m_pClipPanel = panel; }
    // Cached measuring of GBK text; a lead byte cut off by the terminator counts as one byte.
    int getGBKStringWidth(const char* p, unsigned fontSize);
    int getGBKCharWidth(const char* p, unsigned fontSize);
    int getGBKCharHeight(const char* p, unsigned fontSize);
    // "[meta " at or after from with "/]" after it; from must lie inside the text.
    static bool haveMeta(const char* text, int from);
    static int indexOf(const char* text, const char* pattern, int from);
    int getFontSize(int size) { return size; }

    // Rich-text layout steps.
    void fixLinesOffsetY();
    void fixLinesOffsetYOfTheStringItemsHasTheCommonLine(std::vector<StringItem*>& group);
    int getMaxHeightInTheStringItemsHasTheCommonLine(std::vector<StringItem*>& group);
    int getLastLineHeight();
    void setLastLineOffsetY(int offset);
    void fixFacesSpritesOnLastLine(int dy);
    void fixFacesSpritesAll(int dx, int dy);
    void fixStringItemsBehind(int dy);

    int getLineCount() const { return m_pLines ? static_cast<int>(m_pLines->size()) : 0; }
    const std::vector<std::string>* getLines() const { return m_pLines; }
    const std::vector<GLTextTexture*>& getTextures() const { return m_vTextures; }

    char* m_pText;
    std::vector<GLTextTexture*> m_vTextures;
    std::vector<std::string>* m_pLines;
    bool m_bFontBold;
    int32_t m_nFontHeight;
    int32_t m_nTextWidth;
    bool m_bSupportRichTxt;
    uint32_t m_nFocusTextColor;
    uint32_t m_nUnfocusableTextColor;
    bool m_bMultiLine;
    bool m_bAutoScroll;
    bool m_bAutoScrollOnFocus;
    int32_t m_nScrollPause;
    Component* m_pAutoScrollFocusComponent;
    int32_t m_nStep;
    int32_t m_nAlign;
    int32_t m_nMultiAlign;
    int32_t m_nOffsetPosition;
    int32_t m_nFirstLineOffsetX;
    int32_t m_nMarginTop;
    ScrollPanel* m_pClipPanel;
    uint32_t m_nDrawnColor;
    std::string m_sFacePlaceholder;
    int32_t m_nFacePlaceholderWidth;
    int32_t m_nLineSpacing;
    bool m_bStrikeOut;
    std::vector<std::vector<StringItem*>> m_vCommonLineGroups;
    std::vector<Component*>* m_pFirstLineFaces;
    std::vector<Component*>* m_pLastLineFaces;
    StringItem* m_pNextSegment;
    int32_t m_nFirstLineOffsetY;
    int32_t m_nLastLineOffsetY;

private:
    void init();
    // Colour of the text now: front, unfocusable or focus colour.
    uint32_t chosenColor();
    void applyMeta(const char* tag);
    void renderLine(size_t index, uint32_t color);
    void deleteLineTextures();
    int lineWidth(size_t index);
    int alignShift(size_t index);
    // setString's steps for faces: the placeholder as wide as a face (false without face
    // sprites), then a component over each face code of the broken lines.
    bool prepareFacePlaceholder();
    void placeFaces();
    // setRichString's steps: one segment at (offsetX, y) of the line, and the label's size
    // after the last segment.
    StringItem* appendRichSegment(const std::string& run, int remaining, int width, int y, int offsetX);
    void finishRichLayout(const StringItem& last, int width, int remaining, int y);
};

} // namespace tessel
