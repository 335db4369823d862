#pragma once

#include "story/engine/Command.h"
#include "story/format/StoryFormat.h"

namespace Economy {

/// Reserves its name in story files. It shows no ad, grants nothing and never continues.
class WatchAdCommand final : public Narrex::Command {};

inline void AddAdsFormat(Narrex::StoryFormat& format) {
    format.AddCommand<WatchAdCommand>("Common", "WatchAdCommand",
                                      "Reserved: it does nothing, and its block stops there.");
}

} // namespace Economy
