// Not yet built: the chat's message row. This least form keeps a copy of its
// record and draws the template id and the values as plain text, one line of a
// fixed height; its owner gives it the width of its list. Main thread only.
#pragma once

#include "Component.h"
#include "ProfileExt.h"

namespace tessel {

class CProject;
class StringItem;

class ChatMsgItem : public Component {
public:
    static constexpr int kHeight = 30;

    ChatMsgItem(CProject* project, const ORVL::TTitleRecordDb& record);
    ~ChatMsgItem() override;

    void setSize(int w, int h) override;

    ORVL::TTitleRecordDb m_stRecord;
    StringItem* m_pText = nullptr;
};

} // namespace tessel
