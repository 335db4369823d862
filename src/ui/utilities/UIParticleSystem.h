#pragma once

#include "engine/async/Event.h"
#include "ui/base/UIComponent.h"

namespace Ui {

/// A shower of sparks over its parent item, sorted and clipped like any other item. Its life is timed on the game's
/// clock, so whoever waits for it goes on also where particles cannot be drawn.
class UIParticleSystem : public Ui::UIComponent {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Added by the screen that plays it")
    Q_PROPERTY(QColor startColor MEMBER StartColor NOTIFY startColorChanged)
    Q_PROPERTY(double colorVariation MEMBER ColorVariation NOTIFY aliveChanged)
    Q_PROPERTY(double emitSeconds MEMBER EmitSeconds NOTIFY aliveChanged)
    Q_PROPERTY(double lifeSeconds MEMBER LifeSeconds NOTIFY aliveChanged)
    Q_PROPERTY(bool alive READ IsAlive NOTIFY aliveChanged)

public:
    // Read when it is played.
    QColor StartColor{0xff, 0xd0, 0x7a};
    /// 0 for sparks of one colour.
    double ColorVariation = 0;
    double EmitSeconds = 0.4;
    double LifeSeconds = 0.9;

    void Play();
    bool IsAlive() const { return _life.IsRunning(); }
    /// Raised when the last spark has gone.
    Engine::Event<> OnStopped;

Q_SIGNALS:
    void startColorChanged();
    void aliveChanged();
    void played();

private:
    Engine::Future<> _life;
};

/// Added to a particle system, it runs `action` when that stops, or else raises OnClick.
class OnParticleStopped : public Engine::SceneObject {
public:
    Engine::Action action;
    Engine::Event<> OnClick;

private:
    void OnCreated() override;
};

} // namespace Ui
