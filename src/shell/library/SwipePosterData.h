#pragma once

#include "shell/library/StorySummary.h"

namespace Shell {

/// A slot of the swipe row. The row shows only those that were filled.
class SwipePosterData : public Engine::SceneObject {
public:
    explicit SwipePosterData(Engine::SignalBus& signalBus) : _signalBus(signalBus) {}

    void SetPoster(const Episodes::Cover& cover, const Data::Story& story) {
        if (_summary) {
            _summary->Destroy();
        }
        _summary = &Add<StorySummary>(StorySummary::Use::Poster, cover, story, _signalBus);
    }

    /// Null until the slot is filled.
    StorySummary* Summary() const { return _summary; }

private:
    Engine::SignalBus& _signalBus;
    StorySummary* _summary = nullptr;
};

} // namespace Shell
