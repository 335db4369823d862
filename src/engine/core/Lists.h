#pragma once

#include <algorithm>
#include <functional>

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

/// The first element whose `member` equals the value, or null.
template <class List, class Member, class Value>
auto* FindBy(List& list, Member member, const Value& value) {
    const auto found = std::ranges::find(list, value, member);
    return found == list.end() ? nullptr : &*found;
}

} // namespace Engine
