// The detail pop-up of an event cell's award, shared by the award and general
// cells: the award is resolved to what its item stands for and the matching
// panel opens on the events hub. Each cell keeps its own panels, made on the
// first tap of their kind and reused after. Main thread only.
#pragma once

namespace ORVL {
struct TAwardCF;
}

namespace tessel {

class BookSkillPanel;
class CGeneralInfoPanel;
class CItemDetailPanel;
class EquipInfoPanel;
class PonyRollPopPanel;
class SceneBase;

struct ActiveAwardPanels {
    CItemDetailPanel*& item;
    EquipInfoPanel*& equip;
    CGeneralInfoPanel*& general;
    PonyRollPopPanel*& beauty;
    BookSkillPanel*& book;
};

// An award {type, id} at the record's defaults, with no count of its own.
ORVL::TAwardCF activeCellAward(int type, int id);

// Opens, on hub, the panel of what award stands for; an equipment the model
// cannot build opens nothing. Nothing without a hub.
void openActiveAwardDetail(SceneBase* hub, const ORVL::TAwardCF& award, ActiveAwardPanels panels);

// Deletes every panel that was made.
void deleteActiveAwardPanels(ActiveAwardPanels panels);

} // namespace tessel
