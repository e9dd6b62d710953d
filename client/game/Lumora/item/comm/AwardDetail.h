// The detail pop-up of an award, by what it stands for: the award is resolved to
// the thing it grants and the matching panel opens on the owner scene (a beauty,
// a general, an equipment or fragment the configuration can build, a secret book
// where the screen has a book card, else the item detail). Each caller keeps its
// panels; a panel is made on the owner at its first use. The beauty pop-up comes
// through the maker the beauty feature installs. Main thread only.
#pragma once

#include <cstdint>

namespace ORVL {
struct TAwardCF;
struct TGeneralInfo;
} // namespace ORVL

namespace tessel {

class BookSkillPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class EquipInfoPanel;
class IBeautyPopPanel;
class SceneBase;

// The caller's panels, null until their first use.
struct AwardDetailPanels {
    CItemDetailPanel*& item;
    EquipInfoPanel*& equip;
    CGeneralInfoPanel*& general;
    IBeautyPopPanel*& beauty;
    // Null where the screen describes a secret book in the item detail.
    BookSkillPanel** book = nullptr;
};

// Opens, on owner, the panel of what award stands for. An equipment the model
// cannot build opens nothing; nothing without an owner.
void openAwardDetail(SceneBase* owner, const ORVL::TAwardCF& award, const AwardDetailPanels& panels);

// The steps of that switch, for screens that choose the panel by rules of their own.
// The equipment card of equipId at level 0: false, with one log line and nothing
// shown, when the model cannot build it.
bool openEquipmentDetail(SceneBase* owner, int32_t equipId, EquipInfoPanel*& panel);
// The general card of species generalId, filled from general (an empty record for a
// general the player does not own).
void openGeneralDetail(SceneBase* owner, int32_t generalId, const ORVL::TGeneralInfo& general,
                       CGeneralInfoPanel*& panel);
void openItemDetail(SceneBase* owner, const ORVL::TAwardCF& award, CItemDetailPanel*& panel);

// Deletes every panel that was made and nulls its slot.
void deleteAwardDetailPanels(const AwardDetailPanels& panels);

} // namespace tessel
