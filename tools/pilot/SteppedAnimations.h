#pragma once

#include <QAnimationDriver>
#include <QVariantAnimation>

namespace Tools {

/// Puts QML's animations, timers and flicks on virtual time for as long as it exists.
class SteppedAnimations : private QAnimationDriver {
public:
    SteppedAnimations();
    ~SteppedAnimations() override;

    void Advance(double seconds);

private:
    void start() override;
    qint64 elapsed() const override { return qRound64(_seconds * 1000); }

    double _seconds = 0;
    /// Qt falls back to the wall clock whenever nothing but timers is running.
    QVariantAnimation _endless;
};

} // namespace Tools
