// RankMsgPanel (studio scene 328, shared) with its rows RankMsgItem (scene
// 330, private copies): the player's personal messages of the sect rank
// contest (templates of category 3 among seven ids), box 1 then box 0, newest
// first, each its template filled with the record's parameters. Main thread only.
#pragma once

#include "RankPopPanel.h"
#include "ProfileExt.h"
#include "StudioWindow.h"

namespace tessel {

class BaseList;
class SceneBase;
class StringItem;

// A contest message template: category 3 and one of 79 to 82, 97 to 99.
bool isRankMsgTemplate(int32_t kind, int32_t category);

class RankMsgItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 330;
    static constexpr int kTextBase = 0;

    explicit RankMsgItem(SceneBase* owner);
    ~RankMsgItem() override;

    void bindData(const ORVL::TTitleRecordDb& record);

    SceneBase* m_pParentScene; // not owned
    StringItem* m_pTextLabel = nullptr;
};

class RankMsgPanel : public RankListPopPanel {
public:
    static constexpr int kStudioScene = 328;
    static constexpr int kListBase = 0;
    static constexpr int kTitleSprite = 2;
    static constexpr int kCloseSprite = 0;

    explicit RankMsgPanel(SceneBase* owner);
    ~RankMsgPanel() override;

    void upDataContent();

protected:
    void fill() override { upDataContent(); }
};

} // namespace tessel
