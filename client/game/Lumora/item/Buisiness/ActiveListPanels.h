// The exchange page's list panels below its state panel: the world messages of
// the exchange (template 515) and the event ranking of the score rank, with
// its rows. The page holds its panel through CActiveListPanel. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "StudioWindow.h"

namespace ORVL {
struct THotDataInfo;
} // namespace ORVL

namespace tessel {

class CProject;
class CSprite;
class ImageText;
class List;
class SceneBase;
class StringItem;

class CActiveListPanel : public StudioWindow {
public:
    // Rebuilds the rows from the model.
    virtual void reset() = 0;
    // Drops every row.
    virtual void clearMsgList() = 0;
    // Asks the server for the panel's data.
    virtual void requestMsg() = 0;
};

class CActiveMsgListPanel : public CActiveListPanel {
public:
    static constexpr int kStudioScene = 515;
    static constexpr int kListBase = 3;
    static constexpr int kTemplate = 515;
    static constexpr int kFontHeight = 18;
    static constexpr int kMsgCount = 100;

    CActiveMsgListPanel(CProject* project, SceneBase* owner);
    ~CActiveMsgListPanel() override;

    void reset() override;
    void clearMsgList() override;
    // 96 for the latest world messages, bound to the owner, without the waiting indicator.
    void requestMsg() override;
    // The last text at the top; opens at the end when it overflows.
    void setMsg(const std::vector<std::string>& texts);

    List* m_pList = nullptr;
    SceneBase* m_pOwnerScene = nullptr;
};

class CActiveRankListPanel : public CActiveListPanel {
public:
    static constexpr int kStudioScene = 516;
    static constexpr int kListBase = 2;
    static constexpr int kHeaderSprite = 0;
    static constexpr int kShownPlaces = 50;
    // Without an own place among the first 50: places 40 to 50.
    static constexpr int kEntryBarFirst = 39, kEntryBarRows = 11;

    CActiveRankListPanel(CProject* project, SceneBase* owner);
    ~CActiveRankListPanel() override;

    void init();
    void reset() override;
    void clearMsgList() override;
    void requestMsg() override {}
    void clearList();

    List* m_pList = nullptr;
    SceneBase* m_pOwner = nullptr;
    CSprite* m_pHeader = nullptr;

private:
    void addRow(const ORVL::THotDataInfo& entry, bool filled, int index);
};

class CActiveRankItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 517;
    static constexpr int kNumberBase = 0, kNameBase = 1, kValueBase = 2;
    static constexpr int kMedalSprite = 0, kNoValueSprite = 1;
    static constexpr int kDigitsObject = 1051;
    static constexpr int kNumberDx = 10;

    CActiveRankItem(CProject* project, StudioWindow* owner);
    ~CActiveRankItem() override;

    // index: the zero-based place; extra is not read.
    void bindData(const ORVL::THotDataInfo& entry, bool showValues, int index, int extra);

    CSprite* m_pMedal = nullptr;
    ImageText* m_pRankNumber = nullptr;
    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pValueLabel = nullptr;
    CSprite* m_pNoValueMark = nullptr;
    StudioWindow* m_pOwner = nullptr;
};

} // namespace tessel
