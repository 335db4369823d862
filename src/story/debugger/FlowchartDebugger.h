#pragma once

#include "ui/base/Widget.h"

namespace Narrex {

class Flowchart;
class StoryDB;

/// A developer's panel over the story: it marks a block to watch for, and edits the variables and the choices taken.
/// It writes nothing to storage itself.
class FlowchartDebugger : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the story scene")
    Q_PROPERTY(bool isOpen MEMBER _isOpen NOTIFY changed)
    Q_PROPERTY(bool isAutoClick MEMBER isAutoClick NOTIFY changed)
    Q_PROPERTY(QStringList blocks MEMBER _blocks NOTIFY changed)
    Q_PROPERTY(QStringList seasons MEMBER _seasons NOTIFY changed)
    Q_PROPERTY(QStringList episodes MEMBER _episodes NOTIFY changed)
    Q_PROPERTY(QStringList forks MEMBER _forks NOTIFY changed)
    Q_PROPERTY(int block MEMBER _block NOTIFY changed)
    Q_PROPERTY(int season MEMBER _season NOTIFY changed)
    Q_PROPERTY(int episode MEMBER _episode NOTIFY changed)
    Q_PROPERTY(int fork MEMBER _fork NOTIFY changed)
    Q_PROPERTY(QString seasonInput MEMBER seasonInput NOTIFY changed)
    Q_PROPERTY(QString episodeInput MEMBER episodeInput NOTIFY changed)
    Q_PROPERTY(QString forkInput MEMBER forkInput NOTIFY changed)

public:
    FlowchartDebugger(StoryDB& storyDB, Flowchart& flowchart) : _storyDB(storyDB), _flowchart(flowchart) {}

    /// The active scene's, when it has one.
    static FlowchartDebugger* instans();

    /// True from the marking of the target block until that block starts.
    bool isAutoClick = false;
    QString targetBlockName;

    /// What AddFork adds. Seasons and episodes are typed from 1.
    QString seasonInput;
    QString episodeInput;
    QString forkInput;

    Q_INVOKABLE void OnToggle(bool isOn);
    /// These count from 0.
    Q_INVOKABLE void OnSeasonDropdownChanged(int season);
    Q_INVOKABLE void OnEpisodeDropdownChanged(int episode);
    Q_INVOKABLE void AddFork();
    Q_INVOKABLE void DeteleFork();
    /// Marks the selected block as the target.
    Q_INVOKABLE void OnToggleChanged();
    void RefreshVariable();

Q_SIGNALS:
    void changed();

private:
    void OnFirstFrame() override;
    /// The open episode's own list, or another's in the active slot's history, which grows to reach it.
    std::vector<QString>& ForksOf(int season, int episode) const;

    StoryDB& _storyDB;
    Flowchart& _flowchart;
    /// The episode that the slot is at, from 0.
    int _seasonNumber = 0;
    int _episodesCount = 0;

    bool _isOpen = false;
    QStringList _blocks;
    QStringList _seasons;
    QStringList _episodes;
    QStringList _forks;
    int _block = 0;
    int _season = 0;
    int _episode = 0;
    int _fork = 0;
};

} // namespace Narrex
