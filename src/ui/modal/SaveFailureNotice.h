#pragma once

#include "data/storage/StorageFault.h"
#include "engine/scene/SceneObject.h"

namespace Ui {

/// Tells the player, once a run, that the device has stopped keeping their progress, and why. The game goes on: what
/// reaches the server is kept there, and the next save that the device takes is whole.
class SaveFailureNotice : public Engine::SceneObject {
public:
    SaveFailureNotice() : SceneObject("SaveFailureNotice") {}

    /// The text that says why, by its localisation key.
    static QString BodyKey(Data::StorageFault fault);

private:
    void OnCreated() override;
    void Tell(Data::StorageFault fault);

    bool _told = false;
};

} // namespace Ui
