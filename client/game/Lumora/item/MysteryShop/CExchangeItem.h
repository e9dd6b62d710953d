// CExchangeItem: one token cell of the token exchange, from studio scene 438:
// the general's portrait on its frame (sprite 0), the name, the held count over
// the species' pawn threshold, a ready marker (sprite 1) while the count reaches
// the threshold, and the selection frame (sprite 2, its second look when
// selected). The cell keeps a copy of its species row. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "ConfGenerals.h"
#include "StudioWindow.h"

namespace tessel {

class CAction;
class StringItem;

class CExchangeItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 438;
    // Layer-1 sprites.
    static constexpr int kPortraitFrame = 0;
    static constexpr int kReadyMarker = 1;
    static constexpr int kSelectFrame = 2;
    // Layer-0 elements.
    static constexpr int kNameElement = 0;
    static constexpr int kCountElement = 2;
    // The portrait's place on its frame.
    static constexpr int kPortraitInsetX = 8;
    static constexpr int kPortraitInsetY = 6;

    explicit CExchangeItem(CProject* project);
    ~CExchangeItem() override;

    void loadData(int tokenId, int count, const ORVL::TSpeciesInfoCF& species);
    int getPetID() const { return m_nTokenId; }
    bool isCanExchange() const { return m_bCanExchange; }
    void setBeSelected(bool selected);
    bool getBeSelected();
    const ORVL::TSpeciesInfoCF& getItemData() const { return m_stItemData; }

    // Tokens needed before a pawn and the gems one pawn yields (tags 21 and 22 of the species row).
    static int32_t pawnCount(const ORVL::TSpeciesInfoCF& species) { return species.param21; }
    static int32_t pawnGems(const ORVL::TSpeciesInfoCF& species) { return species.param22; }
    // The count label's rich text: the count in red below the threshold, green at or
    // above it, then "/" and the threshold in white.
    static std::string countText(int count, int threshold);

    int32_t m_nTokenId = 0;
    int32_t m_nCount = 0;
    bool m_bCanExchange = false;
    ORVL::TSpeciesInfoCF m_stItemData;
    CAction* m_pPortrait = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pCountText = nullptr;
};

} // namespace tessel
