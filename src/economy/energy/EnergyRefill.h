#pragma once

#include "engine/async/Event.h"
#include "engine/scene/SceneObject.h"

namespace Data {
class GameBalance;
class ICurrencyService;
class IServerTimeProvider;
struct LocalConfigService;
} // namespace Data

namespace Economy {

/// Starts to refill the energy, a point for each interval of server time. The refill outlives this object and ends at
/// the cap, or when the next such object takes it over.
class EnergyRefill : public Engine::SceneObject {
public:
    EnergyRefill(Data::ICurrencyService& currency, Data::IServerTimeProvider& time, Data::GameBalance& balance,
                 Data::LocalConfigService& config)
        : SceneObject("EnergyRefill"), _currency(currency), _time(time), _balance(balance), _config(config) {}

    /// Raised every second with the time to the next point.
    static Engine::Event<const QString&>& OnRefillTextUpdate();

private:
    void OnCreated() override;

    Data::ICurrencyService& _currency;
    Data::IServerTimeProvider& _time;
    Data::GameBalance& _balance;
    Data::LocalConfigService& _config;
};

} // namespace Economy
