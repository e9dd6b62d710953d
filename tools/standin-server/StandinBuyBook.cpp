/*
 * Keeps purchases as decoded statuses and lays them over a freshly decoded starting record at each
 * query, so the starting bytes stay as they were.
 */
#include "StandinBuyBook.h"

#include "Jce.h"
#include "ShopMsg.h"
#include "StandinRecordDecode.h"

namespace standin {

bool enterPurchase(BuyBook& book, const std::string& uid, const std::string& replyData, std::string& error) {
    ORVL::TBuySaleItemParamOut purchase;
    if (!decodeRecord(replyData, purchase, error, "purchase answer"))
        return false;
    book.bought[uid][purchase.buyResult.saleItemId] = purchase.buyResult.buyStatus;
    return true;
}

bool buyStatusReplyData(const BuyBook& book, const std::string& uid, const ChargeLedger* ledger, std::string& out,
                        std::string& error) {
    ORVL::TQueryUserBuyStatusParamOut status;
    if (!decodeRecord(book.start, status, error, "buy status"))
        return false;
    const auto bought = book.bought.find(uid);
    // A player without purchases gets the starting counts; the uid must be the one given to
    // enterPurchase.
    if (bought != book.bought.end())
        for (const auto& [sale, entered] : bought->second)
            status.buyStatus[sale] = entered;
    // Done after the decode, so the ledger's balances replace the starting record's.
    if (ledger != nullptr && (uid.empty() || ledger->uin == uid)) {
        status.yuanBao = ledger->yuanBao;
        status.yuanBaoExtra = ledger->yuanBaoExtra;
    }
    out = taf::jceBytes(status);
    return true;
}

} // namespace standin
