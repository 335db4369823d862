#pragma once

#include <QString>

#include <algorithm>

namespace Engine {

/// The first element whose member equals the value; null when there is none.
template <class Range, class Member, class Value>
auto* FindBy(Range&& range, Member member, const Value& value) {
    const auto found = std::ranges::find(range, value, member);
    return found == std::ranges::end(range) ? nullptr : &*found;
}

/// The first element whose `name` matches; null when there is none.
template <class Range>
auto* FindNamed(Range&& range, const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    return FindBy(range, [&](const auto& element) { return element.name.compare(name, sensitivity); }, 0);
}

/// A copy of what was found, or else an empty value.
template <class T>
T OrEmpty(const T* found) {
    return found ? *found : T{};
}

} // namespace Engine
