// CAwardItem: one award icon with its name and count, built from its own copy of
// scene 231: the frame behind the icon and the count follow the entry's given
// type; the name, its colour and the corner badge follow the type the entry
// stands for (getRealAwardWithAwardItem). CAwardLineItem holds two in a row of
// the award panel (scene 233) and sends their taps to the panel. Main thread only.
#pragma once

#include <vector>

#include "ConfItems.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class CCommAwardPanel;
class CSprite;
class StringItem;

class CAwardItem : public StudioWindow {
public:
    static const int kStudioScene = 231;

    // compact hides the scene's sprite 0 and aligns the name left.
    CAwardItem(CProject* project, bool compact);
    ~CAwardItem() override;

    void setAward(const ORVL::TAwardCF& entry);
    // The entry shown, type and id rewritten.
    const ORVL::TAwardCF& getAwardData() const { return m_stAwardData; }

    ORVL::TAwardCF m_stAwardData;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pCountLabel = nullptr;
    CAction* m_pIcon = nullptr;
    CAction* m_pBadge = nullptr;
    CSprite* m_pFrame = nullptr;
};

class CAwardLineItem : public StudioWindow {
public:
    static const int kStudioScene = 233;

    explicit CAwardLineItem(CCommAwardPanel* panel);
    ~CAwardLineItem() override;

    // One or two entries; a missing second leaves the second item and its place hidden.
    void bind(const std::vector<ORVL::TAwardCF>& entries);
    // A click on a sprite of the row itself goes no further.
    bool itemAction(Component* source, Component* item) override;

    CCommAwardPanel* m_pPanel;
    std::vector<CAwardItem*> m_vItems;
};

} // namespace tessel
