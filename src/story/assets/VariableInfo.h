#pragma once

#include "engine/content/Sprite.h"

namespace Narrex {

/// A stat as a notice or an end screen shows it.
struct VariableInfo {
    /// A localisation key.
    QString description;
    QString value;
    Engine::Sprite icon;
};

} // namespace Narrex
