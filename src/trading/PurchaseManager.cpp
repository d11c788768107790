/*
 * Runs the car hub, where the player browses wrecks and restored cars, buys the next wreck and is
 * sent to its level. Start picks one of two layouts by purchaseAB: a straight row of slots, or
 * slots at placed positions limited to one region. A set-up coroutine reloads the record, builds
 * the slots around the selected car and then sets isStart, which lets the camera and the browse
 * buttons work. Swipes and buttons share SelectPrevious, SelectNext and AfterSelection, which
 * write the choice to gameData->currentCarID. Buying marks the car sold, counts the money down and
 * loads the level.
 */
#include "trading/PurchaseManager.h"

#include <algorithm>
#include <cmath>

#include "core/CarInRestoration.h"
#include "core/DataManager.h"
#include "core/Economy.h"
#include "core/GameData.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "core/SceneSingleton.h"
#include "core/ToolShopGate.h"
#include "core/ValueConverter.h"
#include "level/AudioManager.h"
#include "level/LevelManager.h"
#include "localisation/LocalizationSettings.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/VectorMath.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"
#include "trading/MapPanel.h"
#include "trading/Slot.h"
#include "trading/offerGiftController.h"
#include "ui/StringSO.h"

PurchaseManager* PurchaseManager::instance = nullptr;

namespace {

constexpr int kModelCount = 50;
constexpr int kFirstReusedModel = 16;
const engine::Color kSoldRed{0.9f, 0.16f, 0.14f, 1};

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

std::string Dollars(uint64_t amount) {
    return "$" + ValueConverter::Convert(amount);
}

uint64_t Price(const GameData& data) {
    // A negative price is raised to 0 first, since a direct cast to unsigned would turn it into a
    // huge amount.
    return static_cast<uint64_t>(std::max<int32_t>(0, data.carInfo.carBuyPrice));
}

engine::Vector2 Pointer() {
    return engine::Vector2(engine::Input::mousePosition());
}

// The run's telemetry and remote values, missing only in a bare test scene or a level opened
// directly (start-up reports any other loss): nothing is sent and the default variants apply.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

// The map of the positioned layout holds the car choice while it is open.
bool MapOpen() {
    const MapPanel* map = SceneSingleton::Require<MapPanel>("PurchaseManager::ChangeCarV2");
    // A scene without a map counts as having it closed, so browsing goes on.
    return map && map->changeCarReady;
}

}  // namespace

int PurchaseManager::ModelOfCar(int carNumber) {
    // Models 0 to 15 are used once; after car 49 the 34 models from 16 to 49 repeat. Car 50 gets
    // model 16, car 83 gets 49 and car 84 gets 16 again.
    return carNumber < kModelCount ? carNumber : kFirstReusedModel + (carNumber - kFirstReusedModel) % 34;
}

int32_t PurchaseManager::SlotPrice(int carNumber) {
    // Cars are numbered from 0 here, while the price formula is given the number plus one.
    return Money::RoundToInt32(Economy::GetCarPrice(carNumber + 1));
}

uint64_t PurchaseManager::SpendableMoney(const GameData& data) {
    return Money::Above(data.money, Price(data));
}

int PurchaseManager::RegionOfCar(int carNumber) const {
    // The upper border belongs to the region it closes, so with borders starting 0, 10, 25, car 10
    // is in region 0 and car 11 in region 1. A car past the last border gives -1.
    for (int i = 0; i < kRegionCount; ++i)
        if (CameraBorders[i + 1] >= carNumber) return i;
    return -1;
}

bool PurchaseManager::ShopReady() const {
    // Without a tool shop in the scene, nothing can hold browsing back.
    return !physicsMan || physicsMan->ready;
}

void PurchaseManager::Awake() {
    instance = this;
    if (anm_darkPanel) {
        if (auto* image = anm_darkPanel->GetComponent<engine::Image>())
            image->color = engine::Color(1, 1, 1, 1);
        // The panel stays opaque with its animator off while the slots are built; FinishSetUp
        // switches the animator on.
        anm_darkPanel->SetEnabled(false);
    }
    if (buyButton && buyButton->transform().childCount() > 0)
        if (auto* caption = buyButton->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>())
            SetText(caption, TextTranslation::Read(34));
}

void PurchaseManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void PurchaseManager::Start() {
    ZembloManager* remote = Telemetry();
    int order = remote ? remote->levelOrderAB : 0;
    // Other values are ignored because MergeTemplates uses this number as an index into a table of
    // four sets.
    if (order >= 0 && order <= 3) levelDesingABTest = order;
    purchaseAB = remote ? remote->purchaseAB : 0;
    // Must come before the set-up coroutines, since BuildSlot takes its prefabs from the merged
    // list.
    MergeTemplates();
    if (audioManager) audioManager->backSound();
    if (purchaseAB == 1) {
        // Comes before the set-up coroutine, which relies on the selected slot and region borders
        // it stores; StartPurchaseV2 does not set them itself.
        OpenCloseEnvoirenments();
        StartCoroutine(StartPurchaseV2());
        StartCoroutine(ChangeCarV2());
    } else if (purchaseAB == 0) {
        StartCoroutine(StartPurchase());
        StartCoroutine(ChangeCar());
        if (!Envoirenments.empty()) Show(Envoirenments[0], true);
        if (camPivot && camPivot->childCount() > 0) {
            engine::Transform* camera = camPivot->GetChild(0);
            camera->SetLocalPosition({0.46f, 8, -12.78f});
            camera->SetLocalEulerAngles({32, 0, 0});
        }
    }
}

void PurchaseManager::MergeTemplates() {
    allCarsDirtyMerged = allCarsDirty;
    const std::vector<engine::Prefab>* sets[] = {nullptr, &allCarsDirtyB, &allCarsDirtyC, &allCarsDirtyD};
    const std::vector<engine::Prefab>* other = sets[levelDesingABTest];
    // Order 0 has no second set and keeps the base list unchanged.
    if (!other) return;
    for (size_t i = 0; i < other->size(); ++i) {
        // The chosen set replaces entries at the same index and appends the rest. With 50 base
        // entries, a set of 3 replaces 0 to 2 and leaves 3 to 49 as they were.
        if (i < allCarsDirtyMerged.size())
            allCarsDirtyMerged[i] = (*other)[i];
        else
            allCarsDirtyMerged.push_back((*other)[i]);
    }
}

void PurchaseManager::OpenCloseEnvoirenments() {
    currentSlotIndex = gameData->currentCarID;
    int region = RegionOfCar(gameData->currentCarID);
    if (region < 0) return;
    // One above the lower border, to match RegionOfCar: borders 10 and 25 allow cars 11 to 25.
    minimumCameraBorder = CameraBorders[region] + 1;
    maximumCameraBorder = CameraBorders[region + 1];
    // Entry 0 is the surrounding of the straight row, so region r uses entry r + 1.
    if (region + 1 < static_cast<int>(Envoirenments.size())) Show(Envoirenments[region + 1], true);
    if (camPivot && camPivot->childCount() > 0)
        camPivot->GetChild(0)->SetLocalPosition(CameraPosition[region]);
}

// --- setting up -------------------------------------------------------------------------------

void PurchaseManager::BeginSetUp() {
    GameData& data = *gameData;
    // Finds the first special car not yet owned; if none is left, offerCar ends at the size of the
    // list.
    offerCar = 0;
    while (offerCar < static_cast<int>(data.offerCarInfo.size()) && data.offerCarInfo[offerCar]) ++offerCar;
    int giftVariant = Telemetry() ? Telemetry()->secretCarGiftBoxAB : 1;
    if (offerCar == GameData::kOfferCarCount || giftVariant == 0) {
        Show(giftBox, false);
        if (offerGift) offerGift->check = true;
    }
    Credi = SpendableMoney(data);
    levelRewardMoney = static_cast<float>(data.carInfo.carBuyPrice);
    if (rewardMoneyText) rewardMoneyText->text = "+" + Dollars(Price(data));
    ImportInfo();
    CrediImport();
}

