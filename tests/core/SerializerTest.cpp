/*
 * Takes a Porch with its lamps through JSON, BSON and copying, and compares what comes out with a
 * single constant text. PorchJson is both the input and the expected output, so a round trip
 * passes when the final text is identical byte for byte. Later tests feed damaged or wrong
 * documents and accept a JsonException as the one kind of failure. The last ones read hand-written
 * content under the authored setting and use the class registry by name.
 */
#include "core/serial/Serializer.h"
#include "tests/core/Lamps.h"
#include "tests/support/Throws.h"

namespace Velmor {
namespace {

// The library name is the part after the comma in "$type", as in "Velmor.Lights.Lantern, Lights".
// The same class name followed by "Other" is refused.
const SerializerSettings Wire{.library = "Lights"};

// The layout has to match the writer exactly, field order included. "$type" stands on the Lantern
// in the list of lamps, but not on doorLight. The Id 9007199254740993 is 2^53 + 1, which a double
// can't hold, so a reader that went through double would lose the last digit.
constexpr std::string_view PorchJson =
    R"({"lamps":[{"Id":0,"flame":1},{"$type":"Velmor.Lights.Lantern, Lights","Id":9007199254740993,"flame":5,)"
    R"("litUntil":"2025-03-10T12:00:00.25Z","oil":0.13,"moths":["a \"grey\"\nöne"],"MothCount":1},null],)"
    R"("doorLight":{"Id":0,"flame":1,"litUntil":"0001-01-01T00:00:00","oil":0.13,"moths":[],"MothCount":0},)"
    R"("usage":{"High":{"Item1":2,"Item2":true},"Out":{"Item1":0,"Item2":false}}})";

TEST(Serializer, AClassDeclaredOnceSurvivesBothEncodingsAndACopy) {
    const auto porch = FromJson<Porch>(PorchJson, Wire);
    const Ref<Lantern> lantern = Cast<Lantern>(porch.lamps.at(1));
    EXPECT_EQ(lantern->Id, 9007199254740993);
    EXPECT_EQ(lantern->litUntil, DateTime::Utc(2025, 3, 10, 12).AddSeconds(0.25));
    // The document has no such field, so the flag shows that reading itself marked the object.
    // FieldCopy is held to the same below.
    EXPECT_TRUE(lantern->wasRead);

    EXPECT_EQ(ToJson(porch, Wire), PorchJson);
    EXPECT_EQ(ToJson(FromJson<Porch>(ToJson(porch, Wire, JsonLayout::Indented), Wire), Wire), PorchJson);
    EXPECT_EQ(ToJson(FromBson<Porch>(ToBson(porch, Wire), Wire), Wire), PorchJson);
    EXPECT_EQ(ToJson(DeepCopy(porch, Wire), Wire), PorchJson);

    // The copy is made through a Ref<Lamp>, yet has to come out as a separate Lantern.
    const Ref<Lamp> copy = DeepCopy(porch.lamps.at(1), Wire);
    EXPECT_TRUE(Is<Lantern>(copy));
    EXPECT_NE(copy, lantern);
    // At the root no "$type" is written, even though the object is a Lantern held as a Lamp.
    EXPECT_THAT(ToJson(copy, Wire), testing::StartsWith(R"({"Id")"));

    // Field by field: a new object of the same class, read as a document would be.
    const Porch fieldCopy = FieldCopy(porch, Wire);
    EXPECT_EQ(ToJson(fieldCopy, Wire), PorchJson);
    // The objects inside are copied too: the two porches share neither the lantern nor the door
    // light, while the null entry stays null.
    EXPECT_NE(fieldCopy.lamps.at(1), lantern);
    EXPECT_TRUE(Cast<Lantern>(fieldCopy.lamps.at(1))->wasRead);
    EXPECT_NE(fieldCopy.doorLight, porch.doorLight);
    EXPECT_FALSE(fieldCopy.lamps.at(2));
    EXPECT_TRUE(Is<Lantern>(FieldCopy(porch.lamps.at(1), Wire)));
}

TEST(Serializer, BsonIsTheStandardLayoutWithNothingAround) {
    using namespace std::string_view_literals;
    // The first byte is the total length, 24: 4 for the length, 8 for Id, 11 for flame and 1 for
    // the closing zero. The literal is split after \x10 because the f of flame would otherwise be
    // read as a hex digit, and it needs the sv suffix because a plain C string would end at the
    // first zero byte.
    EXPECT_EQ(ToBson(Lamp()),
              "\x18\0\0\0\x10Id\0\0\0\0\0\x10"
              "flame\0\x01\0\0\0\0"sv);
}

TEST(Serializer, WhatIsAbsentNullOrUnknownLeavesTheConstructorsValues) {
    // The unknown wick is skipped with everything nested in it, 3.0 passes as a whole number, and
    // the null leaves oil at 0.13. MothCount is written but not taken from the text, so the 7 has
    // no effect.
    const auto lantern = FromJson<Ref<Lantern>>(R"({"wick":{"a":[1]},"Id":3.0,"oil":null,"MothCount":7})");
    EXPECT_EQ(ToJson(lantern), R"({"Id":3,"flame":1,"litUntil":"0001-01-01T00:00:00","oil":0.13,"MothCount":0})");
    EXPECT_FALSE(FromJson<Ref<Lantern>>("null"));
}

