#pragma once

#include <QString>

namespace Characters {

/// The hero's name in a scene and in the records; also the key of the name that is proposed to the player.
inline constexpr auto HeroName = "GG";

/// How a character's record refers to a temporary part, or to the lack of one.
inline QString NameOrNone(const QString& name) {
    return name.isEmpty() ? "none" : name;
}

} // namespace Characters
