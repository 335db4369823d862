/*
 * Tests how variables are set, compared, written into text, saved and restored. Several tests play
 * a short script and read the result through a say line, since {$Name} prints the value a variable
 * has at that moment; others call the variable or flowchart directly. Refused operations are
 * checked in the log, and they leave the value as it was or give false.
 */
#include "engine/files/Preferences.h"
#include "story/engine/FlowchartData.h"
#include "tests/support/FlowchartTest.h"

namespace {

using namespace Narrex;
using Engine::Format;
using Variables = Tests::FlowchartTest;

TEST_F(Variables, OperatorsFollowTheType) {
    // Each row starts V at value, applies setOperator with operand, and gives what say prints.
    // Integers divide towards zero, give 0 for a zero divisor and wrap on overflow. Negate turns
    // round the variable's own number, but for a Boolean it takes the operand: not true is False.
    // Colours add pair by pair and stop at ff, so the leading ff + ff stays ff.
    const struct {
        const char *type, *value, *setOperator, *operand, *result;
    } cases[]{
        {"Integer", "7", "Divide", "2", "3"},
        {"Integer", "-7", "Divide", "2", "-3"},
        {"Integer", "7", "Divide", "0", "0"},
        {"Integer", "7", "Negate", "2", "-7"},
        {"Integer", "2147483647", "Add", "1", "-2147483648"},
        {"Integer", "-2147483648", "Divide", "-1", "-2147483648"},
        {"Integer", "7", "Multiply", R"({"variable": "V"})", "49"},
        {"Float", "0.1", "Add", "0.2", "0.3"},
        {"Boolean", "false", "Negate", "true", "False"},
        {"String", R"("a")", "Assign", R"("b")", "b"},
        {"String", R"("a")", "Add", R"("b")", "a"},
        {"Color", R"("#ff000080")", "Add", R"("#ff00ff00")", "#ff00ff80"},
        {"Vector2", "[2, 3]", "Multiply", "[4, 5]", "[8, 15]"},
    };
    for (const auto& [type, value, setOperator, operand, result] : cases) {
        Load(Episode(Format(R"(M: SetVariable {{"variable": "V", "setOperator": "{0}", "value": {1}}} | say {{$V}})",
                            setOperator, operand),
                     fmt::format(R"([{{"key": "V", "type": "{0}", "value": {1}}}])", type, value).c_str()));
        Start();
        EXPECT_EQ(Line(), result) << type << ' ' << value << ' ' << setOperator;
    }
    EXPECT_THAT(log.Errors(), testing::ElementsAre("The Add set operator is not valid."));
}

TEST_F(Variables, WhatCannotBeComparedIsFalse) {
    IntegerVariable number;
    StringVariable text;
    EXPECT_TRUE(number.Evaluate(CompareOperator::GreaterThanOrEquals, 0));
    EXPECT_FALSE(number.Evaluate(CompareOperator::Contains, 0));
    EXPECT_FALSE(text.Evaluate(CompareOperator::LessThanOrEquals, QString()));
    // Even NotEquals is false between types, so a false result here does not mean that the two are
    // equal.
    EXPECT_FALSE(number.Evaluate(CompareOperator::NotEquals, text));
    EXPECT_THAT(
        log.Errors(),
        testing::ElementsAre("The Contains comparison operator is not valid.",
                             "The LessThanOrEquals comparison operator is not valid.",
                             "Cannot do Evaluate on variable, as object type: String is incompatible with Integer"));
}

TEST_F(Variables, EveryChangeIsSavedWithTheEpisodeAndAnAssignmentIsNotUndone) {
    Play(R"(M: say a | add 5 | SetVariable {"variable": "Flag", "value": true} | say b)");
    const auto saved = [] {
        QStringList entries;
        for (const auto& [name, value, type] : Data::Player::EpisodeData().variables) {
            entries.append(Format("{0} {1} {2}", name, value, type));
        }
        return entries.join(", ");
    };
    Tap();
    EXPECT_EQ(saved(), "N 5 Narrex.IntegerVariable, Flag True Narrex.BooleanVariable");
    Back();
    // The add is undone to 0 while SetVariable stays, and the entry for N is kept rather than
    // removed.
    EXPECT_EQ(saved(), "N 0 Narrex.IntegerVariable, Flag True Narrex.BooleanVariable");
}

TEST_F(Variables, MarkersAreFilledByScope) {
    Load(Episode("M:", R"([
        {"key": "Own", "type": "String", "value": "own {$Open}"},
        {"key": "Open", "type": "String", "value": "open", "scope": "Public"},
        {"key": "Endless", "type": "String", "value": "+{$Endless}", "scope": "Public"},
        {"key": "Shared", "type": "Integer", "scope": "Global"}])"));
    const QString text = "{$Own}, {$Open}, {$Shared}, {$Nobody}";
    // Own's value holds a marker that is filled in turn, while the Global variable's marker is
    // left as it stands.
    EXPECT_EQ(flowchart->SubstituteVariables(text), "own open, open, {$Shared}, {$Nobody}");
    // A marker that contains itself is expanded five times and then left, which keeps the call
    // from running forever.
    EXPECT_EQ(flowchart->SubstituteVariables("{$Endless}"), "+++++{$Endless}");

    const Flowchart& other = runtime->Scenes().Active()->Add<Flowchart>("Other");
    // Another flowchart sees only the Public variable, and only while the flowchart that owns it
    // is active.
    EXPECT_EQ(other.SubstituteVariables(text), "{$Own}, open, {$Shared}, {$Nobody}");
    flowchart->SetActive(false);
    EXPECT_EQ(other.SubstituteVariables(text), text);
}

TEST_F(Variables, AGlobalOneOutlivesItsScene) {
    const Json episode =
        Episode("M: add 1 | say {$N}", R"([{"key": "N", "type": "Integer", "value": 10, "scope": "Global"}])");
    for (const int expected : {11, 12}) {
        Load(episode);
        Start();
        // The second load declares 10 again but finds 11 kept, so add 1 gives 12.
        EXPECT_EQ(N(), expected);
    }
}

TEST_F(Variables, ASnapshotPutsTheValuesBack) {
    Play(R"(M: add 4 | SetVariable {"variable": "Text", "value": "kept"})");
    const FlowchartData snapshot = FlowchartData::Encode(*flowchart);
    flowchart->Reset(false, true);
    EXPECT_EQ(flowchart->SubstituteVariables("{$N}{$Text}"), "0");
    snapshot.Decode(*flowchart);
    EXPECT_EQ(flowchart->SubstituteVariables("{$N}{$Text}"), "4kept");
}

TEST_F(Variables, SavedValuesAreKeptByProfileAndKey) {
    Play(R"(M: SetVariable {"variable": "Flag", "value": true} | SaveVariable {"key": "done", "variable": "Flag"}
        | add 3 | SetSaveProfile {"saveProfileName": "p"} | SaveVariable {"key": "n{$N}", "variable": "N"}
        | Reset | LoadVariable {"key": "done", "variable": "Flag"} | LoadVariable {"key": "n3", "variable": "I"}
        | say {$Flag}{$N}{$I} | DeleteSaveKey {"key": "n3"}
        | SetSaveProfile {"saveProfileName": ""} | LoadVariable {"key": "done", "variable": "Flag"} | say {$Flag})");
    EXPECT_EQ(Engine::Preferences::GetInt("_done"), 1);
    EXPECT_EQ(Engine::Preferences::GetInt("p_n3"), 3);
    // Under profile p there is no done, so Flag stays False after the Reset, while n3 got its name
    // when N was 3 and fills I. Back in the empty profile, done loads as True.
    EXPECT_EQ(Walk(">"), "False03 True");
    EXPECT_FALSE(Engine::Preferences::HasKey("p_n3"));
}

TEST_F(Variables, TextsAndNumbersConvert) {
    QFile file(folder.filePath("letter.json"));
    // The file stays open during the test, so flush is needed for another reader to see the text.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("Dear Mira") && file.flush());
    story.Assets.Add("notes/letter.json", file.fileName());
    Play(R"(M: RandomInteger {"variable": "I", "minValue": 5, "maxValue": 5} | say {$I}
        | RandomInteger {"variable": "N", "minValue": 41, "maxValue": 42}
        | ToString {"variable": "N", "outValue": "Text"} | FromString {"sourceString": "Text", "outValue": "F"}
        | ReadTextFile {"textFile": "notes/letter", "stringVariable": "Text"}
        | FromString {"sourceString": "Text", "outValue": "N"} | say {$N} {$F} {$Text})");
    EXPECT_EQ(Line(), "5") << "equal bounds give that bound";
    // The upper bound 42 is left out, so N is 41, and the failed parse of the letter does not
    // change it.
    EXPECT_EQ(Tap(), "41 41 Dear Mira");
    EXPECT_TRUE(log.Contains("Failed to parse as number: Dear Mira"));
}

} // namespace
