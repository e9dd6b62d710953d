// The recharge-card channel, "41": the card travels with the order, so a
// created order needs nothing more on the device. Its notes carry the
// publisher's service number, a setting.
#pragma once

#include <string>

#include "ChargeMethod.h"

class ChargeYeePay : public ChargeMethod {
public:
    ChargeYeePay();

    // The card's pay method code by the lengths in characters: 17 and 18 give
    // "3", 15 and 19 "4", 19 and 18 "5"; "" (none) for any other pair.
    static std::string paymenthodWithCard(const std::string& card, const std::string& pwd);
};
