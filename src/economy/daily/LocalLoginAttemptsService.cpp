/*
 * Keeps the list of login days in memory and in a JSON file, with AddTodayAsync filling both and
 * ClearUpToDateAsync emptying both.
 */
#include "economy/daily/LocalLoginAttemptsService.h"

#include "data/storage/LocalFileHelper.h"
#include "engine/time/DateTime.h"

namespace Economy {

using Data::LocalFileHelper;

Engine::Task<std::optional<LocalLoginAttemptsData>> LocalLoginAttemptsService::LoadAsync() {
    return LocalFileHelper::LoadFromJsonAsync<LocalLoginAttemptsData>(FILE_NAME);
}

Engine::Task<> LocalLoginAttemptsService::AddTodayAsync() {
    // Starts from the file so that days from earlier runs survive the save below.
    _data = (co_await LoadAsync()).value_or(LocalLoginAttemptsData());
    // A second start on the same day adds no duplicate.
    if (const QString today = Engine::DateTime::Now().Format(Engine::DateTime::Day); !_data.Dates.contains(today)) {
        _data.Dates.append(today);
    }
    co_await LocalFileHelper::SaveToJsonAsync(FILE_NAME, _data);
}

Engine::Future<bool> LocalLoginAttemptsService::ClearUpToDateAsync() {
    // Emptied before the write, so GetDates returns no days as soon as the call is made.
    _data.Dates.clear();
    return LocalFileHelper::SaveToJsonAsync(FILE_NAME, _data);
}

} // namespace Economy
