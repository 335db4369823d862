/*
 * Makes the loop and the scenes of the one current run and takes them down in a fixed order.
 * States go while both still exist and Current still answers, so their destructors may use them.
 */
#include "engine/core/Runtime.h"

#include "engine/core/MainLoop.h"
#include "engine/scene/SceneManager.h"

namespace Engine {
namespace {

Runtime* current = nullptr;

} // namespace

Runtime::Runtime(QString dataFolder, const Clock& clock, std::uint64_t seed)
    : _dataFolder(std::move(dataFolder)), _clock(clock), _random(seed) {
    if (current) {
        throw Error("A runtime exists already: destroy it before making another.");
    }
    current = this;
    _loop = std::make_unique<MainLoop>();
    _scenes = std::make_unique<SceneManager>(*_loop);
}

Runtime::~Runtime() {
    _scenes->Shutdown();
    _loop->FinishWorkers();
    while (!_states.empty()) {
        auto [type, state] = std::move(_states.back());
        // The entry leaves the list before its state is destroyed. A state first made by that
        // destructor therefore lands at the back and is destroyed in the next pass.
        _states.pop_back();
        state.reset();
        _stateByType.erase(type);
    }
    _scenes.reset();
    _loop.reset();
    current = nullptr;
}

Runtime& Runtime::Current() {
    if (!current) {
        throw Error("No runtime exists: make an Engine::Runtime first.");
    }
    return *current;
}

} // namespace Engine
