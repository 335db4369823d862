#pragma once

#include "ui/factories/UIFactory.h"

namespace Narrex {

/// The hint that asks for a tap.
class Reminder : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    struct Factory : Ui::UIFactory<Reminder> {
        using UIFactory::UIFactory;
        bool IsBlocking() const override { return false; }
    };
};

} // namespace Narrex
