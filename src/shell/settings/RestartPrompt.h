#pragma once

#include "engine/async/Event.h"

/// A change of language or of layout needs the menu reloaded. However many there were, the player is asked once.
namespace Shell::RestartPrompt {

/// Asks the player to reload the menu; "OK" logs `reloading` and runs `reloadMenu`. It is shown after the settings
/// screen has gone, so `reloadMenu` must not refer to it.
Engine::Action Prompt(const char* reloading, Engine::Action reloadMenu);
/// The last prompt requested is the one shown.
void Request(Engine::Action prompt);
void ShowIfRequested();

} // namespace Shell::RestartPrompt
