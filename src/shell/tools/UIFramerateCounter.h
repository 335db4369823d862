#pragma once

#include "ui/base/Widget.h"

namespace Data {
struct LocalConfigService;
}

namespace Shell {

/// Shows the frames a second, in a build that is configured to.
class UIFramerateCounter : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its scene")
    Q_PROPERTY(QString text MEMBER _uiText NOTIFY textChanged)

public:
    explicit UIFramerateCounter(const Data::LocalConfigService& config) : _config(config) {}

    void Enable() { SetActive(true); }
    void Disable() { SetActive(false); }

Q_SIGNALS:
    void textChanged();

private:
    void OnCreated() override;
    void OnFrame() override;

    const Data::LocalConfigService& _config;
    QString _uiText;
    /// Seconds between two readings.
    double _pollingTime = 0.5;
    double _accumulatedDeltaTime = 0;
    int _accumulatedFrameCount = 0;
};

} // namespace Shell
