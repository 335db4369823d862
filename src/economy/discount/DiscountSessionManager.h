#pragma once

#include "engine/async/Task.h"

namespace Platform {
class IKeyValueStore;
}

namespace Economy {

/// Reads back the percent that the player was granted. Prices go by the player's record, not by this.
class DiscountSessionManager {
public:
    explicit DiscountSessionManager(Platform::IKeyValueStore& store) : _store(store) {}

    /// 0 when there is none, or it cannot be read.
    Engine::Task<int> LoadDiscount();

private:
    Platform::IKeyValueStore& _store;
    int _discountValue = 0;
};

} // namespace Economy
