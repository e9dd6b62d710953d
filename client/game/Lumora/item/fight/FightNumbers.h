// The battle's numbers and the multi-hit card: ImageNumber (a signed number in
// digit images), NumberAction (pops a number over a fighter and floats it
// away), NumRoll (counts up to a total after a delay) and HeroShakeCard (a
// standalone figure that takes a series of hits while it shakes). Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "CCActionInterval.h"
#include "Component.h"
#include "ogeometry.h"

namespace tessel {

class CAction;
class CSprite;
class CXFightManager;
class ImageText;

class ImageNumber : public Component {
public:
    ImageNumber();
    // The sign glyph (action 10 for positive, 11 for negative, none for 0), then
    // the digits of |value| from the most significant, laid out left to right.
    void setNumberComp(int value, CSprite* digits);
};

class NumberAction : public CCActionInterval {
public:
    NumberAction() = default;
    // Detaches and deletes the number; releases the inner sequence.
    ~NumberAction() override;
    static NumberAction* create(float duration, Component* parent, ImageNumber* number, const opoint& pos,
                                const osize& box, bool big, bool onTop, bool mirrored);
    bool initWithDuration(float duration, Component* parent, ImageNumber* number, const opoint& pos, const osize& box,
                          bool big, bool onTop, bool mirrored);
    void startWithTarget(Component* target) override;
    void update(float t) override;
    void stop() override;

    CCActionInterval* innerSequence() { return m_pInner; }
    ImageNumber* getNumber() { return m_pNumber; }

private:
    Component* m_pParent = nullptr;
    ImageNumber* m_pNumber = nullptr;
    opoint m_ptAnchor;
    CCActionInterval* m_pInner = nullptr;
};

class NumRoll : public Component {
public:
    NumRoll(CXFightManager* manager, int target);
    ~NumRoll() override;
    void show(int target);
    void init(int target);
    void startRoll();
    void handle(float dt) override;

    int shownValue() const { return m_nShown; }
    ImageText* getDigits() { return m_pDigits; }

private:
    [[maybe_unused]] CXFightManager* m_pFightManager = nullptr;
    int32_t m_nTarget = 0;
    int32_t m_nShown = 0;
    ImageText* m_pDigits = nullptr;
    CAction* m_pBackground = nullptr;
    bool m_bRolling = false;
};

class HeroShakeCard : public Component {
public:
    HeroShakeCard(CXFightManager* manager, int generalId, int index, float scale, bool mirrored);
    ~HeroShakeCard() override;
    // The hits spread evenly over 3 s after delay, and the figure shakes twice a hit.
    void startPlay(float delay, const std::vector<int>& damages);

    CAction* getFigure() { return m_pFigure; }
    CAction* getHitFlash() { return m_pHitFlash; }

private:
    CXFightManager* m_pFightManager = nullptr;
    CAction* m_pFigure = nullptr;
    CAction* m_pHitFlash = nullptr;
    bool m_bMirrored = false;
};

} // namespace tessel
