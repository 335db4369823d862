/*
 * Writes a small story folder, breaks it in one way at a time and compares the checker's messages
 * word for word. The format is widened with a test command and a test section, so that names,
 * pictures, prices and defaults of a newcomer go through the same reading, checking and reference
 * as the built-in ones. Further tests load a checked story, refuse loops that never wait, and ask
 * for free names and the written command reference.
 */
#include "engine/files/FileSystem.h"
#include "story/format/CommandReference.h"
#include "story/format/SceneRef.h"
#include "story/format/StoryCheck.h"
#include "tests/support/FlowchartTest.h"

namespace {

using namespace Narrex;
using testing::ElementsAre;

// An element of a story section that holds elements of its own kind, which gives the reader nested
// paths such as actors[0].doubles[0].
struct Actor {
    QString name;
    std::vector<Actor> doubles;

    void Describe(Fields& fields) {
        fields.Required("name", name);
        fields.Optional("doubles", doubles);
    }
    // Makes the name known as an actor, so that the actor field of an Offer can be checked against
    // story.json.
    void OnRead(StoryReader& reader) const { reader.Declare("actor", name); }
};

/// A command of some later folder.
class Offer final : public Command {
public:
    void Describe(Fields& fields) override {
        fields.Optional("actor", _actor);
        fields.Optional("picture", _picture);
        fields.Optional("tint", _tint);
        fields.Optional("price", _price, "In coins.");
    }
    // A paid offer claims its id for the whole story, while a free one may share its id with a
    // command of another episode.
    void Check(StoryReader& reader) override {
        if (_price.Value() > 0) {
            reader.ClaimStoryWideId();
        }
    }

private:
    SceneRef<Engine::SceneObject, "actor"> _actor;
    Engine::Sprite _picture;
    QColor _tint{255, 0, 0, 128};
    IntegerData _price;
};

class Format : public Tests::FlowchartTest {
protected:
    // The additions must be in the format before a story is read with it. "Only" lacks its Russian
    // text, which one test expects to be reported. The picture has no content, and its being there
    // is enough for the check.
    Format() {
        format.AddCommand<Offer>("Test", "Offer", "Offers something.");
        format.AddStorySection<std::vector<Actor>>("actors", "Who appears.");
        Write("story.json", R"({"actors": [{"name": "Rowan"}]})");
        Write("text/English.json", R"({"Pier.Hello": "Hello", "Only": "Only English"})");
        Write("text/Russian.json", R"({"Pier.Hello": "Привет"})");
        Write("art/key.svg", "");
    }