void PurchaseManager::BuildStartSlots() {
    // CurrentCarPos, FirstCarPos and LastCarPos describe the window of built slots. Starting at
    // car 10 gives 8 to 12, and the Select methods widen it as the player nears an edge.
    CurrentCarPos = currentSlotIndex;
    FirstCarPos = currentSlotIndex - 2;
    LastCarPos = currentSlotIndex + 2;
    for (int offset = -2; offset <= 2; ++offset) {
        int s = currentSlotIndex + offset;
        // Near the ends of the range part of the window has no car: at car 0 of the straight row,
        // offsets -2 and -1 are skipped.
        if (!IsValidCar(s)) continue;
        startSlotIndex = ModelOfCar(s);
        if (purchaseAB == 1)
            SlotAyarlama2(offset);
        else
            SlotAyarlama(offset);
    }
}

void PurchaseManager::FinishSetUp() {
    CalculateEconomy();
    Show(unlockImage, IsBought(currentSlotIndex));
    if (anm_darkPanel) anm_darkPanel->SetEnabled(true);
    // Set last because Update and the browse buttons act as soon as it is true, and they need the
    // slots and the camera target.
    isStart = true;
}

// The stored record decides whether the last level has been passed, so it is reloaded first.
engine::Routine PurchaseManager::StartPurchase() {
    DataManager::Load(*gameData);
    // A restart has already requested another scene, so set-up ends here and isStart is not set.
    if (RestartGame()) co_return;
    BeginSetUp();
    currentSlotIndex = gameData->currentCarID;
    BuildStartSlots();
    co_await engine::NextFrame{};
    CamTargetPos = SlotTarget(currentSlotIndex);
    // Placed directly on the target; gliding begins only after isStart, so the hub opens at the
    // selected car instead of travelling to it.
    if (camPivot) camPivot->SetPosition(CamTargetPos);
    co_await engine::NextFrame{};
    WriteMoney();
    co_await engine::NextFrame{};
    FinishSetUp();
}

engine::Routine PurchaseManager::StartPurchaseV2() {
    DataManager::Load(*gameData);
    if (RestartGame()) co_return;
    BeginSetUp();
    BuildStartSlots();
    CamTargetPos = SlotTarget(currentSlotIndex);
    if (camPivot) camPivot->SetPosition(CamTargetPos);
    WriteMoney();
    FinishSetUp();
}

// --- slots ------------------------------------------------------------------------------------

bool PurchaseManager::IsValidCar(int carNumber) const {
    // The positioned layout limits browsing to the region chosen at the start, with both borders
    // included.
    if (purchaseAB == 1) return carNumber >= minimumCameraBorder && carNumber <= maximumCameraBorder;
    return carNumber >= 0 && carNumber < maximumLevelCount;
}

bool PurchaseManager::IsBought(int carNumber) const {
    const std::vector<bool>& sold = gameData->carSoldInfo;
    // Numbers outside the list count as not bought, so callers may pass any slot number.
    return carNumber >= 0 && carNumber < static_cast<int>(sold.size()) && sold[carNumber];
}

void PurchaseManager::SlotAyarlama(int offset) {
    BuildSlot(currentSlotIndex + offset, false);
}

void PurchaseManager::SlotAyarlama2(int offset) {
    BuildSlot(currentSlotIndex + offset, true);
}

