/*
 * Checks the conversion of records to and from JSON along two routes: ReadText and WriteText work
 * on text, while Parse, Read and Write go through an nlohmann-json document. Several tests send
 * the same data down both routes and demand the same result, which makes the document route the
 * yardstick for the text route. Others pin down exact text, key order, the place named in an
 * error, and the rule that a failed read leaves the record as it was. Random input comes from
 * fixed seeds, so a failure can be repeated.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <random>

#include "SampleRecords.h"
#include "platform/JsonRecord.h"

namespace {

using engine::JsonReadResult;
using engine::JsonRecord;
using sample::CarInf;
using sample::GameData;

// Needs ordered_json, which iterates in the order of insertion; the plain json type sorts its keys
// and would hide a wrong field order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
}

TEST(JsonRecordTest, KeysAreWrittenInFieldOrder) {
    auto json = JsonRecord::Write(sample::MidGameSave());
    EXPECT_EQ(Keys(json),
              (std::vector<std::string>{
                  "carInfo", "money", "currentCarID", "level", "gift", "carSoldInfo", "gamePhysics",
                  "offerCounter", "offerCarInfo", "offerCarUnlockCounter", "physicLevels", "physicsPrice",
                  "upgradeMoney", "toolRewardMoney", "modifiedRewardMoney", "firstOpenOfferCarsID",
                  "firstOpenPersonalCarsID", "selectLanguage"}));
    EXPECT_EQ(Keys(json["carInfo"]),
              (std::vector<std::string>{"LevelName", "floatPrice", "carBuyPrice", "carID", "offers"}));
    EXPECT_EQ(Keys(json["physicLevels"]),
              (std::vector<std::string>{"grindLevel", "paintLevel", "hammerLevel", "screwLevel", "laserLevel",
                                        "scrapeLevel", "foamAndWashLevel", "leverLevel"}));
    ASSERT_TRUE(json["physicsPrice"].is_array());
    ASSERT_EQ(json["physicsPrice"].size(), 8u);
    EXPECT_EQ(
        Keys(json["physicsPrice"][0]),
        (std::vector<std::string>{"reward", "currentPrice", "currentValue", "rewardValue", "unlocked"}));
    EXPECT_EQ(json["carSoldInfo"].size(), 200u);
    // Flags must come out as true or false: a number in a boolean field is refused on reading.
    EXPECT_TRUE(json["carSoldInfo"][0].is_boolean());
}

TEST(JsonRecordTest, TheTextIsCompactAndTyped) {
    // 850.5 is exact in a float, so its text is certain. A float with a whole value keeps its
    // ".0", as 1.0 does below, while integers have none.
    CarInf car{"Level 2", 850.5f, 850, 2, {900, 1000, 1100}};
    EXPECT_EQ(
        JsonRecord::WriteText(car),
        R"({"LevelName":"Level 2","floatPrice":850.5,"carBuyPrice":850,"carID":2,"offers":[900,1000,1100]})");
    sample::GamePhysics physics{4, 0, 1.0f};
    EXPECT_EQ(JsonRecord::WriteText(physics),
              R"({"totalPhysic":4,"unlockPhysicCount":0,"lockPhysicPercent":1.0})");
    GameData rich;
    // This is 2^64 - 1, the largest uint64_t. It fits no signed 64-bit integer and a double would
    // round it to 2^64, so the value must stay unsigned all the way.
    rich.money = 18446744073709551615ull;
    EXPECT_EQ(JsonRecord::Write(rich)["money"].get<uint64_t>(), 18446744073709551615ull);
}

TEST(JsonRecordTest, FloatsAreWrittenShortAndReadBackExactly) {
    sample::GamePhysics physics;
    // Widened to a double, 0.1f is about 0.10000000149, so the writer has to find the shortest
    // digits that still give the same float.
    physics.lockPhysicPercent = 0.1f;
    EXPECT_EQ(JsonRecord::Write(physics)["lockPhysicPercent"].dump(), "0.1");
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> any(-1e6f, 1e6f);
    for (int i = 0; i < 2000; ++i) {
        sample::GamePhysics out, in;
        // Round 0 uses a tiny value that the even spread over plus or minus a million would hardly
        // ever give.
        out.lockPhysicPercent = i == 0 ? 1e-30f : any(rng);
        ASSERT_TRUE(JsonRecord::ReadText(JsonRecord::WriteText(out), in));
        ASSERT_EQ(in.lockPhysicPercent, out.lockPhysicPercent);
    }
}

TEST(JsonRecordTest, ARecordSurvivesARoundTrip) {
    GameData saved = sample::MidGameSave();
    GameData loaded;
    // Without this difference at the start, a reader that did nothing at all would pass.
    ASSERT_FALSE(loaded == saved);
    JsonReadResult r = JsonRecord::ReadText(JsonRecord::WriteText(saved), loaded);
    ASSERT_TRUE(r) << r.error;
    EXPECT_TRUE(loaded == saved);
}

TEST(JsonRecordTest, AMissingKeyLeavesItsFieldAndExtraKeysAreIgnored) {
    GameData data = sample::MidGameSave();
    // The copy is changed only in the two values that the text supplies, so the comparison also
    // catches a field that was reset by mistake.
    GameData expected = data;
    // An older build's save: fewer keys, one nested record partly there, an unknown key.
    JsonReadResult r = JsonRecord::ReadText(
        R"({"money": 5, "carInfo": {"carID": 7}, "removedField": [1, 2], "gamePhysics": {}, "extra": {"a": 1}})",
        data);
    ASSERT_TRUE(r) << r.error;
    expected.money = 5;
    expected.carInfo.carID = 7;
    EXPECT_TRUE(data == expected);
    EXPECT_EQ(data.carInfo.LevelName, "Level 23");
    EXPECT_EQ(data.selectLanguage, 19);

    ASSERT_TRUE(JsonRecord::ReadText("{}", data));
    EXPECT_TRUE(data == expected);
}

TEST(JsonRecordTest, ArraysReplaceLengthsAndOverwriteElementsInPlace) {
    GameData data = sample::MidGameSave();
    // An array in the text sets the new length: offers shrinks to one entry and [] empties the
    // list, whereas a missing key would have left it alone.
    ASSERT_TRUE(JsonRecord::ReadText(R"({"carInfo": {"offers": [1]}, "firstOpenOfferCarsID": []})", data));
    EXPECT_EQ(data.carInfo.offers, std::vector<int32_t>{1});
    EXPECT_TRUE(data.firstOpenOfferCarsID.empty());

    // Element 0 keeps what its JSON object lacks; elements beyond the old length start from defaults.
    ASSERT_TRUE(JsonRecord::ReadText(
        R"({"physicsPrice": [{"reward": false}, {}, {}, {}, {}, {}, {}, {}, {"currentPrice": 7}]})", data));
    ASSERT_EQ(data.physicsPrice.size(), 9u);
    EXPECT_EQ(data.physicsPrice[0].currentPrice, 100);
    EXPECT_TRUE(data.physicsPrice[3].reward) << "an element's missing keys keep their values";
    EXPECT_EQ(data.physicsPrice[3].currentPrice, 850);
    // The save had eight elements, so index 8 is new: its price of 7 comes from the text and its
    // unlocked list from the defaults.
    EXPECT_EQ(data.physicsPrice[8].currentPrice, 7);
    EXPECT_EQ(data.physicsPrice[8].unlocked, (std::vector<bool>{true, false, false}));
}

// Everything that is wrong is reported with its place, and the record is left exactly as it was,
// even when fields before the bad one were fine.
TEST(JsonRecordTest, BadTextIsReportedAndNothingIsApplied) {
    const GameData original = sample::MidGameSave();
    struct Case {
        const char* text;
        const char* errorPart;
    };
    // The first four rows fail in parsing. The others are valid JSON with a wrong type or range,
    // and the message names the path by keys and indexes. 3000000000 is above 2147483647, the most
    // that the 32-bit level can hold, and 1e300 is beyond a float.
    const Case cases[] = {
        {"", "not valid JSON"},
        {"{", "not valid JSON"},
        {"not json", "not valid JSON"},
        {R"({"money": 5,})", "not valid JSON"},
        {"[1, 2]", "the record: expected an object, found array"},
        {"null", "expected an object"},
        {R"({"money": 9, "level": "ten"})", "level: expected an integer, found string"},
        {R"({"money": -1})", "money: expected a non-negative integer in the field's range, found -1"},
        {R"({"money": 12.5})", "money: expected a non-negative integer, found 12.5"},
        {R"({"level": 3000000000})", "level: expected an integer in the field's range"},
        {R"({"toolRewardMoney": 1})", "toolRewardMoney: expected true or false, found 1"},
        {R"({"carInfo": {"LevelName": 3}})", "carInfo.LevelName: expected a string, found 3"},
        {R"({"carInfo": {"offers": [1, "x"]}})", "carInfo.offers[1]: expected an integer, found string"},
        {R"({"carInfo": {"floatPrice": "850"}})", "carInfo.floatPrice: expected a number, found string"},
        {R"({"carInfo": {"floatPrice": 1e300}})",
         "carInfo.floatPrice: expected a number in the field's range"},
        {R"({"carInfo": []})", "carInfo: expected an object, found array"},
        {R"({"carSoldInfo": [true, null]})", "carSoldInfo[1]: expected true or false, found null"},
        {R"({"physicsPrice": [{}, {"unlocked": [true, 0]}]})",
         "physicsPrice[1].unlocked[1]: expected true or false"},
        {R"({"gamePhysics": null})", "gamePhysics: expected an object, found null"},
    };
    for (const auto& c : cases) {
        GameData data = original;
        JsonReadResult r = JsonRecord::ReadText(c.text, data);
        EXPECT_FALSE(r) << c.text;
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.text << " → " << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos) << r.error;
        EXPECT_TRUE(data == original) << c.text;

        // The same verdict from a parsed document (JsonRecord::Read).
        JsonRecord::Json json;
        std::string parseError;
        if (!JsonRecord::Parse(c.text, &json, &parseError)) {
            // Text that does not parse leaves no document to compare with, so only the kind of
            // error is checked; rfind with position 0 tests how the message starts.
            EXPECT_EQ(r.error.rfind("not valid JSON", 0), 0u) << c.text << " → " << r.error;
            continue;
        }
        // The failed ReadText left data equal to original, so the same record can be used for the
        // second route.
        JsonReadResult fromDocument = JsonRecord::Read(json, data);
        EXPECT_EQ(fromDocument.error, r.error) << c.text;
        EXPECT_TRUE(data == original) << c.text;
    }
}

TEST(JsonRecordTest, TheTextIsValidJsonOrItIsRefused) {
    const GameData original = sample::MidGameSave();
    // The texts break the grammar or the encoding: something after the end, a leading zero, a
    // trailing comma, an unknown escape, a raw tab in a string, half a surrogate pair, a broken
    // UTF-8 sequence, a number beyond a double. In the last one level has the wrong type as well,
    // but the syntax error further on must be the one reported.
    for (const char* text : {"{} x",
                             "{}{}",
                             R"({"money": 01})",
                             R"({"money": 1,})",
                             R"({"carInfo": {"offers": [1,]}})",
                             R"({"carInfo": {"LevelName": "a\qb"}})",
                             "{\"carInfo\": {\"LevelName\": \"tab\there\"}}",
                             R"({"carInfo": {"LevelName": "\ud800"}})",
                             R"({"carInfo": {"LevelName": "\udc00x"}})",
                             R"({"carInfo": {"LevelName": "\u12"}})",
                             "{\"carInfo\": {\"LevelName\": \"\xc3\x28\"}}",
                             R"({"money": 1e999})",
                             R"({"money": -})",
                             R"({"money": .5})",
                             R"({"money": 1.})",
                             R"({"money": tru})",
                             R"({money: 1})",
                             R"({"money" 1})",
                             "{\"unknown\": [[[{\"a\": [}]]]}",
                             R"({"level": "x", "money": })"}) {
        GameData data = original;
        JsonReadResult r = JsonRecord::ReadText(text, data);
        EXPECT_FALSE(r) << text;
        // None of the texts holds a line break, so the line is 1 for all of them; the column is
        // left open.
        EXPECT_EQ(r.error.rfind("not valid JSON: at line 1, column ", 0), 0u) << text << " → " << r.error;
        EXPECT_TRUE(data == original) << text;
        JsonRecord::Json json;
        EXPECT_FALSE(JsonRecord::Parse(text, &json, nullptr)) << "nlohmann-json refuses it too: " << text;
    }
}

TEST(JsonRecordTest, StringsAndNumbersReadAsNlohmannReadsThem) {
    const char* text = R"({"carInfo": {"LevelName": "Caf\u00e9 \ud83d\ude00 \"q\" \\ \/ \b\f\n\r\t Ünï"},)"
                       R"( "gamePhysics": {"lockPhysicPercent": 1e-999}, "money": 18446744073709551615,)"
                       "\n\t \"level\": -2147483648 }";
    GameData fast, slow;
    ASSERT_TRUE(JsonRecord::ReadText(text, fast));
    JsonRecord::Json json;
    ASSERT_TRUE(JsonRecord::Parse(text, &json, nullptr));
    ASSERT_TRUE(JsonRecord::Read(json, slow));
    EXPECT_TRUE(fast == slow);
    EXPECT_EQ(fast.carInfo.LevelName, "Café 😀 \"q\" \\ / \b\f\n\r\t Ünï");
    EXPECT_EQ(fast.gamePhysics.lockPhysicPercent, 0.0f);
    EXPECT_EQ(fast.money, 18446744073709551615ull);
    // Written as a subtraction because 2147483648 does not fit an int, so the plain literal would
    // have a wider type.
    EXPECT_EQ(fast.level, -2147483647 - 1);
}

// Mangled saves (bytes changed, cut short, doubled) never crash the reader, and it agrees with
// nlohmann-json on every one: same verdict on the text, same record when it reads.
TEST(JsonRecordTest, MangledTextAgreesWithTheDocumentReader) {
    const GameData original = sample::MidGameSave();
    const std::string text = JsonRecord::WriteText(original);
    // Structural characters, digits and letters from true, false and null keep many edits close to
    // valid JSON. The last three bytes add a control character and bytes that can break UTF-8.
    const std::string alphabet = "{}[],:\"\\0123456789.-+eEtrufalsn \x01\xff\xc3";
    std::mt19937 rng(5);
    for (int round = 0; round < 4000; ++round) {
        std::string mangled = text;
        int edits = 1 + static_cast<int>(rng() % 3);
        for (int e = 0; e < edits; ++e) {
            size_t at = rng() % mangled.size();
            switch (rng() % 4) {
                case 0:
                    mangled[at] = alphabet[rng() % alphabet.size()];
                    break;
                case 1:
                    // The count may run past the end; erase then stops at the end of the string.
                    mangled.erase(at, 1 + rng() % 8);
                    break;
                case 2:
                    mangled.insert(at, 1, alphabet[rng() % alphabet.size()]);
                    break;
                case 3:
                    mangled.resize(at);
                    break;
            }
            // Cutting or erasing at 0 can leave nothing, and the next edit would then take a
            // remainder by a size of zero.
            if (mangled.empty()) mangled = "{";
        }
        // Both start from the same record, because keys lost in the mangling leave the old values
        // in place and other starting values would show up as a difference.
        GameData fast = original, slow = original;
        JsonReadResult r = JsonRecord::ReadText(mangled, fast);
        JsonRecord::Json json;
        bool parses = JsonRecord::Parse(mangled, &json, nullptr);
        if (!parses) {
            ASSERT_FALSE(r) << mangled;
            ASSERT_EQ(r.error.rfind("not valid JSON", 0), 0u) << mangled << " → " << r.error;
            ASSERT_TRUE(fast == original);
            continue;
        }
        JsonReadResult d = JsonRecord::Read(json, slow);
        ASSERT_EQ(r.ok, d.ok) << mangled << " → " << r.error << " / " << d.error;
        ASSERT_TRUE(fast == slow) << mangled;
        if (!r.ok) {
            // fast equals slow by now, so this one check shows that neither route changed its
            // record on failure.
            ASSERT_TRUE(fast == original);
        }
    }
}

// The text writer gives nlohmann-json's compact dump of the same record. Reals are the exception
// allowed: nlohmann's Grisu2 sometimes gives more digits than the shortest (6.8570255000000004e+19
// for the float 6.8570255e+19); both read back to the same value.
TEST(JsonRecordTest, TheTextWriterMatchesTheDocumentWriter) {
    for (const GameData& data : {GameData{}, sample::MidGameSave()})
        EXPECT_EQ(JsonRecord::WriteText(data), JsonRecord::Write(data).dump());

    CarInf car;
    // The zero byte is appended as a char: inside the literal it would end the string there, and
    // "end" would be lost.
    car.LevelName = std::string("ctl \x01\x1f \"quoted\" back\\slash / é 😀 \x7f") + '\0' + "end";
    EXPECT_EQ(JsonRecord::WriteText(car), JsonRecord::Write(car).dump());

    std::mt19937 rng(11);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-30, 30);
    int mismatches = 0;
    for (int i = 0; i < 20000; ++i) {
        // Exponents from -30 to 30 keep the value inside a float's normal range, so the cast gives
        // neither infinity nor a subnormal. Odd rounds are negative.
        double d = mantissa(rng) * std::pow(10.0, exponent(rng)) * (i % 2 ? -1 : 1);
        sample::GamePhysics physics;
        physics.lockPhysicPercent = static_cast<float>(d);
        std::string fast = JsonRecord::WriteText(physics), document = JsonRecord::Write(physics).dump();
        if (fast != document) ++mismatches;
        sample::GamePhysics a, b;
        ASSERT_TRUE(JsonRecord::ReadText(fast, a));
        ASSERT_TRUE(JsonRecord::ReadText(document, b));
        ASSERT_EQ(a.lockPhysicPercent, physics.lockPhysicPercent) << fast;
        ASSERT_EQ(b.lockPhysicPercent, physics.lockPhysicPercent) << document;
        // Where the two texts differ, the text writer's form must not be the longer one.
        ASSERT_LE(fast.size(), document.size());
    }
    // 200 of 20000 is one percent.
    EXPECT_LT(mismatches, 200) << "nlohmann's longer forms are rare";
    // Unlike the random values, these must match character for character. They include both zeros,
    // large and small powers of ten, and 1e-45f, which rounds to the smallest subnormal float.
    for (float f :
         {0.0f, -0.0f, 1.0f, 0.1f, 100000.0f, 1e15f, 1e16f, 0.0001f, 0.00001f, 123456.5f, 1e-45f, 850.5f})
        if (sample::GamePhysics p{4, 0, f}; JsonRecord::WriteText(p) != JsonRecord::Write(p).dump())
            ADD_FAILURE() << JsonRecord::WriteText(p) << " vs " << JsonRecord::Write(p).dump();
}

TEST(JsonRecordTest, IntegralRealsAreAcceptedAsIntegers) {
    GameData data;
    // Both numbers are written as reals but have whole values, so nothing is lost; the 12.5 for
    // money in the table of bad texts is refused.
    ASSERT_TRUE(JsonRecord::ReadText(R"({"level": 12.0, "money": 1e3})", data));
    EXPECT_EQ(data.level, 12);
    EXPECT_EQ(data.money, 1000u);
}

TEST(JsonRecordTest, DeepOrHugeInputIsAnErrorNotACrash) {
    GameData data;
    // These brackets never close, so the text is not valid JSON. The nested text below closes all
    // of its 100000 and is valid, so it must fail only because a record has to be an object. A
    // reader that called itself once per bracket could run out of stack on either.
    std::string deep(200000, '[');
    EXPECT_FALSE(JsonRecord::ReadText(deep, data));
    std::string nested = std::string(100000, '[') + std::string(100000, ']');
    JsonReadResult r = JsonRecord::ReadText(nested, data);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("expected an object"), std::string::npos);
}

TEST(JsonRecordTest, InvalidUtf8IsWrittenWithoutThrowing) {
    CarInf car;
    // The bytes 0xff and 0xfe never occur in UTF-8, and nlohmann-json's dump throws on them by
    // default. What they turn into is left open here; the text just has to be readable again.
    car.LevelName = "Level \xff\xfe";
    std::string text;
    EXPECT_NO_THROW(text = JsonRecord::WriteText(car));
    CarInf back;
    EXPECT_TRUE(JsonRecord::ReadText(text, back));
}

enum class Kind : int { Normal = 0, Secret = 1 };

// Holds an enum, a fixed array, a map, an optional, a double, a signed 64-bit integer and nested
// arrays, each with a default that is easy to tell from what the tests read.
struct Everything {
    Kind kind = Kind::Normal;
    std::array<int, 3> fixed{1, 2, 3};
    std::map<std::string, std::string> tokens{{"level_10", "abc123"}};
    std::optional<int> maybe;
    double real = 0.25;
    int64_t big = -5;
    std::vector<std::vector<int>> grid{{1}, {2, 3}};

    // Names each field once for both reading and writing. The order of the calls is the order of
    // the keys in the text, and a field left out here would be neither written nor read.
    template <class V>
    void Visit(V& v) {
        v("kind", kind);
        v("fixed", fixed);
        v("tokens", tokens);
        v("maybe", maybe);
        v("real", real);
        v("big", big);
        v("grid", grid);
    }
    bool operator==(const Everything&) const = default;
};

TEST(JsonRecordTest, OtherFieldKinds) {
    Everything e;
    // The enum appears as its number, and the empty optional as null instead of being left out.
    EXPECT_EQ(JsonRecord::WriteText(e),
              R"({"kind":0,"fixed":[1,2,3],"tokens":{"level_10":"abc123"},"maybe":null,"real":0.25,"big":-5,)"
              R"("grid":[[1],[2,3]]})");
    Everything in;
    ASSERT_TRUE(JsonRecord::ReadText(
        R"({"kind":1,"fixed":[4,5,6],"tokens":{"level_20":"def456"},"maybe":7,"grid":[]})", in));
    EXPECT_EQ(in.kind, Kind::Secret);
    EXPECT_EQ(in.fixed, (std::array<int, 3>{4, 5, 6}));
    // The map is replaced as a whole: level_10 from the defaults is gone, whereas a nested record
    // would have kept what the text lacks.
    EXPECT_EQ(in.tokens, (std::map<std::string, std::string>{{"level_20", "def456"}}));
    EXPECT_EQ(in.maybe, 7);
    EXPECT_TRUE(in.grid.empty());

    Everything before = in;
    // A std::array cannot change its length, so two entries for three are an error, where a vector
    // would simply have become shorter.
    JsonReadResult r = JsonRecord::ReadText(R"({"fixed":[1,2]})", in);
    EXPECT_FALSE(r);
    EXPECT_NE(r.error.find("fixed: expected an array of 3 entries, found 2"), std::string::npos) << r.error;
    EXPECT_TRUE(in == before);
}

}  // namespace
