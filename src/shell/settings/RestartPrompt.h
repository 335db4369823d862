#pragma once

#include "engine/async/Event.h"

/// A change of language or of layout needs the menu reloaded. However many there were, the player is asked once.
namespace Shell::RestartPrompt {

/// `reloadMenu` runs after the settings screen has gone, so it must not refer to it.
void Request(Engine::Action reloadMenu);
void ShowIfRequested();

} // namespace Shell::RestartPrompt
