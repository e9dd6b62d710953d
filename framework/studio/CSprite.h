// CSprite: a studio object with several actions of which one is shown: a
// button with a normal and a pressed look, a figure with idle and attack
// animations. Read from the file it shares the project's actions; a copy owns
// private copies so it plays independently.
#pragma once

#include "CABase.h"

namespace tessel {

class CProject;

class CSprite : public CABase {
public:
    explicit CSprite(CProject* project);

    using CABase::CopyFrom;
    int InputStream(app_ifstream& stream, int mode) override;
    // The bytes InputStream takes from a record of project, under its guards, kept nowhere.
    static void SkipRecord(CProject& project, app_ifstream& stream, int mode);
    void CopyFrom(CABase* src) override;
    // Action 1 while focused (when there are two and m_bFocusAction is set), else action 0.
    virtual void SetFocus(bool focus);
    virtual void freshSpriteRect();
    void setHavaTouchFocus(bool b) override;
    bool haveTouchFocus() override;
    void SetSubIndex(int index) override;
    void handle(float dt) override;
    void paint() override;

    CProject* m_pProject;
    bool m_bTouchSound;
    bool m_bClickable;
    bool m_bPressEffect;
};

} // namespace tessel