TEST(Serializer, BadJsonNamesThePlaceAndNeverTheText) {
    // 4294967296 is 2^32, which would wrap to 0 in 32 bits, and 1e300 is beyond a float. Porch is
    // a known class but no Lamp. A "$type" after another field is refused, because the class must
    // be known before its fields are read.
    const std::pair<std::string, std::string> cases[] = {
        {"", "Malformed JSON"},
        {R"({"lamps":[{"Id":"secret)", "/lamps/0"},
        {"{}\nsecret", "more follows"},
        {std::string(100'000, '['), "too deep"},
        {R"({"lamps":"secret"})", "Expected an array (at /lamps)"},
        {R"({"lamps":[{},{"Id":"secret"}]})", "Expected a number (at /lamps/1/Id)"},
        {R"({"lamps":[{"Id":1.5}]})", "whole number"},
        {R"({"lamps":[{"flame":4294967296}]})", "out of range (at /lamps/0/flame)"},
        {R"({"lamps":[{"flame":"secret"}]})", "/lamps/0/flame"},
        {R"({"doorLight":{"oil":1e300}})", "out of range"},
        {R"({"doorLight":{"litUntil":"secret"}})", "/doorLight/litUntil"},
        {R"({"lamps":[{"$type":"secret"}]})", "is not a kind of Lamp (at /lamps/0/$type)"},
        {R"({"lamps":[{"$type":"Porch, Lights"}]})", "is not a kind of Lamp"},
        {R"({"lamps":[{"$type":"Velmor.Lights.Lantern, Other"}]})", "is not a kind of Lamp"},
        {R"({"lamps":[{"Id":1,"$type":"Velmor.Lights.Lantern, Lights"}]})", "must come first"},
    };
    for (const auto& [text, expected] : cases) {
        using namespace testing;
        EXPECT_THAT([&] { FromJson<Porch>(text, Wire); },
                    ThrowsMessage<JsonException>(AllOf(HasSubstr(expected), Not(HasSubstr("secret")))));
    }
}

TEST(Serializer, DamagedBsonIsReadOrRefusedAndNothingElse) {
    const std::string whole = ToBson(FromJson<Porch>(PorchJson, Wire), Wire);
    // A document cut at any point must be refused. With one byte replaced it may still be
    // readable, so both outcomes pass, but an exception of another type would escape the catch and
    // fail the test.
    for (size_t at = 0; at < whole.size(); ++at) {
        EXPECT_THROW(ParseBson(whole.substr(0, at)), JsonException) << at;
        for (const char byte : {'\0', '\x03', '\x7f', '\xff'}) {
            std::string damaged = whole;
            damaged[at] = byte;
            try {
                FromBson<Porch>(damaged, Wire);
            } catch (const JsonException&) {
            }
        }
    }

    // The byte before the name "usage" is that element's type. A zero there ends the document
    // while its length says that more follows.
    std::string endsEarly = whole;
    endsEarly[whole.find("usage") - 1] = '\0';
    EXPECT_THROW(ParseBson(endsEarly), JsonException);

    // Five bytes make the smallest document: the length and the closing zero. Each round wraps it
    // as field k of another one, adding 4 bytes of length, 1 of type, 2 of name and 1 of end,
    // hence the 8.
    std::string nested("\x05\0\0\0\0", 5);
    for (int depth = 0; depth < 2000; ++depth) {
        const auto size = static_cast<uint32_t>(nested.size() + 8);
        nested = std::string(reinterpret_cast<const char*>(&size), 4) + std::string("\x03k\0", 3) + nested + '\0';
    }
    EXPECT_THROW_WITH(ParseBson(nested), JsonException, "too deeply");
}

TEST(Serializer, AuthoredContentGoesByNamesAndIsHeldToItsFields) {
    // Authored content may name a class without its library, an enum value by name and a number as
    // text.
    const SerializerSettings authored{.authored = true};
    const auto porch = FromJson<Porch>(R"({"lamps":[{"$type":"Lantern","flame":"High","oil":"0.5"}]})", authored);
    EXPECT_EQ(porch.lamps.at(0)->flame, Flame::High);
    EXPECT_EQ(Cast<Lantern>(porch.lamps.at(0))->oil, 0.5f);

    try {
        FromJson<Porch>("{\n\"doorLight\": {\n  \"oli\": 1\n}}", authored);
        FAIL() << "A misspelt field was accepted";
    } catch (const JsonException& error) {
        EXPECT_EQ(error.Reason(), "Lantern has no field \"oli\"");
        EXPECT_EQ(error.Line(), 3);
    }
}

TEST(TypeInfo, ClassesAreCreatedAndOperatedByName) {
    const Ref<Object> object = TypeInfo::Find("Lantern")->Create();
    EXPECT_EQ(object->ClassName(), "Lantern");
    EXPECT_TRUE(object->GetType().IsA(TypeOf<Lamp>()));
    // The argument is passed as text and converted to the Flame that the operation takes.
    object->GetType().FindOperation("Turn")->invoke(*object, "High");
    EXPECT_EQ(Cast<Lamp>(object)->flame, Flame::High);

    EXPECT_FALSE(TypeInfo::Find("Candle"));
    // Compared by address, so a class must have a single TypeInfo.
    EXPECT_EQ(TypeOf<Porch>().FindField("lamps")->shape->heldClass(), &TypeOf<Lamp>());
}

TEST(TypeInfo, NoTwoClassesShareAName) {
    const auto types = TypeInfo::All();
    // This compares neighbours alone, so it finds every duplicate just as long as All() returns
    // the types ordered by name.
    EXPECT_EQ(std::ranges::adjacent_find(types, {}, &TypeInfo::Name), types.end());
}

} // namespace
} // namespace Velmor
