// CExchangeItemLine: one row of a token exchange list, from studio scene 439,
// holding up to two CExchangeItem cells at its layout-0 elements 0 and 1. A
// cell's touch goes to the owning exchange scene's processSelItem. Main thread only.
#pragma once

#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct TSpeciesInfoCF;
}

namespace tessel {

class CExchangeItem;
class CExchangeScene;
class XAPPNode;

class CExchangeItemLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 439;
    static constexpr int kCellsPerRow = 2;

    CExchangeItemLine(CProject* project, CExchangeScene* scene);
    ~CExchangeItemLine() override;

    // A new cell for the token at the next free place of the row; nothing past two.
    void loadRes(int tokenId, int count, const ORVL::TSpeciesInfoCF& species);
    void setBeSelected(bool selected);
    void clearItems();
    bool selExchangeItemAction(XAPPNode* source, XAPPNode* target);

    std::vector<CExchangeItem*> m_vItems;
    CExchangeScene* m_pScene = nullptr;
};

} // namespace tessel
