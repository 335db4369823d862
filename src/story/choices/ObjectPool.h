/*
 * Keeps widgets for reuse, so that a caller gets an idle one before a new one is made. Get
 * switches a widget on and the return methods only switch it off, so being active is the sole mark
 * of being in use. The list grows when no widget is idle and does not shrink.
 */
#pragma once

#include "engine/core/Random.h"
#include "ui/base/Widget.h"

namespace Narrex {

/// Widgets that are switched off and kept for reuse. They belong to `parent`.
template <std::derived_from<Ui::Widget> T>
class ObjectPool {
public:
    ObjectPool(Engine::SceneObject& parent, int initialSize) : _parent(parent) {
        while (std::ssize(_pool) < initialSize) {
            Grow();
        }
    }

    /// An idle widget, or a new one, switched on as the last item of `place`.
    T& Get(QQuickItem& place) {
        const auto idle = std::ranges::find_if_not(_pool, &T::IsActiveSelf);
        T& object = idle != _pool.end() ? **idle : Grow();
        object.PlaceUnder(place);
        MoveToEnd(object);
        object.SetActive(true);
        return object;
    }

    std::vector<T*> ActiveObjects() const {
        std::vector<T*> active;
        std::ranges::copy_if(_pool, std::back_inserter(active), &T::IsActiveSelf);
        return active;
    }

    // Idle widgets are shuffled too, but only active ones are moved: a list that becomes D, C, A
    // with C idle leaves D before A among their siblings.
    void ShuffleActiveObjects(Engine::Random& generator) {
        for (int count = static_cast<int>(_pool.size()); count > 1; --count) {
            std::swap(_pool[count - 1], _pool[generator.Integer(0, count)]);
        }
        for (T* object : ActiveObjects()) {
            MoveToEnd(*object);
        }
    }

    void ReturnToPool(T& object) { object.SetActive(false); }

    void ReturnAllToPool() {
        for (T* object : _pool) {
            ReturnToPool(*object);
        }
    }

    void SetButtonsState(bool interactable) {
        for (T* object : ActiveObjects()) {
            object->SetInteractable(interactable);
        }
    }

private:
    // The parent takes ownership and the list keeps a plain pointer, so the parent must outlive
    // any use of the pool.
    T& Grow() {
        auto object = std::make_unique<T>();
        object->SetActive(false);
        return *_pool.emplace_back(&_parent.Attach(std::move(object)));
    }

    // The item must already have a parent, hence PlaceUnder comes first in Get. An item cannot be
    // stacked after itself, so one that is last stays untouched.
    static void MoveToEnd(T& object) {
        QQuickItem& item = object.Item();
        if (const QQuickItem* last = item.parentItem()->childItems().last(); last != &item) {
            item.stackAfter(last);
        }
    }

    Engine::SceneObject& _parent;
    std::vector<T*> _pool;
};

} // namespace Narrex
