// UpgradeResultPanel: a small modal pop-up of two rich-text lines over studio
// scene 141 with two buttons (the scene's sprites tagged 0 and 2). It tells the
// level a secret book or an innate skill reached, its lines built from the
// configuration, or carries a two-line notice whose lines the caller gives.
// Its owner scene shows it on its own pop-up stack, re-pushed rather than
// stacked twice; hiding takes it off that stack, so the owner's
// notifyPopComponentRemoved sees it go. With an action listener set every tap
// goes to the listener, which closes the panel itself; without one both buttons
// close it with the click sound. Sends nothing. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "CommonPopPanel.h"
#include "GeneralMsg.h"

namespace tessel {

class SceneBase;
class StringItem;

class UpgradeResultPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 141;
    // Layout 0 elements of the two lines.
    static constexpr int kResultElement = 0;
    static constexpr int kNameElement = 1;
    // The buttons: the scene's sprites of these tags.
    static constexpr int kConfirmSprite = 0;
    static constexpr int kCloseSprite = 2;
    static constexpr int kFontSize = 18;
    static constexpr int64_t kWhite = 4294967295LL; // 0xFFFFFFFF, written unsigned
    static constexpr int64_t kGreen = 4278255360LL; // 0xFF00FF00, written unsigned

    // Without an owner every show does nothing.
    explicit UpgradeResultPanel(SceneBase* owner);
    ~UpgradeResultPanel() override;

    // The book's name in its skill's grade colour, and the level the book holds.
    void show(const ORVL::TEscotericaLvl& book);
    // The skill's name in its grade colour, and the skill's level.
    void show(int32_t skillId);
    // The first line is text1 in white (only the tag for null), the second text2 as given.
    void show(const char* text1, const char* text2);
    // Takes the panel off the owner's pop-ups when any are up.
    void hide() override;
    // Fills both lines for the book or the skill held.
    void loadPanelInfo();

    bool itemAction(Component* sprite, Component* source) override;
    bool execute(int event, void* payload) override;
    void handle(float dt) override;

    // tag(white) + "        成功升级到" + tag(green) + level + tag(white) + " 重".
    static std::string resultLine(int32_t level);

    SceneBase* m_pOwner;
    bool m_bSkillMode = false;
    ORVL::TEscotericaLvl m_stBook;
    int32_t m_nSkillId = 0;
    StringItem* m_pNameText = nullptr;   // layout 0 element 1
    StringItem* m_pResultText = nullptr; // layout 0 element 0

private:
    // Stacked once on the owner's pop-ups under the mask, centred on the owner.
    void pop();
    static void ownerDeleted(void* watch, SceneBase* scene);
    struct OwnerWatch {
        UpgradeResultPanel* panel;
    } m_stOwnerWatch{this};
};

} // namespace tessel
