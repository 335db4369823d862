#pragma once

#include "engine/async/Event.h"
#include "engine/container/Container.h"

#include <map>
#include <typeindex>

namespace Engine {

/// Carries signals, which are plain structs, between classes that do not know each other.
class SignalBus {
public:
    /// A signal can be fired and subscribed to only once it is declared.
    template <class Signal>
    void Declare() {
        _events.emplace(typeid(Signal), std::make_shared<Event<const Signal&>>());
    }

    template <class Signal, class Handler>
    Handle Subscribe(Owner& owner, Handler handler) {
        return EventOf<Signal>().Subscribe(owner, std::move(handler));
    }

    template <class Signal>
    void Fire(const Signal& signal) {
        EventOf<Signal>().Raise(signal);
    }

private:
    template <class Signal>
    Event<const Signal&>& EventOf() {
        const auto found = _events.find(typeid(Signal));
        if (found == _events.end()) {
            throw Error("The signal {0} is not declared: declare it in an installer.", TypeName(typeid(Signal)));
        }
        return *static_cast<Event<const Signal&>*>(found->second.get());
    }

    std::map<std::type_index, std::shared_ptr<void>> _events;
};

} // namespace Engine
