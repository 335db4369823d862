#pragma once

#include "engine/core/MainLoop.h"
#include "ui/modal/Modal.h"

namespace Accounts {

/// The buttons of a failure that the game cannot go on from.
inline Ui::ModalButtons RetryOrExit(Engine::Action retry) {
    return {{"Retry", std::move(retry)}, {"Exit", [] { Engine::MainLoop::Current().RequestQuit(); }}};
}

} // namespace Accounts
