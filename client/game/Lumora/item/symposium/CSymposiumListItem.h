// CSymposiumListItem (studio scene 375, a private copy): one row of the
// tournament main window's stage list: a clickable stage row with its name,
// own-stage mark and lock mark, or a section title with its start time or
// "已结束". The main window sets kind, stage and status, then updates the row.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "StudioWindow.h"
#include "SymposiumClock.h"

namespace tessel {

class CProject;
class CSprite;
class StringItem;

enum SymposiumItemType : int32_t {
    SYMPOSIUM_ITEM_STAGE = 0,
    SYMPOSIUM_ITEM_TITLE = 1,
};

class CSymposiumListItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 375;
    static constexpr int kNameBase = 0;
    static constexpr int kTitleBase = 1;
    static constexpr int kSubTitleBase = 2;
    static constexpr int kBackgroundSprite = 0;
    static constexpr int kMeMarkSprite = 1;
    static constexpr int kLockMarkSprite = 2;
    // Background frames.
    static constexpr int kStageFrame = 0;
    static constexpr int kTouchedFrame = 1;
    static constexpr int kTitleFrame = 2;
    static constexpr uint32_t kRed = 0xFFFF0000u;
    static constexpr uint32_t kGreen = 0xFF00FF00u;

    explicit CSymposiumListItem(CProject* project);
    ~CSymposiumListItem() override;

    void setSymposiumListItemType(SymposiumItemType type);
    SymposiumItemType getSymposiumListItemType() const { return m_nItemType; }
    void setSymposiumListItemStage(SymposiumStage stage) { m_nItemStage = stage; }
    SymposiumStage getSymposiumListItemStage() const { return m_nItemStage; }
    void setSymposiumListItemStatus(SymposiumStatus status) { m_nItemStatus = status; }
    SymposiumStatus getSymposiumListItemStatus() const { return m_nItemStatus; }
    void setSymposiumListItemHasMe(bool hasMe) { m_bHasMe = hasMe; }
    bool getSymposiumListItemHasMe() const { return m_bHasMe; }
    void setSymposiumListItemIndex(int32_t index) { m_nItemIndex = index; }
    int32_t getSymposiumListItemIndex() const { return m_nItemIndex; }
    void setSymposiumListItemString(const std::string& text1, const std::string& text2);
    void updateItem();
    void setSymposiumIsTouched(bool touched);
    bool getSymposiumIsTouched() const { return m_bTouched; }

    StringItem* m_pNameText = nullptr;
    StringItem* m_pTitleText = nullptr;
    StringItem* m_pSubTitleText = nullptr;
    CSprite* m_pMeMark = nullptr;
    CSprite* m_pLockMark = nullptr;
    CSprite* m_pBackground = nullptr;
    SymposiumItemType m_nItemType = SYMPOSIUM_ITEM_STAGE;
    SymposiumStage m_nItemStage = SYMPOSIUM_STAGE_PRE;
    SymposiumStatus m_nItemStatus = SYMPOSIUM_STATUS_PREPARING;
    bool m_bHasMe = false;
    std::string m_sText1;
    std::string m_sText2;
    int32_t m_nItemIndex = 0;
    bool m_bTouched = false;

private:
    // The untouched frame of the row's kind.
    int restFrame() const { return m_nItemType == SYMPOSIUM_ITEM_TITLE ? kTitleFrame : kStageFrame; }
};

} // namespace tessel
