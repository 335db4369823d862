#pragma once

#include <QString>

#include <fmt/format.h>

#include <stdexcept>

template <>
struct fmt::formatter<QString> : fmt::formatter<std::string> {
    auto format(const QString& text, format_context& context) const {
        return formatter<std::string>::format(text.toStdString(), context);
    }
};

namespace Engine {

/// Fills the places {0}, {1}, … of a format that is checked at compile time.
template <class... Args>
QString Format(fmt::format_string<Args...> format, Args&&... args) {
    return QString::fromStdString(fmt::format(format, std::forward<Args>(args)...));
}

/// The base of every error the game raises.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}

    template <class First, class... Rest>
    Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
        : std::runtime_error(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)) {}
};

} // namespace Engine