void PurchaseManager::BuildSlot(int s, bool positioned) {
    int m = ModelOfCar(s);
    // Both checks come before anything is created, so a car without a prefab or a position leaves
    // no object and no entry in myDisctionary.
    if (m < 0 || m >= static_cast<int>(allCarsDirtyMerged.size()) || !allCarsDirtyMerged[m]) return;
    if (positioned && (s < 0 || s >= static_cast<int>(CarPositions.size()) || !CarPositions[s])) return;
    const GameData& data = *gameData;
    bool bought = IsBought(s);
    Car1 = allCarsDirtyMerged[m].Instantiate(bought ? ClearSlot : DirtySlot);
    Car1->name = "Slot " + std::to_string(s);
    Slot* slot = Car1->GetComponent<Slot>();
    PriceText = slot ? slot->priceText : nullptr;
    if (bought) {
        // The first child of the dirty prefab is the wreck; its local pose is reused so that the
        // restored car stands in exactly the same spot.
        engine::Transform* wreck = Car1->transform().childCount() ? Car1->transform().GetChild(0) : nullptr;
        if (m < static_cast<int>(allCarsClear.size()) && allCarsClear[m]) {
            engine::GameObject* clean = allCarsClear[m].Instantiate(&Car1->transform());
            if (wreck) {
                clean->transform().SetLocalPosition(wreck->localPosition());
                clean->transform().SetLocalRotation(wreck->localRotation());
            }
        }
        if (wreck) wreck->gameObject()->SetActive(false);
        ShowSold(PriceText);
    } else {
        // Cars beyond the player's level show no price tag, though the text is still filled in.
        if (s > data.level && slot) Show(slot->priceTag, false);
        currentCarPrice = SlotPrice(s);
        SetText(PriceText, Dollars(static_cast<uint64_t>(std::max(0, currentCarPrice))));
    }
    if (positioned) {
        Car1->transform().SetPositionAndRotation(CarPositions[s]->position(), CarPositions[s]->rotation());
        if (slot) Show(slot->cube, false);
    } else {
        // Uses the same spacing formula as SlotTarget, so the camera pivot comes to rest at the
        // slot's own position.
        Car1->transform().SetPosition({static_cast<float>(s) * kSlotSpacing, 0, 0});
    }
    currentCarPrice = SlotPrice(s);
    // A car past the player's level counts as not affordable whatever the money, so its container
    // stays visible.
    bool affordable = data.money >= static_cast<uint64_t>(std::max(0, currentCarPrice)) && s <= data.level;
    if (slot) Show(slot->container, !affordable);
    // The entry has two uses: its key tells the Select methods that this slot exists, and its text
    // is what a purchase turns into the sold label. The text may be null, which ShowSold accepts.
    myDisctionary[s] = PriceText;
}

void PurchaseManager::ShowSold(engine::Text* text) const {
    if (!text) return;
    text->color = kSoldRed;
    SetText(text, TextTranslation::Read(49) + "!");
}

// --- browsing ---------------------------------------------------------------------------------

int PurchaseManager::LowerBound() const {
    return purchaseAB == 1 ? minimumCameraBorder : 0;
}

int PurchaseManager::UpperBound() const {
    return purchaseAB == 1 ? maximumCameraBorder : maximumLevelCount - 1;
}

engine::Vector3 PurchaseManager::SlotTarget(int carNumber) const {
    if (purchaseAB == 1) {
        if (carNumber >= 0 && carNumber < static_cast<int>(CarPositions.size()) && CarPositions[carNumber])
            return CarPositions[carNumber]->position();
        // With no position for the car, the current target is returned and the camera stays where
        // it was heading.
        return CamTargetPos;
    }
    return {static_cast<float>(carNumber) * kSlotSpacing, 0, 0};
}

// One gesture: a press while the shop is closed, held until release. With the shop open the
// gesture is over at once, with no distance, so it selects nothing.
engine::Routine PurchaseManager::WaitForGesture() {
    while (ShopReady() && !engine::Input::GetMouseButton(0)) co_await engine::NextFrame{};
    pressPoint_ = Pointer();
    while (engine::Input::GetMouseButton(0) && ShopReady()) co_await engine::NextFrame{};
    releasePoint_ = Pointer();
    while (isBuy) co_await engine::NextFrame{};
    engine::Vector2 travel = releasePoint_ - pressPoint_;
    // Length is measured over both axes, but the direction comes from x alone: a drag to the right
    // shows the previous car. A short press ends here and selects nothing.
    if (std::sqrt(travel.x * travel.x + travel.y * travel.y) <= kSwipeDistance) co_return;
    if (releasePoint_.x > pressPoint_.x)
        SelectPrevious();
    else
        SelectNext();
    AfterSelection();
}

