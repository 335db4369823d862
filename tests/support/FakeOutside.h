/*
 * Ignores requests to leave the episode scene and keeps each recorded analytics event as one line
 * of text.
 */
#pragma once

#include "episodes/endings/IRatingSignal.h"
#include "platform/cloud/IAnalytics.h"
#include "story/hud/Doors.h"

#include <QStringList>

namespace Tests {

/// What lies beyond an episode's scene.
struct FakeOutside final : Narrex::ISceneDoors, Platform::IAnalytics, Episodes::IRatingSignal {
    void OpenMainMenu(Data::StoryID) override {}
    void OpenWardrobe(Data::StoryID) override {}
    void LeaveWardrobe() override {}
    void Record(const QString& name, const Engine::Json& parameters) override {
        // Of the parameters only "episode" is kept: the text is the event's name, a space and that
        // value.
        events.append(name + ' ' + Engine::TextOf(parameters, "episode"));
    }

    QStringList events;
};

} // namespace Tests
