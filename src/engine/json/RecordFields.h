#pragma once

#include <string_view>
#include <tuple>

/// Makes a struct a record for engine/json/Record.h. The members named are its JSON keys, in this order.
#define RECORD_FIELDS(...)                                                                                             \
    static constexpr std::string_view FieldNames = #__VA_ARGS__;                                                       \
    auto Fields() {                                                                                                    \
        return std::tie(__VA_ARGS__);                                                                                  \
    }                                                                                                                  \
    auto Fields() const {                                                                                              \
        return std::tie(__VA_ARGS__);                                                                                  \
    }

namespace Engine {

/// Either way a missing key keeps the field's default, an unknown key is ignored and a value of the wrong kind fails.
enum class Reading {
    /// Keys match exactly, and enumerations are numbers.
    Strict,
    /// Keys also match in another case, enumerations may be names, and numbers and flags may be quoted.
    Lenient,
};

} // namespace Engine
