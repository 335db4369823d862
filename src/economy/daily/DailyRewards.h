#pragma once

#include "engine/time/DateTime.h"
#include "ui/factories/UIFactory.h"

namespace Data {
class GameBalance;
class ICurrencyService;
} // namespace Data

namespace Economy {

class LocalLoginAttemptsService;

/// The pop-up that claims the daily reward and shows the streak.
class DailyRewards : public Ui::UIElement {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its factory")
    Q_PROPERTY(int streak MEMBER _lastReward NOTIFY changed)
    /// What the claim paid.
    Q_PROPERTY(int coins MEMBER _coins NOTIFY changed)

public:
    /// Takes the local time and the player's text of the last claim.
    using Factory = Ui::UIFactory<Engine::DateTime, QString, DailyRewards>;

    static constexpr int MaxCoinsPerDay = 10;

    DailyRewards(Engine::DateTime serverTime, QString lastClaimedTime, Data::ICurrencyService& currency,
                 Data::GameBalance& balance, LocalLoginAttemptsService& loginAttempts);

    /// The time of a claim. A text that cannot be read is replaced, in the player's record too, by a claim made `now`.
    static Engine::DateTime ReadClaimTime(const QString& text, Engine::DateTime now);

    /// Claims what is due. Whoever opens the pop-up calls this next.
    void CheckRewards();
    /// The days of the streak that have been claimed.
    int LastReward() const { return _lastReward; }

    Engine::Event<> OnClaimPrize;

Q_SIGNALS:
    void changed();

private:
    void OnCreated() override;
    /// The streak days that the time since the last claim earns; 0 when too many were missed.
    int CountConsecutiveDaysFromLocal(Engine::DateTime lastClaimDate, Engine::DateTime serverDate,
                                      const QStringList& localDates) const;
    void ResetReward(const QString& reason);
    void SetLastDailyReward(int consecutiveDays);

    Engine::DateTime _serverTime;
    QString _lastClaimedTimeStr;
    Data::ICurrencyService& _currency;
    Data::GameBalance& _balance;
    LocalLoginAttemptsService& _loginAttempts;
    int _lastReward = 0;
    int _coins = 0;
};

} // namespace Economy
