/*
 * Turns a script in shorthand into episode JSON, reads it into a new scene through the engine's
 * own format, and plays it with neither window nor pictures. The bare commands write to a shared
 * BareStage, and the fixture watches its waiting line to know when the story has come to rest. A
 * test calls Load and then Start, or Play for both, and moves on with Tap, Back or Walk, which
 * answer with the line then on screen.
 */
#pragma once

#include "story/engine/Flowchart.h"
#include "story/format/EngineFormat.h"
#include "story/format/StoryLoader.h"
#include "story/journal/SceneStateController.h"
#include "story/playflow/PlayFlowController.h"
#include "tests/support/PlayerTest.h"

namespace Tests {

/// What a reader would see and hear, with no window.
struct BareStage final : Narrex::ISceneEffects {
    QString background = "start";
    QString music = "start";
    /// Every line so far, the one on screen last.
    QStringList lines;
    /// The line that waits for a tap.
    Narrex::Command* waiting = nullptr;

    void SetBackground(const QString& id) override { background = id; }
    void SetMusic(const QString& id) override { music = id; }
};

/// Stands in for a line of dialogue.
class BareLine final : public Narrex::Command {
public:
    void Describe(Narrex::Fields& fields) override { fields.Required("text", _text); }
    bool IsLine() const override { return true; }
    // A line that is stopped must also clear the waiting pointer, or Line would report it as on
    // screen and Tap would continue it.
    void OnStopExecuting() override { OnExit(); }

private:
    void OnEnter() override {
        Service<BareStage>().lines.append(GetFlowchart().SubstituteVariables(_text.key));
        Service<BareStage>().waiting = this;
        // In fast mode no tap is needed: the line is still recorded, then goes on by itself after
        // 0.1 seconds.
        if (GetFlowchart().IsFastMode()) {
            Engine::After(WhileExecuting(), 0.1, [this] { Continue(); });
        }
    }
    void OnExit() override { Service<BareStage>().waiting = nullptr; }

    Narrex::TextKey _text;
};

/// Stands in for the commands that change the background and the music. With "fade" it lingers after its change.
template <auto Apply>
class BareEffect final : public Narrex::Command {
public:
    void Describe(Narrex::Fields& fields) override {
        fields.Required("to", _to);
        fields.Optional("fade", _fade);
    }

private:
    void OnEnter() override {
        (GetFlowchart().SceneState()->*Apply)(ItemId, _to);
        // Without a fade the command continues at once, inside OnEnter. The cast is there because
        // both arms of the conditional must be void.
        _fade > 0 ? void(Engine::After(WhileExecuting(), _fade, [this] { Continue(); })) : Continue();
    }

    QString _to;
    double _fade = 0;
};

/// Plays flowcharts that are written in short. Blocks are separated by "||" and begin with "Name:", commands by "|":
///
///     Main: say a{$N} | if N>0 | add 2 | end | call Other WaitUntilFinished || Other: Wait {"duration": 1}
///
/// Blocks get the ids 1000, 2000, … and their commands the ids that follow. The first block is the episode's start.
class FlowchartTest : public PlayerTest {
protected:
    using Json = Engine::Json;

    FlowchartTest() {
        Narrex::AddEngineFormat(format);
        // These names must match what Expand writes: "say" becomes "Line", while "background" and
        // "music" only gain a capital.
        format.AddCommand<BareLine>("Test", "Line", "Shows a line.");
        format.AddCommand<BareEffect<&Narrex::SceneStateController::ApplyBackground>>("Test", "Background", "");
        format.AddCommand<BareEffect<&Narrex::SceneStateController::ApplyMusic>>("Test", "Music", "");
    }

    static Json Episode(const QString& script, const char* variables = DefaultVariables) {
        Json blocks = Json::array();
        for (const QString& block : script.split("||")) {
            // The size is read before the block is added, so the second block gets 2000 and its
            // commands 2001, 2002 and so on. A block has room for 999 commands before its ids run
            // into the next block's.
            int id = 1000 * static_cast<int>(blocks.size() + 1);
            Json& made = blocks.emplace_back(
                Json{{"id", id}, {"name", block.section(':', 0, 0).trimmed()}, {"commands", Json::array()}});
            // Only the first colon ends the name, so colons inside a command's JSON survive. A '|'
            // cannot appear within a command, since it would split it.
            for (const QString& step : block.section(':', 1).split('|', Qt::SkipEmptyParts)) {
                made["commands"].emplace_back(Expand(step.trimmed())).emplace("id", ++id);
            }
        }
        return {{"variables", Engine::ParseJson(variables)}, {"blocks", blocks}};
    }

    /// Makes a new scene with the episode in it, and starts nothing.
    void Load(const Json& episode, const Engine::SceneManager::Builder& furnish = [](Engine::Scene&) {}) {
        findings = {};
        Await(runtime->Scenes().Load("Story", [&](Engine::Scene& scene) {
            Engine::Container& context = scene.Context();
            context.BindSelfAndInterfaces<BareStage, Narrex::ISceneEffects>();
            context.BindSelfAndInterfaces<Narrex::PlayFlowController, Narrex::IPlayFlowController>();
            context.BindSingle<Narrex::SceneStateController>();
            // Runs after the standard bindings but before anything is resolved here, so a test's
            // own services are in place when the flowchart is made and read.
            furnish(scene);
            stage = &context.Resolve<BareStage>();
            playFlow = &context.Resolve<Narrex::PlayFlowController>();
            flowchart = &scene.Add<Narrex::Flowchart>("Episode");
            // The scene state takes over the stage's values, so both agree on "start" before the
            // first command runs.
            flowchart->SceneState()->CurrentBackground = stage->background;
            flowchart->SceneState()->CurrentMusic = stage->music;
            Narrex::ReadEpisode(episode, "Episode.json", format, story, *flowchart, findings);
        }));
        driver.Step();
    }

