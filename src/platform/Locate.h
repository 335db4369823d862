#pragma once

#include "engine/scene/SceneManager.h"

namespace Platform {

/// The project's binding of a contract, for static helpers, which have no constructor to receive it.
template <class Contract>
Contract& Locate() {
    return Engine::SceneManager::Current().Project().Context().Resolve<Contract>();
}

} // namespace Platform
