#pragma once

#include "engine/container/Container.h"
#include "ui/base/Widget.h"

namespace Ui {

/// Widget::AddAt for a child that has dependencies: its constructor takes `args`, and the rest from `context`.
template <class T, class... Args>
T& MakeAt(Widget& parent, const QString& itemName, Engine::Container& context, Args&&... args) {
    std::unique_ptr<T> child = context.Make<T>(std::forward<Args>(args)...);
    child->PlaceUnder(parent.Child(itemName));
    return parent.Attach(std::move(child));
}

} // namespace Ui
