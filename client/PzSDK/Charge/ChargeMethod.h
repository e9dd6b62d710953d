// A pay channel of the payment centre: the channel id the payment profile names
// it by, its payment notes, and what it does with a created order. The base
// does nothing with an order. Channel objects are shared (one per channel among
// the profile entries that name it). Main thread.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

class SdkViewController;

class ChargeMethod : public std::enable_shared_from_this<ChargeMethod> {
public:
    ChargeMethod() = default;
    virtual ~ChargeMethod();
    ChargeMethod(const ChargeMethod&) = delete;
    ChargeMethod& operator=(const ChargeMethod&) = delete;

    std::string methodId; // equals the profile entry's "identifier"
    std::string desc;     // UTF-8, lines separated by "\n"; shown under "充值说明"

    // orderId: the order reply's "result" -> "id" ("" when none); controller: the
    // page to present from (the payment centre; may be null); info: the reply's
    // "result" object (null when none).
    virtual void showPayWithOrder(const std::string& orderId, SdkViewController* controller,
                                  const nlohmann::json& info);
};
