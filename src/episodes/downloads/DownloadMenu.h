#pragma once

#include "data/gamedata/StoryList.h"
#include "ui/base/ScopedPlug.h"

namespace Episodes {

class ContentKeyTracker;
class ContentServiceResolver;
class IContentService;
class IDownloadQueue;
class ISaveDataLoader;

struct EpisodeDownloadData {
    /// Both count from 0.
    int SeasonId = 0;
    int EpisodeIndex = 0;
    QString Title;
    bool Selected = false;
};

/// Downloads chosen episodes of a story, and the saves reached so far, for reading without a connection.
class DownloadMenu : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(QStringList titles READ Titles CONSTANT)

public:
    using Factory = Ui::UIFactory<Data::StoryID, const Data::Story&, DownloadMenu>;

    DownloadMenu(Data::StoryID storyID, const Data::Story& story, ContentKeyTracker& keyTracker,
                 Ui::PlugScreen::Factory& plugScreenFactory, ISaveDataLoader& saveDataLoader,
                 ContentServiceResolver& resolver, IDownloadQueue& downloadQueue);

    Q_INVOKABLE void Select(int row, bool selected) { _episodes.at(row).Selected = selected; }
    Q_INVOKABLE void DownloadSelected() { Start(DownloadAndReport()); }

private:
    QStringList Titles() const;
    /// Puts the blocking overlay up, or takes it down.
    void PlugHundler();
    Engine::Task<> DownloadAndReport();
    /// Gives the key of the message for the player.
    Engine::Task<QString> DownloadSelectedEpisodes();
    Engine::Task<> DownloadAllSaves();

    Data::StoryID _storyID;
    std::vector<EpisodeDownloadData> _episodes;
    ContentKeyTracker& _keyTracker;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    ISaveDataLoader& _saveDataLoader;
    IContentService& _contentDeliveryService;
    IDownloadQueue& _downloadQueue;
    std::optional<Ui::ScopedPlug> _plugScreen;
};

} // namespace Episodes
