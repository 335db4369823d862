#pragma once

#include "ui/base/PlugScreen.h"

namespace Ui {

/// Keeps the blocking overlay up for as long as it exists, so that a task which fails or is ended cannot leave it.
class ScopedPlug {
public:
    explicit ScopedPlug(const PlugScreen::Factory& factory) : _plug(&factory.Create(true)) {}
    ~ScopedPlug() {
        if (_plug) {
            _plug->Close();
        }
    }
    Q_DISABLE_COPY_MOVE(ScopedPlug)

private:
    QPointer<PlugScreen> _plug;
};

} // namespace Ui
