#pragma once

#include "data/records/StoryInfo.h"
#include "story/engine/Command.h"

namespace Episodes {

/// Marks the episode as opened, so that coming back to it resumes it and costs nothing.
class OpeningCommand : public Narrex::Command {
public:
    QColor GetButtonColor() const override { return {123, 213, 133}; }

private:
    void OnEnter() final;
    /// Runs once for each opening, and sees to it that the player's record is written.
    virtual void Open(Data::StoryID story, Data::StoryInfo& progress) = 0;
};

/// Opens a regular episode, for one energy.
class DiscardEnergyCommand final : public OpeningCommand {
    void Open(Data::StoryID story, Data::StoryInfo& progress) override;
};

/// Opens a special issue, for free.
class OpenEpisodeCommand final : public OpeningCommand {
    void Open(Data::StoryID story, Data::StoryInfo& progress) override;
};

} // namespace Episodes
