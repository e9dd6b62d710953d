/*
 * Helpers that panels use to turn studio layout elements and project sprites into components and
 * to make text fit its box. Lookups log what is missing and return null, and the copying and label
 * helpers build on them. The fitting helpers work by trial: they set a text on the real label,
 * read back its size, and go on to a shorter form until one fits. The label is therefore left
 * holding the chosen text, not merely measured.
 */
#include "PanelLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "CAction.h"
#include "CMap.h"
#include "CProject.h"
#include "CSprite.h"
#include "CScene.h"
#include "CommUtil.h"
#include "CommonUtils.h"
#include "ImageText.h"
#include "SceneManager.h"
#include "StringItem.h"
#include "StudioFormat.h"
#include "StudioWindow.h"
#include "app_os.h"

namespace tessel {

CommData* panelCommData() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getCommData() : nullptr;
}

ConfigManager* panelConfig() {
    SceneHost* host = SceneManager::getHost();
    return host != nullptr ? host->getConfigManager() : nullptr;
}

CABase* panelLayoutBase(StudioWindow& window, int sceneId, int layer, int id) {
    CABase* base = window.getBaseInLayout(layer, id);
    if (base == nullptr)
        appLog("studio scene %d has no layout element %d on layer %d\n", sceneId, id, layer);
    return base;
}

CABase* panelSceneSprite(StudioWindow& window, int sceneId, int type) {
    CScene* scene = window.getScene();
    CABase* sprite = scene != nullptr ? scene->GetSprite(type) : nullptr;
    if (sprite == nullptr)
        appLog("studio scene %d has no sprite of type %d\n", sceneId, type);
    return sprite;
}

// Moves a sprite from the scene's layout layer 1 to the window. Both lookups are checked before
// anything changes, so a null result leaves the scene as it was. Erasing the sprite from the
// layer's list keeps it from being held there as well as by the window and its recycle list.
CSprite* takeSceneSprite(StudioWindow& window, int sceneId, int type) {
    auto* sprite = dynamic_cast<CSprite*>(panelSceneSprite(window, sceneId, type));
    CMap* layer = window.getScene() != nullptr ? window.getScene()->GetLayoutMap(1) : nullptr;
    if (sprite == nullptr || layer == nullptr)
        return nullptr;
    auto& placed = layer->m_vPlaced;
    placed.erase(std::remove(placed.begin(), placed.end(), sprite), placed.end());
    // Its images no longer belong to the scene whose uses this window counts.
    window.getProject()->FreeFileRes(sprite);
    window.append(sprite);
    window.addToRecycleList(sprite);
    return sprite;
}

CABase* panelProjectSprite(CProject* project, int spriteId) {
    CABase* sprite = project != nullptr ? project->GetObject(spriteId, TYPE_SPRITE) : nullptr;
    if (sprite == nullptr)
        appLog("the studio project has no sprite %d\n", spriteId);
    return sprite;
}

CSprite* copyProjectSprite(CProject* project, int spriteId) {
    CABase* source = panelProjectSprite(project, spriteId);
    if (source == nullptr)
        return nullptr;
    auto* copy = new CSprite(nullptr);
    copy->CopyFrom(source);
    return copy;
}

CAction* copyProjectAction(CProject* project, int spriteId, int index) {
    CABase* source = panelProjectSprite(project, spriteId);
    CABase* action = source != nullptr ? source->GetAction(index) : nullptr;
    if (action == nullptr) {
        // A missing sprite was already logged by the lookup, so only a missing action is reported
        // here.
        if (source != nullptr)
            appLog("studio sprite %d has no action %d\n", spriteId, index);
        return nullptr;
    }
    auto* copy = new CAction(nullptr);
    copy->CopyFrom(action);
    return copy;
}

std::string metaTag(int size, int64_t colour) {
    return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + std::to_string(colour) + "\" /]";
}

std::string metaTagTight(int size, int64_t colour) {
    return "[meta fontSize=\"" + std::to_string(size) + "\" fontColor=\"" + std::to_string(colour) + "\"/]";
}

