/*
 * Declares handlers that run their block when a scene event arrives. Some override a hook of
 * EventHandler and compare what it brings with their described fields; the moment-based ones
 * inherit a list of chosen moments and call Fire, which ignores a moment that is not on the list.
 */
#pragma once

#include "engine/async/Task.h"
#include "story/handlers/EventHandler.h"

namespace Narrex {

class GameStarted final : public EventHandler {
public:
    void Describe(Fields& fields) override { fields.Optional("waitForFrames", _waitForFrames); }
    void OnFirstFrame() override { WhileEnabled().Start(WaitAndExecute()); }

private:
    Engine::Task<> WaitAndExecute();

    int _waitForFrames = 1;
};

class FlowchartEnabled final : public EventHandler {
public:
    void OnEnabled() override;
};

class MessageReceived final : public EventHandler {
public:
    void Describe(Fields& fields) override { fields.Required("message", _message); }
    // QString compares exactly, so a difference in case alone keeps the block from running.
    void OnMessage(const QString& message) override {
        if (message == _message) {
            ExecuteBlock();
        }
    }

private:
    QString _message;
};

class SavePointLoaded final : public EventHandler {
public:
    void Describe(Fields& fields) override { fields.Required("savePointKeys", _savePointKeys); }
    void OnSavePointLoaded(const QString& key) {
        // A key listed twice still runs the block once, and an empty list never matches.
        if (std::ranges::count(_savePointKeys, key) > 0) {
            ExecuteBlock();
        }
    }

private:
    std::vector<QString> _savePointKeys;
};

/// A handler that listens for the moments chosen in its "FireOn".
template <Engine::NamedEnum Moment>
class MomentHandler : public EventHandler {
public:
    void Describe(Fields& fields) override { fields.Required("FireOn", _fireOn); }

protected:
    bool FiresOn(Moment moment) const { return std::ranges::count(_fireOn, moment) > 0; }
    void Fire(Moment moment) {
        if (FiresOn(moment)) {
            ExecuteBlock();
        }
    }

private:
    std::vector<Moment> _fireOn;
};

enum class Tick { Frame, PhysicsStep, AfterFrame };
// The names stand in the order of the enumerators, so both lists must change together.
constexpr auto EnumNames(Tick) {
    return std::array{"Frame", "PhysicsStep", "AfterFrame"};
}

class UpdateTick final : public MomentHandler<Tick> {
public:
    void OnEnabled() override;

private:
    // Seconds of frame time not yet used up by physics steps; less than one step between frames.
    double _sincePhysicsStep = 0;
};

enum class ApplicationMoment { Pause, Resume, Quit };
constexpr auto EnumNames(ApplicationMoment) {
    return std::array{"Pause", "Resume", "Quit"};
}

class ApplicationState final : public MomentHandler<ApplicationMoment> {
public:
    void OnEnabled() override;
};

} // namespace Narrex
