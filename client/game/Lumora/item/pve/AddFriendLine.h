// The rows of the greeting pop-up: AddFriendLine holds up to three players,
// slot 0 first, each an AddFriendItem with the player's head picture, nickname
// and agency level, any of which the player's summary may lack. A row reacts
// to no tap; the pop-up collects the rows' uins for its one request.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "NoticeMsg.h"
#include "StudioWindow.h"

namespace tessel {

class CProject;
class StringItem;

class AddFriendItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 290;
    static constexpr int kHeadSprite = 0;
    static constexpr int kNickBase = 2;
    static constexpr int kAgencyBase = 3;
    static constexpr int kLevelBase = 4;
    // Head picture ids count from here; the sprite's frame is the id less this.
    static constexpr int kHeadPicBase = 10000;

    explicit AddFriendItem(CProject* project);
    ~AddFriendItem() override;

    void bind(const ORVL::THotDataInfo& info);

    std::string m_sUin;
    std::map<int32_t, std::string> m_mapValues;
    StringItem* m_pNickLabel = nullptr;
    StringItem* m_pAgencyLabel = nullptr;
    StringItem* m_pLevelLabel = nullptr;

private:
    // The value of key, or empty when the summary lacks it.
    std::string value(int32_t key) const;
    StringItem* addLabel(int base, const std::string& text, bool caption);
};

class AddFriendLine : public StudioWindow {
public:
    static constexpr int kStudioScene = 289;
    static constexpr int kSlots = 3;

    explicit AddFriendLine(StudioWindow* scene);
    ~AddFriendLine() override;

    // The player goes into the first empty slot; a full row takes nobody.
    void bind(const ORVL::THotDataInfo& info);
    // Appends the uin of every filled slot, slot 0 first.
    void getFriendUin(std::vector<std::string>& out) const;

    StudioWindow* m_pOwnerScene;
    AddFriendItem* m_pItems[kSlots] = {nullptr, nullptr, nullptr};
};

} // namespace tessel
