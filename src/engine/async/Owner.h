#pragma once

#include <QtGlobal>

#include <list>
#include <memory>

namespace Engine {

class Owner;
template <class T>
class Task;
template <class T>
class Future;

/// A task, tween, timer or subscription: something that goes on until it is done or its owner ends it.
class Owned : public std::enable_shared_from_this<Owned> {
public:
    virtual ~Owned() = default;

    bool IsActive() const { return _owner != nullptr; }
    bool BelongsTo(const Owner& owner) const { return _owner == &owner; }
    /// Harmless when it has ended already.
    void End();

protected:
    virtual void OnEnded() {}

private:
    friend class Owner;
    Owner* _owner = nullptr;
    std::list<std::shared_ptr<Owned>>::iterator _entry;
};

/// Lets a caller end one owned thing early. Dropping the handle ends nothing.
class Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Owned> owned) : _owned(std::move(owned)) {}

    bool IsActive() const;
    void Cancel() const;

private:
    std::weak_ptr<Owned> _owned;
};

/// Ends what it owns when it is destroyed. As a member it comes last, so that it ends first.
class Owner {
public:
    Owner() = default;
    ~Owner() { EndAll(); }
    Q_DISABLE_COPY_MOVE(Owner)

    /// Runs the task up to its first real wait. An error that nobody is waiting for is logged. (engine/async/Task.h)
    template <class T>
    Future<T> Start(Task<T> task);

    void Adopt(std::shared_ptr<Owned> owned);
    /// Ends everything owned so far. The owner stays usable.
    void EndAll();
    bool IsIdle() const { return _owned.empty(); }

    /// Wraps a callback that is handed to someone who may outlive us: once we have ended, calling it does nothing.
    template <class Callback>
    auto Bound(Callback callback) {
        if (!_alive) {
            _alive = std::make_shared<bool>();
        }
        return [alive = std::weak_ptr(_alive), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired()) {
                callback(std::forward<decltype(args)>(args)...);
            }
        };
    }

private:
    friend class Owned;
    std::list<std::shared_ptr<Owned>> _owned;
    std::shared_ptr<bool> _alive;
};

} // namespace Engine
