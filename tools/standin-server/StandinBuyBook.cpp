#include "StandinBuyBook.h"

#include <exception>

#include "Jce.h"
#include "ShopMsg.h"

namespace standin {

namespace standin_buy_book {

template <typename T> bool decode(const std::string& bytes, T& out, std::string& error, const char* what) {
    try {
        taf::JceInputStream<taf::BufferReader> is;
        is.setBuffer(bytes);
        out.readFrom(is);
        return true;
    } catch (const std::exception& e) {
        error = std::string(what) + ": " + e.what();
        return false;
    }
}

} // namespace standin_buy_book

bool enterPurchase(BuyBook& book, const std::string& uid, const std::string& replyData, std::string& error) {
    ORVL::TBuySaleItemParamOut purchase;
    if (!standin_buy_book::decode(replyData, purchase, error, "purchase answer"))
        return false;
    book.bought[uid][purchase.buyResult.saleItemId] = purchase.buyResult.buyStatus;
    return true;
}

bool buyStatusReplyData(const BuyBook& book, const std::string& uid, const ChargeLedger* ledger, std::string& out,
                        std::string& error) {
    ORVL::TQueryUserBuyStatusParamOut status;
    if (!standin_buy_book::decode(book.start, status, error, "buy status"))
        return false;
    const auto bought = book.bought.find(uid);
    if (bought != book.bought.end())
        for (const auto& [sale, entered] : bought->second)
            status.buyStatus[sale] = entered;
    if (ledger != nullptr && (uid.empty() || ledger->uin == uid)) {
        status.yuanBao = ledger->yuanBao;
        status.yuanBaoExtra = ledger->yuanBaoExtra;
    }
    out = taf::jceBytes(status);
    return true;
}

} // namespace standin
