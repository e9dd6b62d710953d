// GNOpenMsg: the feature-open notice of the stage road, studio scene 294. Each
// show picks the notice's picture and caption frame, its animation object and
// whether the close button stays hidden (lookOf), stacks the panel modally on
// the owner's pop-ups and plays the entrance: the picture springs open and fades
// in while the notice's animation plays over the caption; only when both end do
// the caption and the buttons appear. The OK button carries the notice and its
// variant as integer values 0 and 1; what OK and close do is the owner's
// (setCallbacks). Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"
#include "XAPPNode.h"

namespace tessel {

class CABase;

class GNOpenMsg : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 294;
    // Layout 1 elements; the close element is also the tag-3 sprite that hides the panel.
    static constexpr int kPictureElement = 0;
    static constexpr int kCaptionElement = 1;
    static constexpr int kOkElement = 2;
    static constexpr int kCloseElement = 3;
    static constexpr int kCloseTag = 3;
    static constexpr int kDefaultAnimation = 1061;
    // Where the caption and the notice's animation stand in the panel.
    static constexpr int kCaptionX = -50;
    static constexpr int kCaptionY = 10;
    // The entrance, in seconds.
    static constexpr float kEnterSeconds = 0.55f;
    static constexpr float kAnimationDelay = 0.15f;
    static constexpr float kAnimationSeconds = 0.4f;

    // What one notice shows: the frame of picture and caption, the studio object
    // whose action 0 plays, and whether the close button stays hidden.
    struct Look {
        int32_t frame;
        int32_t animation;
        bool closeHidden;
    };
    static Look lookOf(int noticeId, int variant);

    explicit GNOpenMsg(StudioWindow* owner);
    ~GNOpenMsg() override;

    // The owner's handlers of the OK and the close button.
    void setCallbacks(SEL_ItemActionCallback ok, SEL_ItemActionCallback close);
    void show(int noticeId, int variant);
    void showEnterAnim();
    void notifyEnterEnd();
    void hide() override;
    bool itemAction(Component* source, Component* item) override;

    StudioWindow* m_pOwner;
    CABase* m_pPicture = nullptr;
    CABase* m_pCaption = nullptr;
    CABase* m_pOkBtn = nullptr;
    CABase* m_pCloseBtn = nullptr;
    int32_t m_nMsgId = 0;

private:
    // Shows the frame on the element, with a log line when the art lacks it.
    void showFrame(CABase* element, int32_t frame);

    int32_t m_nAnimation = kDefaultAnimation; // the studio object the entrance plays
};

} // namespace tessel
