/*
 * Tests story commands that depend on a StoryCatalogue. The fixture fills the catalogue first, and
 * Play binds a StoryDB built on it into the scene before Start runs a command. Stats are then read
 * back from the stored player record, looks from the live one.
 */
#include "story/assets/StoryDB.h"
#include "tests/support/FlowchartTest.h"

namespace {

using namespace Narrex;
using testing::ElementsAre;

/// The commands that read the story's catalogue.
class Catalogued : public Tests::FlowchartTest {
protected:
    Catalogued() {
        auto& catalogue = story.Add<StoryCatalogue>();
        catalogue.storyID = Data::StoryID::AB;
        catalogue.variableAliases = {{.key = "N", .lastStatKey = "Text"}};
        catalogue.lists[StoryAssetTypes::CLOTH] = {{.name = "coat", .id = 0}, {.name = "gown", .id = 7}};
        catalogue.lists[StoryAssetTypes::HAIR] = {{.name = "braid", .id = 7}};
    }

    void Play(const QString& script) {
        Load(Episode(script),
             [&](Engine::Scene& scene) { scene.Context().BindNewObject<StoryDB>(story.Get<StoryCatalogue>()); });
        Start();
    }

    /// The stats in the player's record on disk.
    QStringList StoredStats() {
        // Putting the stored record over the live one makes the query below see only what was
        // written to disk.
        Data::Player::Instance().playerData = Stored<Data::PlayerData>(Data::DataKeys::Player());
        QStringList stats;
        for (const auto& stat : Data::Player::GetStoryInfo(Data::StoryID::AB).variables) {
            stats.append(stat.name + '=' + stat.value);
        }
        return stats;
    }
};

TEST_F(Catalogued, AStatGoesIntoTheSaveSlotBothWays) {
    Play("M: say a | add 3 I | add 2 | say {$Text}");
    EXPECT_EQ(Tap(), "N");
    // Only N has an alias, so I=3 leaves no stat, and the change to N also puts its name into
    // Text.
    EXPECT_THAT(StoredStats(), ElementsAre("N=2"));
    EXPECT_EQ(Data::SerializedVariable::GetOrCreate("Text", {}).value, "N");
    Back();
    EXPECT_THAT(StoredStats(), ElementsAre("N=0"));
}

TEST_F(Catalogued, IfChoiceTestsTheLookOfItsOwnKind) {
    Data::Player::EpisodeData().currentCloth = 7;
    Play(R"(M: IfChoice {"type": "HAIR", "conditions": ["braid"]} | say hair
        | ElseIfChoice {"type": "CLOTH", "conditions": ["coat", "gown"], "anyOrAllConditions": "AllOf_AND"} | say both
        | ElseIfChoice {"type": "CLOTH", "conditions": ["coat", "gown", "cape"]} | say one | end)");
    // Cloth 7 is gown, not braid, though both have id 7; AllOf fails on coat, and the last test
    // needs just one match.
    EXPECT_EQ(Line(), "one");
    EXPECT_THAT(findings.problems, ElementsAre(R"(Episode.json: M, command 1005: there is no CLOTH "cape": add it to )"
                                               "story.json or correct the name"));
}

} // namespace
