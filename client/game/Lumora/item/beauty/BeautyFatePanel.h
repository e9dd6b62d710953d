// The fate tab of the interaction screen (studio scene 252): a text page about
// one beauty: her name in her quality colour, her introduction, and her fate
// ("尘    缘"), the generals bound to her, each in his name colour, under a
// fixed line on what fielding them together does. No buttons. In friend mode
// it shows a visited friend's beauty. Reads the model and the configuration
// only. Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class StringItem;

class BeautyFatePanel : public StudioWindow {
public:
    static constexpr int kStudioScene = 252;
    // Layer 0 elements; the name lies on element 3 of layer 1.
    static constexpr int kIntroTitleBase = 0;
    static constexpr int kIntroBase = 1;
    static constexpr int kFateTitleBase = 2;
    static constexpr int kFateBase = 3;
    static constexpr int kEffectTitleBase = 4;
    static constexpr int kEffectBase = 5;
    static constexpr int kSpareBase = 6;
    static constexpr int kNameLayer = 1;
    static constexpr int kNameBase = 3;

    BeautyFatePanel(Component* parent, CProject* project, bool own);
    ~BeautyFatePanel() override;

    // Fills the page for the beauty; the second argument is not read. A beauty
    // the relevant map lacks, without a row, or (friend) neither pursued nor won
    // leaves the page as it was.
    void refresh(int32_t beautyId, int32_t unused);
    // The page takes no click.
    bool itemAction(Component* source, Component* item) override;

    Component* m_pParent = nullptr;
    StringItem* m_pFateText = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pIntroText = nullptr;
    int32_t m_nBeautyId = 0;
    bool m_bOwnBeauty = true;

private:
    void initScene();
};

} // namespace tessel