engine::Routine PurchaseManager::ChangeCar() {
    for (;;) {
        co_await WaitForGesture();
        co_await engine::NextFrame{};
    }
}

engine::Routine PurchaseManager::ChangeCarV2() {
    for (;;) {
        while (MapOpen()) co_await engine::NextFrame{};
        co_await WaitForGesture();
        // Leaves half a second between gestures, where the straight row waits one frame.
        co_await engine::Seconds{0.5f};
    }
}

void PurchaseManager::SelectPrevious() {
    int lower = LowerBound();
    currentSlotIndex = std::max(lower, currentSlotIndex - 1);
    CurrentCarPos = std::max(lower, CurrentCarPos - 1);
    // Keeps two built slots ahead of the player. From car 10 with a window of 8 to 12, one step
    // back gives car 9; 9 - 8 is 1, so the window grows to 7 and slot 7 is built.
    if (FirstCarPos > lower && CurrentCarPos - FirstCarPos <= 1) {
        --FirstCarPos;
        int s = currentSlotIndex - 2;
        // Built slots are kept, so without the lookup a return to a known car would put a second
        // object in the same place.
        if (IsValidCar(s) && !myDisctionary.count(s)) {
            startSlotIndex = ModelOfCar(s);
            BuildSlot(s, purchaseAB == 1);
        }
    }
}

void PurchaseManager::SelectNext() {
    int upper = UpperBound();
    currentSlotIndex = std::min(upper, currentSlotIndex + 1);
    CurrentCarPos = std::min(upper, CurrentCarPos + 1);
    // The mirror of SelectPrevious: from car 10 with a window of 8 to 12, one step on gives car
    // 11, the window grows to 13 and slot 13 is built.
    if (LastCarPos < upper && LastCarPos - CurrentCarPos <= 1) {
        ++LastCarPos;
        int s = currentSlotIndex + 2;
        if (IsValidCar(s) && !myDisctionary.count(s)) {
            startSlotIndex = ModelOfCar(s);
            BuildSlot(s, purchaseAB == 1);
        }
    }
}

void PurchaseManager::AfterSelection() {
    CamTargetPos = SlotTarget(currentSlotIndex);
    Show(unlockImage, IsBought(currentSlotIndex));
    // Written to the record in memory only; BuyCarButton saves it. The purchase and the level
    // scene are both chosen from this number.
    gameData->currentCarID = currentSlotIndex;
    CalculateEconomy();
}

bool PurchaseManager::CanBrowse() const {
    // The same limits the swipe loops wait for, checked at once because a button press cannot
    // wait. The map is asked only in the positioned layout.
    return isStart && !isBuy && ShopReady() && !(purchaseAB == 1 && MapOpen());
}

void PurchaseManager::BrowsePrevious() {
    if (!CanBrowse()) return;
    SelectPrevious();
    AfterSelection();
}

void PurchaseManager::BrowseNext() {
    if (!CanBrowse()) return;
    SelectNext();
    AfterSelection();
}

// --- camera -----------------------------------------------------------------------------------

void PurchaseManager::Update() {
    if (isStart) FollowTarget();
}

void PurchaseManager::FollowTarget() {
    if (!camPivot) return;
    float dt = engine::Time::deltaTime();
    engine::Vector3 at = camPivot->position();
    if (purchaseAB != 1) {
        // Covers a share of the remaining distance, so the camera slows as it arrives: a frame of
        // 0.02 seconds moves it 4 percent. The cap at 1 keeps a long frame from overshooting the
        // target.
        camPivot->SetPosition(at + (CamTargetPos - at) * std::min(1.0f, 2 * dt));
        return;
    }
    camPivot->SetPosition(at + (CamTargetPos - at) * std::min(1.0f, dt));
    if (camPivot->childCount() > 0) {
        engine::Transform* camera = camPivot->GetChild(0);
        engine::Vector3 look = CamTargetPos - camera->position();
        // A zero vector has no direction to look in, so the rotation is left alone when the camera
        // is exactly on the target.
        if (look.x != 0 || look.y != 0 || look.z != 0)
            camera->SetRotation(
                engine::Quat::Slerp(camera->rotation(), engine::Quat::LookRotation(look), 3 * dt));
    }
    // The pivot takes the slot's rotation at once, while its position still eases towards the
    // slot.
    if (currentSlotIndex >= 0 && currentSlotIndex < static_cast<int>(CarPositions.size()) &&
        CarPositions[currentSlotIndex])
        camPivot->SetRotation(CarPositions[currentSlotIndex]->rotation());
}

