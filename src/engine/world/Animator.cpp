/*
 * Plays sprite animations as states on layers. In each frame every layer's state moves on and may
 * follow a transition, and then Show picks the sprite. Times are counted in lengths of the state,
 * so 1 means played through once.
 */
#include "engine/world/Animator.h"

#include "engine/core/MainLoop.h"

namespace Engine {

Animator::Animator(Settings settings) : _settings(std::move(settings)) {
    for (const State& state : _settings.states) {
        // The first state listed for a layer is the one it starts in. Layers point into the
        // settings' states, so that list must not change afterwards.
        _layers.try_emplace(state.layer, &state);
    }
}

double Animator::Parameter(const QString& name) const {
    const auto found = _settings.parameters.find(name);
    return found == _settings.parameters.end() ? 0 : found->second;
}

void Animator::Play(const QString& stateName, int layer, double time) {
    for (const State& state : _settings.states) {
        if (state.name == stateName && (layer == AnyLayer || layer == state.layer)) {
            // Replaces an existing entry and adds none, so OnFrame can go on iterating when a
            // transition leads here.
            _layers.at(state.layer) = {&state, time};
            Show();
            return;
        }
    }
    Log::Warning("The animator \"{0}\" has no state \"{1}\" on that layer.", Name(), stateName);
}

QString Animator::StateName() const {
    return _layers.empty() ? QString() : _layers.begin()->second.state->name;
}

double Animator::NormalisedTime() const {
    return _layers.empty() ? 0 : _layers.begin()->second.time;
}

void Animator::OnFrame() {
    for (auto& [layer, playing] : _layers) {
        Advance(playing, MainLoop::Current().DeltaTime() * _settings.speed);
        OnLayerPosed.Raise(layer);
    }
    Show();
    OnAnimated.Raise();
}

void Animator::Advance(Playing& playing, double seconds) {
    const State& state = *playing.state;
    // In a state of 0.5 s, 0.1 s adds 0.2. A state without a length gains a whole one each frame.
    playing.time += state.duration > 0 ? seconds / state.duration : 1;
    for (const Transition& transition : state.transitions) {
        if (Holds(transition, playing.time)) {
            ResetTrigger(transition.trigger);
            Play(transition.to, state.layer);
            // Play has overwritten `playing`, so the old state's other transitions must not be
            // tried on it.
            return;
        }
    }
}

bool Animator::Holds(const Transition& transition, double time) const {
    // Without a trigger or a parameter, the transition waits until the state has played through.
    if (transition.trigger.isEmpty() && transition.parameter.isEmpty()) {
        return time >= 1;
    }
    const double value = Parameter(transition.parameter);
    return (transition.trigger.isEmpty() || _triggers.contains(transition.trigger)) &&
           (!transition.equals || value == *transition.equals) && (!transition.above || value > *transition.above) &&
           (!transition.below || value < *transition.below);
}

void Animator::Show() {
    for (const auto& [layer, playing] : _layers) {
        if (const std::vector<Sprite>& frames = playing.state->frames; !frames.empty() && std::isfinite(playing.time)) {
            const double share = playing.state->loop ? playing.time - std::floor(playing.time) : playing.time;
            const auto count = static_cast<double>(frames.size());
            // With 8 frames, a looping time of 2.25 shows frame 2, and a time of 1.5 without
            // looping stays on frame 7. Each layer with frames overwrites the one before.
            sprite = frames[static_cast<std::size_t>(std::clamp(share * count, 0.0, count - 1))];
        }
    }
}

} // namespace Engine
