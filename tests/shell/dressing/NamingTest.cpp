/*
 * Types names into the hero's naming screen and checks what the plate, the spoken lines, the
 * character record and the story variable then hold. Each episode opens the screen first and uses
 * the name in its next line, so a wrong or repeated confirmation shows up in the dialogue.
 */
#include "characters/naming/NameChange.h"
#include "engine/text/Markup.h"
#include "tests/shell/dressing/DressingTest.h"

namespace {

class Naming : public Tests::DressingTest {
protected:
    void Ask(const std::string& character = "GG") {
        Run(R"({"command": "GGCharacterNameCommand", "nameVariable": "Name", "character": ")" + character +
            R"("}, ["GG", "I am {$Name}."], ["Ann", "second"])");
        AwaitScreen("@heroName");
    }
};

TEST_F(Naming, WhatIsTypedIsShownLiterallyOnThePlateAndInLines) {
    // Outer spaces go and inner runs shrink to one, a blank entry falls back to Mira, markup and
    // variable syntax stay plain characters, and 30 letters are cut to 24.
    const std::pair<QString, QString> cases[] = {
        {"  Ада  Грей ", "Ада Грей"},
        {"", "Mira"},
        {"   ", "Mira"},
        {"<b>Ada</b>", "<b>Ada</b>"},
        {"{$Courage}", "{$Courage}"},
        {"Ann.Name", "Ann.Name"},
        {QString(30, 'a'), QString(24, 'a')},
    };
    for (const auto& [typed, shown] : cases) {
        Ask();
        pilot.Type(typed);
        pilot.Key("Return");
        Line();
        EXPECT_THAT(pilot.Texts(), testing::IsSupersetOf({shown, QString("I am " + shown + '.')}));
        EXPECT_EQ(Engine::PlainText(Data::CharacterData::GetName("GG")), shown);
        EXPECT_EQ(Engine::PlainText(Data::SerializedVariable::GetOrCreate("Name", {}).value), shown);
    }
}

TEST_F(Naming, TheStoryGoesOnOnceAfterTheFadeHoweverOftenTheNameIsConfirmed) {
    Ask();
    pilot.Type("Ada");
    pilot.Key("Return");
    pilot.Type("m");
    pilot.Key("Return");
    pilot.Tap("@confirmName");
    // The first Return has been accepted, but the screen is still fading, so the line must not
    // show yet.
    EXPECT_FALSE(pilot.Sees("I am"));
    EXPECT_EQ(Line(), "I am Ada.");

    // The field also ends its editing when it loses its focus, which the screen does not wait for.
    Ask();
    auto& screen = dynamic_cast<Characters::NameChange&>(*Canvas().CurrentScreen());
    // Two endings in a row: the first one, Bo, counts and the second is ignored.
    screen.OnInputEndEdit("Bo");
    screen.OnInputEndEdit("Cy");
    EXPECT_EQ(Line(), "I am Bo.");
    EXPECT_EQ(Data::CharacterData::GetName("GG"), "Bo");
}

TEST_F(Naming, AnotherCharacterIsProposedUnderTheirOwnNameAndLeavingTheSceneNamesNobody) {
    Ask("Ann");
    EXPECT_TRUE(pilot.Sees("Annabel"));
    // Starting another episode drops the open screen unconfirmed, so the proposed Annabel must not
    // end up in Ann's record.
    Run(R"({"command": "CharacterNameCommand", "character": "GG", "newName": "Stranger"}, ["GG", "hello"])");
    Line();
    EXPECT_EQ(Data::CharacterData::GetName("Ann"), "");
    EXPECT_EQ(Data::CharacterData::GetName("GG"), "Stranger");
    EXPECT_TRUE(pilot.Sees("Stranger"));
}

} // namespace
