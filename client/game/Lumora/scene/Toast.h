// Toast: the one transient notice of the game. A show attaches the single
// instance to the application root, above every scene and pop-up, where it
// fades and grows in, stays, then drifts up and fades out on the shared action
// manager; a new show replaces the one on screen at once, and any touch-down or
// key press (the root calls hide) removes it. The instance is made on first use
// and destroyed by the root at shutdown. Main thread only.
#pragma once

#include <string>

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class StringItem;

class Toast : public Component {
public:
    // Sprite of the main project whose actions 0 and 1 are the short and long backgrounds.
    static const int kBackgroundSprite = 1059;

    // Seconds a screen's toast stays shown.
    static constexpr float kShowSeconds = 2.0f;

    // Every screen calls it with 2.0 and 0.0; richText for texts with markup.
    static void show(std::string text, bool richText, float showTime, float delay);
    // A screen's toast of a plain text: kShowSeconds, at once.
    static void showText(const std::string& text);
    static void hide();
    // End of the show sequence; the same as hide.
    static void hideToast();
    // The instance, made on first use.
    static Toast* getInstance();
    // The root's shutdown.
    static void destroyInstance();
    static bool hasInstance() { return s_pInstance != nullptr; }

    // Lays the toast out in area for the text.
    void init(float showTime, float delay, std::string& text, orect area);
    // Runs the show sequence.
    void show();
    void paint() override;

    StringItem* m_pLabel;
    float m_fShowTime = 0.0f;
    float m_fDelayTime = 0.0f;
    CAction* m_pShortBg = nullptr;
    CAction* m_pLongBg = nullptr;

private:
    Toast();
    ~Toast() override;
    // The sequence's callback target.
    void onSequenceEnd();
    // A background from action index of the background sprite, or null without the sprite.
    CAction* makeBackground(int index);

    static Toast* s_pInstance;
};

// The markup mode of the toast being shown.
extern bool bSupportRichTxt;

} // namespace tessel
