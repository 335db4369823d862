#pragma once

#include "ui/base/Widget.h"
#include "ui/window/GameWindow.h"

namespace Narrex {

/// Shows what the scene's camera sees, behind everything else.
class WorldScreen : public Ui::Widget {
public:
    WorldScreen() {
        SetTemplate("WorldScreenTemplate");
        PlaceUnder(Ui::GameWindow::Current().LayerItem(Ui::Layer::World));
    }
};

} // namespace Narrex
