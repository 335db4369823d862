#pragma once

#include "engine/core/Find.h"

namespace Engine {

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return std::ranges::find(list, value) != list.end();
}

/// Appends the value unless the list holds it; true when it was new.
template <class List, class Value>
bool AddOnce(List& list, const Value& value) {
    if (Contains(list, value)) {
        return false;
    }
    list.push_back(value);
    return true;
}

} // namespace Engine
