// ChatPaoPao: a speech bubble. Its picture is what the owner appends to it
// before setString; the text lies on top in a text box made by the first
// setString. The bubble holds each screenful for 1200 ms, then scrolls one line
// (font height + 8) at 4 pixels a frame, and once everything has been read it
// takes itself off the component it was shown on and is deleted at the end of
// that frame (SystemManager::deleteGC). Owners keep no pointer to a shown
// bubble. Times are appGetCurTime() milliseconds. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class TextItem;

class ChatPaoPao : public Component {
public:
    static constexpr int64_t kPauseMs = 1200;
    static constexpr int kLineSpacing = 8;
    static constexpr int kScrollStep = 4;
    // The one-line alignment of the text: centred.
    static constexpr int kCentred = 1;

    ChatPaoPao();
    // Deletes the text box; the owner's picture is the owner's.
    ~ChatPaoPao() override;

    void handle(float dt) override;
    // Hidden with its parent: disposed.
    void hideNotify() override;

    // Appends the bubble to parent and remembers it.
    virtual void show(Component* parent);
    // Shown: off the parent and queued for deletion; never shown: nothing.
    virtual void dispose();
    // rect null: the text box fills the bubble less a sixteenth of its width on each
    // side and less one line spacing in height. Set the bubble's size first.
    virtual void setString(const char* text, orect* rect, int fontHeight, int colour);

    int64_t m_llStartTime = 0; // when the current pause began; 0 until the first frame
    bool m_bScrolling = false;
    TextItem* m_pTextItem = nullptr;
    Component* m_pParent = nullptr;
    bool m_bAutoDispose = true;
    int32_t m_nScrollFrom = 0; // the view offset the running scroll step started at
};

} // namespace tessel
