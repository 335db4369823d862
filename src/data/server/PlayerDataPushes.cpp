#include "data/server/PlayerDataPushes.h"

#include "data/currency/ICurrencyService.h"
#include "data/records/Player.h"
#include "engine/json/JsonText.h"

namespace Data {
namespace {

using Engine::Json;

/// In memory only, and not before the login has loaded the record.
template <class T>
void SetInPlayerData(T PlayerData::* member, T value) {
    if (PlayerData* player = Player::Instance().playerData.get()) {
        player->*member = std::move(value);
    }
}

} // namespace

const std::array<PlayerDataPushes::ValueChangeHandler, 6> PlayerDataPushes::ValueChangeHandlers{{
    {"lastAdRefillTime", &PlayerDataPushes::WatchAd_ValueChanged},
    {"lastSplinAd", &PlayerDataPushes::LastSplinAd},
    {"lastRewardDay", &PlayerDataPushes::LastRewardDay_ValueChanged},
    {"lastDailyReward", &PlayerDataPushes::LastDailyReward_ValueChanged},
    {"coins", &PlayerDataPushes::Coins_ValueChanged},
    {"energy", &PlayerDataPushes::Energy_ValueChanged},
}};

PlayerDataPushes::PlayerDataPushes(ICurrencyService& currencyService, Rules rules)
    : _currencyService(currencyService), _rules(rules) {}

void PlayerDataPushes::Receive(const QString& name, const Json& value) {
    Field& field = _fields[name];
    const bool isBalance = name == "coins" || name == "energy";
    const bool skipped = !field.pushed && (isBalance ? _rules.skipFirstBalances : value == field.read);
    if (!IsNews(field, value) || skipped || value.is_null()) {
        return;
    }
    for (const ValueChangeHandler& row : ValueChangeHandlers) {
        if (name == row.field) {
            (this->*row.handler)(value);
        }
    }
}

void PlayerDataPushes::NoteRead(const Json& record) {
    for (const auto& [name, handler] : ValueChangeHandlers) {
        _fields[name].read = Engine::Member(record, name);
    }
}

std::shared_ptr<void> PlayerDataPushes::BeginWrite(const Json& record) {
    for (const auto& [name, handler] : ValueChangeHandlers) {
        Field& field = _fields[name];
        const Json& value = Engine::Member(record, name);
        if (!field.pushed) {
            // Nobody listens yet, and the first push will tell of the last write only.
            field.expected = {value};
        } else if (value != (field.expected.empty() ? *field.pushed : field.expected.back())) {
            field.expected.push_back(value);
        }
    }
    const auto writing = _writing.expired() ? std::make_shared<bool>() : _writing.lock();
    _writing = writing;
    return writing;
}

std::optional<int> PlayerDataPushes::ReadInteger(const Json& value) {
    bool isInteger = false;
    const int number = Engine::AsText(value).toInt(&isInteger);
    return isInteger ? std::optional(number) : std::nullopt;
}

/// Pushes come in the order in which the server changed, so whatever comes ahead of one of our writes is overwritten.
bool PlayerDataPushes::IsNews(Field& field, const Json& value) const {
    const std::optional<Json> before = std::exchange(field.pushed, std::make_optional(value));
    if (const auto echo = std::ranges::find(field.expected, value); echo != field.expected.end()) {
        field.expected.erase(field.expected.begin(), echo + 1);
        return false;
    }
    return (!before || *before != value) && field.expected.empty() && _writing.expired();
}

void PlayerDataPushes::WatchAd_ValueChanged(const Json& value) const {
    SetInPlayerData(&PlayerData::lastAdRefillTime, Engine::AsText(value));
}

void PlayerDataPushes::LastSplinAd(const Json& value) const {
    SetInPlayerData(&PlayerData::lastSplinAd, Engine::AsText(value));
}

void PlayerDataPushes::LastRewardDay_ValueChanged(const Json& value) const {
    if (const auto day = ReadInteger(value)) {
        SetInPlayerData(&PlayerData::lastRewardDay, *day);
    }
}

void PlayerDataPushes::LastDailyReward_ValueChanged(const Json& value) const {
    SetInPlayerData(&PlayerData::lastDailyReward, Engine::AsText(value));
}

void PlayerDataPushes::Coins_ValueChanged(const Json& value) const {
    if (const auto coins = _rules.readCoins(value)) {
        _currencyService.UpdateCoinsFromDB(*coins);
    }
}

void PlayerDataPushes::Energy_ValueChanged(const Json& value) const {
    if (const auto energy = ReadInteger(value)) {
        _currencyService.UpdateEnergyFromDB(*energy);
    }
}

} // namespace Data
