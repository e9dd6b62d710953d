/*
 * Draws labels and pictures at the layout places of a studio scene and owns them until they are
 * cleared. label and picture both end in keep, which adds the component and its place to two
 * vectors of equal length, so index i of one belongs to index i of the other. labelAt and
 * picturesAt search that pair and clearDrawn empties it. The free functions read configuration,
 * general records and class-up costs, and fall back to zeros or a default record when the host's
 * model cannot be reached.
 */
#include "InheritView.h"

#include <algorithm>
#include <cstdlib>

#include "CAction.h"
#include "CABase.h"
#include "CommData.h"
#include "ConfigManager.h"
#include "PanelLayout.h"
#include "PlayerState.h"
#include "StringItem.h"
#include "config/ConfGenerals.h"

namespace tessel {

namespace {
const int kInheritAlignCentre = 1;

int32_t clampCount(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN, INT32_MAX));
}
} // namespace

int32_t inheritConfInt(const char* key) {
    ConfigManager* config = panelConfig();
    if (config == nullptr)
        return 0;
    const std::string text = config->getCommConf(key);
    // Text that does not start with a number gives 0, and letters after the digits are dropped.
    // "3000000000" is clamped to 2147483647 instead of wrapping to a negative value.
    return clampCount(std::strtoll(text.c_str(), nullptr, 10));
}

ORVL::TGeneralInfo inheritGeneral(int32_t id) {
    ORVL::TGeneralInfo g;
    if (CommData* data = panelCommData())
        data->getGeneralInfo(id, g);
    return g;
}

int32_t inheritGrade(const ORVL::TGeneralInfo& g) {
    return g.general.appearance;
}

int16_t inheritClassLevel(const ORVL::TGeneralInfo& g) {
    return g.general.classPlus;
}

InheritPayBackCounts inheritPayBackCounts(int32_t generalId, int32_t grade, int32_t classLevel) {
    InheritPayBackCounts out;
    CommData* data = panelCommData();
    if (data == nullptr)
        return out;
    const conf::ClassCosts c = conf::inheritClassCosts(data->m_stConfData, generalId, grade, classLevel);
    out.pills = clampCount(c.pills);
    out.tokens = clampCount(c.souls);
    return out;
}

InheritView::InheritView(CProject* project, int studioScene) : m_nStudioScene(studioScene) {
    setProject(project);
    loadMapScene(studioScene, true);
}

// Runs while the base window still exists, so remove can detach each component before it is
// deleted.
InheritView::~InheritView() {
    clearDrawn();
}

void InheritView::clearDrawn() {
    for (Component* c : m_vDrawn) {
        remove(c);
        delete c;
    }
    m_vDrawn.clear();
    m_vPlaces.clear();
}

// Takes a component that may already be a child, hence the index test before append. Hand over a
// component once: two entries would make clearDrawn delete it twice.
void InheritView::keep(Component* c, int place) {
    if (c == nullptr)
        return;
    if (getComponentIndexOf(c) < 0)
        append(c);
    m_vDrawn.push_back(c);
    m_vPlaces.push_back(place);
}

StringItem* InheritView::labelAt(int place) const {
    for (size_t i = 0; i < m_vDrawn.size(); ++i)
        if (m_vPlaces[i] == place)
            if (auto* l = dynamic_cast<StringItem*>(m_vDrawn[i]))
                return l;
    return nullptr;
}

std::vector<CAction*> InheritView::picturesAt(int place) const {
    std::vector<CAction*> out;
    for (size_t i = 0; i < m_vDrawn.size(); ++i)
        if (m_vPlaces[i] == place)
            if (auto* a = dynamic_cast<CAction*>(m_vDrawn[i]))
                out.push_back(a);
    return out;
}

StringItem* InheritView::label(int place, const std::string& text, uint32_t colour, int font, bool centred, bool key) {
    StringItem* l = key ? panelKeyLabel(*this, m_nStudioScene, place, text, colour, font)
                        : panelValueLabel(*this, m_nStudioScene, place, text, colour, font);
    if (centred) {
        l->setAlign(kInheritAlignCentre);
        l->setString(text.c_str());
    }
    keep(l, place);
    return l;
}

CAction* InheritView::picture(int object, int index, int place, int dx, int dy) {
    CAction* a = copyProjectAction(getProject(), object, index);
    if (a == nullptr)
        return nullptr;
    // Without the layout place the copy keeps the position it came with, and dx and dy have no
    // effect.
    if (CABase* at = panelLayoutBase(*this, m_nStudioScene, 0, place))
        a->setPosition(at->getX() + dx, at->getY() + dy);
    a->setFocusable(false);
    keep(a, place);
    return a;
}

// The pair is stored before refresh, so the derived section's redraw can read the new ids.
void InheritSection::setInheritInfo(bool isMain, int mainId, int passiveId) {
    m_bMain = isMain;
    m_nMainPetId = mainId;
    m_nPassivePetId = passiveId;
    refresh();
}

} // namespace tessel
