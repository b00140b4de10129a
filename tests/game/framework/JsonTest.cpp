/*
 * Pins how JSON is read and written. A wrong key, index or type gives null, an empty result or the
 * caller's default, numbers are converted and clamped to the type asked for, and text that does
 * not parse makes a false Reply.
 */
#include "game/framework/net/JsonObject.h"
#include "game/framework/net/Reply.h"
#include "game/framework/utils/Masked.h"

#include <gmock/gmock.h>

#include <climits>

namespace orvane::test {
namespace {

TEST(JsonView, ReadsTheWrongShapeAsNothing) {
    const Reply reply(R"({"result": 1, "data": {"list": [1, {"id": 2}], "text": "many", "object": {"a": 1}}})");
    const JsonView data = reply.data();

    EXPECT_EQ(data["list"][1]["id"].asInt(), 2);
    EXPECT_EQ(data["list"]["id"].asInt(-1), -1);
    EXPECT_TRUE(data["list"][2].isNull() && data["list"][-1].isNull() && data[0].isNull());
    EXPECT_EQ(data["text"]["deep"][3]["deeper"].asString("none"), "none");
    EXPECT_EQ(data["text"].asInt(7), 7);
    EXPECT_EQ(data["object"].asString(), "");
    EXPECT_THAT(data["object"].asInts(), testing::IsEmpty());
    EXPECT_THAT(data["list"].keys(), testing::IsEmpty());
}

TEST(JsonView, ConvertsAndClampsNumbers) {
    const Reply reply(R"(["12", 3.9, true, 1e30, -1e300, 9007199254740993, "9007199254740993", "nan"])");
    const JsonView list = reply.root();

    // 3.9 loses its fraction, true counts as 1, and a number in quotes is parsed and clamped like
    // a bare one.
    EXPECT_THAT(list.asInts(), testing::ElementsAre(12, 3, 1, INT_MAX, INT_MIN, INT_MAX, INT_MAX, 0));
    // This is 2^53 + 1, which a double would round to 2^53, so the value must not pass through
    // floating point.
    EXPECT_EQ(list[5].asInt64(), 9007199254740993);
    EXPECT_EQ(list[6].asInt64(), 9007199254740993);
    EXPECT_EQ(list[5].asString(), "9007199254740993");
    EXPECT_TRUE(std::isfinite(list[4].asFloat()));
}

TEST(Reply, IsFalseForWhatIsNotJson) {
    // The last text opens 100000 arrays, so the parser has to give up instead of recursing until
    // the stack is exhausted.
    for (const std::string& text : {std::string(), std::string("<html>"), std::string(100000, '[')}) {
        const Reply reply(text);
        EXPECT_FALSE(reply);
        EXPECT_FALSE(reply.succeeded());
    }
    EXPECT_TRUE(Reply("/* a comment */ {\"result\": 1}").succeeded());
}

TEST(JsonObject, WritesEveryKindOfMember) {
    enum class Part { Helmet = 2 };
    // 1LL << 40 does not fit in 32 bits, and the star character must leave as an ASCII escape.
    const JsonObject request{{"a", 1LL << 40},      {"b", Part::Helmet}, {"c", std::vector{1, 2}},     {"d", "星\""},
                             {"e", Masked<int>(7)}, {"f", true},         {"g", JsonObject{{"x", 0.5}}}};
    EXPECT_EQ(request.toText(), R"({"a":1099511627776,"b":2,"c":[1,2],"d":"\u661f\"","e":7,"f":true,"g":{"x":0.5}})"
                                "\n");
    EXPECT_EQ(JsonObject().toText(), "{}\n");
}

} // namespace
} // namespace orvane::test
