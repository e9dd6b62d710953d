// The charge ledger of "play"'s player: what the player entered with (the VIP
// record, both balances, the charged amounts and the first-charge time), the
// VIP table's needs and the offers' bonuses of play's configuration, play's
// server time, and play's standing charge state (237), for payment notices to
// credit. Built into the standin-scenario tool and the tests only, as the
// fixtures are test code.
#pragma once

#include "StandinChargeLedger.h"

namespace standin {

ChargeLedger playChargeLedger();

} // namespace standin
