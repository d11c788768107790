#include "trading/AuctionManager.h"

#include <algorithm>
#include <numeric>

#include "ads/ADManager.h"
#include "core/CarInRestoration.h"
#include "core/DataManager.h"
#include "core/Economy.h"
#include "core/EventManagement.h"
#include "core/EventManager.h"
#include "core/FirstRunSettings.h"
#include "core/GameData.h"
#include "core/IToolRewardPanel.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "core/ValueConverter.h"
#include "level/AudioManager.h"
#include "level/LevelManager.h"
#include "localisation/LocalizationSettings.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/tween/RotationTween.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/ValueTween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

AuctionManager* AuctionManager::instance = nullptr;

namespace {

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The run's telemetry and remote values, missing only in a bare test scene or a level opened
// directly (start-up reports any other loss): nothing is sent and the default variants apply.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

uint64_t NonNegative(int64_t amount) {
    return amount < 0 ? 0 : static_cast<uint64_t>(amount);
}

std::string Dollars(uint64_t amount) {
    std::string text = "$";
    text += ValueConverter::Convert(amount);
    return text;
}

}  // namespace

int AuctionManager::Expertise() {
    return Telemetry() ? Telemetry()->expertiseAB : 0;
}

std::string AuctionManager::T(int n) {
    return TextTranslation::Read(n);
}

int AuctionManager::ModelOfCar(int carId) {
    return carId >= kModelCount ? 16 + (carId - 16) % 34 : carId;
}

int AuctionManager::LevelOfCar(int currentCarID) {
    return (currentCarID - 16) % 34 + 17;
}

std::string AuctionManager::SignedMoney(int64_t amount) {
    if (amount < 0) return "-$" + ValueConverter::Convert(static_cast<uint64_t>(-(amount + 1)) + 1);
    return "+$" + ValueConverter::Convert(static_cast<uint64_t>(amount));
}

void AuctionManager::Awake() {
    instance = this;
}

void AuctionManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AuctionManager::OnEnable() {
    EventManager::ShowOffers.Add(this, [this] { ShowOffers(); });
}

void AuctionManager::OnDisable() {
    EventManager::ShowOffers.Remove(this);
}

void AuctionManager::Start() {
    GameData& data = *gameData;
    Economy::OffersFormula(data.carInfo.carID, data.carInfo.offers);
    totalUpgradeMoney = data.upgradeMoney;
    SellCarID = data.currentCarID;
    carPrice = data.carInfo.carBuyPrice;
    SetText(totalMoney, Dollars(data.money));
    ChoosePortraits();
    ArrangeOffers();
    if (Expertise() == 1 && anim) anim->gameObject()->SetActive(false);  // until the plate step
    UIvalueImport();
    if (Expertise() == 1) {
        minVal = static_cast<float>(*std::min_element(offers.begin(), offers.begin() + offerCount));
        profit = minVal - static_cast<float>(carPrice);
        cost = 0.7f * profit;
        EventManager::VehicleInformation(minVal, static_cast<float>(data.carInfo.carBuyPrice), cost);
    }
    SetText(carValueText, T(8) + ": $" + ValueConverter::Convert(NonNegative(carPrice)));
    ShowCar();
    if (ZembloManager* z = Telemetry()) z->SendShownOffer(carPrice, OfferOnScreen(), currentOffer);
    SetText(hiText, T(9) + "!");
    if (Expertise() == 1 && cars && finishPos) {
        cars->transform().SetRotation(finishPos->rotation());
        MoveCar();
    }
}

void AuctionManager::ChoosePortraits() {
    int count = static_cast<int>(avatars.size());
    int start = engine::Random::Range(0, count - 4);
    selectAvatars.clear();
    for (int i = 0; i < offerCount && start + i < count; ++i) selectAvatars.push_back(avatars[start + i]);
}

