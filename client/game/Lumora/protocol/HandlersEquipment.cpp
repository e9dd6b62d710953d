// Reply handlers of equipment: wearing, taking off and strengthening a piece,
// selling, reclaiming into a pool, composing from parts, one-key outfitting,
// forging, fusion, inheritance between generals, and the old equipment draw
// with its state query. The notify carries what enters and leaves the store;
// these handlers add the grid entry of the changed slot, the strengthened
// level, the pool record, the rebuilt grid, the draw state and the inherited
// generals. The facts of the request in flight (slot, piece, levels asked for)
// were left in CommData by the sending screen.
#include <cstdint>
#include <map>

#include "CommData.h"
#include "ConfDefs.h"
#include "EquipmentMsg.h"
#include "GeneralMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "app_os.h"

namespace tessel {

namespace {

using NotifyReply = TBareReply<ORVL::TDataNotify>;

const ORVL::TEquipmentCF* pendingEquipRow(const CommData& data) {
    auto row = data.m_stConfData.equipments.find(data.m_stPendingEquip.equipId);
    return row == data.m_stConfData.equipments.end() ? nullptr : &row->second;
}

// The grid map of the pending slot; null, with one log line, for a slot outside the grid.
std::map<int32_t, TEquipmentSort>* pendingGridSlot(CommData& data, int cmd) {
    const int32_t slot = data.m_nPendingEquipSlot;
    if (slot < 1 || static_cast<size_t>(slot) > data.m_vEquipGrid.size()) {
        appLog("ProtocolData: reply %d names equipment slot %d outside the grid of %zu; the grid is left\n", cmd, slot,
               data.m_vEquipGrid.size());
        return nullptr;
    }
    return &data.m_vEquipGrid[static_cast<size_t>(slot) - 1];
}

// The piece equal to the pending one (id and level) rises by the levels asked for,
// and the pending level follows it.
bool raisePendingPiece(CommData& data, TEquipmentSort& piece) {
    if (piece.id != data.m_stPendingEquip.equipId || piece.level != data.m_stPendingEquip.level)
        return false;
    piece.level = saturatingAdd(piece.level, data.m_nPendingEquipLevelStep);
    data.m_stPendingEquip.level = piece.level;
    return true;
}

// Draw state and item counts of the equipment draw (D, A, L).
void applyEquipDraw(CommData& data, const ORVL::TEquipmentLotteryDb& draw, const ORVL::TLotteryActDb& state,
                    const std::vector<ORVL::TItemChangeLog>& changes) {
    data.m_stProfile.equipmentLottery = draw;
    data.m_stProfile.lotteryActs[ORVL::LOTTERY_EQUIPMENT] = state;
    applyExistingItemCounts(data, changes);
}

template <typename Out> void notifyOnlySteps(CommData& data, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<Out>(data, reply, result).standard();
}

} // namespace

void ProtocolData::parseResponseEquipChange(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result)
        .payload([this](NotifyReply&) {
            const ORVL::TEquipmentCF* row = pendingEquipRow(*m_pCommData);
            if (row == nullptr)
                return;
            std::map<int32_t, TEquipmentSort>* slot = pendingGridSlot(*m_pCommData, CMD_EQUIP_CHANGE);
            if (slot == nullptr)
                return;
            TEquipmentSort& worn = (*slot)[row->posType];
            worn.id = m_pCommData->m_stPendingEquip.equipId;
            worn.level = m_pCommData->m_stPendingEquip.level;
            worn.quality = row->quality;
        })
        .standard();
}

void ProtocolData::parseResponseEquipDown(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result)
        .payload([this](NotifyReply&) {
            const ORVL::TEquipmentCF* row = pendingEquipRow(*m_pCommData);
            if (row == nullptr)
                return;
            if (std::map<int32_t, TEquipmentSort>* slot = pendingGridSlot(*m_pCommData, CMD_EQUIP_DOWN))
                slot->erase(row->posType);
        })
        .standard();
}

void ProtocolData::parseResponseEquipUpgrade(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TUpgradeEquipmentParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out&) {
            CommData& data = *m_pCommData;
            const ORVL::TEquipmentCF* row = pendingEquipRow(data);
            if (row == nullptr)
                return;
            if (data.m_nPendingEquipSlot != 0) {
                // A worn piece: the store is not re-sorted.
                std::map<int32_t, TEquipmentSort>* slot = pendingGridSlot(data, CMD_EQUIP_UPGRADE);
                if (slot == nullptr)
                    return;
                auto worn = slot->find(row->posType);
                if (worn != slot->end())
                    raisePendingPiece(data, worn->second);
                return;
            }
            // A stored piece: the first equal one of its part rises; the store is re-sorted in any case.
            auto stored = data.m_mapEquipStoreByType.find(row->posType);
            if (stored != data.m_mapEquipStoreByType.end()) {
                for (TEquipmentSort& piece : stored->second)
                    if (raisePendingPiece(data, piece))
                        break;
            }
            data.sortEquipStore();
        })
        .standard();
}

void ProtocolData::parseResponseEquipSale(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    notifyOnlySteps<ORVL::TUpgradeEquipmentParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseEquipReclaim(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TReclaimEquipmentParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_mapEquipPool[out.pool.poolType] = out.pool; })
        .standard();
}

void ProtocolData::parseResponseEquipPartCompose(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    notifyOnlySteps<ORVL::TComposeEquipmentParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseEquipOneKey(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TOneKeyEquipmentParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->updateEquipGrid(out.equipGrid, m_pCommData->m_vEquipGrid); })
        .standard();
}

void ProtocolData::parseResponseForgeEquip(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    notifyOnlySteps<ORVL::TForgeEquipParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseFusionEquip(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    notifyOnlySteps<ORVL::TFusionEquipParamOut>(*m_pCommData, reply, result);
}

void ProtocolData::parseResponseInherit(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TInheritOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            data.m_vInheritResults = out.generals;
            data.m_nInheritPetCount = out.returnedSouls;
            data.m_nInheritItemCount = out.returnedItems;
            // Only a whole result (the two generals after, the two before) changes the roster.
            if (out.generals.size() != 4)
                return;
            auto& generals = data.m_stLoginData.generals;
            for (size_t i = 0; i < 2; ++i) {
                const ORVL::TGeneralInfo& inherited = out.generals[i];
                const int32_t id = inherited.general.petId;
                auto stored = generals.find(id);
                if (stored != generals.end())
                    addGeneralScoreChange(data, stored->second.fightPower, inherited.fightPower,
                                          stored->second.teamPos);
                generals[id] = inherited;
            }
        })
        .standard();
}

void ProtocolData::paresResponseRandomEquipMake(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TGenSelectEquipParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { applyEquipDraw(*m_pCommData, out.equipLottery, out.lotteryAct, out.itemChanges); })
        .standard();
}

void ProtocolData::paresResponseRandomEquipSelect(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TLotteryEquipmentParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload(
            [this](Out& out) { applyEquipDraw(*m_pCommData, out.equipmentLottery, out.lotteryAct, out.itemChanges); })
        .standard();
}

void ProtocolData::paresResponseRandomEquipState(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TQuerySelectEquipParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) { m_pCommData->m_stProfile.equipmentLottery = out.equipLottery; })
        .withoutNotification();
}

} // namespace tessel
