/*
 * Pins down the conversion rules of the script values: text to number and back, wrapping to
 * integers, loose comparison, and access to objects by name. The text functions are tested alone,
 * while the Value and Object tests run in the application fixture. Most cases are tables of edge
 * values where standard C++ conversions would give other results or be undefined.
 */
#include "runtime/core/Random.h"
#include "runtime/core/Text.h"
#include "runtime/core/values/Object.h"
#include "support/AppTest.h"

#include <cmath>
#include <numeric>

namespace runtime {
namespace {

using ValueTest = support::AppTest;

TEST(TextTest, ReadsNumbers) {
    // Blank text counts as zero, and surrounding spaces are ignored. Values out of range go to
    // infinity or zero and are not errors.
    const std::pair<const char*, double> numbers[] = {
        {"", 0},      {" \t", 0},   {" 12 ", 12}, {"-1.5", -1.5},      {"+3", 3},     {".4", 0.4},
        {"1e3", 1e3}, {"0X1f", 31}, {"5.", 5},    {"1e999", INFINITY}, {"1e-999", 0}, {"-Infinity", -INFINITY}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(toNumber(text), number) << text;
    // strtod would accept some of these, such as inf, nan and 0x1.8, and would read 12px as 12, so
    // its result cannot be used unchecked.
    for (const char* text : {"null", "1 2", "12px", "0x", "0x1.8", "--1", "+-1", "-", ".", "1e", "inf", "nan"})
        EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

TEST(TextTest, WritesTheShortestTextThatReadsBack) {
    // 0.1 + 0.2 needs all 17 digits to read back as the same double. Negative zero loses its sign,
    // and exponents are not padded as printf would pad them.
    const std::pair<double, const char*> texts[] = {{5, "5"},
                                                    {-0.0, "0"},
                                                    {0.1 + 0.2, "0.30000000000000004"},
                                                    {1.7e12, "1700000000000"},
                                                    {1e21, "1e+21"},
                                                    {1e-7, "1e-7"},
                                                    {NAN, "NaN"},
                                                    {-INFINITY, "-Infinity"}};
    for (const auto& [number, text] : texts)
        EXPECT_EQ(toText(number), text);
}

TEST(TextTest, IntegersAreCutAndWrapped) {
    // The fraction is cut towards zero and the rest wraps modulo 2^32, so 2^32 + 5 gives 5 and
    // 2^31 becomes the lowest int. A double as large as 1e300 is a multiple of 2^32 and gives 0. A
    // plain cast would be undefined for these.
    const std::pair<double, int> integers[] = {{-2.9, -2}, {0x1p31, INT32_MIN}, {0x1p32 + 5, 5}, {1e300, 0}, {NAN, 0}};
    for (const auto& [number, integer] : integers)
        EXPECT_EQ(toInt(number), integer) << number;
}

TEST(TextTest, SplitKeepsEmptyFieldsAndCharactersAreCodePoints) {
    // Three separators make four fields, including the empty ones at both ends.
    EXPECT_THAT(split(";a;;", ";"), testing::ElementsAre("", "a", "", ""));
    // The accented letter takes two bytes in UTF-8, so counting or dropping bytes would give 7 or
    // split the letter.
    EXPECT_EQ(characterCount("Éclair"), 6U);
    EXPECT_EQ(dropCharacters("Éclair", 1), "clair");
}

TEST_F(ValueTest, MatchesWithConversion) {
    EXPECT_TRUE(Value(2).matches("2"));
    // A boolean is compared as a number: true is 1 and matches "1", while "true" reads as NaN and
    // matches nothing. Two texts are compared as texts, so "2" and "2.0" differ.
    EXPECT_TRUE(Value(true).matches("1"));
    EXPECT_TRUE(Value(false).matches(""));
    EXPECT_FALSE(Value(true).matches("true"));
    EXPECT_FALSE(Value("2").matches("2.0"));
    EXPECT_FALSE(Value().matches(""));
    EXPECT_FALSE(Value(NAN).matches(NAN));
}

TEST_F(ValueTest, AccessorsOfAnotherKindAreEmpty) {
    const Value list = Value::List{1, {}, "x"};
    EXPECT_EQ(list.toText(), "1,,x");
    // Looking up a key in a list gives nothing, and looking further into nothing is allowed, so
    // chains need no checks between steps.
    EXPECT_TRUE(list["key"]["deeper"].isNothing());
    EXPECT_TRUE(Value(7).list().empty());
    EXPECT_TRUE(list.function()().isNothing());
    EXPECT_EQ(Arguments({Value(), 4}).text(0, "fallback"), "fallback");
}

TEST_F(ValueTest, ObjectsAreReachedByName) {
    // The property's accessors refer to this variable, so it is declared before the object and
    // outlives it.
    Value held;
    Object object;
    object.defineProperty(
        "field", [&] { return held; }, [&](const Arguments& given) { held = given[0]; });
    object.defineMethod("add", [](const Arguments& given) { return given[0].toNumber() + given[1].toNumber(); });

    object.set("field", "text");
    EXPECT_EQ(object.get("field"), "text");
    EXPECT_EQ(object.call("add", {1, "2"}), 3);
    // Properties and methods do not stand in for each other: calling a property or assigning to a
    // method throws.
    EXPECT_THROW(object.call("field"), Error);
    EXPECT_THROW(object.set("add", 1), Error);
}

TEST_F(ValueTest, TheShuffleMovesEveryElement) {
    // Starts at 2 because a single element has nowhere to go. An ordinary shuffle may leave an
    // element in its place, which one cycle through all of them cannot.
    for (int size = 2; size < 20; ++size) {
        std::vector<int> list(size);
        std::iota(list.begin(), list.end(), 0);
        shuffleIntoCycle(list);
        for (int index = 0; index < size; ++index)
            EXPECT_NE(list[index], index);
    }
}

} // namespace
} // namespace runtime
