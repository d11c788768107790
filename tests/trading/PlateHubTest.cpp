#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/DataManager.h"
#include "core/EventManager.h"
#include "core/PrefKeys.h"
#include "core/ValueConverter.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/SaleFixture.h"
#include "trading/LicensePlateButton.h"
#include "trading/LicensePlateManager.h"
#include "trading/LicensePurchaseManager.h"
#include "trading/ParkNewCamera.h"
#include "trading/offerGiftController.h"
#include "upgrades/PhysicsShopManager.h"
#include "upgrades/PhysicsUI.h"

namespace {

using engine::GameObject;
using engine::HapticPulse;
using engine::PlayerPrefs;
using game_testing::SaleFixture;

// The licence-plate hub as the run opens it under the plate flow, with the starting money.
class PlateHubTest : public SaleFixture {
  protected:
    PlateHubTest() {
        services.analytics->remote["expertise"] = 1;
        Data().money = 1500;
        Data().level = 0;
    }

    void OpenHub() {
        StartRun();
        harness.Load("LicensePlateTest");
        harness.Step();
    }
    // The car rolls in (2 s) and the keypad fades in.
    void Arrive() {
        OpenHub();
        harness.StepSeconds(2.6f);
    }
    static std::string TextOf(GameObject* object) {
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "<none>";
    }
    static std::string Plate() { return TextOf(GameObject::FindWithTag("CarPlate")); }
    std::string Entry() const { return TextOf(harness.Find("PlateEntry")); }
    GameObject* KeyShowing(char c) const {
        for (const char* name :
             {"DigitKey0", "DigitKey1", "DigitKey2", "LetterKey0", "LetterKey1", "LetterKey2"})
            if (TextOf(harness.Find(name)->transform().Find("Face")->Find("Label")->gameObject()) ==
                std::string(1, c))
                return harness.Find(name);
        return nullptr;
    }
    void Press(const std::string& name) { TapOn(harness.Find(name)); }
    void Type(const std::string& text) {
        for (char c : text) {
            GameObject* key = KeyShowing(c);
            ASSERT_NE(key, nullptr) << "no key shows " << c;
            TapOn(key);
        }
    }
    // Six characters that are on the keys but are not the plate.
    std::string WrongPlate() {
        std::string plate = Plate(), wrong = plate;
        std::swap(wrong[3], wrong[0]);  // a letter where a digit belongs
        if (wrong == plate) wrong[0] = plate[1] == plate[0] ? plate[2] : plate[1];
        return wrong.substr(0, 3) == plate.substr(0, 3)
                   ? plate.substr(1, 2) + plate.substr(0, 1) + plate.substr(3)
                   : wrong;
    }
    bool Shown(const std::string& name) const {
        GameObject* object = harness.Find(name);
        return object && object->activeInHierarchy();
    }
    engine::Transform& CameraTransform() const { return engine::Camera::main()->transform(); }
};

// The sale names the plate before the keys reset the plate position: the camera must still fly to
// the plate and frame it above the keypad, whatever the car's length and the plate's height.
TEST_F(PlateHubTest, TheCarRollsOntoTheSpotAndTheCameraFramesItsPlate) {
    for (int car : {0, 7, 23, 49}) {
        Data().currentCarID = car;
        DataManager::Save(Data());
        Arrive();
        const std::string plate = Plate();
        ASSERT_EQ(plate.size(), 6u) << car << ": " << plate;
        GameObject* plateObject = GameObject::FindWithTag("CarPlate");
        engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(plateObject->transform().position());
        EXPECT_NEAR(at.x, 540, 60) << car;
        EXPECT_GT(at.y, 1150) << car << ": above the keypad";
        EXPECT_LT(at.y, 1700) << car;
        EXPECT_GT(at.z, 5) << car;
        EventManager::ClearAll();
    }
}

// Presses count only once the car stands on the spot, the entry takes six characters at most, and
// enter needs a full entry.
TEST_F(PlateHubTest, TheKeypadTakesSixCharactersOnlyDuringThePlateStep) {
    OpenHub();
    auto* key = harness.Find("DigitKey0")->GetComponent<LicensePlateButton>();
    key->KeyboardButtonClick();
    EXPECT_EQ(Entry(), "");
    harness.StepSeconds(2.6f);
    const std::string plate = Plate();
    Type(plate.substr(0, 5));
    Press("EnterButton");
    EXPECT_EQ(Entry(), plate.substr(0, 5)) << "enter before six characters does nothing";
    EXPECT_FALSE(Shown("CarDetailCard"));
    Type(plate.substr(5) + plate.substr(0, 1));
    EXPECT_EQ(Entry(), plate);
    EXPECT_TRUE(LicensePlateButton::EnterActiveValue);
}

TEST_F(PlateHubTest, AWrongPlateShakesTheCameraAndEmptiesTheEntry) {
    Arrive();
    const std::string wrong = WrongPlate();
    ASSERT_NE(wrong, Plate());
    engine::Vector3 settled = CameraTransform().position();
    Type(wrong);
    services.haptics->Clear();
    Press("EnterButton");
    EXPECT_EQ(Entry(), "");
    EXPECT_FALSE(Shown("CarDetailCard"));
    EXPECT_TRUE(Shown("PlateKeypad"));
    EXPECT_EQ(services.haptics->PulseCount(HapticPulse::Warning), 1);
    EXPECT_FALSE(LicensePlateButton::EnterActiveValue) << "a new entry of six is needed";
    harness.Step(5);
    EXPECT_GT(glm::distance(CameraTransform().position(), settled), 1e-3f) << "the camera shakes";
    harness.StepSeconds(0.5f);
    EXPECT_LT(glm::distance(CameraTransform().position(), settled), 1e-4f) << "and settles where it was";

    Type(Plate().substr(0, 4));
    Press("DeleteButton");
    EXPECT_EQ(Entry(), "") << "delete clears the whole entry";
}

// The card shows the car's price, 0.7 × (lowest offer − price) and the lowest offer, each rounded
// half to even, and the offers open over the blurred yard.
TEST_F(PlateHubTest, TheRightPlateOpensTheCarCardAndItsOffersOverTheBlur) {
    Arrive();
    EXPECT_EQ(engine::Log::Count("---- 1017, 850, 116.9"), 1)
        << "one line for the car, however many keys listen";
    Type(Plate());
    Press("EnterButton");
    EXPECT_FALSE(Shown("PlateKeypad"));
    ASSERT_TRUE(Shown("CarDetailCard"));
    EXPECT_EQ(TextOf(harness.Find("Value67")), "850");
    EXPECT_EQ(TextOf(harness.Find("Value68")), "117");
    EXPECT_EQ(TextOf(harness.Find("Value69")), "1017");
    EXPECT_FALSE(Shown("OfferPanel"));

    auto* volume = harness.world().FindObjectOfType<engine::PostProcessVolume>();
    ASSERT_NE(volume, nullptr);
    EXPECT_FALSE(volume->blurs());
    Press("OfferOpenButton");
    EXPECT_TRUE(Shown("OfferPanel"));
    EXPECT_TRUE(volume->blurs());
    EXPECT_FALSE(Shown("CarDetailCard"));
}

TEST(LicensePlateButtonTest, CardValuesRoundHalvesToEven) {
    const std::pair<float, const char*> cases[] = {{116.5f, "116"},     {117.5f, "118"}, {116.9f, "117"},
                                                   {250.59999f, "251"}, {850, "850"},    {-3.5f, "-4"}};
    for (auto [value, text] : cases) EXPECT_EQ(LicensePlateButton::Whole(value), text) << value;
    EXPECT_EQ(LicensePlateButton::DetailLine(1017, 850, 116.9f), "---- 1017, 850, 116.9");
    EXPECT_EQ(LicensePlateButton::DetailLine(2159, 1801, 0.7f * (2159 - 1801)), "---- 2159, 1801, 250.6");
}

// Taking an offer in the hub pays the car's price and the offer at once and opens the car's level;
// after the level the car record moves on by one car, whether the tool box runs or not, and the
// record is stored before the hub opens again.
TEST_F(PlateHubTest, ASaleInTheHubIsStoredAfterTheLevelWithTheNextCarsPrice) {
    for (int boxesOpened : {0, 4}) {
        Data() = GameData();
        Data().money = 1500;
        Data().gamePhysics.unlockPhysicCount = boxesOpened;
        DataManager::Save(Data());
        Arrive();
        Type(Plate());
        Press("EnterButton");
        Press("OfferOpenButton");
        int32_t offer = AuctionManager::instance->offers[0];
        Sell();
        NoThanks();
        const uint64_t money = 1500 - 850 + offer;
        EXPECT_EQ(Data().money, money);
        ASSERT_TRUE(harness.StepUntil([] { return Scene() == "Level 1"; }, 600));
        Data().level += 1;  // the level's end counts it
        harness.Load("PlateAuction");
        ASSERT_TRUE(harness.StepUntil([] { return Scene() == "LicensePlateTest"; }, 900)) << boxesOpened;
        ASSERT_TRUE(PlayerPrefs::HasKey("data"));
        GameData stored;
        DataManager::Load(stored);
        EXPECT_EQ(stored.money, money);
        EXPECT_EQ(stored.currentCarID, 1);
        EXPECT_EQ(stored.carInfo.carID, 2) << boxesOpened;
        EXPECT_EQ(stored.carInfo.carBuyPrice, 1012) << boxesOpened;
        EXPECT_EQ(stored.level, 1);
        EventManager::ClearAll();
    }
}

// The shop of the plate hub spends from the hub's balance: the money above the next car's price,
// never a wrapped amount when the money is short of it.
TEST_F(PlateHubTest, TheToolShopPaysFromTheHubsBalance) {
    struct Case {
        uint64_t money;
        uint64_t credi;
        uint64_t moneyAfterUpgrade;
    };
    for (Case c : {Case{1500, 650, 1400}, Case{500, 0, 500}}) {
        Data().money = c.money;
        DataManager::Save(Data());
        OpenHub();
        harness.Step();
        LicensePurchaseManager* hub = LicensePurchaseManager::instance;
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(hub->Credi, c.credi);
        EXPECT_EQ(PhysicsShopManager::instance->Spendable(), c.credi);
        Press("ShopButton");
        harness.StepSeconds(0.5f);
        for (PhysicsUI* card : harness.world().FindObjectsOfType<PhysicsUI>())
            if (card->physicsType == PhysicsType::grind) card->NextLevel(1);
        EXPECT_EQ(Data().money, c.moneyAfterUpgrade) << c.money;
        EXPECT_EQ(hub->Credi, c.moneyAfterUpgrade - std::min<uint64_t>(c.moneyAfterUpgrade, 850));
        EXPECT_EQ(TextOf(harness.Find("Credi")),
                  std::string("$").append(ValueConverter::Convert(hub->Credi)));
    }
}

TEST_F(PlateHubTest, TheShopsMoneyVideoPaysTheCarsPriceIntoTheHubsBalance) {
    DataManager::Save(Data());
    OpenHub();
    harness.Step();
    PhysicsShopManager::instance->ClaimEarningMoney();
    EXPECT_EQ(Data().money, 1500u + 850);
    EXPECT_EQ(LicensePurchaseManager::instance->Credi, 1500u);
}

// Passing the last level starts the game over, with only the finished pass remembered: this flow
// sells a car before its level, so the first car comes back to this hub for its plate and sale.
TEST_F(PlateHubTest, PassingTheLastLevelRestartsTheGameAtTheHub) {
    Data().level = 200;
    Data().currentCarID = 150;
    Data().offerCounter = 7;
    Data().carInfo.carID = 151;
    DataManager::Save(Data());
    PlayerPrefs::SetInt(PrefKeys::expertiseAB, 1);
    StartRun();
    const int loads = engine::SceneManager::loadCount();
    harness.Load("LicensePlateTest");
    harness.Step(3);
    EXPECT_EQ(Scene(), "LicensePlateTest");
    EXPECT_EQ(engine::SceneManager::loadCount(), loads + 2) << "opened, then opened again for the new pass";
    EXPECT_EQ(Data().money, 0u);
    EXPECT_EQ(Data().currentCarID, 0);
    EXPECT_EQ(Data().level, 0);
    EXPECT_EQ(Data().offerCounter, 0);
    EXPECT_EQ(Data().carInfo.carID, 1);
    EXPECT_EQ(Data().carInfo.carBuyPrice, 850);
    EXPECT_FALSE(PlayerPrefs::HasKey(PrefKeys::expertiseAB));
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::GameLoop), 1);

    harness.Step(5);
    EXPECT_EQ(engine::SceneManager::loadCount(), loads + 2) << "the new pass does not restart again";
    ASSERT_NE(AuctionManager::instance, nullptr);
    EXPECT_EQ(AuctionManager::instance->carPrice, 850);
    EXPECT_EQ(Data().currentCarID, 0);
}

// Money short of the car's price still books the offer less the price, not the whole offer.
TEST_F(PlateHubTest, ASaleWithLessMoneyThanThePriceBooksTheDifference) {
    Data().money = 100;
    DataManager::Save(Data());
    Arrive();
    Type(Plate());
    Press("EnterButton");
    Press("OfferOpenButton");
    int32_t offer = AuctionManager::instance->offers[0];
    Sell();
    NoThanks();
    EXPECT_EQ(Data().money, static_cast<uint64_t>(100 + offer - 850));
}

// The plate puzzle and the meter's own start both ask for this sale's step: it plays once.
TEST_F(PlateHubTest, TheGiftMeterStepsOneFifthPerSale) {
    Data().offerCounter = 2;
    DataManager::Save(Data());
    OpenHub();
    harness.StepSeconds(3);
    auto* meter = harness.world().FindObjectOfType<offerGiftController>();
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->percent, 40);
    EXPECT_EQ(PlayerPrefs::GetInt(PrefKeys::giftBox), 1);
}

}  // namespace