// A uniform shuffle, then the best offer is kept off the last place so that the player who waits
// for it always has one more offer to see.
void AuctionManager::ArrangeOffers() {
    const std::vector<int32_t>& stored = gameData->carInfo.offers;
    std::vector<float> keys(stored.size());
    for (float& key : keys) key = engine::Random::value();
    std::vector<size_t> order(stored.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&keys](size_t a, size_t b) { return keys[a] < keys[b]; });
    offers.clear();
    for (size_t i : order) offers.push_back(stored[i]);
    offerCount = std::min<int>(offerCount, static_cast<int>(offers.size()));

    LogOffers();
    maxIndex = IndexOfBest(offers, offerCount);
    engine::Log::Info("Max Index: " + std::to_string(maxIndex));
    if (maxIndex == 2) {
        std::swap(offers[0], offers[2]);
        maxIndex = 0;
        LogOffers();
        engine::Log::Info("Max Index: " + std::to_string(maxIndex));
    }
}

int AuctionManager::IndexOfBest(const std::vector<int32_t>& offers, int count) {
    int best = 0;
    for (int i = 1; i < count && i < static_cast<int>(offers.size()); ++i)
        if (offers[i] > offers[best]) best = i;
    return best;
}

void AuctionManager::LogOffers() const {
    std::string line;
    for (size_t i = 0; i < offers.size(); ++i) line += (i ? ", " : "") + std::to_string(offers[i]);
    engine::Log::Info(line);
}

void AuctionManager::ShowCar() {
    SellCarID = ModelOfCar(SellCarID);
    if (!cars || SellCarID < 0 || SellCarID >= cars->transform().childCount()) return;
    engine::Transform* model = cars->transform().GetChild(SellCarID);
    model->gameObject()->SetActive(true);
    if (Expertise() != 1 || model->childCount() == 0) return;
    engine::Transform* plate = model->GetChild(model->childCount() - 1);
    engine::Transform* holder = plate->childCount() ? plate->GetChild(0) : nullptr;
    engine::Transform* label = holder && holder->childCount() ? holder->GetChild(0) : nullptr;
    EventManager::PlateText(label ? label->gameObject()->GetComponent<engine::Text>() : nullptr,
                            plate->position());
}

int32_t AuctionManager::OfferOnScreen() const {
    return currentOffer > 0 ? offers[currentOffer - 1] : 0;
}

int32_t AuctionManager::BestOffer() const {
    return offers.empty() ? 0 : offers[maxIndex];
}

void AuctionManager::SetText(engine::Text* text, const std::string& value) const {
    if (!text) return;
    text->text = value;
    // Made by the start-up scene and kept; a bare test scene keeps the text's own font.
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*text);
}

void AuctionManager::ShowOfferTexts(int32_t offer) {
    int32_t upgrade = gameData->upgradeMoney;
    SetText(offerValueText, T(10) + " $" + ValueConverter::Convert(NonNegative(offer)));
    SetText(toolProfitText, T(11) + " +$" + ValueConverter::Convert(NonNegative(upgrade)));
    int64_t gain = int64_t{offer} + upgrade - carPrice;
    SetText(profitText, T(48) + " " + SignedMoney(gain));
}

void AuctionManager::UIvalueImport() {
    if (bestPick) {
        if (avatarImage && maxIndex < static_cast<int>(selectAvatars.size()))
            avatarImage->sprite = selectAvatars[maxIndex];
        ShowOfferTexts(BestOffer());
        return;
    }
    if (currentOffer < offerCount) {
        int32_t offer = offers[currentOffer];
        if (avatarImage && currentOffer < static_cast<int>(selectAvatars.size()))
            avatarImage->sprite = selectAvatars[currentOffer];
        SetText(offersCountText,
                T(12) + ": " + std::to_string(currentOffer + 1) + "/" + std::to_string(offerCount));
        ShowOfferTexts(offer);
        if (currentOffer > 0 && talkCloud && talkColors.size() >= 2)
            talkCloud->color = offer < offers[currentOffer - 1] ? talkColors[1] : talkColors[0];
        if (firstOpen)
            if (ZembloManager* z = Telemetry()) z->SendPlayerTapsNextOffer(carPrice, offer, currentOffer + 1);
        firstOpen = true;
        ++currentOffer;
    }
    if (currentOffer >= offerCount) {
        Show(nextOfferBtn, false);
        Show(nextOfferDisableButton, true);
    }
}

