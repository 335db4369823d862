#pragma once

#include "engine/async/Event.h"
#include "ui/factories/UIFactory.h"

namespace Narrex {

class ClickReminder;
class StoryDB;

/// From 0, which is "N", to 3999; any other number raises an error.
QString NumberToRoman(int number);

/// An episode's title card. It fades in, waits for a tap, fades out and closes itself.
class EpisodeUI : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QString numberEpisode MEMBER _numberEpisode CONSTANT)
    Q_PROPERTY(QString numberSeason MEMBER _numberSeason CONSTANT)
    Q_PROPERTY(QString episodeName MEMBER _episodeName CONSTANT)
    Q_PROPERTY(QString episodeDescription MEMBER _episodeDescription CONSTANT)

public:
    using Factory = Ui::UIFactory<QString, QString, Engine::Action, EpisodeUI>;

    EpisodeUI(QString episodeName, QString episodeDescription, Engine::Action onComplete, ClickReminder& clickReminder,
              StoryDB& storyDB);

    bool IsScreen() const override { return true; }

private:
    void OnCreated() override { Start(Run()); }
    Engine::Task<> Run();
    Engine::Future<> FadeTo(double opacity);

    QString _numberEpisode;
    QString _numberSeason;
    QString _episodeName;
    QString _episodeDescription;
    Engine::Action _onComplete;
    ClickReminder& _clickReminder;
};

} // namespace Narrex
