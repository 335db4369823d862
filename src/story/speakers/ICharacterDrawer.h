#pragma once

#include "story/speakers/CharacterElements.h"

namespace Narrex {

/// Knows how one character looks now.
class ICharacterDrawer {
public:
    virtual ~ICharacterDrawer() = default;
    /// An empty portrait stands for the character's usual one.
    virtual CharacterElements GetCharacterElements(const Engine::Sprite& portrait, const QString& emotion) const = 0;
};

} // namespace Narrex
