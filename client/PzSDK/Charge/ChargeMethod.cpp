#include "ChargeMethod.h"

#include <nlohmann/json.hpp>

ChargeMethod::~ChargeMethod() = default;

void ChargeMethod::showPayWithOrder(const std::string&, SdkViewController*, const nlohmann::json&) {}
