// CItemDetailPanel: the small modal pop-up that explains one award entry that
// has no richer panel of its own: its name in its quality colour, its icon and a
// description under "说明:". Screens make it once for an owner scene (on its own
// copy of scene 443) and bind and show it for every tapped icon; hide, also the
// close button's, takes it off the owner's pop-ups. Main thread only.
#pragma once

#include "CommonPopPanel.h"
#include "SocialGameCommDef.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;
class XAPPNode;

class CItemDetailPanel : public CommonPopPanel {
public:
    static const int kStudioScene = 443;

    CItemDetailPanel(CProject* project, SceneBase* owner);
    ~CItemDetailPanel() override;

    // A plain entry whose id has no item row shows an empty description.
    void bindData(const ORVL::TAwardCF& entry);
    void show();
    void hide() override;
    bool closeItemAction(XAPPNode* source, XAPPNode* item);

    StringItem* m_pNameLabel = nullptr;
    StringItem* m_pCaptionLabel = nullptr;
    StringItem* m_pDescLabel = nullptr;
    SceneBase* m_pOwnerScene;
    CAction* m_pIcon = nullptr;
};

} // namespace tessel
