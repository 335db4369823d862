#pragma once

#include "engine/async/Owner.h"
#include "engine/async/Task.h"
#include "engine/json/Json.h"

#include <array>
#include <map>

namespace Data {

class ICurrencyService;

/// Applies the fields of the player's record that the server pushes. The server pushes our own writes back too, and
/// the changes of others that a write of ours then replaces. A push that comes while none of our writes of the record
/// is on its way is news and is applied. One that comes while a write is on its way may be older or newer than that
/// write, which nobody can tell: once our writes are answered the record is read back, and what the server holds is
/// taken. So no push is dropped for good on a guess, and an echo that never comes silences nothing.
class PlayerDataPushes {
public:
    struct ValueChangeHandler {
        const char* field;
        void (PlayerDataPushes::*handler)(const Engine::Json&) const;
    };
    /// The fields that are pushed, in the order in which they are subscribed to.
    static const std::array<ValueChangeHandler, 6> ValueChangeHandlers;

    struct Rules {
        /// Gives nothing, and says why, for a value that is no balance.
        std::optional<int> (*readCoins)(const Engine::Json&);
        /// Whether the pushes come on a channel of their own, apart from the answers to our writes. The echo of an
        /// answered write, and what the server changed before it, may then still be on the way: until that echo is
        /// in, what comes is read back. Where pushes and answers share a channel, the echo is in before the answer.
        bool pushesTravelApart = false;
    };

    /// Reads the record as the server holds it now, and raises an error when it cannot.
    using ReadBack = std::function<Engine::Task<Engine::Json>()>;

    PlayerDataPushes(ICurrencyService& currencyService, Rules rules, ReadBack readBack);

    /// A null value applies nothing.
    void Receive(const QString& field, const Engine::Json& value);
    /// The whole record, for a server that pushes it so.
    void ReceiveRecord(const Engine::Json& record);
    /// Notes the record as the server gave it. The next push of a field that only repeats it is no news: where the
    /// local copy was newer, it would make a reward that has been claimed claimable again.
    void NoteRead(const Engine::Json& record);
    /// Notes a write of the record, which is on its way for as long as the result is kept.
    [[nodiscard]] std::shared_ptr<void> BeginWrite();
    /// The server has applied the record that was written.
    void NoteApplied(const Engine::Json& record);
    /// A write has failed. When it was the last one, the server lacks what the device holds, and may hold changes of
    /// other devices that came meanwhile.
    /// The server may yet have applied the record, its answer being lost.
    void NoteFailed(const std::shared_ptr<void>& write, const Engine::Json& record);
    /// Whether the next write of the record is to be laid over what the server holds now.
    bool MustRebase() const;
    /// Lays the record being written over the server's: a field that only the server changed since they last agreed
    /// takes the server's value, also in memory; one that both changed keeps ours, but a balance keeps both changes,
    /// so that no coins spent elsewhere come back. When memory takes a change, the record is written once more after
    /// this write, since a write of it made before would take the change back.
    Engine::Json Rebase(Engine::Json record, const Engine::Json& server);
    /// Stops a read back that is owed: the pushes that follow belong to a new subscription.
    void Stop();
    /// The back-end is done with, as at a switch of account: the record in memory may soon be another's, so nothing
    /// that a write still under way learns of the server's record reaches it.
    void Detach();

    /// A 32-bit decimal number, be it quoted or not.
    static std::optional<int> ReadInteger(const Engine::Json& value);

private:
    struct Field {
        Engine::Json read;
        /// Whether no push has come since the read.
        bool afterRead = false;
        /// What the server pushed last on this subscription: the same again is no change.
        Engine::Json pushed;
        /// What the server held, as far as we know, when the record in memory last agreed with it.
        Engine::Json known;
        /// What our writes that failed since then held: the server may have applied one of them all the same.
        QStringList unanswered;
    };

    /// Whether a write of ours is on its way, so that a push cannot be placed before or after it.
    bool IsUnsettled() const;
    /// Whether the player's record holds the value already.
    static bool Holds(const QString& field, const Engine::Json& value);
    void Apply(const QString& field, const Engine::Json& value) const;
    void OweReadBack();
    /// Applies the server's value of a field, and notes it as known.
    void Take(const QString& field, const Engine::Json& value);
    Engine::Task<> ReadBackOnceAnswered();

    void WatchAd_ValueChanged(const Engine::Json& value) const;
    void LastSplinAd(const Engine::Json& value) const;
    void LastRewardDay_ValueChanged(const Engine::Json& value) const;
    void LastDailyReward_ValueChanged(const Engine::Json& value) const;
    void Coins_ValueChanged(const Engine::Json& value) const;
    void Energy_ValueChanged(const Engine::Json& value) const;

    ICurrencyService& _currencyService;
    Rules _rules;
    ReadBack _readBack;
    std::map<QString, Field> _fields;
    /// Our writes of the record that have not been answered.
    std::shared_ptr<int> _writing = std::make_shared<int>(0);
    std::uint64_t _writesBegun = 0;
    /// The pushes that came while a read back was owed, which may be newer than what it brings.
    std::uint64_t _doubtfulPushes = 0;
    /// The pushed fields of the last record the server applied for us, while its echo is still to come.
    std::optional<Engine::Json> _echoToCome;
    bool _readBackOwed = false;
    /// Whether the last of our writes failed, so that the server lacks it.
    bool _serverLacksOurs = false;
    bool _detached = false;
    std::weak_ptr<void> _lastWrite;
    Engine::Owner _owner;
};

} // namespace Data
