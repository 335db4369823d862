#pragma once

#include "ui/base/PlugScreen.h"

namespace Economy {

/// Blocks the screen for as long as it exists, so a task that holds one cannot leave it behind.
class Overlay {
public:
    explicit Overlay(const Ui::PlugScreen::Factory& factory) : _plugScreen(&factory.Create()) {}
    Q_DISABLE_COPY_MOVE(Overlay)

    ~Overlay() {
        if (_plugScreen) {
            _plugScreen->Close();
        }
    }

private:
    QPointer<Ui::PlugScreen> _plugScreen;
};

} // namespace Economy
