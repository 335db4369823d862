#include "engine/async/Owner.h"

#include <utility>

namespace Engine {

void Owned::End() {
    if (!_owner) {
        return;
    }
    const auto self = std::move(*_entry);
    std::exchange(_owner, nullptr)->_owned.erase(_entry);
    OnEnded();
}

bool Handle::IsActive() const {
    const auto owned = _owned.lock();
    return owned && owned->IsActive();
}

void Handle::Cancel() const {
    if (const auto owned = _owned.lock()) {
        owned->End();
    }
}

void Owner::Adopt(std::shared_ptr<Owned> owned) {
    Owned& entry = *owned;
    entry._owner = this;
    entry._entry = _owned.insert(_owned.end(), std::move(owned));
}

void Owner::EndAll() {
    _alive.reset();
    // Everything is let go before anything hears of it: ending one task may resume another, or destroy this owner.
    const auto ending = std::exchange(_owned, {});
    for (const auto& owned : ending) {
        owned->_owner = nullptr;
    }
    for (const auto& owned : ending) {
        owned->OnEnded();
    }
}

} // namespace Engine
