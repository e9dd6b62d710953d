// SwitchSeasonPanel: the arena hub's one-time notice on studio scene 486 that a
// new season has begun and every record was reset, with the record and the last
// season's final record. Its labels are made anew on each showing; the sprites
// with tags 0 and 8 close it. The hub makes it on first use and deletes it.
// Main thread only.
#pragma once

#include <vector>

#include "CommonPopPanel.h"

namespace tessel {

class SceneBase;
class StringItem;

class SwitchSeasonPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 486;
    static constexpr int kKeyBase = 0;
    static constexpr int kKeyBase2 = 1;
    static constexpr int kLastRecordBase = 2;
    static constexpr int kRecordBase = 3;
    static constexpr int kNoteBase = 4;
    static constexpr int kKeyFontHeight = 16;
    // Sprite tags that close the notice.
    static constexpr int kCloseTag = 0;
    static constexpr int kOkTag = 8;

    explicit SwitchSeasonPanel(SceneBase* owner);
    ~SwitchSeasonPanel() override;

    // Builds the labels and stacks the panel centred on the owner; nothing without one.
    void show();
    void hide() override;
    void loadPanelInfo();

    void handle(float dt) override;
    bool itemAction(Component* source, Component* item) override;
    bool execute(int message, void* data) override;

    SceneBase* m_pScene;
    StringItem* m_pLastRecordLabel = nullptr;
    StringItem* m_pRecordLabel = nullptr;

private:
    void clearLabels();
    std::vector<StringItem*> m_vLabels; // owned, made on the last showing
};

} // namespace tessel
