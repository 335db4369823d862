#include "data/server/PlayerDataPushes.h"

#include "data/currency/ICurrencyService.h"
#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "engine/async/Wait.h"
#include "engine/json/JsonText.h"

namespace Data {
namespace {

using Engine::Json;

/// Between two reads back that fail, as while the connection is away.
constexpr double ReadBackRetrySeconds = 1;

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

namespace {

/// The fields that are pushed, as the record holds them.
Json PushedFieldsOf(const Json& record) {
    Json fields = Json::object();
    for (const auto& [name, handler] : PlayerDataPushes::ValueChangeHandlers) {
        fields[name] = Engine::Member(record, name);
    }
    return fields;
}

} // namespace

PlayerDataPushes::PlayerDataPushes(ICurrencyService& currencyService, Rules rules, ReadBack readBack)
    : _currencyService(currencyService), _rules(rules), _readBack(std::move(readBack)) {}

void PlayerDataPushes::Receive(const QString& name, const Json& value) {
    Field& field = _fields[name];
    const bool afterRead = std::exchange(field.afterRead, false);
    const Json before = std::exchange(field.pushed, value);
    if (!value.is_null() && field.unanswered.contains(Engine::AsText(value))) {
        // A write of ours that failed has landed after all, its answer being lost: what we changed since is ours alone.
        field.known = value;
    }
    if (value.is_null() || value == before || (afterRead && value == field.read)) {
        return;
    }
    if (_readBackOwed) {
        // It may be newer than what the read under way brings.
        ++_doubtfulPushes;
    } else if (IsUnsettled() || _echoToCome) {
        // An echo of the write on its way holds what the record holds, and needs no read.
        if (!Holds(name, value)) {
            OweReadBack();
        }
    } else {
        Take(name, value);
    }
}

void PlayerDataPushes::ReceiveRecord(const Json& record) {
    if (_echoToCome && PushedFieldsOf(record) == *_echoToCome) {
        // What came before our write has come too, since the pushes keep the server's order.
        _echoToCome.reset();
    }
    for (const auto& [name, handler] : ValueChangeHandlers) {
        Receive(name, Engine::Member(record, name));
    }
}

void PlayerDataPushes::NoteRead(const Json& record) {
    for (const auto& [name, handler] : ValueChangeHandlers) {
        Field& field = _fields[name];
        field.read = field.known = Engine::Member(record, name);
        field.afterRead = true;
        field.unanswered.clear();
    }
}

std::shared_ptr<void> PlayerDataPushes::BeginWrite() {
    ++*_writing;
    ++_writesBegun;
    std::shared_ptr<void> write(_writing.get(), [writing = _writing](void*) { --*writing; });
    _lastWrite = write;
    return write;
}

void PlayerDataPushes::NoteFailed(const std::shared_ptr<void>& write, const Json& record) {
    for (const auto& [name, handler] : ValueChangeHandlers) {
        Field& field = _fields[name];
        const QString sent = Engine::AsText(Engine::Member(record, name));
        field.unanswered.append(sent);
        // Its echo may have come before the answer was lost.
        if (!field.pushed.is_null() && Engine::AsText(field.pushed) == sent) {
            field.known = field.pushed;
        }
    }
    if (write == _lastWrite.lock()) {
        _serverLacksOurs = true;
    }
}

bool PlayerDataPushes::MustRebase() const {
    return _serverLacksOurs;
}

namespace {

/// The balances, which two devices change by adding and taking away: both changes are kept.
bool IsBalance(const QString& field) {
    return field == "coins" || field == "energy";
}

} // namespace

Json PlayerDataPushes::Rebase(Json record, const Json& server) {
    bool memoryMoved = false;
    for (const auto& [name, handler] : ValueChangeHandlers) {
        const QString field = name;
        const Json& theirs = Engine::Member(server, name);
        const Json ours = Engine::Member(record, name);
        Field& state = _fields[field];
        const QString theirsText = Engine::AsText(theirs);
        if (theirs.is_null()) {
            continue;
        }
        // A write of ours that failed may have landed all the same: what ours changed since is ours alone.
        const Json known = state.unanswered.contains(theirsText) ? theirs : state.known;
        // Memory now holds the server's change, so a second rebase must not add it again.
        state.known = theirs;
        if (theirsText == Engine::AsText(known) || theirsText == Engine::AsText(ours)) {
            continue;
        }
        Json merged = theirs;
        if (Engine::AsText(ours) != Engine::AsText(known)) {
            // Both changed it: a time keeps ours, a balance both changes.
            const auto oursNumber = ReadInteger(ours);
            const auto knownNumber = ReadInteger(known);
            const auto theirsNumber = ReadInteger(theirs);
            if (!IsBalance(field) || !oursNumber || !knownNumber || !theirsNumber) {
                continue;
            }
            merged = std::max(0, *theirsNumber + *oursNumber - *knownNumber);
        }
        record[name] = merged;
        // The record in memory may be newer than the text being written: it moves as the text does.
        if (IsBalance(field)) {
            if (const PlayerData* player = Player::Instance().playerData.get()) {
                const auto now = ReadInteger(Engine::Member(player->ToJson(), name));
                const auto from = ReadInteger(ours);
                const auto to = ReadInteger(merged);
                if (now && from && to && *to != *from) {
                    Apply(field, std::max(0, *now + *to - *from));
                    memoryMoved = true;
                }
            }
        } else if (Holds(field, ours)) {
            Apply(field, merged);
            memoryMoved = true;
        }
    }
    Engine::Log::Warning("[PlayerData] The server lacked our last write; it is written again over what it holds.");
    if (memoryMoved && !_detached) {
        // A write of the record made before memory took the server's change would, sent after this one, take it back:
        // the record as memory holds it now is written last.
        if (PlayerData* player = Player::Instance().playerData.get()) {
            DBProcessor::SetData(DataKeys::Player(), player->Serialize());
        }
    }
    return record;
}

void PlayerDataPushes::Take(const QString& field, const Json& value) {
    if (!value.is_null()) {
        _fields[field].known = value;
        Apply(field, value);
    }
}

void PlayerDataPushes::NoteApplied(const Json& record) {
    _serverLacksOurs = false;
    for (const auto& [name, handler] : ValueChangeHandlers) {
        // What was read is no longer what the server holds.
        _fields[name].known = Engine::Member(record, name);
        _fields[name].afterRead = false;
        _fields[name].unanswered.clear();
    }
    if (_rules.pushesTravelApart) {
        _echoToCome = PushedFieldsOf(record);
    }
}

void PlayerDataPushes::Stop() {
    _owner.EndAll();
    _readBackOwed = false;
    _echoToCome.reset();
    for (auto& [name, field] : _fields) {
        field.pushed = nullptr;
    }
}

void PlayerDataPushes::Detach() {
    Stop();
    _detached = true;
}

std::optional<int> PlayerDataPushes::ReadInteger(const Json& value) {
    bool isInteger = false;
    const int number = Engine::AsText(value).toInt(&isInteger);
    return isInteger ? std::optional(number) : std::nullopt;
}

bool PlayerDataPushes::IsUnsettled() const {
    // The database's writes include those that still wait for the disk, before they reach us.
    return *_writing > 0 || DBProcessor::IsSending(DataKeys::Player());
}

bool PlayerDataPushes::Holds(const QString& field, const Json& value) {
    const PlayerData* player = Player::Instance().playerData.get();
    return player && Engine::AsText(Engine::Member(player->ToJson(), field.toStdString())) == Engine::AsText(value);
}

void PlayerDataPushes::Apply(const QString& field, const Json& value) const {
    if (value.is_null() || _detached) {
        return;
    }
    for (const ValueChangeHandler& row : ValueChangeHandlers) {
        if (field == row.field) {
            (this->*row.handler)(value);
        }
    }
}

void PlayerDataPushes::OweReadBack() {
    if (!std::exchange(_readBackOwed, true)) {
        _owner.Start(ReadBackOnceAnswered());
    }
}

/// A read that a write or a push overtakes may be older than the server's record, and is made again.
Engine::Task<> PlayerDataPushes::ReadBackOnceAnswered() {
    for (;;) {
        co_await Engine::WaitUntil([this] { return !IsUnsettled(); });
        const std::uint64_t writes = _writesBegun;
        const std::uint64_t pushes = _doubtfulPushes;
        std::optional<Json> record;
        try {
            record = co_await _readBack();
        } catch (const std::exception& error) {
            Engine::Log::Warning("[PlayerData] The record is read back again in a moment: {0}", error.what());
        }
        if (!record) {
            co_await Engine::Delay(ReadBackRetrySeconds, Engine::TimeBase::Unscaled);
            continue;
        }
        if (writes == _writesBegun && pushes == _doubtfulPushes && !IsUnsettled()) {
            _readBackOwed = false;
            for (const auto& [name, handler] : ValueChangeHandlers) {
                Take(name, Engine::Member(*record, name));
            }
            co_return;
        }
    }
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
