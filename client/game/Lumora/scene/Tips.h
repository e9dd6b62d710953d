// Tips: the one banner with a title line and a text line (a newly reached
// achievement, for one). A show attaches the single instance to the
// application root at the top of the canvas, fades it in, keeps it, then slides
// it up out of view; touches do not dismiss it. The instance is made on first
// use and destroyed by the root at shutdown. Main thread only.
#pragma once

#include <string>

#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class StringItem;

class Tips : public Component {
public:
    // Sprite of the main project whose action 0 is the background.
    static const int kBackgroundSprite = 1009;

    static void show(const std::string& title, const std::string& text, float showTime, float delay);
    // End of the show sequence: stops the banner and takes it off the root.
    static void hideTips();
    static Tips* getInstance();
    static void destroyInstance();
    static bool hasInstance() { return s_pInstance != nullptr; }

    void init(const std::string& title, const std::string& text, float showTime, float delay, orect area);
    void show();
    void paint() override;

    StringItem* m_pTitleLabel;
    StringItem* m_pTextLabel;
    float m_fShowTime = 0.0f;
    float m_fDelayTime = 0.0f;
    CAction* m_pBg = nullptr;

private:
    Tips();
    ~Tips() override;
    void onSequenceEnd();

    static Tips* s_pInstance;
};

} // namespace tessel
