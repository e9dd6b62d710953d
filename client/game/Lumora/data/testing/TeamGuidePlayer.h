// The equipment player dressed for the team management hub's tutorials: a
// battle team of three with the own hero first, the hero's worn pieces and a
// store of pieces, secret books with prestige records for the book a change
// request names (two records of it, the later one in another sect), tokens of
// token 8 (general 8 not owned), beauties 1001 (at the hero's position), 1041
// and 1042, the gift flags of the profile (tag 80) clear, every guide step of
// the five families at 0 and their guide tables in the configuration. Tests
// fill a model with it and set a family's step for the case. Tests only.
#pragma once

#include <cstdint>

#include "EquipPlayer.h"

namespace tessel {

struct TeamGuidePlayer : EquipPlayer {
    // The battle team in slot order: the own hero, general A, general B (no longer
    // on the off-team).
    static constexpr int32_t kTeam[3] = {kHeroId, kGeneralA, kGeneralB};
    // Token 8: kTokenHeld held, its quality-3 species needing kTokenNeed; general 8
    // is not owned.
    static constexpr int32_t kToken = 8;
    static constexpr int32_t kTokenHeld = 25;
    static constexpr int32_t kTokenNeed = 20;
    // Secret books: the pending book kPendingBook is held in sect kSectId at level 1
    // and, later in the records' order, in sect kSectId2 at kPendingLaterLevel.
    // CommData.m_nPendingEscotericaId names it. The hero wears the small world's
    // kBookId in book slot 1 and the pending book in slot 3, every slot open.
    static constexpr int32_t kPendingBook = 801;
    static constexpr int32_t kPendingLaterLevel = 3;
    static constexpr int16_t kHeroBookSlots = 1;
    // Beauties: 1001 (state 3, the small world's at team slot 1), 1041 and 1042 (state 3, free).
    static constexpr int16_t kBeautyFirst = 1001;
    static constexpr int16_t kBeautyChange = 1041;
    static constexpr int16_t kBeautyThird = 1042;
    // The stage screen's map (CommData.m_nStageScreenMapId).
    static constexpr int32_t kStageMap = 16;

    // The rows above and the five families' guide tables.
    static void addConf(ORVL::TConfData& conf);
    // The team, token, books, beauties, gift flags, guide steps and stage map on a
    // model whose configuration holds addConf's rows.
    static void addPlayer(CommData& data);
    static void fill(CommData& data);
};

} // namespace tessel
