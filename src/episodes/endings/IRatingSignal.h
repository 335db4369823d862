#pragma once

#include "engine/async/Event.h"

namespace Episodes {

/// How the endings tell the rating prompt that episodes have been finished.
class IRatingSignal {
public:
    virtual ~IRatingSignal() = default;

    Engine::Event<int> EndEpisodeSignal;
};

} // namespace Episodes
