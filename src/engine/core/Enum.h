#pragma once

#include <QString>

#include <array>
#include <optional>

namespace Engine {

/// An enumeration numbered from 0 gets names by declaring, in its own namespace:
///
///     constexpr auto EnumNames(Weather) { return std::array{"Sun", "Rain"}; }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumNames(value); };

/// The member's name, or the number of a value outside the enumeration.
template <NamedEnum E>
QString NameOf(E value) {
    constexpr auto names = EnumNames(E{});
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? QString::fromUtf8(names[index]) : QString::number(static_cast<qlonglong>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(const QString& name, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive) {
    constexpr auto names = EnumNames(E{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (name.compare(QString::fromUtf8(names[index]), sensitivity) == 0) {
            return static_cast<E>(index);
        }
    }
    return std::nullopt;
}

} // namespace Engine
