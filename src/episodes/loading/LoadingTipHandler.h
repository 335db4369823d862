#pragma once

#include "engine/core/Runtime.h"

#include <functional>

namespace Episodes {

/// Shows one tip at once, and another, picked at random, whenever enough time has been counted.
class LoadingTipHandler {
public:
    using Show = std::function<void(const QString& key)>;

    LoadingTipHandler(Show show, std::vector<QString> tips, double tipDuration)
        : _show(std::move(show)), _tips(std::move(tips)), _tipDuration(tipDuration), _timer(tipDuration) {
        UpdateTip();
    }

    void UpdateTip() const { _show(_tips[Engine::Runtime::Current().Chance().Integer(0, int(_tips.size()))]); }

    void SubtractTime(double deltaTime) {
        if ((_timer -= deltaTime) <= 1e-6) {
            _timer = _tipDuration;
            UpdateTip();
        }
    }

private:
    Show _show;
    std::vector<QString> _tips;
    double _tipDuration;
    double _timer;
};

} // namespace Episodes
