#include "data/server/PlayerDataPushes.h"

#include "data/currency/ICurrencyService.h"
#include "data/records/Player.h"
#include "engine/json/JsonText.h"

namespace Data {

using Engine::Json;

PlayerDataPushes::PlayerDataPushes(ICurrencyService& currencyService, Rules rules)
    : _currencyService(currencyService), _rules(rules) {}

void PlayerDataPushes::Receive(const QString& name, const Json& value) {
    Field& field = _fields[name];
    const bool isBalance = name == "coins" || name == "energy";
    const bool skipped = !field.pushed && (isBalance ? _rules.skipFirstBalances : value == field.read);
    if (IsNews(field, value) && !skipped && !value.is_null()) {
        Apply(name, value);
    }
}

void PlayerDataPushes::NoteRead(const Json& record) {
    for (const char* name : Fields) {
        _fields[name].read = Engine::Member(record, name);
    }
}

std::shared_ptr<void> PlayerDataPushes::BeginWrite(const Json& record) {
    for (const char* name : Fields) {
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

void PlayerDataPushes::Apply(const QString& field, const Json& value) const {
    PlayerData* player = Player::Instance().playerData.get();
    if (field == "coins") {
        if (const auto coins = _rules.readCoins(value)) {
            _currencyService.UpdateCoinsFromDB(*coins);
        }
    } else if (field == "energy") {
        if (const auto energy = ReadInteger(value)) {
            _currencyService.UpdateEnergyFromDB(*energy);
        }
    } else if (!player) {
        return;
    } else if (field == "lastRewardDay") {
        player->lastRewardDay = ReadInteger(value).value_or(player->lastRewardDay);
    } else if (field == "lastAdRefillTime") {
        player->lastAdRefillTime = Engine::AsText(value);
    } else if (field == "lastSplinAd") {
        player->lastSplinAd = Engine::AsText(value);
    } else if (field == "lastDailyReward") {
        player->lastDailyReward = Engine::AsText(value);
    }
}

} // namespace Data
