/*
 * Provides three story commands for the start of an episode and registers them under the Narrative
 * category. EpisodeView builds the title card's text and hands its own continuation to the card
 * instead of calling Continue itself. The other two share the player's tutorial flag: SetTutorial
 * raises and stores it, and EpisodeTutorial reads it to pick the block that runs next.
 */
#include "data/database/DBProcessor.h"
#include "data/records/DataKeys.h"
#include "data/records/Player.h"
#include "engine/localization/Localization.h"
#include "story/engine/Flowchart.h"
#include "story/engine/ILocalizable.h"
#include "story/format/SceneRef.h"
#include "story/format/StageFormat.h"
#include "story/format/StoryFormat.h"
#include "story/saves/SaveHandlers.h"
#include "story/title/CustomTag.h"
#include "story/title/EpisodeUI.h"

namespace Narrex {
namespace {

// Each line break becomes one space, so words on neighbouring lines stay apart: "The", a break and
// "Harbour" give "The Harbour".
QString OnOneLine(const TextKey& text) {
    return Engine::Localization::Translate(text.key).replace(QChar::Nbsp, ' ').replace('\n', ' ').trimmed();
}

class EpisodeView final : public Command, public ILocalizable {
    void Describe(Fields& fields) override {
        fields.Optional("EpisodeName", _episodeName, "The episode's title.");
        fields.Optional("EpisodeText", _episodeText, "What the episode is about.");
        fields.Optional("description", _description, "A note for whoever reads the file.");
    }

    QString GetSummary() const override { return '"' + OnOneLine(_episodeText) + '"'; }

    // The key doubles as the standard text, so SetStandardText also changes what OnOneLine looks
    // up.
    QString GetStandardText() const override { return _episodeText.key; }
    void SetStandardText(const QString& text) override { _episodeText.key = text; }
    QString GetDescription() const override { return _description; }
    // With the localization id "Intro" and item 12 this is "SAY.Intro.12."; the closing dot is
    // part of the id.
    QString GetStringId() const override {
        return Engine::Format("SAY.{0}.{1}.", GetFlowchartLocalizationId(), ItemId);
    }

    void OnEnter() override {
        Flowchart& flowchart = GetFlowchart();
        // Reaching the card while stepping back clears the flowchart's revert flag, and the card
        // is still shown.
        if (IsReversing()) {
            flowchart.SetRevert(false);
        }
        QString text = OnOneLine(_episodeText);
        // Tags work on the translated text. Variables are substituted last, on what the tags
        // leave.
        for (const CustomTag* tag : flowchart.Services().Root().FindAll<CustomTag>()) {
            tag->Expand(text);
        }
        // Set before the card exists, so that the save point is in place before the card can call
        // the continuation.
        SetSavePoint(*this);
        Service<EpisodeUI::Factory>().Create(OnOneLine(_episodeName), flowchart.SubstituteVariables(text),
                                             Continuation());
    }

    TextKey _episodeName{"EpisodeName"};
    TextKey _episodeText{"EpisodeDescription"};
    QString _description;
};

class EpisodeTutorial final : public Command {
    void Describe(Fields& fields) override {
        fields.Required("tutorialBlock", _tutorialBlock, "For a player who has not finished the tutorial.");
        fields.Required("storyBlock", _storyBlock, "For everyone else.");
        fields.Optional("targetFlowchart", _targetFlowchart);
    }

    QString GetSummary() const override {
        const auto name = [](const Block* block) { return block ? block->BlockName : "<None>"; };
        return name(_storyBlock) + " or " + name(_tutorialBlock);
    }

    void OnEnter() override {
        if (!_storyBlock || !_tutorialBlock) {
            return;
        }
        // Without a target, the chosen block is run in the command's own flowchart.
        Flowchart& flowchart = _targetFlowchart.Get() ? *_targetFlowchart.Get() : GetFlowchart();
        // The running block is stopped before the chosen one starts, and Continue is not called,
        // since control passes to the other block.
        StopParentBlock();
        flowchart.ExecuteBlock(Data::Player::PlayerData().tutorial ? _storyBlock : _tutorialBlock);
    }

    Block* _tutorialBlock = nullptr;
    Block* _storyBlock = nullptr;
    FlowchartRef _targetFlowchart;
};

class SetTutorial final : public Command {
    void OnEnter() override {
        Data::PlayerData& player = Data::Player::PlayerData();
        player.tutorial = true;
        // The whole player record is stored, so the flag has to be set in it first.
        Data::DBProcessor::SetData(Data::DataKeys::Player(), player.Serialize());
        Continue();
    }
};

} // namespace

void AddTitleCommands(StoryFormat& format) {
    format.AddCommand<EpisodeView>("Narrative", "EpisodeView", "Shows the episode's title card.");
    format.AddCommand<EpisodeTutorial>("Narrative", "EpisodeTutorial", "Hands over to the tutorial or to the story.");
    format.AddCommand<SetTutorial>("Narrative", "SetTutorial", "Records that the player has finished the tutorial.");
}

} // namespace Narrex
