// CSymposiumRegPanel: a small pop-up that shows one configured text (a row of
// the configuration's scroll messages by id) under one of two title pictures,
// with a close button. The tournament and the event screens each build their
// own on first use with their title and text id, keep it and show it; the text
// is read once, when the panel is built. Main thread only.
#pragma once

#include <cstdint>

#include "CommonPopPanel.h"

namespace tessel {

class CABase;
class CProject;
class SceneBase;
class TextItem;
class XAPPNode;

// Any other value a caller passes shows the second title.
enum RegTitleType : int32_t {
    REG_TITLE_SYMPOSIUM = 0,
    REG_TITLE_ACTIVE = 1,
};

class CSymposiumRegPanel : public CommonPopPanel {
public:
    static constexpr int kStudioScene = 397;
    static constexpr int kTextBase = 0;
    static constexpr int kCloseSprite = 1;
    static constexpr int kTitleSprite = 2;

    CSymposiumRegPanel(CProject* project, SceneBase* scene, RegTitleType title, int textId);
    ~CSymposiumRegPanel() override;

    void init(RegTitleType title, int textId);
    // On top of the scene's pop-ups, once, centred.
    void show();
    void hide() override;
    // The close sprite's callback.
    bool returnItemAction(XAPPNode* source, XAPPNode* item);

    TextItem* m_pTextItem = nullptr;
    SceneBase* m_pOwnerScene;
    CABase* m_pTitleSprite = nullptr;
};

} // namespace tessel
