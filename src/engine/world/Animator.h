#pragma once

#include "engine/async/Event.h"
#include "engine/world/SpriteRenderer.h"

#include <QSet>

#include <map>

namespace Engine {

/// A sprite that runs through pictures. Each layer is in one state at a time, beginning with its first, and the highest
/// layer whose state has pictures is the one that shows.
class Animator : public SpriteRenderer {
public:
    /// Taken when all that it asks for holds. One that asks for nothing is taken when its state has played through.
    struct Transition {
        QString to;
        /// Taking the transition clears it.
        QString trigger;
        QString parameter;
        std::optional<double> equals;
        std::optional<double> above;
        std::optional<double> below;
    };

    struct State {
        QString name;
        int layer = 0;
        double duration = 1;
        bool loop = true;
        std::vector<Sprite> frames;
        std::vector<Transition> transitions;
    };

    struct Settings {
        std::vector<State> states;
        /// A flag is 0 or 1.
        std::map<QString, double> parameters;
        double speed = 1;
    };

    /// Stands for whichever layer has the state.
    static constexpr int AnyLayer = -1;

    explicit Animator(Settings settings);

    double& Speed() { return _settings.speed; }
    const Settings& CurrentSettings() const { return _settings; }

    /// 0 for a parameter that was never set.
    double Parameter(const QString& name) const;
    void SetParameter(const QString& name, double value) { _settings.parameters[name] = value; }
    void SetTrigger(const QString& name) { _triggers.insert(name); }
    void ResetTrigger(const QString& name) { _triggers.remove(name); }

    /// `time` is a share of the state's duration. An unknown state is a warning.
    void Play(const QString& stateName, int layer = AnyLayer, double time = 0);

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Of the lowest layer.
    QString StateName() const;
    double NormalisedTime() const;

    /// Raised each frame: for every layer once it has advanced, and then for the whole.
    Event<int> OnLayerPosed;
    Event<> OnAnimated;

private:
    struct Playing {
        const State* state;
        double time = 0;
    };

    void OnFrame() override;
    void Advance(Playing& playing, double seconds);
    bool Holds(const Transition& transition, double time) const;
    void Show();

    Settings _settings;
    QSet<QString> _triggers;
    std::map<int, Playing> _layers;
};

} // namespace Engine