// --- money ------------------------------------------------------------------------------------

void PurchaseManager::SetText(engine::Text* text, const std::string& value) const {
    if (!text) return;
    text->text = value;
    // Made by the start-up scene and kept; a bare test scene keeps the text's own font.
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*text);
}

void PurchaseManager::WriteMoney() {
    SetText(moneyText, Dollars(gameData->money));
}

// Credi is re-derived from the money each time it is shown, so a shop change that left it out of
// step with the money (or a deficit) never shows or offers money above the next wreck's price.
void PurchaseManager::CrediImport() {
    Credi = SpendableMoney(*gameData);
    SetText(crediText, Dollars(Credi));
    WriteMoney();
}

void PurchaseManager::ImportInfo() {
    Credi = SpendableMoney(*gameData);
    SetText(totalMoney, Dollars(gameData->money));
    SetText(nextCar, Dollars(Price(*gameData)));
    SetText(totalCard, Dollars(Credi));
}

bool PurchaseManager::CanBuySelected() const {
    const GameData& data = *gameData;
    // Price turns a negative price into 0, which any sum would cover, so the sign is tested
    // separately. The index must lie inside carSoldInfo because BuyCarButtonFunction writes to
    // that entry without another check.
    return data.money >= Price(data) && data.carInfo.carBuyPrice >= 0 && !IsBought(currentSlotIndex) &&
           currentSlotIndex >= 0 && currentSlotIndex < static_cast<int>(data.carSoldInfo.size()) &&
           currentSlotIndex <= data.level;
}

void PurchaseManager::CalculateEconomy() {
    if (buyButton) buyButton->interactable = CanBuySelected();
}

// --- buying -----------------------------------------------------------------------------------

void PurchaseManager::BuyCarButton() {
    // The button is usable only under the three conditions; a press that slips past them (a
    // second tap in the same frame) must not take money the player does not have.
    if (isBuy || !CanBuySelected()) return;
    Show(UpgradeArea, false);
    if (audioManager) {
        audioManager->backOff();
        audioManager->BuyCar();
    }
    // Saved before the coroutine marks the car sold or takes the money, so this save holds the
    // selected car with the full sum.
    DataManager::Save(*gameData);
    CarInRestoration::Begin(gameData->currentCarID);
    StartCoroutine(BuyCarButtonFunction());
    if (ZembloManager* z = Telemetry())
        z->SendSpendsMoneyBuyCar(gameData->carInfo.carBuyPrice,
                                 Money::Above(gameData->money, Price(*gameData)));
}

engine::Routine PurchaseManager::BuyCarButtonFunction() {
    GameData& data = *gameData;
    auto found = myDisctionary.find(data.currentCarID);
    if (found != myDisctionary.end()) ShowSold(found->second);
    data.carSoldInfo[currentSlotIndex] = true;
    // Blocks a second purchase and the browse buttons, and holds a swipe that is just ending.
    isBuy = true;
    if (buyButton) buyButton->interactable = false;
    Show(moneyParticle, true);
    co_await engine::Seconds{1.5f};

    if (audioManager) audioManager->MoneyReduction();
    uint64_t price = Price(data);
    // The final sum is fixed before the countdown, which changes only the displayed number.
    uint64_t target = Money::Above(data.money, price);
    uint64_t shown = data.money;
    // Whole-number division can leave a remainder: a price of 850 over 60 frames would give steps
    // of 14 and remove 840. Writing the target afterwards shows the exact sum.
    uint64_t step = price / kCountDownFrames;
    for (int frame = 0; frame < kCountDownFrames; ++frame) {
        shown -= step;
        SetText(moneyText, Dollars(shown));
        co_await engine::NextFrame{};
    }
    data.money = target;
    WriteMoney();
    co_await engine::Seconds{0.5f};
    // Loaded only after the countdown and a short pause, so the new sum can be read first.
    engine::SceneManager::LoadScene(LevelManager::LevelSceneOfCar(data.currentCarID));
}

