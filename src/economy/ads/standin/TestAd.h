#pragma once

#include "engine/async/Event.h"
#include "ui/base/Widget.h"

namespace Economy {

/// The full-screen ad of the stand-in networks. Left alone, it finishes after a few seconds.
class TestAd : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by TestAdNetwork")
    Q_PROPERTY(int seconds READ Seconds CONSTANT)
    Q_PROPERTY(int secondsLeft MEMBER _secondsLeft NOTIFY changed)

public:
    enum class Outcome { Finished, Skipped, Failed };

    explicit TestAd(std::function<void(Outcome)> onEnded) : _onEnded(std::move(onEnded)) {}

    /// Null when none is playing.
    static TestAd* Playing();
    static int Seconds() { return 5; }

    void End(Outcome outcome);
    Q_INVOKABLE void Skip() { End(Outcome::Skipped); }

Q_SIGNALS:
    void changed();

private:
    void OnCreated() override;
    Engine::Task<> Play();

    std::function<void(Outcome)> _onEnded;
    int _secondsLeft = Seconds();
};

} // namespace Economy
