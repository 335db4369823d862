#pragma once

#include <array>

namespace Data {

/// The kinds of things that a story offers in its choices.
enum class StoryAssetTypes : int {
    UNUSABLE,
    TYPE,
    CLOTH,
    HAIR,
    ACCESSORY,
    ROOM,
    CHARACTER,
    VARIABLE,
    CHARACTER_VARIABLE,
    EMO,
    FACE_STYLE
};

constexpr auto EnumNames(StoryAssetTypes) {
    return std::array{"UNUSABLE",           "TYPE", "CLOTH",     "HAIR", "ACCESSORY", "ROOM", "CHARACTER", "VARIABLE",
                      "CHARACTER_VARIABLE", "EMO",  "FACE_STYLE"};
}

} // namespace Data
