// The charge ledger of "play"'s player: what the player entered with (the VIP
// record, both balances, the charged amounts and the first-charge time), the
// VIP table's needs and the offers' bonuses of play's configuration, play's
// server time, and play's standing charge state (237), for payment notices to
// credit. Also play's one charge record, which every reply that carries it
// answers with (the profile, 237, 239, 248, 249): the client replaces the whole
// record on each, so a claim on one event must keep the others'. Built into the
// standin-scenario tool and the tests only, as the fixtures are test code.
#pragma once

#include "ShopMsg.h"
#include "StandinChargeLedger.h"

namespace standin {

// What claims have taken on play's charge record.
struct PlayChargeClaims {
    bool costTier = false; // the charge gifts' reached tier (239)
    bool rankGift = false; // the score-rank gift (248)
};

// The hub turntables' draws, the charge and consume gifts' event with its
// reached tier, and the exchange and score-rank events, with the claims taken.
ORVL::TChargeDb playChargeRecord(const PlayChargeClaims& taken = PlayChargeClaims());

ChargeLedger playChargeLedger();

} // namespace standin