void AuctionManager::NextOffer() {
    if (nextOfferWait) return;
    nextOfferWait = true;
    if (audioManager) audioManager->ClickSound();
    if (anim) anim->SetBool("nextOffer", !anim->GetBool("nextOffer"));
    StartCoroutine(ShowNextOfferLater());
    StartCoroutine(ReleaseNextOffer());
}

engine::Routine AuctionManager::ShowNextOfferLater() {
    co_await engine::Seconds{0.4f};
    UIvalueImport();
}

engine::Routine AuctionManager::ReleaseNextOffer() {
    co_await engine::Seconds{1.0f};
    nextOfferWait = false;
}

void AuctionManager::OpenClaimArea() {
    Show(offerButtonArea, false);
    Show(MultiplierArea, true);
    StartCoroutine(ShowNoThanksLater());
}

engine::Routine AuctionManager::ShowNoThanksLater() {
    int delay = Telemetry() ? Telemetry()->claimDelay : 0;
    co_await engine::Seconds{static_cast<float>(delay)};
    Show(NoThanks, true);
}

void AuctionManager::Sell() {
    if (audioManager) audioManager->ClickSound();
    OpenClaimArea();
}

void AuctionManager::GetBestPick() {
    if (ZembloManager* z = Telemetry()) z->SendPlayerTapsBestOffer(carPrice, BestOffer(), maxIndex);
    engine::Ref<AuctionManager> self(this);
    ADManager::Instance()->ShowRewardAds([self] {
        AuctionManager* sale = self.get();
        if (!sale) return;
        sale->bestPick = true;
        sale->OpenClaimArea();
        sale->UIvalueImport();
        sale->Settings();
    });
}

void AuctionManager::GetSellMultiplier() {
    if (audioManager) audioManager->ClickSound();
    engine::Ref<AuctionManager> self(this);
    ADManager::Instance()->ShowRewardAds([self] {
        if (AuctionManager* sale = self.get()) sale->SellTypeControl(SellType::Multiplier);
    });
    if (ZembloManager* z = Telemetry()) z->SendPlayerTapsClaim();
}

void AuctionManager::NoThanksSell() {
    SellTypeControl(SellType::Normal);
    if (ZembloManager* z = Telemetry()) z->SendPlayerSkipClaimOffer();
}

// The sum is formed in 64 bits: an offer near the 32-bit limit tripled would otherwise wrap and
// take money away. A second booking of the same car (a video finishing after "no thanks") pays
// nothing.
void AuctionManager::SellTypeControl(SellType type) {
    if (stop) return;
    GameData& data = *gameData;
    int32_t offer = bestPick ? BestOffer() : OfferOnScreen();
    // The plate flow takes the car's price with the offer, as one amount: taken first from money
    // short of the price, it would stop at 0 and the offer would then pay the price back as well.
    const int64_t price = Expertise() == 1 ? int64_t{carPrice} : 0;
    if (Expertise() == 1) CarInRestoration::BeginPlateSale(SellCarID, data.level);
    if (type == SellType::Multiplier) {
        data.money = Money::Add(data.money, int64_t{totalUpgradeMoney} + 3 * int64_t{offer} - price);
        if (ZembloManager* z = Telemetry()) z->SendTapsClaimButton(Money::MulInt32(3, offer), data.money);
    } else if (type == SellType::Normal) {
        data.money = Money::Add(data.money, int64_t{totalUpgradeMoney} + int64_t{offer} - price);
        if (ZembloManager* z = Telemetry()) z->SendEarnsMoneyTapping(offer, data.money);
    } else {
        data.money = Money::Add(data.money, -price);
    }
    // The router lives from the start-up scene on: absent in a sale opened directly.
    LevelType level = LevelManager::instance ? LevelManager::instance->currentLevelType : LevelType::Normal;
    if (ZembloManager* z = Telemetry()) z->SendPlayerCompletesLevel(ToString(level));

    Settings();
    Show(MultiplierArea, false);
    data.offerCounter = Money::AddInt32(data.offerCounter, 1);
    if (Expertise() == 0) SaveBookedSale();
    if (audioManager) audioManager->SellCar();
    Show(particles, true);
    StartCoroutine(MoneyCounter());
    Show(nextButton, true);
    if (anim) anim->SetBool("close", true);
    stop = true;
    if (Expertise() == 0 && cars && finishPos) {
        engine::DORotate(cars->transform(), finishPos->eulerAngles(), 0.4f)->OnComplete([this] {
            MoveCar();
        });
    }
}

