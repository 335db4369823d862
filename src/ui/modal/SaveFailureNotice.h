#pragma once

#include "data/storage/StorageFault.h"
#include "engine/async/Owner.h"
#include "engine/container/Container.h"

namespace Ui {

/// Tells the player, once a run, that the device has stopped keeping their progress, and why. The game goes on: what
/// reaches the server is kept there, and what the device refused is written again, whole, once it takes writes.
class SaveFailureNotice : public Engine::IStartable {
public:
    /// The text that says why, by its localisation key.
    static QString BodyKey(Data::StorageFault fault);

    void Initialize() override;

private:
    void Tell(Data::StorageFault fault);

    bool _told = false;
    Engine::Owner _owner;
};

} // namespace Ui
