#pragma once

#include "ui/base/Widget.h"

namespace Data {
class GameBalance;
}

namespace Economy {

class DailyRewards;

/// The days of the streak's current block, and what a day pays now and in the next block.
class DailyRewardsCalendarAwards : public Ui::Widget {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by DailyRewards")
    /// A DailyRewardState for each day.
    Q_PROPERTY(QVariantList days MEMBER _days NOTIFY changed)
    Q_PROPERTY(QString currentDailyReward MEMBER _currentDailyReward NOTIFY changed)
    Q_PROPERTY(QString nextDailyReward MEMBER _nextDailyReward NOTIFY changed)

public:
    enum DailyRewardState { UNCLAIMED_AVAILABLE, UNCLAIMED_UNAVAILABLE, CLAIMED };
    Q_ENUM(DailyRewardState)

    DailyRewardsCalendarAwards(const DailyRewards& dailyRewards, const Data::GameBalance& balance)
        : _dailyRewards(dailyRewards), _balance(balance) {}

    Q_INVOKABLE void ResetPalette() { UpdateUI(); }
    /// Lays the days out at once.
    Q_INVOKABLE void SnapToReward() { Child("days").ensurePolished(); }

Q_SIGNALS:
    void changed();

private:
    void OnFirstFrame() override;
    void InitializeDailyRewardsUI();
    void UpdateUI();

    const DailyRewards& _dailyRewards;
    const Data::GameBalance& _balance;
    QVariantList _days;
    QString _currentDailyReward;
    QString _nextDailyReward;
};

} // namespace Economy
