/*
 * Checks how a licence plate is drawn and how its characters are spread over the keys the player
 * types it on. The first tests call the static helpers alone: picking the key characters, filling
 * spare keys, drawing letters and digits, and shuffling labels. PlateSceneTest then runs a real
 * LicensePlateManager in a harness, where the manager must find the plate's text before it makes a
 * plate. Fixed seeds make the random draws repeatable.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Harness.h"
#include "platform/Random.h"
#include "platform/ui/Text.h"
#include "trading/LicensePlateManager.h"

namespace {

using engine::GameObject;

std::string Joined(const std::vector<char>& characters) {
    return std::string(characters.begin(), characters.end());
}

// A character is skipped only while the list holds a single entry equal to it. In "447" the second
// 4 meets the list {4} and is dropped; in "477" the second 7 meets {4, 7} and is kept.
TEST(LicensePlateManagerTest, AKeyCharacterIsLeftOutOnlyAsARepeatOfTheOnlyOneListed) {
    const std::pair<const char*, const char*> cases[] = {
        {"482", "482"}, {"447", "47"}, {"444", "4"},   {"121", "121"},
        {"477", "477"}, {"EEK", "EK"}, {"KEE", "KEE"}, {"ZZZ", "Z"},
    };
    for (auto [text, keys] : cases) EXPECT_EQ(Joined(LicensePlateManager::KeyCharacters(text)), keys) << text;
}

TEST(LicensePlateManagerTest, KeysWithoutAPlateCharacterShowTheFiller) {
    engine::Text a, b, c;
    std::vector<engine::Text*> labels{&a, &b, &c};
    // Labels take the key characters in order, and the filler is called for those left over: two
    // keys for three labels give "47" and one filler.
    LicensePlateManager::FillKeys(labels, {'4', '7'}, [] { return '0'; });
    EXPECT_EQ(a.text + b.text + c.text, "470");
    LicensePlateManager::FillKeys(labels, {'E'}, [] { return 'X'; });
    EXPECT_EQ(a.text + b.text + c.text, "EXX");
}

// E stands twice in the alphabet: over many draws it comes up about twice as often as any other
// letter, and only the alphabet's letters come up.
TEST(LicensePlateManagerTest, LettersComeFromThePlateAlphabetWithETwiceAsLikely) {
    engine::Random::InitState(5);
    std::map<char, int> seen;
    // The alphabet has 19 places for 18 different letters, so 19000 draws give about 1000 for each
    // place and 2000 for E. The 15 percent margin accepts 850 to 1150 for an ordinary letter.
    const int draws = 19000;
    for (int i = 0; i < draws; ++i) ++seen[LicensePlateManager::RandomLetter()];
    EXPECT_EQ(seen.size(), 18u);
    for (auto [letter, count] : seen) {
        ASSERT_NE(std::string(LicensePlateManager::kAlphabet).find(letter), std::string::npos) << letter;
        int expected = letter == 'E' ? 2000 : 1000;
        EXPECT_NEAR(count, expected, expected * 0.15) << letter;
    }
    std::set<char> digits;
    for (int i = 0; i < 500; ++i) digits.insert(LicensePlateManager::RandomDigit());
    // The digit 9 is not among those drawn: the range ends at 8.
    EXPECT_EQ(digits, (std::set<char>{'0', '1', '2', '3', '4', '5', '6', '7', '8'}));
}

TEST(LicensePlateManagerTest, LabelShufflesReachEveryOrder) {
    engine::Text a, b, c;
    std::set<std::vector<engine::Text*>> orders;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random::InitState(seed);
        // The list is rebuilt in the same order for each seed, so every order found comes from one
        // shuffle and not from several in a row.
        std::vector<engine::Text*> labels{&a, &b, &c};
        LicensePlateManager::ShuffleLabels(labels);
        orders.insert(labels);
    }
    EXPECT_EQ(orders.size(), 6u);
}

class PlateSceneTest : public ::testing::Test {
  protected:
    engine::Harness harness;
    std::vector<engine::Text*> digits, letters;

    // Call this once in a test, since it appends to the shared label lists and a second call would
    // give six keys of each kind. The labels are assigned before the first step, so they are in
    // place when the manager starts making plates.
    LicensePlateManager* Manager() {
        auto* manager = GameObject::Create("Plates")->AddComponent<LicensePlateManager>();
        for (int i = 0; i < 3; ++i) {
            digits.push_back(GameObject::Create("Digit")->AddComponent<engine::Text>());
            letters.push_back(GameObject::Create("Letter")->AddComponent<engine::Text>());
        }
        manager->NumberValueText = digits;
        manager->LetterValueText = letters;
        return manager;
    }
    // The tag marks the text as the plate the manager looks for. An inactive plate is not found
    // until it is switched on.
    static engine::Text* Plate(bool active = true) {
        GameObject* plate = GameObject::Create("Plate Text");
        plate->tag = LicensePlateManager::kPlateTag;
        plate->SetActive(active);
        return plate->AddComponent<engine::Text>();
    }
    std::string Keys(const std::vector<engine::Text*>& labels) const {
        std::string all;
        for (const engine::Text* label : labels) all += label->text;
        return all;
    }
};

// Every plate reads a number of 100–998 and three alphabet letters, and every character of it is on
// a key of its kind.
TEST_F(PlateSceneTest, EveryPlateCanBeTypedOnItsKeys) {
    engine::Text* plate = Plate();
    LicensePlateManager* manager = Manager();
    // One step lets the manager find the plate, so the direct calls below have a text to write to.
    harness.Step();
    // The bounds start outside the valid range on opposite sides, so the first number replaces
    // both.
    int lowest = 1000, highest = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        engine::Random::InitState(seed);
        manager->CoordinateSetFunction();
        const std::string& text = plate->text;
        // The length also shows that each call replaces the previous plate: letters left over from
        // an earlier one would make the text longer.
        ASSERT_EQ(text.size(), 6u) << text;
        int number = std::stoi(text.substr(0, 3));
        lowest = std::min(lowest, number);
        highest = std::max(highest, number);
        EXPECT_EQ(text.substr(3), manager->myString);
        for (int i = 0; i < 3; ++i) {
            // Finding the character once is enough, because a key can be pressed again: plate
            // number 447 needs just one 4 key.
            EXPECT_NE(Keys(manager->NumberValueText).find(text[i]), std::string::npos) << text;
            EXPECT_NE(Keys(manager->LetterValueText).find(text[3 + i]), std::string::npos) << text;
            EXPECT_NE(std::string(LicensePlateManager::kAlphabet).find(text[3 + i]), std::string::npos)
                << text;
        }
    }
    EXPECT_GE(lowest, 100);
    EXPECT_LE(highest, 998);
    EXPECT_GT(highest, 950);
}

// The car may be shown after the puzzle starts: its plate is found later and gets one plate of six
// characters, not the letters of a plate made for nothing before it.
TEST_F(PlateSceneTest, APlateFoundLateGetsOnePlateOfSixCharacters) {
    engine::Text* plate = Plate(false);
    LicensePlateManager* manager = Manager();
    harness.Step(3);
    EXPECT_EQ(manager->MonitorCoordinateText, nullptr);
    // Without a plate to write to no letters are drawn, so none are waiting to be joined to those
    // of the real plate.
    EXPECT_TRUE(manager->myString.empty());
    plate->gameObject()->SetActive(true);
    harness.Step();
    EXPECT_EQ(manager->MonitorCoordinateText, plate);
    EXPECT_EQ(plate->text.size(), 6u) << plate->text;
    std::string first = plate->text;
    // Once the plate is found, later frames must leave it alone; a new draw would change the text
    // while the player is typing it.
    harness.Step(5);
    EXPECT_EQ(plate->text, first);
}

}  // namespace
