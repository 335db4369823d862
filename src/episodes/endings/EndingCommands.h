#pragma once

#include "data/records/StoryInfo.h"
#include "story/assets/VariableInfo.h"
#include "story/engine/Command.h"

namespace Episodes {

/// Ends an episode: records its choices, moves the slot's progress on, pays, and shows the end screen.
class EndingCommand : public Narrex::Command {
public:
    void Describe(Narrex::Fields& fields) override;

protected:
    /// An ending with an id is remembered, and pays less when it is reached again.
    explicit EndingCommand(std::optional<int> finalIndex = {}) : _finalIndex(finalIndex) {}

private:
    virtual int Reward(bool reachedBefore) const = 0;
    virtual void Advance(Data::StoryInfo& progress) const = 0;

    void OnEnter() final;
    /// Gives the coins paid.
    int Settle(Data::StoryID story);
    std::vector<Narrex::VariableInfo> StatLines() const;
    void ShowEndScreen(int coins, const std::vector<Narrex::VariableInfo>& stats);

    double _duration = 0.75;
    QColor _fadeColor = Qt::white;
    std::optional<int> _finalIndex;
};

class FinalEpisode final : public EndingCommand {
    int Reward(bool) const override { return 2; }
    void Advance(Data::StoryInfo& progress) const override { progress.AddSeasonProgress(); }
};

class FinalSeason final : public EndingCommand {
public:
    FinalSeason() : EndingCommand(1) {}

private:
    int Reward(bool reachedBefore) const override;
    void Advance(Data::StoryInfo& progress) const override;
};

class FinalStory final : public EndingCommand {
public:
    FinalStory() : EndingCommand(1) {}

private:
    int Reward(bool reachedBefore) const override { return reachedBefore ? 10 : 100; }
    void Advance(Data::StoryInfo& progress) const override { progress.stiker = Data::StorySticker::Completed; }
};

/// The end of what has been written so far.
class FakeFinalStory final : public EndingCommand {
public:
    FakeFinalStory() : EndingCommand(0) {}

private:
    int Reward(bool reachedBefore) const override { return reachedBefore ? 2 : 25; }
    void Advance(Data::StoryInfo& progress) const override { progress.stiker = Data::StorySticker::FakeCompleted; }
};

class FinalSpecial final : public EndingCommand {
    int Reward(bool) const override { return 0; }
    void Advance(Data::StoryInfo& progress) const override { progress.stiker = Data::StorySticker::Completed; }
};

} // namespace Episodes
