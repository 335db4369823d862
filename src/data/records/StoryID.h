#pragma once

#include <array>

namespace Data {

/// The stories' content codes. Records hold the number; data keys and scene names hold the name (Engine::NameOf).
enum class StoryID : int { None, AB, NT, ML, GC, SO, IH, CS, DM, WF, PR, HV, TK, EZ };

constexpr auto EnumNames(StoryID) {
    return std::array{"None", "AB", "NT", "ML", "GC", "SO", "IH", "CS", "DM", "WF", "PR", "HV", "TK", "EZ"};
}

} // namespace Data
