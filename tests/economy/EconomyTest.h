#pragma once

#include "data/online/ConnectivityManager.h"
#include "data/settings/LocalConfigService.h"
#include "data/time/IServerTimeProvider.h"
#include "economy/EconomyInstaller.h"
#include "economy/daily/LocalLoginAttemptsService.h"
#include "engine/audio/Mixer.h"
#include "tests/support/FakeAdManager.h"
#include "tests/support/PlayerTest.h"
#include "tests/support/ServicesTest.h"
#include "tests/support/UiTest.h"
#include "ui/base/UIBuildGuard.h"

namespace Tests {

/// A server whose clock runs with the device's, `ahead` of it.
struct FakeServerTime final : Data::IServerTimeProvider {
    Engine::Task<QString> GetServerTimeAsync() override {
        co_await answering;
        co_return Now().Format(Engine::DateTime::UtcSeconds);
    }
    Engine::Task<QString> GetLocalTimeAsync() override {
        co_await answering;
        co_return Now().ToLocal().Format("yyyy-MM-dd'T'HH:mm:ss");
    }
    void UpdateTime() override {}
    Engine::DateTime Now() const { return Engine::DateTime::UtcNow() + ahead; }

    Engine::TimeSpan ahead{};
    /// Answers wait for this.
    Engine::Future<> answering = Engine::Ready();
};

/// At noon UTC on 2026-03-14: a player with 149 coins and 3 energy who has had the day's reward, the shipped balance,
/// and ads that the test ends by hand.
template <class Base>
class WithEconomy : public Base {
protected:
    WithEconomy() {
        Engine::Container& project = this->Context();
        project.BindSingle<Data::IServerTimeProvider, FakeServerTime>();
        project.BindSingle<Data::ConnectivityManager>();
        project.BindSingle<Data::LocalConfigService>(Engine::Config::Defaults());
        project.BindSingle<Ui::UIBuildGuard>();
        project.BindSingle<Economy::LocalLoginAttemptsService>();
        project.BindSingle<Platform::IAdManager, FakeAdManager>();
        Record().lastDailyReward = "2026-03-14T00:00:00.0000000";
        Record().lastRewardDay = 1;
    }

    template <class T>
    T& Get() {
        return this->Context().template Resolve<T>();
    }
    static Data::PlayerData& Record() { return Data::Player::PlayerData(); }
    Data::PlayerData Saved() { return *this->template Stored<Data::PlayerData>(Data::DataKeys::Player()); }
    FakeServerTime& Server() { return static_cast<FakeServerTime&>(Get<Data::IServerTimeProvider>()); }
    FakeAdManager& Ads() { return static_cast<FakeAdManager&>(Get<Platform::IAdManager>()); }
    static double Volume() { return Engine::Mixer::Current().GlobalVolume; }

    void SetClock(const QString& utc) {
        const std::chrono::milliseconds sinceEpoch(Engine::DateTime::Parse(utc + 'Z')->ToUnixMilliseconds());
        this->clock.Set(Engine::Clock::TimePoint(sinceEpoch));
    }

    /// Loads a scene with the main menu's bindings of the economy.
    Engine::Container& OpenMenu() {
        return this->LoadScene([](Engine::Scene& scene) { Economy::BindBonusSystem(scene.Context()); }).Context();
    }

    /// Makes a window or a part in a new menu, and lets it settle in.
    template <class Made>
    Made& Open() {
        Made& made = OpenMenu().template Resolve<typename Made::Factory>().Create();
        this->driver.Advance(0.4);
        return made;
    }

    bool Shows(const QString& target, double withinSeconds = 1) {
        return this->driver.StepUntil([&] { return this->pilot.Sees(target); }, withinSeconds);
    }

    /// Whether a modal with the text of that key comes up; it is then dismissed.
    bool Says(const QString& key, double withinSeconds = 1) {
        const QString text = Engine::Localization::Translate(key).section('{', 0, 0).simplified();
        if (!Shows("@modal", withinSeconds) || !Shows(text)) {
            return false;
        }
        this->pilot.Tap("@modalButton0");
        return true;
    }

    void HideFor(double seconds) {
        this->runtime->Loop().SetPaused(true);
        this->clock.Advance(seconds);
        this->runtime->Loop().SetPaused(false);
    }
};

using EconomyTest = WithEconomy<WithPlayer<UiTest>>;

} // namespace Tests
