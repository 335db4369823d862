/*
 * Plays one short script for each condition and reads from the spoken line which branch it took.
 * The fork, country, language and app version are set up first, and the scripts compare against
 * them; a last test gives a condition with nothing to test.
 */
#include "data/settings/LocalConfigService.h"
#include "engine/core/Config.h"
#include "engine/localization/Localization.h"
#include "tests/support/FlowchartTest.h"

namespace {

using Conditions = Tests::FlowchartTest;

TEST_F(Conditions, TestWhatTheySay) {
    Data::Player::EpisodeData().AddFork("Pier");
    Data::SettingsManager::SettingsData().geoLocation = "NO";
    Engine::Localization::SetLanguage("Russian");
    Project().Context().BindSingle<Data::LocalConfigService>(Engine::Config::Defaults());
    Project().Context().Resolve<Data::LocalConfigService>().AppVersion = "1.9";

    // The capital words stand for whole conditions and are filled in below. With Flag false and
    // Text empty at the start, YES holds and NO does not; TAKEN names the fork added above and
    // MISSED one that was never added. Versions compare part by part as numbers, so 1.9 is below
    // 1.10 and equals 1.9.0. A main group that holds passes without an extra group, even when the
    // two are linked by AND.
    const std::pair<QString, bool> cases[]{
        {R"(If {"conditions": [NO, YES]})", true},
        {R"(If {"conditions": [NO, YES], ALL})", false},
        {R"(IfAdvanced {"mainGroup": [NO], "extraGroup": [NO, YES]})", true},
        {R"(IfAdvanced {"mainGroup": [NO], "extraGroup": [NO, YES], "extraGroupOperator": "AllOf_AND"})", false},
        {R"(IfAdvanced {"mainGroup": [YES], "linkOperator": "AllOf_AND"})", true},
        {R"(IfAdvanced {"mainGroup": [YES], "extraGroup": [NO], "linkOperator": "AllOf_AND"})", false},
        {R"(IfFork {"conditions": [MISSED, TAKEN]})", true},
        {R"(IfFork {"conditions": [MISSED, TAKEN], ALL})", false},
        {R"(IfFork {"conditions": [{"fork": "Pier", "series": 2, "season": 1}]})", false},
        {R"(if N=1 | ElseIfFork {"conditions": [TAKEN]})", true},
        {R"(IfVariableAndFork {"variableConditions": [YES], "forkConditions": [TAKEN]})", true},
        {R"(IfVariableAndFork {"variableConditions": [YES], "forkConditions": [MISSED]})", false},
        {R"(IfGeoLocation {"locations": ["se", "no"]})", true},
        {R"(IfGeoLocation {"locations": ["se", "no"], "matchMode": "AllOf_AND"})", false},
        {R"(IfAppVersion {"minimumVersion": "1.10"})", false},
        {R"(IfAppVersion {"minimumVersion": "1.9.0"})", true},
        {R"(IfLanguage {"requiredLanguage": "Russian"})", true},
        {R"(IfLanguage {"requiredLanguage": "English"})", false},
    };
    for (const auto& [test, holds] : cases) {
        // The replacement heeds case, so NO leaves the country "no" as it is.
        Play("M: " +
             QString(test)
                 .replace("YES", R"({"variable": "Flag", "value": false})")
                 .replace("NO", R"({"variable": "Text", "compareOperator": "NotEquals", "value": ""})")
                 .replace("TAKEN", R"({"fork": "Pier", "series": 1, "season": 1})")
                 .replace("MISSED", R"({"fork": "Cave", "series": 1, "season": 1})")
                 .replace("ALL", R"("anyOrAllConditions": "AllOf_AND")") +
             " | say true | else | say false | end");
        EXPECT_THAT(findings.problems, testing::IsEmpty());
        EXPECT_EQ(Line(), holds ? "true" : "false") << test.toStdString();
    }
}

TEST_F(Conditions, AnIncompleteOneIsLoggedAndPassed) {
    // The If lacks its conditions: the error is logged, and the block goes on with the command
    // after it.
    Play("M: If | say inside | end");
    EXPECT_EQ(Line(), "inside");
    EXPECT_THAT(log.Errors(), testing::ElementsAre("Episode:M.If#0 cannot run due to missing required properties"));
}

} // namespace
