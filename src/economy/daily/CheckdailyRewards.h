#pragma once

#include "economy/daily/DailyRewards.h"

namespace Data {
class ConnectivityManager;
class IServerTimeProvider;
} // namespace Data

namespace Economy {

/// Claims the daily reward when its scene opens on a new local day. Offline it does nothing.
class CheckdailyRewards : public Engine::SceneObject {
public:
    CheckdailyRewards(Data::ConnectivityManager& connectivity, Data::IServerTimeProvider& time,
                      DailyRewards::Factory& factory)
        : SceneObject("CheckdailyRewards"), _connectivity(connectivity), _time(time), _factory(factory) {}

private:
    void OnCreated() override;
    Engine::Task<> Initialize();

    Data::ConnectivityManager& _connectivity;
    Data::IServerTimeProvider& _time;
    DailyRewards::Factory& _factory;
};

} // namespace Economy
