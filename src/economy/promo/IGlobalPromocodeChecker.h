#pragma once

#include "engine/async/Task.h"
#include "engine/json/RecordFields.h"

namespace Economy {

/// What a promo code grants.
struct PromocodeData {
    int Energy = 0;
    int Coins = 0;
    /// The code cannot be used.
    bool Error = false;

    RECORD_FIELDS(Energy, Coins, Error)
};

class IGlobalPromocodeChecker {
public:
    virtual ~IGlobalPromocodeChecker() = default;

    /// Uses the code up for this player. Raises an error when a service does not answer.
    virtual Engine::Task<PromocodeData> CheckPromocode(QString promocode) = 0;
};

} // namespace Economy
