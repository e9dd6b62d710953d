// The buy status of the stand-in's players: what the purchase count query (82)
// answers, from the reply record it starts from (balances and counts) and the
// purchases (81) answered to each player since, so that counts asked again keep
// what was bought. Plain data and functions; the scenario keeps one book under
// its lock.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "NoticeMsg.h"
#include "StandinChargeLedger.h"

namespace standin {

struct BuyBook {
    std::string start; // JCE bytes of the 82 reply record the answers start from
    // The statuses the purchase answers gave: by the player's uid, then by sale id.
    std::map<std::string, std::map<int32_t, ORVL::TBuyStatusDb>> bought;
};

// Enters a purchase answered to the player (the JCE bytes of its 81 reply
// record): the sale its result names, with the status it gives, replacing what
// was entered for that sale. False with why, the book unchanged, when the
// record does not decode.
bool enterPurchase(BuyBook& book, const std::string& uid, const std::string& replyData, std::string& error);

// 82's answer to the player: the starting record with the player's purchases
// over its counts; for the ledger's player (ledger not null, its uin the uid,
// or no uid: the client's requests leave it empty) both yuanBao balances are
// the ledger's. False with why when the starting
// record does not decode.
bool buyStatusReplyData(const BuyBook& book, const std::string& uid, const ChargeLedger* ledger, std::string& out,
                        std::string& error);

} // namespace standin
