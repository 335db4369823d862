#pragma once

#include "ui/factories/UIFactory.h"

namespace Shell {

/// Explains how to read without a connection.
class OfflineWindow : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::UIFactory<OfflineWindow>;
};

} // namespace Shell
