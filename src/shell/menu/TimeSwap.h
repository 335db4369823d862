#pragma once

#include "engine/time/DateTime.h"
#include "ui/base/Widget.h"

namespace Shell {

/// The menu's sky: by day or by night, as the device's clock stood when the menu opened.
class TimeSwap : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the main menu")
    Q_PROPERTY(int background READ CheckTime CONSTANT)

public:
    TimeSwap();

    /// 0 by day and 1 by night.
    int CheckTime() const;

    QUrl GetStartNewGameSprite() const { return startNewGameButton[CheckTime()]; }
    QUrl GetContinueGameSprite() const { return continueGameButton[CheckTime()]; }
    QUrl GetWatchAdSprite() const { return watchAdButton[CheckTime()]; }

    int hourToSwapDay = 8;
    /// The last hour of the day.
    int hourToSwapNight = 22;
    std::array<QUrl, 2> startNewGameButton;
    std::array<QUrl, 2> continueGameButton;
    std::array<QUrl, 2> watchAdButton;

private:
    /// The device's local time when the menu opened.
    Engine::DateTime dt;
};

} // namespace Shell