// The count runs over the offer last on screen, also after a best pick, and always ends: a step
// that would round to nothing counts one by one.
engine::Routine AuctionManager::MoneyCounter() {
    co_await engine::Seconds{1.5f};
    int32_t shownOffer = OfferOnScreen();
    uint64_t shown = Money::Add(gameData->money, -int64_t{shownOffer});
    int64_t step = std::max<int64_t>(1, shownOffer / 75);
    while (shown < gameData->money) {
        shown = Money::Add(shown, step);
        SetText(totalMoney, Dollars(std::min(gameData->money, shown)));
        co_await engine::NextFrame{};
    }
    if (Expertise() != 0 || gameData->gamePhysics.unlockPhysicCount > 3 || !animCont)
        StartCoroutine(waitNextScene());
    else
        animCont->BoxAnim();
}

// The money counts up on screen for a while after the sale, and the tool box may fill after that:
// a game ended in between must still find the sale booked and the next car current, so the
// record is stored with the next-car step as soon as the money is in. The count and the box then
// play on the record in memory and store it again at their end.
void AuctionManager::SaveBookedSale() const {
    GameData booked = *gameData;
    AdvanceToNextCar(booked);
    DataManager::Save(booked);
    CarInRestoration::End();
}

// In the plate flow the car record moves on after the car's level, where the tool reward box or
// the scene after the level steps it: stepping it here as well would price every later car one car
// too high.
void AuctionManager::AdvanceToNextCar(GameData& data) {
    data.toolRewardMoney = false;
    data.modifiedRewardMoney = false;
    data.currentCarID = Money::AddInt32(data.currentCarID, 1);
    if (Expertise() == 0)
        data.carInfo.Sync(Economy::CarPriceFormula(data.carInfo.floatPrice, data.carInfo.carID));
}

engine::Routine AuctionManager::waitNextScene() {
    GameData& data = *gameData;
    int level = LevelOfCar(data.currentCarID);
    engine::PlayerPrefs::SetInt(PrefKeys::giftBox, 0);
    AdvanceToNextCar(data);
    if (Expertise() == 0) DataManager::Save(data);
    co_await engine::NextFrame{};
    if (Expertise() != 0) {
        engine::SceneManager::LoadScene("Level " + std::to_string(level));
        co_return;
    }
    bool offerCarMissing =
        std::find(data.offerCarInfo.begin(), data.offerCarInfo.end(), false) != data.offerCarInfo.end();
    if (data.offerCounter % 5 == 0 && offerCarMissing) {
        LoadOneTimeOffer();
        offerCarControl = true;
    } else if (!offerCarControl) {
        EventManagement::onCallLoadLevel(LoadLevelType::PurchaseScene);
    }
}

void AuctionManager::LoadOneTimeOffer() {
    std::vector<int> missing;
    for (size_t i = 0; i < gameData->offerCarInfo.size(); ++i)
        if (!gameData->offerCarInfo[i]) missing.push_back(static_cast<int>(i));
    if (missing.empty()) return;
    int pick = missing[engine::Random::Range(0, static_cast<int>(missing.size()))];
    engine::Log::Info("One-time offer car " + std::to_string(pick));
    engine::SceneManager::LoadScene("RewardLevel" + std::to_string(pick + 1));
}

void AuctionManager::Update() {
    if (Expertise() == 0 && !stop && stand)
        stand->Rotate(engine::Vector3(0, 3 * engine::Time::deltaTime(), 0), engine::Transform::Space::Self);
}

void AuctionManager::MoveCar() {
    if (!cars || !finishPos) return;
    GG = true;
    if (Expertise() == 0) {
        engine::DOMove(cars->transform(), finishPos->position(), 8);
        return;
    }
    engine::DOMoveX(cars->transform(), finishPos->position().x, 2)->OnComplete([this] {
        GG = false;
        EventManager::EnterLicensePlate();
    });
}

void AuctionManager::ShowOffers() {
    if (anim) anim->gameObject()->SetActive(true);
}

void AuctionManager::Settings() {
    FirstRunSettings::Apply();
}
