#pragma once

#include "engine/localization/Localization.h"

namespace Episodes {

/// "Episode 3 | Season 1", in the current language. Both indexes count from 0.
inline QString EpisodeTitle(int season, int episode) {
    using Engine::Localization::Translate;
    return Engine::Format("{0} {1} | {2} {3}", Translate("Episode"), episode + 1, Translate("Season"), season + 1);
}

} // namespace Episodes