void PurchaseManager::ClickGarageBtn() {
    if (ZembloManager* z = Telemetry()) z->SendPlayerTapsGarageBtn();
}

// --- restart and developer shortcut ---------------------------------------------------------------

bool PurchaseManager::RestartGame() {
    GameData& data = *gameData;
    // Returns true only when the player has passed the last level, and the set-up coroutines then
    // stop at once.
    if (data.level < maximumLevelCount) return false;
    data.money = 0;
    data.currentCarID = 0;
    data.level = 0;
    data.carSoldInfo = GameData::FirstSoldInfo();
    ResetShopAndOffer();
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::SetInt(PrefKeys::GameLoop, engine::PlayerPrefs::GetInt(PrefKeys::GameLoop) + 1);
    engine::SceneManager::LoadScene("Level 1");
    return true;
}

void PurchaseManager::ResetShopAndOffer() {
    ResetShopAndOffer(*gameData);
}

// Works on the record passed in and needs no hub instance; the version without arguments passes
// its own gameData.
void PurchaseManager::ResetShopAndOffer(GameData& data) {
    data.upgradeMoney = 0;
    data.gamePhysics.totalPhysic = 4;
    data.gamePhysics.unlockPhysicCount = 0;
    data.gamePhysics.lockPhysicPercent = 1.0f;
    data.offerCounter = 0;
    PhysicLevels& levels = data.physicLevels;
    levels.grindLevel = levels.paintLevel = levels.hammerLevel = levels.screwLevel = 0;
    levels.laserLevel = levels.scrapeLevel = levels.foamAndWashLevel = levels.leverLevel = 0;
    for (PhysicsPrice& price : data.physicsPrice) {
        price.currentPrice = 100;
        price.currentValue = 10;
        // Of each tool's three entries only the first starts unlocked.
        price.unlocked = {true, false, false};
    }
    // Clears the flags but keeps the length of the list, which set-up uses to look for the next
    // special car.
    std::fill(data.offerCarInfo.begin(), data.offerCarInfo.end(), false);
    // The whole-number and float prices are set together, because stepping the car record after a
    // level computes the next price from floatPrice.
    data.carInfo.carBuyPrice = 850;
    data.carInfo.floatPrice = 850.0f;
    data.carInfo.carID = 1;
    data.carInfo.LevelName = "Level 1";
}

void PurchaseManager::Hile() {
    Hile(*gameData, firstScene);
}

void PurchaseManager::Hile(GameData& data, const std::string& firstScene) {
    data.money = 999000000;
    data.currentCarID = 199;
    data.level = 199;
    // No car is marked sold, so the selected car 199 still appears as a wreck.
    data.carSoldInfo.assign(GameData::kPurchaseSlots, false);
    data.gamePhysics.totalPhysic = 4;
    data.gamePhysics.unlockPhysicCount = 4;
    data.gamePhysics.lockPhysicPercent = 1.0f;
    data.offerCarInfo.assign(GameData::kOfferCarCount, true);
    // One bay for each of the six special cars, matching the owned flags set above.
    data.offerCarUnlockCounter = {0, 1, 2, 3, 4, 5};
    engine::PlayerPrefs::DeleteAll();
    // Saved before the scene is loaded, since the hub's set-up replaces the record in memory with
    // the stored one.
    DataManager::Save(data);
    // With an empty scene name the record is changed and saved, but the current scene stays.
    if (!firstScene.empty()) engine::SceneManager::LoadScene(firstScene);
}
