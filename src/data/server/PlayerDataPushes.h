#pragma once

#include "engine/json/Json.h"

#include <array>
#include <deque>
#include <map>

namespace Data {

class ICurrencyService;

/// Applies the fields of the player's record that the server pushes. The server also pushes our own writes back, and
/// late; those are recognised, so that a push never undoes a newer write.
class PlayerDataPushes {
public:
    struct ValueChangeHandler {
        const char* field;
        void (PlayerDataPushes::*handler)(const Engine::Json&) const;
    };
    /// The fields that are pushed, in the order in which they are subscribed to.
    static const std::array<ValueChangeHandler, 6> ValueChangeHandlers;

    struct Rules {
        /// The first coins and the first energy are what the login has loaded already.
        bool skipFirstBalances = true;
        /// Gives nothing, and says why, for a value that is no balance.
        std::optional<int> (*readCoins)(const Engine::Json&);
    };

    PlayerDataPushes(ICurrencyService& currencyService, Rules rules);

    /// A null value applies nothing, but counts as the first.
    void Receive(const QString& field, const Engine::Json& value);
    /// Notes the record as the server gave it. A first push that only repeats it is no news: where the local copy was
    /// newer, it would make a reward that has been claimed claimable again.
    void NoteRead(const Engine::Json& record);
    /// Notes a write of the record, which is on its way for as long as the result is kept.
    [[nodiscard]] std::shared_ptr<void> BeginWrite(const Engine::Json& record);

    /// A 32-bit decimal number, be it quoted or not.
    static std::optional<int> ReadInteger(const Engine::Json& value);

private:
    struct Field {
        Engine::Json read;
        /// What the server pushed last; nothing before the first push.
        std::optional<Engine::Json> pushed;
        /// The changes we have written that have not come back yet, oldest first.
        std::deque<Engine::Json> expected;
    };

    bool IsNews(Field& field, const Engine::Json& value) const;

    void WatchAd_ValueChanged(const Engine::Json& value) const;
    void LastSplinAd(const Engine::Json& value) const;
    void LastRewardDay_ValueChanged(const Engine::Json& value) const;
    void LastDailyReward_ValueChanged(const Engine::Json& value) const;
    void Coins_ValueChanged(const Engine::Json& value) const;
    void Energy_ValueChanged(const Engine::Json& value) const;

    ICurrencyService& _currencyService;
    Rules _rules;
    std::map<QString, Field> _fields;
    std::weak_ptr<void> _writing;
};

} // namespace Data
