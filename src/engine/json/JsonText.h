#pragma once

#include "engine/json/Json.h"

namespace Engine {

/// A text as it is, null as no text, and any other value as its JSON.
inline QString AsText(const Json& value) {
    if (value.is_string()) {
        return value.get<QString>();
    }
    return value.is_null() ? QString() : ToText(value);
}

} // namespace Engine