    QString Root() const { return folder.filePath("story"); }
    void Write(const QString& path, const QString& text) {
        Engine::FileSystem().Write(Root() + '/' + path, text.toUtf8());
    }
    // Cuts the folder out of the messages, so that the expected texts do not depend on where the
    // story lies.
    QStringList Check() { return CheckStory(Root(), format).replaceInStrings(Root() + '/', ""); }
};

TEST_F(Format, ASoundStoryPassesAndLoads) {
    Write("AB_1_1.json", Engine::ToText(Episode(R"(M: say Pier.Hello | say Plain words. | jump L | label L
        | Offer {"actor": "Rowan", "picture": "art/key", "price": {"variable": "I"}} | call O || O: if N>0 | end)")));
    EXPECT_THAT(Check(), ElementsAre());

    const StoryContext loaded = LoadStory(Engine::AssetSet::FromFolder(Root()), format);
    EXPECT_EQ(loaded.Get<std::vector<Actor>>().at(0).name, "Rowan");
    // Reading an episode gets by without the three things that are null here; this flowchart is
    // not run.
    Flowchart episode("AB_1_1", nullptr, nullptr, nullptr);
    LoadEpisode(episode, loaded, format);
    const Narrex::Block& main = *episode.FindBlock("M");
    EXPECT_THAT(main.GetConnectedBlocks(), ElementsAre(episode.FindBlock("O")));
    // Command 4, counted from 0, is the Offer, whose price comes from I. N is used in O alone.
    EXPECT_TRUE(main.CommandAt(4).HasReference(*episode.GetVariable("I")));
    EXPECT_FALSE(main.CommandAt(4).HasReference(*episode.GetVariable("N")));

    Flowchart missing("AB_1_2", nullptr, nullptr, nullptr);
    EXPECT_THROW(LoadEpisode(missing, loaded, format), Engine::Error);
}

TEST_F(Format, EachMistakeIsOneLineThatSaysWhereAndWhatToDo) {
    // Each row must give exactly one line, so it holds a single fault. The number in a message is
    // the command's id: 1001 for the first in M, or the id that the command brings. 1000 is taken
    // by the block itself, and 0 lies outside the range that saves can use.
    const std::pair<const char*, const char*> cases[]{
        {"Shout", R"(1001: there is no command "Shout": choose one from the command reference)"},
        {R"(Wait {"seconds": 1})", R"(1001: there is no field "seconds": use one of id, command, enabled, duration)"},
        {R"(Wait {"duration": "long"})",
         R"(1001: duration: write it as a number, or {"variable": key}, not as "long")"},
        {R"(WaitFrames {"frameCount": 1.5})", "1001: frameCount: write it as a whole number, not as 1.5"},
        {R"(Wait {"duration": {"variable": "N"}})",
         R"(1001: duration: "N" is of type Integer: name a variable of type Float)"},
        {"Line", R"(1001: add the field "text")"},
        {"call Cave", R"(1001: targetBlock: there is no block "Cave": add it or correct the name)"},
        {R"(Call {"targetFlowchart": "AB_1_1", "targetBlock": "Cave"})",
         R"(1001: there is no block "Cave": add it or correct the name)"},
        {R"(If {"conditions": [{"variable": "Text", "compareOperator": "LessThan"}]} | end)",
         "1001: conditions[0]: a variable of type String has no LessThan: use another compareOperator"},
        {"call M Later", "1001: callMode: write it as one of Stop, Continue, WaitUntilFinished, StopThenCall, "
                         R"(SaveThenStop, not as "Later")"},
        {"jump l | label L", R"(1001: M has no label "l": add it or correct the name)"},
        {"add 1 Trust", R"(1001: variable: there is no variable "Trust": add it to "variables" or correct the key)"},
        {R"(If {"conditions": [{"variable": "N", "is": 1}]} | end)",
         R"(1001: conditions[0]: there is no field "is": use one of variable, value, compareOperator)"},
        {R"(Offer {"actor": "Odile"})",
         R"(1001: actor: there is no actor "Odile": add it to story.json or correct the name)"},
        {R"(Offer {"picture": "../story"})",
         R"(1001: picture: there is no picture "../story": add the file or correct the path)"},
        {"say Pier.Bye", R"(1001: text: add the text "Pier.Bye" to text/English.json and text/Russian.json)"},
        {"say Only", R"(1001: text: add the text "Only" to text/Russian.json)"},
        {"if N>0 | if N>1 | end", "1001: add an End that closes this If"},
        {"if N>0 | end | end", "1003: this End belongs to no If: remove it, or add the If above it"},
        {"break", "1001: this Break stands in no loop: move it between a While or LoopRange and its End"},
        {R"(Stop {"id": 1000})", "1000: the id 1000 is used twice in this episode: give one of them another"},
        {R"(Stop {"id": 1064} | Stop {"id": 1064})",
         "1064: the id 1064 is used twice in this episode: give one of them another"},
        {R"(Stop {"id": 0})", R"(0: give it an "id" from 1 to 999999999: saves find their place by it)"},
    };
    for (const auto& [script, problem] : cases) {
        Write("AB_1_1.json", Engine::ToText(Episode(QString("M: ") + script)));
        EXPECT_THAT(Check(), ElementsAre(QString("AB_1_1.json: M, command ") + problem));
    }
}

TEST_F(Format, OnlyALoopThatCanGoRoundForEverWithoutWaitingIsRefused) {
    const QString endless = ": this loop can go round with no command that waits, and would hold up the game: add a "
                            "Wait, a line or a choice to it";
    // What is refused, and where; nothing for a loop that waits, that ends, or whose end cannot be told before it runs.
    const std::pair<const char*, QString> loops[]{
        {"label L | add 1 | jump L", "M, command 1003" + endless},
        {"add 1 | call M Stop", "M, command 1002" + endless},
        {"call O Stop || O: add 1 | call M Continue", "O, command 2002" + endless},
        {"while N<3 | end", "M, command 1002" + endless},
        {"while N<3 | add 1 I | end", "M, command 1003" + endless},
        // The line is passed over whenever N stays 0.
        {"label L | if N>0 | say Plain words. | end | jump L", "M, command 1005" + endless},
        {"while N<3 | if N>0 | say Plain words. | end | end", "M, command 1005" + endless},
        // Counting goes on only while I is above 0, and I never changes.
        {"while N<3 | if I>0 | add 1 | end | end", "M, command 1005" + endless},
        {R"(LoopRange {"endValue": 3, "step": 0} | add 1 | end)",
         "M, command 1001: step: a step of 0 never reaches endValue, so the loop would go round for ever: count by 1 "
         "or more"},
        {R"(LoopRange {"startingValue": 5, "endValue": 3, "step": -1} | say Plain words. | end)",
         "M, command 1001: step: a step of -1 never reaches endValue, so the loop would go round for ever: count by 1 "
         "or more"},
        {"while N<3 | add 1 | end", ""},
        {"while N>-1 | add 1 | end", ""},
        {"label L | add 1 | if N>5 | stop | end | jump L", ""},
        {R"(LoopRange {"endValue": 3} | add 1 | end)", ""},
        {R"(LoopRange {"endValue": {"variable": "N"}, "step": {"variable": "I"}} | end)", ""},
        {R"(label L | Jump {"targetLabel": {"variable": "Text"}})", ""},
        {"label L | say Plain words. | jump L", ""},
        {R"(label L | Wait {"duration": 0} | jump L)", ""},
        {"while N<3 | if N>0 | add 1 | end | say Plain words. | end", ""},
        {"label L | call O | jump L || O: say Plain words.", ""},
        {"call O Stop || O: jump L | label L", ""},
    };
    for (const auto& [script, problem] : loops) {
        Write("AB_1_1.json", Engine::ToText(Episode(QString("M: ") + script)));
        EXPECT_EQ(Check(), problem.isEmpty() ? QStringList() : QStringList{"AB_1_1.json: " + problem}) << script;
    }
}

TEST_F(Format, APaidChoicesIdIsUniqueInTheWholeStory) {
    // Both files give the same ids. 1001 is free and may repeat, while 1002 costs 5 and is claimed
    // by the first file, so the message falls on the second.
    const QString episode = Engine::ToText(Episode(R"(M: Offer {"price": 0} | Offer {"price": 5})"));
    Write("AB_1_1.json", episode);
    Write("AB_1_2.json", episode);
    EXPECT_THAT(Check(), ElementsAre("AB_1_2.json: M, command 1002: a paid choice of AB_1_1.json has this id too, so "
                                     "buying one would buy both: give it another"));
}

TEST_F(Format, AFileOfTheWrongShapeIsReportedNotFatal) {
    for (const char* episode :
         {"{", "[]", R"({"blocks": 1})", R"({"blocks": [1, {"id": 1, "name": "M", "commands": [null, [], {}]}]})",
          R"({"variables": [{"key": "N"}, 2], "blocks": [{"id": -1, "name": "M", "handler": 3}]})"}) {
        Write("AB_1_1.json", episode);
        // The first message alone is looked at, since a file may have several faults. An empty
        // list gives an empty text here, so the test would fail instead of reading past the end.
        EXPECT_THAT(Check().value(0).toStdString(), testing::StartsWith("AB_1_1.json: ")) << episode;
    }
    // An episode with nothing in it is no fault, so the one message must come from story.json.
    Write("AB_1_1.json", "{}");
    Write("story.json", R"({"actors": [{"name": "Rowan", "doubles": [{}]}]})");
    EXPECT_THAT(Check(), ElementsAre(R"(story.json: actors[0].doubles[0]: add the field "name")"));
}

TEST_F(Format, AnEditingToolGetsItsLayoutAndFreeNames) {
    Json episode = Episode("M: label L | label L1");
    episode["layout"] = {{"hideCommands", Json::array({"flow"})}};
    Load(episode);
    // Jump belongs to the hidden group "flow", and Reset does not.
    EXPECT_FALSE(flowchart->Layout.IsCommandSupported(format.Commands().at("Jump").info));
    EXPECT_TRUE(flowchart->Layout.IsCommandSupported(format.Commands().at("Reset").info));
    // The space and the mark are dropped, and since N is taken, a 1 follows. Both L and L1 are
    // taken in M, so the label becomes L2.
    EXPECT_EQ(GetUniqueVariableKey(*flowchart, "N !"), "N1");
    EXPECT_EQ(GetUniqueBlockKey(*flowchart, ""), "New Block");
    EXPECT_EQ(GetUniqueLabelKey(Block("M"), "L"), "L2");
}

TEST_F(Format, TheReferenceComesFromTheDeclarations) {
    const std::string reference = CommandReference(format).toStdString();
    // The tint's default of 255, 0, 0, 128 is written with alpha last, and 128 is 80 in
    // hexadecimal, hence #ff000080. Nested fields are listed under their path, as
    // conditions.variable is.
    for (const char* part :
         {"### Offer\n\nOffers something.", R"(| `price` | a whole number, or {"variable": key} | `0` | In coins. |)",
          "| `#ff000080` |", "| `conditions.variable` | a variable's key | required |",
          "| `actors.name` | a text | required |", "### GameStarted", "| `Vector3` |"}) {
        EXPECT_THAT(reference, testing::HasSubstr(part));
    }
}

} // namespace
