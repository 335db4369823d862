#pragma once

#include "engine/async/Owner.h"
#include "engine/core/Guarded.h"

#include <functional>
#include <vector>

namespace Engine {

using Action = std::function<void()>;

/// Calls its handlers in the order they subscribed. A handler may subscribe, unsubscribe, or destroy its owner or the
/// event itself during a raise; one added meanwhile hears only later raises. A handler's error is logged.
template <class... Args>
class Event {
public:
    Event() = default;
    ~Event() { Clear(); }
    Q_DISABLE_COPY_MOVE(Event)

    /// The handler takes the event's arguments, or none.
    template <class Handler>
    Handle Subscribe(Owner& owner, Handler handler) {
        std::erase_if(_subscriptions, [](const auto& subscription) { return subscription.expired(); });
        const auto subscription = std::make_shared<Subscription>();
        if constexpr (std::is_invocable_v<Handler&, Args...>) {
            subscription->handler = std::move(handler);
        } else {
            subscription->handler = [handler = std::move(handler)](Args...) mutable { handler(); };
        }
        _subscriptions.push_back(subscription);
        owner.Adopt(subscription);
        return Handle(subscription);
    }

    void Unsubscribe(const Owner& owner) {
        ForEach([&](Subscription& subscription) {
            if (subscription.BelongsTo(owner)) {
                subscription.End();
            }
        });
    }

    void Clear() {
        ForEach([](Subscription& subscription) { subscription.End(); });
    }

    void Raise(Args... args) const {
        ForEach([&](Subscription& subscription) { Guarded([&] { subscription.handler(args...); }); });
    }

private:
    struct Subscription : Owned {
        std::function<void(Args...)> handler;
    };

    template <class Visit>
    void ForEach(Visit visit) const {
        for (const auto& entry : std::vector(_subscriptions)) {
            if (const auto subscription = entry.lock(); subscription && subscription->IsActive()) {
                visit(*subscription);
            }
        }
    }

    std::vector<std::weak_ptr<Subscription>> _subscriptions;
};

} // namespace Engine
