// FriendMsgItem: one row of the friend messages on its own copy of studio scene
// 292: the text of the message's template filled with its parameters, rich text,
// on layout 0 area 0. A template the configuration lacks leaves the row empty.
// The record's other fields are kept, not shown. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "StudioWindow.h"

namespace ORVL {
struct TTitleRecordDb;
}

namespace tessel {

class CProject;
class StringItem;

class FriendMsgItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 292;
    static constexpr int kTextBase = 0;

    explicit FriendMsgItem(CProject* project);
    ~FriendMsgItem() override;

    void bindData(const ORVL::TTitleRecordDb& record);

    StringItem* m_pText = nullptr; // owned through the recycle list
    int32_t m_nMsgId = 0;
    int16_t m_nTemplateId = 0;
    std::map<std::string, std::string> m_mapParams;
    int32_t m_nSendTime = 0;
    int16_t m_nStatus = 0;
    int32_t m_nGiftId = 0;
    int16_t m_nGiftState = 0;
    int32_t m_nExtValue = 0;
};

} // namespace tessel
