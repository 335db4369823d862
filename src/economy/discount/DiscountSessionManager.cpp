/*
 * Loads the granted percent from the cloud store under the key that DiscountChecker writes.
 */
#include "economy/discount/DiscountSessionManager.h"

#include "economy/discount/DiscountChecker.h"
#include "engine/core/Log.h"
#include "platform/cloud/IKeyValueStore.h"

namespace Economy {

Engine::Task<int> DiscountSessionManager::LoadDiscount() {
    // Reset first, so a failed load does not return an earlier value.
    _discountValue = 0;
    try {
        if (const auto value = co_await _store.Load(DiscountChecker::DiscountKey)) {
            // Accepts a number or its text. Anything toInt cannot read becomes 0.
            _discountValue = (value->is_string() ? value->get<QString>() : Engine::ToText(*value)).toInt();
        }
    } catch (const std::exception& error) {
        Engine::Log::Error("Ошибка при загрузке скидки: {0}", error.what());
    }
    co_return _discountValue;
}

} // namespace Economy
