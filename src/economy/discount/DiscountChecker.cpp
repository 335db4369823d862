/*
 * Decides whether the signed-in player holds the campaign's discount. One check gathers the
 * account's creation time, the current time and the campaign from the remote configuration, then
 * lets Apply bring the cloud store, the shared `held` flag and the player's record into line.
 * Times are compared in whole Unix seconds.
 */
#include "economy/discount/DiscountChecker.h"

#include "data/records/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "platform/account/IPlayerAccount.h"
#include "platform/cloud/IKeyValueStore.h"
#include "platform/cloud/IRemoteConfig.h"
#include "ui/modal/ModalManager.h"

namespace Economy {
namespace {

using Engine::Task;
namespace Log = Engine::Log;

constexpr std::int64_t SecondsPerDay = 86'400;
/// How far from the start, either way, an account may have been made.
constexpr std::int64_t NewAccountSeconds = 43'200;

// Lives in the application's state, so the static HasDiscount can answer without a checker at
// hand.
struct DiscountState {
    bool held = false;
};

std::int64_t ToUnixSeconds(Engine::Clock::TimePoint time) {
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

int ToInteger(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok) {
        throw Engine::Error("\"{0}\" is not a whole number.", text);
    }
    return value;
}

} // namespace

struct DiscountChecker::Campaign {
    std::int64_t start;
    std::int64_t end;
    int percent;
};

bool DiscountChecker::HasDiscount() {
    return Engine::AppState<DiscountState>().held;
}

Task<> DiscountChecker::CheckDiscountAsync() {
    // Signed out, the flag and the record's percent stay as they are.
    if (!_account.IsSignedIn()) {
        co_return;
    }
    try {
        const std::int64_t created = co_await GetAccountCreationTimestamp();
        const std::int64_t now = ToUnixSeconds(Engine::Runtime::Current().WallClock().Now());
        // Has to finish before ReadCampaign looks at the keys.
        co_await _remoteConfig.Fetch();
        if (const std::optional<Campaign> campaign = ReadCampaign()) {
            co_await Apply(*campaign, created, now);
        }
    } catch (const std::exception& error) {
        // An exception from any step ends the check here. Apply sets the record's percent last, so
        // a failure on the way leaves the earlier percent in place.
        Log::Error("Ошибка при проверке скидки: {0}", error.what());
    }
}

Task<std::int64_t> DiscountChecker::GetAccountCreationTimestamp() {
    const Platform::PlayerInfo info = co_await _account.FetchInfo();
    if (!info.createdAt) {
        throw Engine::Error("The account has no creation time.");
    }
    co_return ToUnixSeconds(*info.createdAt);
}

// A missing key or a wrong number of parts gives nothing, while a part that cannot be parsed
// throws. Either way Apply is not reached.
std::optional<DiscountChecker::Campaign> DiscountChecker::ReadCampaign() const {
    if (!_remoteConfig.HasKey(DiscountDataKey)) {
        Log::Error("Не найден ключ DiscountData в Remote Config");
        return std::nullopt;
    }
    const QStringList parts = _remoteConfig.GetString(DiscountDataKey).split('|');
    if (parts.size() != 3) {
        Log::Error("Некорректные данные скидки в Remote Config");
        return std::nullopt;
    }
    const auto startTime = Engine::DateTime::Parse(parts[0]);
    if (!startTime) {
        throw Engine::Error("\"{0}\" is not a date and time.", parts[0]);
    }
    const std::int64_t start = startTime->ToUnixMilliseconds() / 1000;
    // A length of 3 days puts the end 259,200 seconds after the start.
    return Campaign{start, start + ToInteger(parts[1]) * SecondsPerDay, ToInteger(parts[2])};
}

Task<> DiscountChecker::Apply(Campaign campaign, std::int64_t created, std::int64_t now) {
    bool& held = Engine::AppState<DiscountState>().held;
    held = (co_await _store.Load(DiscountKey)).has_value();

    // The end itself still belongs to the campaign.
    const bool over = campaign.end < now;
    // An account made 40,000 seconds before or after the start qualifies, one made 50,000 seconds
    // away does not.
    if (!held && !over && std::abs(created - campaign.start) <= NewAccountSeconds) {
        // Saved before the flag is set, so a save that throws leaves the player without the
        // discount in both places. The deletion below keeps the same order.
        co_await _store.Save(DiscountKey, campaign.percent);
        held = true;
        Log::Info("Скидка {0}% выдана!", campaign.percent);
        Ui::ModalManager::Show("Congratulations", "Bonus.GrantDiscount", {{"Ок"}});
    } else if (held && over) {
        co_await _store.Delete(DiscountKey);
        held = false;
        Log::Info("Скидка удалена.");
    }
    // The percent is the campaign's current one, not the stored one, so a holder follows a change
    // in the configuration.
    Data::Player::PlayerData().discount = held ? campaign.percent : 0;
}

} // namespace Economy
