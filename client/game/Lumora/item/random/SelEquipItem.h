// SelEquipItem: one piece of the forge picker's equipment list, studio scene
// 466: the piece's picture (a press opens its detail panel on the host), its
// name in its quality colour, the special material it costs with that
// material's icon, and the pick button (sprite 0), which posts
// kSelMakeEquipNotice with the row as object and has the host hide the picker.
// Main thread only.
#pragma once

#include <cstdint>

#include "StudioWindow.h"

namespace tessel {

class CAction;
class SceneBase;
class StringItem;
class XAPPNode;

// Posted by a row's pick button; the object is the picked SelEquipItem.
extern const char kSelMakeEquipNotice[];

class SelEquipItem : public StudioWindow {
public:
    static constexpr int kStudioScene = 466;
    static constexpr int kEquipPictures = 531;
    static constexpr int kPickSprite = 0;

    explicit SelEquipItem(SceneBase* host);
    ~SelEquipItem() override;

    void loadData(uint32_t equipId);
    bool itemAction(Component* source, Component* item) override;
    // The picture's press: the host's detail panel of the piece.
    bool ShowEquipInfoAction(XAPPNode* source, XAPPNode* target);

    SceneBase* m_pHostScene = nullptr;
    int32_t m_nEquipId = 0;
    CAction* m_pEquipPicture = nullptr;
    StringItem* m_pNameText = nullptr;
    StringItem* m_pCountText = nullptr;
    CABase* m_pMaterialIcon = nullptr;
};

} // namespace tessel
