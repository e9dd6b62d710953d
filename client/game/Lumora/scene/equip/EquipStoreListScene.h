// EquipStoreListScene: what the equipment store (20025) and the fragments screen
// (20028) share: a list of rows, one per entry of a CommData store, beside a
// summary of the selected piece, on a studio scene with the tab bar of the
// equipment family. The list is rebuilt whole after every change, keeping the
// scroll offset within the new height, and once scrolls to a newly gained piece
// named by a local marker. A change reply (sale, compose) moves the selection
// one row up and rebuilds, or shows the server's refusal. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "EquipmentInfo.h"
#include "SceneBase.h"

namespace tessel {

class EquipCommInfo;
class List;
struct TEquipmentSort;
struct TTransNotify;

class EquipStoreListScene : public SceneBase {
public:
    ~EquipStoreListScene() override;

    void showNotify() override;
    void buildList();
    void clearList();
    virtual void setGetNewEquip() = 0;

    ORVL::TEquipmentInfo m_stInfo;
    List* m_pList = nullptr;
    int32_t m_nSelIndex = 0;
    EquipCommInfo* m_pCommInfo = nullptr;

protected:
    // Loads the studio scene with its roll bar, tab bar, list and summary.
    EquipStoreListScene(CProject* project, int studioScene, int listElement, int summaryElement, int selfTab);

    // The store the rows show.
    virtual const std::vector<TEquipmentSort>& storeEntries() const = 0;
    // The piece of entry `index`, its summary built from it.
    virtual ORVL::TEquipmentInfo entryInfo(const TEquipmentSort& entry) const = 0;
    // A new row for entry `index`, listening to this scene.
    virtual Component* newRow(const TEquipmentSort& entry, const ORVL::TEquipmentInfo& info, int index) = 0;
    virtual void setRowFocus(Component* row, bool focused) = 0;
    // The local marker key naming the newly gained piece, and whether new pieces wait.
    virtual const char* newMarkerKey() const = 0;
    virtual bool hasNewPieces() const = 0;

    // Makes `row` (entry `index`, piece `info`) the selected one.
    void selectRow(Component* row, const ORVL::TEquipmentInfo& info, int index);
    // A change reply: the refusal's text in a dialog, or the selection one row
    // up, the list rebuilt and `doneText` toasted.
    void onChangeReply(const TTransNotify& notify, const char* doneText);

private:
    int m_nSelfTab = 0;
    // Rows taken off the list, deleted at the next rebuild or with the scene: one
    // of them may be dispatching the touch that led here.
    std::vector<Component*> m_vRemovedRows;
};

} // namespace tessel
