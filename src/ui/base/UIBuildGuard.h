#pragma once

#include "engine/async/Event.h"

namespace Data {
class ConnectivityManager;
}

namespace Ui {

/// The door to what works only online.
class UIBuildGuard {
public:
    explicit UIBuildGuard(Data::ConnectivityManager& connectivity) : _connectivity(connectivity) {}

    /// Runs the action, unless the player is playing offline: then they are told so, and the answer is false.
    bool TryCreate(const Engine::Action& createOnline) const;

private:
    const Data::ConnectivityManager& _connectivity;
};

} // namespace Ui
