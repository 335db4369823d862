#pragma once

#include "engine/async/Wait.h"
#include "engine/core/Runtime.h"
#include "engine/core/SteppedDriver.h"
#include "engine/scene/SceneManager.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace Tests {

/// Collects what is logged while it exists.
class LogCapture {
public:
    using Level = Engine::Log::Level;

    QStringList Lines(Level from = Level::Info) const {
        const std::scoped_lock lock(_mutex);
        QStringList lines;
        for (const auto& [level, line] : _lines) {
            if (level >= from) {
                lines.append(line);
            }
        }
        return lines;
    }
    QStringList Errors() const { return Lines(Level::Error); }
    bool Contains(const QString& part) const { return !Lines().filter(part).isEmpty(); }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<Level, QString>> _lines;
    Engine::Log::Listener _listener{[this](Level level, const QString& line) {
        const std::scoped_lock lock(_mutex);
        _lines.emplace_back(level, line);
    }};
};

/// A runtime on the stepped clock, with an empty data folder.
class EngineTest : public testing::Test {
protected:
    EngineTest() { Restart(); }

    /// Ends the run and begins another on the same data folder.
    void Restart() {
        owner.EndAll();
        runtime.reset();
        runtime.emplace(folder.path(), clock, 1);
        runtime->Scenes().Project().Open();
    }

    Engine::Scene& Project() { return runtime->Scenes().Project(); }

    /// Steps frames until the work is done, and gives its result or raises its error.
    template <class T>
    T Await(Engine::Future<T> future, double limitSeconds = 120) {
        if (!driver.StepUntil([&] { return future.IsDone(); }, limitSeconds)) {
            throw Engine::Error("The awaited work never finished.");
        }
        return future.Result();
    }

    template <class T>
    T Await(Engine::Task<T> task, double limitSeconds = 120) {
        return Await(Engine::Detail::Start(owner, std::move(task), Engine::Detail::Unobserved::Ignore), limitSeconds);
    }

    LogCapture log;
    QTemporaryDir folder;
    Engine::ManualClock clock{std::chrono::sys_days(std::chrono::year(2026) / 3 / 14) + std::chrono::hours(12)};
    Engine::SteppedDriver driver{clock};
    std::optional<Engine::Runtime> runtime;
    Engine::Owner owner;
};

} // namespace Tests
