/*
 * Checks how markup is split into styled runs and escaped, and how numbered placeholders are
 * filled.
 */
#include "engine/text/Markup.h"
#include "engine/text/Placeholders.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

TEST(Markup, TagsStyleTheirRunsAndNest) {
    // The second </b> has nothing to close and adds no run.
    const auto runs = ParseMarkup(R"(a<b>b<color=#ff0000><i>c</i></color></b></b><sprite name="coin"><sprite=0>d)");
    ASSERT_EQ(runs.size(), 6);
    EXPECT_TRUE(runs[1].bold && !runs[1].italic && !runs[1].color.isValid());
    EXPECT_TRUE(runs[2].bold && runs[2].italic && runs[2].color == Qt::red);
    EXPECT_EQ(runs[3].sprite, "coin");
    EXPECT_EQ(runs[4].sprite, "0");
    EXPECT_TRUE(!runs[5].bold && !runs[5].color.isValid());
}

TEST(Markup, WhatIsEscapedOrUnknownStaysText) {
    EXPECT_EQ(PlainText("1 < 2 <img src=x> <b>!"), "1 < 2 <img src=x> !");
    // Typed text may contain <lt> itself, and must still come back unchanged.
    const QString typed = "<b>Mira<lt><sprite=0>";
    EXPECT_EQ(PlainText("<i>" + EscapeMarkup(typed) + "</i>"), typed);
}

TEST(Placeholders, AreFilledUnlessTheFormatIsInvalid) {
    // Doubled braces become single ones, and the inserted "{1}" is not filled again.
    EXPECT_EQ(FillPlaceholders("{1} {{{0}}}", {"{1}", "b"}), "b {{1}}");
    // One bad brace or index returns the whole format untouched.
    for (const QString invalid : {"{0} {", "} {0}", "{0} {2}", "{0} /home/{me}"}) {
        EXPECT_EQ(FillPlaceholders(invalid, {"a", "b"}), invalid);
    }
}

} // namespace
} // namespace Engine
