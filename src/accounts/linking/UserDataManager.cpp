#include "accounts/linking/UserDataManager.h"

#include "accounts/login/INewsInbox.h"
#include "accounts/login/PlayerSession.h"
#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "data/sync/DataSyncService.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace Accounts {
namespace {

using Data::DBProcessor;
using Engine::Task;

/// Lasts from the start of a switch until one succeeds. It belongs to the run: whoever asked for the switch may go,
/// and the old account's record would still be the one in memory.
struct UnfinishedSwitch {
    Engine::Owner owner;
};

void CloseStory() {
    Data::Player& player = Data::Player::Instance();
    player.episodeData = std::make_shared<Data::EpisodeData>();
    player.storyData = std::make_shared<Data::StoryData>();
    player.wardrobeData = std::make_shared<Data::WardrobeData>();
    // An episode that is still on the screen would save these empty records over the new account's.
    if (Engine::Scene* scene = Engine::SceneManager::Current().Active()) {
        DBProcessor::RefuseWrites(scene->Root(), Data::Records::OfStories);
    }
}

} // namespace

Task<> UserDataManager::UpdateUserData(QString playerId) {
    Engine::Owner& switching = Engine::AppState<UnfinishedSwitch>().owner;
    DBProcessor::RefuseWrites(switching, Data::Records::All);
    DBProcessor::DeregisterEvent();
    CloseStory();
    // What is on its way to the old account needs the old session.
    co_await DBProcessor::FinishWrites();

    if (!co_await PlayerSession::SignInToServer(playerId, _currencyService)) {
        throw Engine::Error("The database sign-in failed.");
    }
    const auto data = co_await DBProcessor::GetOrCreateData<Data::PlayerData>(Data::DataKeys::Player());
    if (!data) {
        throw Engine::Error("The account's record cannot be read.");
    }
    co_await Data::DataSyncService::SyncDirtyKeys();
    PlayerSession::UsePlayerData(data, _currencyService);
    switching.EndAll();
    co_await ReloadInbox();
}

Task<bool> UserDataManager::UserExists(QString playerId) {
    co_return playerId != DBProcessor::GetUserID() && co_await DBProcessor::UserExists(playerId);
}

Task<> UserDataManager::ReloadInbox() {
    try {
        if (_inbox) {
            _inbox->Reset();
            co_await _inbox->Initialize();
        }
    } catch (const std::exception& error) {
        Engine::Log::Warning("[UserDataManager] The news inbox stays empty: {0}", error.what());
    }
}

} // namespace Accounts
