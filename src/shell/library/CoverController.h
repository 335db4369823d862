#pragma once

#include "engine/container/Container.h"
#include "episodes/covers/CoverSorter.h"
#include "ui/base/Widget.h"

namespace Episodes {
class CoversStorage;
}

namespace Ui {
class DeviceTypeDetector;
}

namespace Shell {

class CoverHorizontalDisplay;
class CoverVerticalDisplay;

/// The library: the swipe row, and the grid below it.
class CoverController : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the main menu")
    Q_PROPERTY(int columns MEMBER _columns CONSTANT)

public:
    CoverController(Engine::Container& context, const Episodes::CoversStorage& covers,
                    const Ui::DeviceTypeDetector& device, Episodes::CoverSorter& sorter,
                    const CoverHorizontalDisplay& horizontalDisplay, const CoverVerticalDisplay& verticalDisplay);

private:
    void OnCreated() override { Initialize(); }
    void Initialize();

    Engine::Container& _context;
    const Episodes::CoversStorage& _covers;
    Episodes::CoverSorter& _sorter;
    const CoverHorizontalDisplay& _horizontalDisplay;
    const CoverVerticalDisplay& _verticalDisplay;
    int _columns;
    /// The stories in the order the row and the grid show them.
    Episodes::CoverSorter::Stories _storiesList;
};

} // namespace Shell
