#pragma once

#include "engine/async/Task.h"

namespace Data {
class ConnectivityManager;
}

namespace Ui {

/// Shows two buttons, and gives true for the first. All four texts are localisation keys.
Engine::Task<bool> Ask(QString body, QString firstButton, QString secondButton, QString title = {});
/// Says that the connection failed, and ends when the player taps "Retry".
Engine::Task<> AskToRetry();
/// Says what failed, "Internet" unless told otherwise, with a way out: false when the player taps "Back".
Engine::Task<bool> AskToRetryOrGoBack(QString body = "Internet");
/// Ends once the connection test passes, asking to retry for as long as it does not.
Engine::Task<> WaitForConnection(Data::ConnectivityManager& connectivity);

} // namespace Ui
