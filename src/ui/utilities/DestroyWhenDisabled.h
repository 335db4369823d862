#pragma once

#include "engine/scene/SceneObject.h"

namespace Ui {

/// Destroys the object it is added to when that is switched off.
class DestroyWhenDisabled : public Engine::SceneObject {
    void OnDisabled() override { Parent()->Destroy(); }
};

} // namespace Ui
