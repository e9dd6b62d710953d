/*
 * Dresses the equipment player for the team tutorials. fill runs the base first, then addConf adds
 * the token, beauty, book and guide rows, and addPlayer changes the player to use them. addPlayer
 * edits the login data and profile, and finishes by refreshing the equipment and fate data from
 * the edited team, so new changes to team or equipment belong before those last calls.
 */
#include "TeamGuidePlayer.h"

#include "ConfBuilder.h"
#include "PlayerFixtures.h"
#include "TeamGuideTables.h"

namespace tessel {

void TeamGuidePlayer::addConf(ORVL::TConfData& conf) {
    ConfBuilder b(std::move(conf));
    b.species(kToken, "青衫客", 3)
        .beauty(kBeautyChange, "苏小小", 3)
        .beauty(kBeautyThird, "柳如是", 2)
        .edit([](ORVL::TConfData& c) {
            c.speciesInfos[kToken].recruitSouls = kTokenNeed;
            ORVL::TEscotericaCF book;
            book.sectId = kSectId;
            book.id = kPendingBook;
            book.name = "玄功秘录";
            // Appends to the sect's books, as the level rows below are appended, so a second run
            // on the same configuration would list them twice.
            c.escotericasBySect[kSectId].push_back(book);
            // Makes rows for levels 1 to 3, so both records of the book, at level 1 and level 3,
            // have one.
            for (int32_t level = 1; level <= kPendingLaterLevel; ++level) {
                ORVL::TEscotericaLvlCF row;
                row.level = level;
                row.skillId = kBookSkill;
                c.escotericaLvlsByBook[kPendingBook].push_back(row);
            }
        });
    teamguide::addTeamGuideTables(b);
    conf = b.build();
}

void TeamGuidePlayer::addPlayer(CommData& data) {
    ORVL::TLoginDataOut& login = data.m_stLoginData;
    login.team.clear();
    for (int32_t id : kTeam) {
        ORVL::TTeamGeneralDb entry;
        entry.generalId = static_cast<int16_t>(id);
        login.team.push_back(entry);
    }
    // General B joins the battle team above, so it leaves the second team here. erase returns the
    // next iterator, which keeps the loop valid after a removal.
    for (auto it = login.offTeam.begin(); it != login.offTeam.end();)
        it = it->second.generalId == kGeneralB ? login.offTeam.erase(it) : std::next(it);
    // Gives each team position a grid entry; entries already there keep their pieces.
    while (login.equipGrid.size() < login.team.size())
        login.equipGrid.emplace_back();

    login.petSouls[kToken] = kTokenHeld;
    login.generals.erase(kToken);

    ORVL::TEscotericaLvl first;
    first.bookId = kPendingBook;
    first.level = 1;
    login.prestiges[kSectId].books.push_back(first);
    // Copies the first record so that both name the same book and differ just in level.
    ORVL::TEscotericaLvl later = first;
    later.level = kPendingLaterLevel;
    login.prestiges[kSectId2].prestige = 0;
    login.prestiges[kSectId2].books.push_back(later);
    data.m_nPendingEscotericaId = kPendingBook;
    ORVL::TGeneralDb& hero = login.generals[kHeroId].general;
    // The 0 leaves the middle slot empty, which puts the pending book in the third.
    hero.books = {kBookId, 0, kPendingBook};
    hero.bookSlots = kHeroBookSlots;

    for (int16_t id : {kBeautyFirst, kBeautyChange, kBeautyThird})
        login.beauties[id] = ORVL::fixtures::beautyInfo(id, 3);

    ORVL::TProfileDb& profile = data.m_stProfile;
    profile.sendGift = ORVL::TUserSendGift();
    profile.equipGuideStep = 0;
    profile.soulGuideStep = 0;
    profile.upgradeGuideStep = 0;
    profile.beautyChangeGuideStep = 0;
    profile.bookSkillGuideStep = 0;
    data.m_nStageScreenMapId = kStageMap;

    // These come last because they are passed the grid, store and team changed above; run earlier,
    // they would work from the old team.
    data.updateEquipGrid(login.equipGrid, data.m_vEquipGrid);
    data.updateEquipStore(login.equipStore);
    data.updateFate(login.team, data.m_mapFatesByGeneral);
}

void TeamGuidePlayer::fill(CommData& data) {
    EquipPlayer::fill(data);
    addConf(data.m_stConfData);
    addPlayer(data);
}

} // namespace tessel
