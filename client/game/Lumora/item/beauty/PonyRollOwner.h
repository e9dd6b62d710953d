// What the meet list rows and the meet pop-up ask of the meet scene that owns
// them. The scene lies above this library, so it answers through this interface:
// an owner that is not the meet scene does not implement it, and the pop-up then
// opens the meet scene instead of pursuing. Main thread only.
#pragma once

namespace ORVL {
struct TBeautyCF;
}

namespace tessel {

class PonyRollOwner {
public:
    virtual ~PonyRollOwner() = default;
    // A row's tap: the meet pop-up for the beauty.
    virtual void showBeautyPopPanel(const ORVL::TBeautyCF& beauty) = 0;
    // The pop-up's pursue, just before it sends the request: the beauty in hand.
    virtual void setBeautyCf(const ORVL::TBeautyCF& beauty) = 0;
};

} // namespace tessel
