#pragma once

#include <array>

namespace Data {

/// The badge on a story's cover.
enum class StorySticker : int {
    Continue,
    New,
    Recommended,
    Development,
    Completed,
    None,
    SpecialIssue,
    ContinueSpecialIssue,
    FakeCompleted
};

/// In catalogues and localisation keys the "С" of the two completed badges is the Cyrillic letter.
constexpr auto EnumNames(StorySticker) {
    return std::array{"Continue", "New",          "Recommended",          "Development",  "Сompleted",
                      "None",     "SpecialIssue", "ContinueSpecialIssue", "FakeСompleted"};
}

} // namespace Data
