#pragma once

namespace Engine {
class Container;
}

namespace Economy {

/// For the project: the two ad networks and the proxy before them.
void BindAdsSystem(Engine::Container& container);

/// For the main menu: the bonus screens, the counters and ad buttons, and the claim of the daily reward.
void BindBonusSystem(Engine::Container& container);

} // namespace Economy
