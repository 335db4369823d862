#pragma once

#include "engine/tween/Tween.h"
#include "episodes/loading/LoadingTipHandler.h"

#include <QtQml/qqmlregistration.h>

namespace Episodes {

/// What the loading screen's bar and labels show.
class LoadingUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the loading screen")
    Q_PROPERTY(double progress MEMBER _current NOTIFY changed)
    Q_PROPERTY(QString percentage READ Percentage NOTIFY changed)
    /// With the markers of animated dots.
    Q_PROPERTY(QString status MEMBER _status NOTIFY statusChanged)
    Q_PROPERTY(QString tip MEMBER _tip NOTIFY changed)

public:
    /// Glides to the target.
    void UpdateProgress(double target);
    /// Jumps there; the first call also announces the download of `size` megabytes.
    void UpdateProgress(double progress, int size);
    void UpdateTips(const QString& key);
    void SetupLoadingTips(std::vector<QString> tips, double tipDuration);
    void UpdateLoadingTips(double deltaTime);

Q_SIGNALS:
    void changed();
    void statusChanged();

private:
    QString Percentage() const { return QString::number(qRound(_current * 100)) + '%'; }
    void ShowProgress(double progress);
    void ShowStatus(const QString& text);

    double _current = 0;
    QString _status;
    QString _tip;
    bool _setSize = false;
    std::optional<LoadingTipHandler> _loadingTipHandler;
    Engine::Tween _progressTween;
    Engine::Owner _owner;
};

} // namespace Episodes