// Makes sure the text starts with a tag and that each closed tag names both colour and size,
// adding only what is absent. Plain text gets one full tag in front; a text that opens with a tag
// setting only the size keeps it and gains the colour.
std::string richWithDefaults(const std::string& text, int size, int64_t colour) {
    static const std::string kOpen = "[meta ";
    static const std::string kClose = "/]";
    if (text.empty())
        return text;
    const std::string colourAttribute = " fontColor=\"" + std::to_string(colour) + "\"";
    const std::string sizeAttribute = " fontSize=\"" + std::to_string(size) + "\"";
    std::string out;
    const size_t first = text.find(kOpen);
    if (first != 0 || text.find(kClose, kOpen.size()) == std::string::npos)
        out = metaTag(size, colour);
    size_t from = 0;
    for (size_t at = first; at != std::string::npos; at = text.find(kOpen, from)) {
        const size_t end = text.find(kClose, at + kOpen.size());
        // An unclosed tag ends the scan, and the rest is copied unchanged after the loop.
        if (end == std::string::npos)
            break;
        std::string tag = text.substr(at, end - at);
        // An attribute counts wherever its name stands in the tag, as the label reads it.
        if (tag.find("fontColor") == std::string::npos)
            tag += colourAttribute;
        if (tag.find("fontSize") == std::string::npos)
            tag += sizeAttribute;
        if (tag.back() != ' ')
            tag += ' ';
        out.append(text, from, at - from);
        out += tag + kClose;
        from = end + kClose.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}

// Tries the whole text first, then searches by halves for the longest start that fits together
// with the mark. If not even one character fits, the mark stands alone.
void setStringWithin(StringItem& label, const std::string& text, int maxHeight) {
    label.setString(text.c_str());
    if (label.getHeight() <= maxHeight)
        return;
    // Where each shown character of the text ends; a tag is no character.
    std::vector<size_t> ends;
    for (size_t i = 0; i < text.size();) {
        const size_t close = text.compare(i, 6, "[meta ") == 0 ? text.find("/]", i) : std::string::npos;
        if (close != std::string::npos) {
            i = close + 2;
            continue;
        }
        // A byte of 0x80 or above is taken with the next one as a single character, so a cut never
        // splits a pair. Tags add no entry, so a cut never falls inside a closed one either.
        i += static_cast<unsigned char>(text[i]) >= 0x80 && i + 1 < text.size() ? 2 : 1;
        ends.push_back(i);
    }
    const std::string mark = "…";
    size_t low = 0, high = ends.size(); // the start of low characters fits; that of high does not
    // With 8 characters of which 5 fit, the probes are 4 (fits), 6 (too high) and 5 (fits), ending
    // at low 5 and high 6.
    while (high - low > 1) {
        const size_t mid = (low + high) / 2;
        label.setString((text.substr(0, ends[mid - 1]) + mark).c_str());
        (label.getHeight() <= maxHeight ? low : high) = mid;
    }
    // Set once more because the last probe may have been one that did not fit.
    label.setString((text.substr(0, low == 0 ? 0 : ends[low - 1]) + mark).c_str());
}

namespace {

// Colour 0 and height kFactory mean that the label keeps what it was created with.
StringItem* styled(StringItem* label, StudioWindow& window, uint32_t colour, int fontHeight) {
    if (colour != 0)
        label->setFrontColor(colour);
    if (fontHeight != kFactory) {
        // Laid out again in the new height.
        label->setFontHeight(fontHeight);
        const std::string text = label->getString() != nullptr ? label->getString() : "";
        label->setString(text.c_str());
    }
    window.append(label);
    return label;
}

} // namespace

StringItem* panelKeyLabel(StudioWindow& window, int sceneId, int id, const std::string& text, uint32_t colour,
                          int fontHeight) {
    return styled(newNormalKeyString(panelLayoutBase(window, sceneId, 0, id), text), window, colour, fontHeight);
}

StringItem* panelValueLabel(StudioWindow& window, int sceneId, int id, const std::string& text, uint32_t colour,
                            int fontHeight) {
    return styled(newNormalValueString(panelLayoutBase(window, sceneId, 0, id), text), window, colour, fontHeight);
}

// A panel that may already be showing is taken out first, so it is not added twice. One larger
// than its owner gets a negative offset and overhangs evenly.
void showCentredOn(Component& panel, Component& owner) {
    if (owner.getPopComponentsCount() > 0)
        owner.removePopComponent(&panel);
    owner.addPopComponent(&panel, true);
    owner.m_bPopMaskEnabled = true;
    owner.m_nPopMaskColor = 0xA0000000u;
    panel.setPosition((owner.getWidth() - panel.getWidth()) / 2, (owner.getHeight() - panel.getHeight()) / 2);
}

// Expects the label at the element's left edge with its final text set. The shift is relative to
// the current x, so a second call would move the label again.
void centreInElement(StringItem* label, CABase* element) {
    if (label == nullptr || element == nullptr)
        return;
    label->setPosition(label->getX() + (element->getWidth() - label->getWidth()) / 2, label->getY());
}

// Candidates should run from the longest to the shortest: the first that fits wins, and if none
// does the last one stays. An empty list leaves the text unchanged.
void setFittedText(StringItem* label, const std::vector<std::string>& texts) {
    if (label == nullptr)
        return;
    label->setMultiLine(false);
    for (const std::string& text : texts) {
        label->setString(text.c_str());
        if (label->m_nTextWidth <= label->getWidth())
            return;
    }
}

namespace {

enum NumberForm { kDecimal, kShortened, kHundredMillions };

// A number as the form gives it; past ten thousand ten-thousands, a narrow box
// takes the hundred-million unit.
std::string panelNumberText(int value, NumberForm form) {
    if (form == kDecimal)
        return std::to_string(value);
    // Testing both signs avoids taking the absolute value of the smallest int. The division drops
    // the remainder, so 250000000 shows 2 units; smaller values use the shortened form.
    if (form == kHundredMillions && (value >= 100000000 || value <= -100000000))
        return std::to_string(value / 100000000) + "亿";
    return getNumberText(value);
}

} // namespace

// The caller's longer texts are tried before any bare number.
void setFittedNumber(StringItem* label, int value, bool decimalFirst, const std::vector<std::string>& longer) {
    std::vector<std::string> texts = longer;
    for (NumberForm form : {kDecimal, kShortened, kHundredMillions})
        if (form != kDecimal || decimalFirst)
            texts.push_back(panelNumberText(value, form));
    setFittedText(label, texts);
}

// All values share one form per attempt, so a pair never mixes a full decimal with a shortened
// number because of its width.
void setFittedNumbers(StringItem* label, const std::string& prefix, const std::vector<int>& values,
                      const std::string& suffix) {
    std::vector<std::string> texts;
    for (NumberForm form : {kDecimal, kShortened, kHundredMillions}) {
        std::string text = prefix;
        for (size_t i = 0; i < values.size(); ++i)
            text += (i > 0 ? "/" : "") + panelNumberText(values[i], form);
        texts.push_back(text + suffix);
    }
    setFittedText(label, texts);
}

// With glyphs 10 wide and a width of 35, "12345" measures 50; the starts measure 10, 20, 30 and
// 40, so the label ends up 30 wide and shows "123". A text that fits also switches clipping off,
// which matters when a label is reused.
void setClippedDigits(ImageText* label, const std::string& text, int width) {
    if (label == nullptr)
        return;
    label->setString(text.c_str());
    const bool wide = label->getWidth() > width;
    label->setClipRectSetting(wide);
    if (!wide)
        return;
    // The cut falls between glyphs: the widest start of the text that fits.
    int fitted = 0;
    for (size_t n = 1; n < text.size(); ++n) {
        label->setString(text.substr(0, n).c_str());
        if (label->getWidth() > width)
            break;
        fitted = label->getWidth();
    }
    // The full text goes back first because setting it can change the size; only then is the width
    // narrowed to whole glyphs.
    label->setString(text.c_str());
    label->setSize(fitted, label->getHeight());
}

} // namespace tessel
