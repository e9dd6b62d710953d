// Reply handlers of sects and secret books: raising a sect's prestige, studying
// a book, raising a book's level, wearing a book on a general and taking it
// off, unlocking book slots, and the sect event whose reputation award can open
// a new sect. Three views stay in step: each sect's prestige record with its
// books, the books each general wears (TGeneralDb.books, by book slot) and the
// owner mark of each studied book (CommData::setEscotericaSkillOwn).
#include <cstdint>
#include <vector>

#include "CommData.h"
#include "EventMsg.h"
#include "GeneralMsg.h"
#include "ProtocolData.h"
#include "ReplySteps.h"
#include "app_os.h"

namespace tessel {

namespace {

using NotifyReply = TBareReply<ORVL::TDataNotify>;

// The general of the team slot the book screens outfit, and its id as the team
// lists it; null when the slot lies outside the battle team (one log line) or
// its general is not owned.
ORVL::TGeneralInfo* pendingTeamGeneral(CommData& data, int cmd, int32_t* generalId = nullptr) {
    const int32_t slot = data.m_nPendingTeamPos;
    const std::vector<ORVL::TTeamGeneralDb>& team = data.m_stLoginData.team;
    if (slot < 1 || static_cast<size_t>(slot) > team.size()) {
        appLog("ProtocolData: reply %d names team slot %d outside the battle team of %zu; the books are left\n", cmd,
               slot, team.size());
        return nullptr;
    }
    const int32_t id = team[static_cast<size_t>(slot) - 1].generalId;
    if (generalId != nullptr)
        *generalId = id;
    auto general = data.m_stLoginData.generals.find(id);
    return general == data.m_stLoginData.generals.end() ? nullptr : &general->second;
}

// Own hero: the slot stages run 2, 3, 4 and back to 1; any other stage stays.
int16_t nextOwnHeroBookStage(int16_t stage) {
    switch (stage) {
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 1;
    default:
        return stage;
    }
}

} // namespace

void ProtocolData::parseResponseUpgradePrestigeExp(TTransTaskParam&, OrvlProtocol& reply,
                                                   TProtocolParseResult& result) {
    using Out = ORVL::TUpgradePrestigeExpParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            // The new points of a held sect; a sect not held is not gained here.
            auto& prestiges = m_pCommData->m_stLoginData.prestiges;
            auto sect = prestiges.find(m_pCommData->m_nPendingPrestigeId);
            if (sect != prestiges.end())
                sect->second.prestige = out.result;
            applyExistingItemCounts(*m_pCommData, out.itemChanges);
        })
        .standard();
}

void ProtocolData::paresResponseStudyEscoterica(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TStudyEscotericaParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out&) {
            ORVL::TEscotericaLvl book;
            book.bookId = m_pCommData->m_nPendingEscotericaId;
            book.level = 1;
            book.ownerId = 0;
            m_pCommData->m_stLoginData.prestiges[m_pCommData->m_nPendingPrestigeId].books.push_back(book);
        })
        .standard();
}

void ProtocolData::paresResponseUpgradeEscotericaLvl(TTransTaskParam&, OrvlProtocol& reply,
                                                     TProtocolParseResult& result) {
    using Out = ORVL::TUpgradeEscotericaLvlParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            CommData& data = *m_pCommData;
            const int32_t bookId = data.m_nPendingEscotericaId;
            data.m_stProfile.perseverances[bookId].insight = out.insight;
            // The book's sect: the last sect whose configured books list it.
            int32_t sectId = 0;
            for (const auto& [sect, books] : data.m_stConfData.escotericasBySect)
                for (const ORVL::TEscotericaCF& row : books)
                    if (row.id == bookId)
                        sectId = sect;
            auto sect = data.m_stLoginData.prestiges.find(sectId);
            if (sect == data.m_stLoginData.prestiges.end())
                return;
            for (ORVL::TEscotericaLvl& book : sect->second.books) {
                if (book.bookId == bookId) {
                    book.level = out.newLevel;
                    break;
                }
            }
        })
        .standard();
}

void ProtocolData::parseResponseEsotericaChange(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result)
        .beforeNotify([this](NotifyReply&) {
            CommData& data = *m_pCommData;
            int32_t wearerId = 0;
            ORVL::TGeneralInfo* general = pendingTeamGeneral(data, CMD_ESCOTERICA_CHANGE, &wearerId);
            if (general == nullptr)
                return;
            std::vector<int32_t>& books = general->general.books;
            const int32_t bookId = data.m_nPendingBookSkillId;
            // Book slots count from 1; slot 0 and slots past the list append.
            const int64_t index = static_cast<int64_t>(data.m_nPendingBookSkillSlot) - 1;
            if (index >= 0 && static_cast<uint64_t>(index) < books.size()) {
                const int32_t replaced = books[static_cast<size_t>(index)];
                books[static_cast<size_t>(index)] = bookId;
                data.setEscotericaSkillOwn(replaced, 0);
            } else {
                books.push_back(bookId);
            }
            data.setEscotericaSkillOwn(bookId, wearerId);
        })
        .standard();
}

void ProtocolData::parseResponseEsotericaDown(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result)
        .beforeNotify([this](NotifyReply&) {
            CommData& data = *m_pCommData;
            ORVL::TGeneralInfo* general = pendingTeamGeneral(data, CMD_ESCOTERICA_DOWN);
            if (general == nullptr)
                return;
            // The first copy is taken off; its slot stays, empty.
            for (int32_t& book : general->general.books) {
                if (book == data.m_nPendingBookSkillId) {
                    data.setEscotericaSkillOwn(book, 0);
                    book = 0;
                    break;
                }
            }
        })
        .standard();
}

void ProtocolData::parseResponseEsotericaUnlock(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    ReplySteps<NotifyReply>(*m_pCommData, reply, result)
        .payload([this](NotifyReply&) {
            ORVL::TGeneralInfo* general = pendingTeamGeneral(*m_pCommData, CMD_ESCOTERICA_UNLOCK);
            if (general == nullptr)
                return;
            ORVL::TGeneralDb& db = general->general;
            db.bookSlots = CommData::isNaturalPet(db.petId) ? nextOwnHeroBookStage(db.bookSlots) : 1;
        })
        .standard();
}

void ProtocolData::parseResponseTriggerEvent(TTransTaskParam&, OrvlProtocol& reply, TProtocolParseResult& result) {
    using Out = ORVL::TTriggerEventParamOut;
    ReplySteps<Out>(*m_pCommData, reply, result)
        .payload([this](Out& out) {
            m_pCommData->m_stProfile.triggerEvent.pendingEvents = out.pendingEvents;
            m_pCommData->m_vTriggerEventAwards = out.awards;
            applyFirstReputationAward(*m_pCommData, out.awards, EReputationCheck::kConfiguredSect);
        })
        .standard();
}

} // namespace tessel
