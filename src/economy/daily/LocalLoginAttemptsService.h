#pragma once

#include "engine/async/Task.h"
#include "engine/json/RecordFields.h"

#include <QStringList>

namespace Economy {

struct LocalLoginAttemptsData {
    QStringList Dates;

    RECORD_FIELDS(Dates)
};

/// Remembers the days, by the device's clock, on which the game was started since the last daily reward, so that days
/// played offline count towards the streak.
class LocalLoginAttemptsService {
public:
    static constexpr auto FILE_NAME = "local_login_attempts.json";

    /// Nothing when there is no file.
    static Engine::Task<std::optional<LocalLoginAttemptsData>> LoadAsync();

    Engine::Task<> AddTodayAsync();
    /// As "yyyy-MM-dd"; empty until today has been added.
    const QStringList& GetDates() const { return _data.Dates; }
    Engine::Future<bool> ClearUpToDateAsync();

private:
    LocalLoginAttemptsData _data;
};

} // namespace Economy
