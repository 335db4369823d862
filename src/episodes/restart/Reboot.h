#pragma once

#include "data/gamedata/StoryList.h"
#include "episodes/covers/Cover.h"
#include "episodes/restart/DropdownReboot.h"
#include "ui/base/PlugScreen.h"

namespace Data {
class ConnectivityManager;
class ICurrencyService;
} // namespace Data

namespace Episodes {

class EpisodeLoader;

/// Replays a story from an earlier point of the active slot. The episode records from that point on are deleted;
/// what was bought stays.
class Reboot : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")

public:
    using Factory = Ui::UIFactory<const Cover&, Reboot>;

    Reboot(const Cover& cover, Data::ICurrencyService& currencyService, EpisodeLoader& episodeLoader,
           const Data::StoryList& storyList, RebootButton::Factory& buttonFactory,
           DropdownReboot::Factory& dropdownFactory, Ui::PlugScreen::Factory& plugScreenFactory,
           Data::ConnectivityManager& connectivityManager);

    /// `value` is an episode of the current season, or a season; both count from 0.
    void RebootEpisode(int value) { Start(ConfirmAndRestart(value, Scope::Episode)); }
    void RebootSeason(int value) { Start(ConfirmAndRestart(value, Scope::Season)); }

private:
    enum class Scope { Episode, Season };

    void OnCreated() override;
    void AddRow(const QString& firstKey, const QString& secondKey, bool enabled, Engine::Action action);
    void OpenEpisodeList();
    void OpenSeasonList();
    Engine::Task<> ConfirmAndRestart(int value, Scope scope);
    Engine::Task<> MoveProgressBack(int value, Scope scope);

    Cover _cover;
    Data::Story _story;
    int _currentSeason;
    int _seasonProgress;
    Data::ICurrencyService& _currencyService;
    EpisodeLoader& _episodeLoader;
    RebootButton::Factory& _buttonFactory;
    DropdownReboot::Factory& _dropdownFactory;
    Ui::PlugScreen::Factory& _plugScreenFactory;
    Data::ConnectivityManager& _connectivityManager;
};

} // namespace Episodes
