// Visibility, opacity and tint actions. Alpha is a float from 0 to 1; the
// fades clamp what they write, since ease curves (back, elastic) pass times
// beyond 0..1 and a component accepts only alpha within it.
#pragma once

#include "CCActionInterval.h"

namespace tessel {

// Toggles visibility `blinks` times; stop restores the visibility at start.
class CCBlink : public CCActionInterval {
public:
    static CCBlink* create(float duration, unsigned int blinks);
    bool initWithDuration(float duration, unsigned int blinks);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void stop() override;
    // With 0 blinks the target stays hidden until stop.
    void update(float t) override;
    CCActionInterval* reverse() override;
    // int32 ms, blinks unscaled.
    int InputStream(app_ifstream& stream, int mode) override;

    unsigned int m_uTimes = 0;
    bool m_bStartVisible = false;
};

class CCFadeIn : public CCActionInterval {
public:
    static CCFadeIn* create(float duration);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    // int32 ms.
    int InputStream(app_ifstream& stream, int mode) override;
};

class CCFadeOut : public CCActionInterval {
public:
    static CCFadeOut* create(float duration);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void update(float t) override;
    CCActionInterval* reverse() override;
    // int32 ms.
    int InputStream(app_ifstream& stream, int mode) override;
};

class CCFadeTo : public CCActionInterval {
public:
    static CCFadeTo* create(float duration, float opacity);
    bool initWithDuration(float duration, float opacity);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    void update(float t) override;
    // int32 ms, opacity unscaled: only 0 and 1 mean anything, so other values
    // are clamped to that range.
    int InputStream(app_ifstream& stream, int mode) override;

    float m_fToOpacity = 1.0f;
    float m_fFromOpacity = 1.0f;
};

// Tints the target's drawing from its current tint colour (untinted counts as
// white) to the given red, green and blue.
class CCTintTo : public CCActionInterval {
public:
    static CCTintTo* create(float duration, unsigned char red, unsigned char green, unsigned char blue);
    bool initWithDuration(float duration, unsigned char red, unsigned char green, unsigned char blue);

    XAPPobject* copyWithZone(CCZone* zone) override;
    void startWithTarget(Component* target) override;
    // Writes the tint colour directly: no setter, nothing marked dirty.
    void update(float t) override;

    unsigned char m_ucToR = 0, m_ucToG = 0, m_ucToB = 0;
    unsigned char m_ucFromR = 0, m_ucFromG = 0, m_ucFromB = 0;
};

} // namespace tessel