    // Needs a Load first, because the flowchart pointer is null until then, and an episode with at
    // least one block.
    void Start(int savedCommand = 0) { flowchart->SetStartBlock(flowchart->Blocks().front().get(), savedCommand); }

    void Play(const QString& script) {
        Load(Episode(script));
        Start();
    }

    /// The line on screen once the story waits for the reader; "-" when it has ended.
    QString Line() {
        // A waiting line does not count during a reversal, as it may be the one being left.
        const auto rests = [&] {
            return !playFlow->IsReversing() && (stage->waiting || !flowchart->HasExecutingBlocks());
        };
        // Thirty seconds without rest give "(hangs)", so a stuck story fails a comparison with
        // readable text instead of blocking the run.
        return !driver.StepUntil(rests, 30) ? "(hangs)" : stage->waiting ? stage->lines.last() : "-";
    }

    QString Tap() {
        // Line is called first for its effect: it lets running commands finish, so that the tap
        // meets a waiting line. If the story has ended, nothing is tapped and the answer is "-".
        if (Line(); stage->waiting) {
            stage->waiting->Continue();
        }
        return Line();
    }

    QString Back() {
        // Unlike Tap, this does not wait for rest first, so a test can step back while a command
        // is still running.
        playFlow->SetBackward();
        return Line();
    }

    /// The first line, and the one after each move: '>' is a tap and '<' a step back.
    QString Walk(std::string_view moves) {
        // For "Main: say a | say b" the moves ">>" give "a b -": the first line, the one after a
        // tap, and the end.
        QStringList seen{Line()};
        for (const char move : moves) {
            seen.append(move == '>' ? Tap() : Back());
        }
        return seen.join(' ');
    }

    Narrex::Block& Block(const QString& name) { return *flowchart->FindBlock(name); }
    int N() const { return flowchart->GetIntegerVariable("N"); }

    Narrex::StoryFormat format;
    Narrex::StoryContext story;
    Narrex::Findings findings;
    // These three point into the scene of the latest Load, which sets them anew, so a pointer or
    // reference kept from before it must not be used.
    Narrex::Flowchart* flowchart = nullptr;
    Narrex::PlayFlowController* playFlow = nullptr;
    BareStage* stage = nullptr;

private:
    static constexpr auto DefaultVariables = R"([
        {"key": "N", "type": "Integer"}, {"key": "I", "type": "Integer"}, {"key": "F", "type": "Float"},
        {"key": "Flag", "type": "Boolean"}, {"key": "Text", "type": "String"}])";

    static Json Expand(const QString& step) {
        const QString verb = step.section(' ', 0, 0);
        const QString rest = step.section(' ', 1);
        const QStringList words = rest.split(' ');
        if (verb == "say") {
            return {{"command", "Line"}, {"text", rest}};
        }
        if (verb == "add") {
            // "add 2" adds to N, "add 2 I" adds to I, and "add -1" subtracts.
            return {{"command", "SetVariable"},
                    {"variable", words.value(1, "N")},
                    {"setOperator", "Add"},
                    {"value", words[0].toInt()}};
        }
        if (verb == "if" || verb == "elif" || verb == "while") {
            // The form is strict: one letter for the variable, one character for the operator,
            // then a whole number, with no spaces. "N>0" gives N, GreaterThan and 0. Any operator
            // other than '>' or '<' means Equals, so "N==3" would compare with 0, because "=3" is
            // not a number.
            const Json comparison{{"variable", rest.left(1)},
                                  {"compareOperator", rest[1] == '>'   ? "GreaterThan"
                                                      : rest[1] == '<' ? "LessThan"
                                                                       : "Equals"},
                                  {"value", rest.mid(2).toInt()}};
            return {{"command", verb == "if"     ? "If"
                                : verb == "elif" ? "ElseIf"
                                                 : "While"},
                    {"conditions", Json::array({comparison})}};
        }
        if (verb == "call") {
            // The words go by position, so a start label can only be given after a call mode.
            return {{"command", "Call"},
                    {"targetBlock", words[0]},
                    {"callMode", words.value(1, "WaitUntilFinished")},
                    {"startLabel", words.value(2)}};
        }
        // The lookup is case-sensitive. "background red" fills "to" with the whole rest, whereas
        // the capitalised Background {"to": "red", "fade": 1} misses this map and keeps the fields
        // of its JSON.
        static const std::map<QString, const char*> onlyField{
            {"label", "key"}, {"jump", "targetLabel"}, {"background", "to"}, {"music", "to"}};
        Json command = rest.startsWith('{') ? Engine::ParseJson(rest) : Json::object();
        // Set after the JSON is parsed, so the verb wins over a "command" field written there.
        command["command"] = QString(verb.left(1).toUpper() + verb.mid(1));
        if (const auto field = onlyField.find(verb); field != onlyField.end()) {
            command[field->second] = rest;
        }
        return command;
    }
};

} // namespace Tests
