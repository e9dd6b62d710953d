// CABase: the base of every object a studio project holds (tables, images,
// clips, frames, actions, sprites, scenes, paths, particles, combiners and the
// project itself). It is a Component, so any studio object can sit in the tree;
// it adds the property header read from the file, the id and type, a list of
// sub-actions of which one is current, and the hooks that acquire and release
// file resources down the object tree. Main thread only.
#pragma once

#include <cstdint>

#include "Component.h"

class app_ifstream;

namespace tessel {

class CABase : public Component {
public:
    CABase();
    // Deletes the sub-actions only when they are this object's own.
    ~CABase() override;

    using Component::CopyFrom;

    // The property header: a uint16 count of varints (0 keeps the earlier
    // values), then, when property 5 is above 0, the extra-data array. Returns 0.
    virtual int InputStream(app_ifstream& stream, int mode);
    // The bytes the property header of a new object takes, kept nowhere, under
    // the same guards: how a project finds where a record it makes later ends.
    static void SkipProperties(app_ifstream& stream);
    // false: take one use of the images below; true: drop one.
    virtual void HandleRes(bool release);
    // false: make sure the textures exist; true: free them.
    virtual void HandleTextureRes(bool release);
    virtual void FreeFileRes();
    // Shares src's sub-actions (not copies); nothing when src is null.
    virtual void CopyFrom(CABase* src);
    virtual int GetActWidth();
    virtual int GetActHeight();
    // Out-of-range indices change nothing.
    virtual void SetSubIndex(int index);
    virtual int GetSubIndex();
    // Next sub-action, wrapping to 0 after the last.
    virtual void NextAction();

    // Background and foreground, then the current sub-action.
    void paint() override;

    // Makes room for n sub-actions; none when a read's budget is spent.
    void InitBaseActionSize(int n);
    int SetAction(CABase* obj, int index);
    CABase* GetAction(int index);
    CABase* GetCurAction();
    void FreeActionList();
    int GetActionCount() const { return m_nActionCount; }

    int32_t m_nActionCount;
    CABase** m_pActions;
    int32_t m_nId;
    int32_t m_nType;
    int32_t m_nSubIndex;
    int32_t m_nPlayTimes;
    int32_t m_nPlayedTimes;
    bool m_bOwnActions;
    int32_t* m_pExtData;
    int32_t m_nExtDataCount;
    bool m_bFocusAction;

protected:
    // Heap bytes of a property list of count values.
    static int64_t PropertyBytes(int64_t count);
};

} // namespace tessel
