/*
 * Checks that Json objects keep their members in insertion order while lookup by key still works,
 * through parsing, changing, copying, bulk erasing and printing. Small and large objects are both
 * tried, because large ones are indexed and the index has to follow every change.
 */
#include "engine/json/Json.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

using testing::ElementsAre;

/// The keys of an object, in its order.
std::vector<std::string> KeysOf(const Json& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(Json, ALargeObjectIsReadInItsOrderAndFindsEveryMember) {
    constexpr int Members = 100'000;
    // Neither sorted nor in the order of a hash.
    const auto keyAt = [](int at) { return fmt::format("k{}", (at * 7919) % Members); };
    QByteArray text = "{";
    for (int at = 0; at < Members; ++at) {
        text += QByteArray::fromStdString(fmt::format("{}\"{}\":{}", at ? "," : "", keyAt(at), at));
    }
    text += '}';

    const Json object = ParseJson(text);
    ASSERT_EQ(object.size(), Members);
    int at = 0;
    for (const auto& [key, value] : object.items()) {
        ASSERT_EQ(key, keyAt(at)) << at;
        ASSERT_EQ(value, at) << key;
        ++at;
    }
    // Positions 12 and 13 lie on either side of the first wrap: k95028, then k2947.
    for (const int probe : {0, 1, 12, 13, 4'999, 99'999}) {
        EXPECT_EQ(Member(object, keyAt(probe)), probe);
    }
    // One past the highest key: a missing member reads as null.
    EXPECT_TRUE(Member(object, "k100000").is_null());
    // The text was built without spaces so that printing can give back the very same bytes.
    EXPECT_EQ(ToText(object).toUtf8(), text);
}

TEST(Json, MembersKeepTheirPlacesThroughEveryChange) {
    // Below and above the size at which an object is indexed.
    for (const int members : {4, 40}) {
        Json object = Json::object();
        // Inserted from the highest down, so insertion order differs from sorted order.
        for (int at = members - 1; at >= 0; --at) {
            object[fmt::format("m{}", at)] = at;
        }
        object.erase(fmt::format("m{}", members - 1));
        // Erasing m1 and setting it again moves it to the end, while m0 is only overwritten and
        // keeps its place. Four members m3 m2 m1 m0 thus become m2 m0 m1.
        object.erase(object.find("m1"));
        object["m1"] = "again";
        object["m0"] = "changed";

        std::vector<std::string> expected;
        for (int at = members - 2; at >= 2; --at) {
            expected.push_back(fmt::format("m{}", at));
        }
        expected.insert(expected.end(), {"m0", "m1"});
        EXPECT_EQ(KeysOf(object), expected) << members;
        const Json copy = object;
        EXPECT_EQ(Member(copy, "m0"), "changed") << members;
        EXPECT_EQ(Member(copy, "m1"), "again") << members;
        EXPECT_EQ(Member(copy, "m2"), 2) << members;
        EXPECT_FALSE(copy.contains(fmt::format("m{}", members - 1))) << members;
        EXPECT_EQ(copy, object);

        // Many at once, in one pass: the even numbers.
        const auto isEven = [](const auto& member) {
            return member.second.is_number() && member.second.template get<int>() % 2 == 0;
        };
        const auto before = expected.size();
        // Mirrors isEven by name; m0 is left out because its value is no longer a number. With 4
        // members one goes, with 40 members nineteen.
        std::erase_if(expected, [](const std::string& key) {
            const int at = std::stoi(key.substr(1));
            return at >= 2 && at % 2 == 0;
        });
        EXPECT_EQ(erase_if(object.get_ref<Json::object_t&>(), isEven), before - expected.size()) << members;
        EXPECT_EQ(KeysOf(object), expected) << members;
        EXPECT_EQ(Member(object, "m1"), "again") << members;
        EXPECT_FALSE(object.contains("m2")) << members;
        // With four members m3 was the highest and was erased at the start, so it reads as null.
        EXPECT_EQ(Member(object, "m3"), members > 4 ? Json(3) : Json()) << members;
    }
}

TEST(Json, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    QByteArray text = R"({"b": 1, "a": 2)";
    // The fillers bring the object to 22 members; the last check repeats the case with only two.
    for (int filler = 0; filler < 20; ++filler) {
        text += QByteArray::fromStdString(fmt::format(R"(, "f{}": 0)", filler));
    }
    text += R"(, "b": 3})";
    const Json object = ParseJson(text);
    EXPECT_EQ(object.size(), 22);
    EXPECT_EQ(KeysOf(object).front(), "b");
    EXPECT_EQ(Member(object, "b"), 3);
    EXPECT_THAT(KeysOf(ParseJson(R"({"y": 1, "x": 2, "y": 3})")), ElementsAre("y", "x"));
}

} // namespace
} // namespace Engine
