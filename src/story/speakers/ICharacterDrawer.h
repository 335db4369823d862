#pragma once

#include "story/speakers/CharacterElements.h"

#include <QPointer>

#include <map>

namespace Engine {
class SceneObject;
}

namespace Narrex {

/// Knows how one character looks now.
class ICharacterDrawer {
public:
    virtual ~ICharacterDrawer() = default;
    /// An empty portrait stands for the character's usual one.
    virtual CharacterElements GetCharacterElements(const Engine::Sprite& portrait, const QString& emotion) const = 0;

    /// Overlays that something other than a renderer shows, by "<character>_<sprite>". A renderer keeps its own.
    static std::map<QString, QPointer<Engine::SceneObject>>& AllElements();
    /// Switches those off, as each line does.
    static void HideCharacterElements();
};

} // namespace Narrex
