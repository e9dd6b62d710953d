// The ground every before-and-after view of the inheritance shares: a studio
// window on its own copy of a scene, drawing labels and pictures at the scene's
// layout places and owning all it drew until the next refresh; the arrow (object
// 1741) and the up or down mark (object 1753) of a compared row; and the one
// sum of the class-up steps a general went through, which the pay-back shows.
// Reads the scene host's model and configuration. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TGeneralInfo;
} // namespace ORVL

namespace tessel {

class CAction;
class StringItem;

constexpr uint32_t kInheritLabelColour = 0xFFEEEADCu;
constexpr uint32_t kInheritUpColour = 0xFF00FF00u;
constexpr uint32_t kInheritDownColour = 0xFFFF0000u;
constexpr uint32_t kInheritWhite = 0xFFFFFFFFu;
constexpr int kInheritFont = 16;
constexpr int kInheritArrowObject = 1741;
constexpr int kInheritMarkObject = 1753;

// Integer value of a configuration key; an absent or unreadable one is 0.
int32_t inheritConfInt(const char* key);
// A general of the player (an empty record when absent) and its grade and class-up level.
ORVL::TGeneralInfo inheritGeneral(int32_t id);
int32_t inheritGrade(const ORVL::TGeneralInfo& g);
int16_t inheritClassLevel(const ORVL::TGeneralInfo& g);
// The class-up pills (tag 3) and tokens (tag 4) of the general's steps up to and
// including its present class row (all rows when none matches), from 64 bits
// clamped to what a label shows.
struct InheritPayBackCounts {
    int32_t pills = 0;
    int32_t tokens = 0;
};
InheritPayBackCounts inheritPayBackCounts(int32_t generalId, int32_t grade, int32_t classLevel);

class InheritView : public StudioWindow {
public:
    // Loads its own copy of the studio scene from project.
    InheritView(CProject* project, int studioScene);
    ~InheritView() override;

    int studioScene() const { return m_nStudioScene; }
    // Everything drawn since the last clear, in drawing order.
    const std::vector<Component*>& drawn() const { return m_vDrawn; }
    // The label drawn at a layout place (null when none), and the pictures, in drawing order.
    StringItem* labelAt(int place) const;
    std::vector<CAction*> picturesAt(int place) const;

    // Deletes everything drawn.
    void clearDrawn();
    // A label at the place, its colour (0 keeps the style's) and font, appended.
    StringItem* label(int place, const std::string& text, uint32_t colour, int font, bool centred, bool key = false);
    // A copy of action index of the project object at the place's position plus
    // (dx, dy), not focusable, appended; null (with a log line) when missing.
    CAction* picture(int object, int index, int place, int dx = 0, int dy = 0);
    // The compared row's arrow, and its mark: up when after is above before.
    CAction* arrow(int place) { return picture(kInheritArrowObject, 0, place); }
    CAction* mark(int place, int64_t before, int64_t after) {
        return picture(kInheritMarkObject, after > before ? 1 : 0, place);
    }
    static uint32_t compareColour(int64_t before, int64_t after) {
        return after > before ? kInheritUpColour : kInheritDownColour;
    }
    // Takes ownership of a component drawn at a place (-1: none), appending it when it is not a child.
    void keep(Component* c, int place = -1);

protected:
    int m_nStudioScene;
    std::vector<Component*> m_vDrawn;
    std::vector<int> m_vPlaces; // the place of each drawn component
};

// A section of one column of the preview: the giver's (main) or the receiver's.
class InheritSection : public InheritView {
public:
    using InheritView::InheritView;
    void setInheritInfo(bool isMain, int mainId, int passiveId);
    virtual void refresh() = 0;

    bool m_bMain = true;
    int32_t m_nMainPetId = 0;
    int32_t m_nPassivePetId = 0;
};

} // namespace tessel
