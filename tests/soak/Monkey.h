#pragma once

#include "engine/core/Random.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace Tools {
class Playthrough;
}

namespace Soak {

/// Plays at random. All it does is a line of a drive script, so that its trail can be played again.
class Monkey {
public:
    /// The trail is written to `trailFile`, unless that is empty.
    Monkey(Tools::Playthrough& play, int seed, const QString& trailFile = {});

    /// A step of someone who wants to read: into a story, and on through its lines and choices.
    void Read();
    /// A step of someone who tries everything, on a bad network.
    void Meddle();

    /// Mends the services. Raises an error when the story stands still although it asks for no choice.
    void CheckStoryGoesOn();
    /// Mends the services. Raises an error when no taps lead to the library.
    void FindWayHome();

    int Steps() const { return _steps; }
    /// How often each control was tapped, by its name or that of the nearest named item around it.
    const QHash<QString, int>& Taps() const { return _taps; }

private:
    struct Control {
        QString name;
        QPointF place;
    };
    /// How much a control's name tempts; 0 for not at all.
    using Taste = std::function<double(const QString& name)>;

    static std::vector<Control> ReachableControls();
    /// Waits when nothing tempts.
    void TapControl(const Taste& taste);
    void TapAnyControl();
    void BreakAService();
    void MendServices();
    void Do(const QString& line);

    QString AnyOf(const QStringList& words);
    QString AnyPlace();

    Tools::Playthrough& _play;
    Engine::Random _chance;
    QFile _trail;
    QHash<QString, int> _taps;
    int _steps = 0;
};

} // namespace Soak
