/*
 * Runs the shop in which one car's parts are tried on, bought or earned by watching a video. Start
 * reads the car number from the preferences, works out the spendable money, then collects the item
 * rows and wires their buttons. OpenShopPanel receives one spot's variants, prices and record; a
 * preview stores the item number in currentModifiedID, and the buying methods read it from there.
 * Both ways of getting an item end in Fit, which records the choice, redraws and saves. Credi
 * holds the money above the wreck price, so spending and bonuses must change it together with
 * gameData->money.
 */
#include "garage/ModifiedManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ads/ADManager.h"
#include "core/DataManager.h"
#include "core/GameData.h"
#include "core/ModifiedData.h"
#include "core/ModifiedDataStore.h"
#include "core/Money.h"
#include "core/PrefKeys.h"
#include "core/ValueConverter.h"
#include "garage/ModifiedObject.h"
#include "level/AudioManager.h"
#include "localisation/LocalizationSettings.h"
#include "localisation/TextTranslation.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/render/Camera.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "telemetry/ZembloManager.h"

using engine::PlayerPrefs;

ModifiedManager* ModifiedManager::instance = nullptr;

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kYellow{1, 0.85f, 0.2f, 1};

// Missing only in a bare test scene: nothing is sent and the default variants apply.
ZembloManager* Telemetry() {
    return ZembloManager::instance;
}

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Built by appending: GCC 12 warns wrongly about a literal joined to a string (bug 105651).
std::string Dollars(uint64_t amount, const char* sign = "$") {
    std::string text = sign;
    text += ValueConverter::Convert(amount);
    return text;
}

std::string Gain(float amount) {
    return Dollars(static_cast<uint64_t>(std::max(0.0f, amount)), "+$");
}

engine::GameObject* Child(engine::Transform* parent, const char* name) {
    if (!parent) return nullptr;
    engine::Transform* found = parent->Find(name);
    return found ? found->gameObject() : nullptr;
}

// The first child whose name is `name` or starts with it and a space ("BuyButton 3").
template <class T>
T* ChildComponent(engine::Transform* parent, const std::string& name) {
    if (!parent) return nullptr;
    for (int i = 0; i < parent->childCount(); ++i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        const std::string& n = child->name;
        // The space after the name is required, so "Image 2" fits "Image" but "ImageFrame" does
        // not. A fitting child without the wanted component is passed over and the search goes on.
        if (n == name ||
            (n.size() > name.size() && n.compare(0, name.size(), name) == 0 && n[name.size()] == ' '))
            if (T* found = child->GetComponent<T>()) return found;
    }
    return nullptr;
}

bool Contains(const std::vector<int32_t>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

void ModifiedManager::Awake() {
    instance = this;
}

void ModifiedManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ModifiedManager::Load(ModifiedData& record) {
    ModifiedDataStore::Load(record);
}

void ModifiedManager::Save(const ModifiedData& record) {
    ModifiedDataStore::Save(record);
}

// The 1 is written by MarketManager::Start. It picks the set of telemetry events sent here and the
// scene ExitButton returns to.
bool ModifiedManager::FromMarketplace() const {
    return PlayerPrefs::GetInt(PrefKeys::StageNameLeadingToGarage) == 1;
}

// A price is covered by credi read as a 32-bit number, held at its limits: a deficit (no money
// above the next wreck) blocks every money item but the first, and a large balance never wraps
// into a negative one.
bool ModifiedManager::Affordable(int item, int price, uint64_t credi) {
    if (item == 0) return true;
    // The test is strict: a price of 500 needs Credi of 501, and Credi of 0 refuses even a price
    // of 0.
    return price < Money::ToInt32(credi);
}

void ModifiedManager::Start() {
    camMain_ = engine::Camera::main();
    if (gameData && gameData->modifiedRewardMoney) {
        Show(rewardMoneyText ? rewardMoneyText->gameObject() : nullptr, false);
        for (engine::Text* text : lockTexts) Show(text ? text->gameObject() : nullptr, true);
    }
    currentCarID = PlayerPrefs::GetInt(PrefKeys::modifiedcarinfo);
    currentPriceDataID = PlayerPrefs::GetInt(PrefKeys::modifiedcarorder);
    if (Telemetry() && Telemetry()->customizeAB == 6) CustomizeCountControl();
    if (gameData) {
        uint64_t wreck = static_cast<uint64_t>(std::max<int32_t>(0, gameData->carInfo.carBuyPrice));
        // With 10000 in the balance and a wreck at 3000, Credi is 7000. The bonus offered in this
        // shop is the wreck price itself, here 3000.
        Credi = Money::Above(gameData->money, wreck);
        rewardMoney = static_cast<float>(wreck);
    }
    ShowBonusAmount();
    if (currentCarID >= 0 && currentCarID < static_cast<int>(cars.size()))
        Show(cars[size_t(currentCarID)], true);
    CollectItems();
    WireItems();
    Show(pnl_Shop, false);
    // True while the shop panel is closed: OpenShopPanel clears it and CloseShopPanel sets it
    // again.
    buyButtonIsActive = true;
    WriteMoney();
    StartCoroutine(ShowTutorial());
    StartStand();
}

void ModifiedManager::ShowBonusAmount() {
    if (rewardMoneyText) rewardMoneyText->text = Gain(rewardMoney);
    for (engine::Text* text : lockTexts)
        if (text) text->text = Gain(rewardMoney);
}

// An item's number is its row's position under Items, and rows past kItems are left out. A child
// that is not found stays null, which the code using it tests for.
void ModifiedManager::CollectItems() {
    items.clear();
    if (!Items) return;
    for (int i = 0; i < Items->childCount() && items.size() < size_t(kItems); ++i) {
        engine::Transform* row = Items->GetChild(i);
        Item item;
        item.image = ChildComponent<engine::Image>(row, "Image");
        item.background = ChildComponent<engine::Image>(row, "Background");
        item.priceText = ChildComponent<engine::Text>(row, "PriceText");
        item.previewButton = ChildComponent<engine::Button>(row, "PreviewButton");
        item.buyButton = ChildComponent<engine::Button>(row, "BuyButton");
        engine::Transform* buy = item.buyButton ? &item.buyButton->transform() : nullptr;
        item.tik = Child(buy, "tik");
        item.mark = Child(buy, "image");
        item.rwText = Child(buy, "Text");
        items.push_back(item);
    }
}

// Both buttons of an item try it on; the buy button then buys it (the preview runs first).
void ModifiedManager::WireItems() {
    for (int a = 0; a < static_cast<int>(items.size()); ++a) {
        Item& item = items[size_t(a)];
        if (item.buyButton) {
            // The number is captured by value, so a click on row 3 first makes currentModifiedID 3
            // and then buys 3. With the two handlers swapped it would buy the item previewed
            // before.
            item.buyButton->onClick.Add(this, [this, a] { PreviewModifiedObject(a); });
            if (IsVideoItem(a))
                item.buyButton->onClick.Add(this, [this] { BuyModifiedObjectReward(); });
            else
                item.buyButton->onClick.Add(this, [this] { BuyModifiedObject(); });
        }
        if (item.previewButton)
            item.previewButton->onClick.Add(this, [this, a] { PreviewModifiedObject(a); });
    }
    if (btn_CloseShop) btn_CloseShop->onClick.Add(this, [this] { CloseShopPanel(); });
}

// Shortens the shop for cars remembered as first ones. MarketManager::BuyCar fills the second list
// with the same car numbers that currentCarID uses.
void ModifiedManager::CustomizeCountControl() {
    if (!gameData) return;
    if (Contains(gameData->firstOpenOfferCarsID, currentCarID)) CustomizeUIOptions();
    if (Contains(gameData->firstOpenPersonalCarsID, currentCarID)) CustomizeUIOptions();
}

void ModifiedManager::CustomizeUIOptions() {
    if (!Items) return;
    // Rows 0 to 3 stay visible. The others are hidden, not removed, so CollectItems still counts
    // them and item numbers do not shift.
    for (int i = 4; i < Items->childCount(); ++i) Items->GetChild(i)->gameObject()->SetActive(false);
}

void ModifiedManager::WriteMoney() {
    if (moneyText) moneyText->text = Dollars(Credi);
}

engine::Routine ModifiedManager::ShowTutorial() {
    Show(pnl_Tutorial, true);
    co_await engine::Seconds{kTutorialSeconds};
    Show(pnl_Tutorial, false);
}

void ModifiedManager::StartStand() {
    // Ends a running routine first, because two of them would turn the stand twice per frame.
    StopStand();
    standRunning_ = true;
    standRoutine_ = StartCoroutine(RotateStand());
}

void ModifiedManager::StopStand() {
    if (standRunning_) StopCoroutine(standRoutine_);
    standRunning_ = false;
}

// A drag turns the stand by how far the finger is from where it went down, in the direction it
// last moved; a finger coming back, or lifted, starts the drag over.
engine::Routine ModifiedManager::RotateStand() {
    for (;;) {
        while (!engine::Input::GetMouseButton(0)) co_await engine::NextFrame{};
        // A touch has no position before it lands: the press point is where it went down.
        engine::Vector2 press(engine::Input::mousePosition());
        engine::Vector2 last = press;
        float direction = 0;
        float previous = 0;
        while (engine::Input::GetMouseButton(0)) {
            engine::Vector2 now(engine::Input::mousePosition());
            float moved = now.x - last.x;
            // Moves of up to 0.1 between frames keep the earlier direction, so a finger held
            // almost still does not make the stand flicker to and fro.
            if (moved < -0.1f) direction = -1;
            if (moved > 0.1f) direction = 1;
            last = now;
            float distance = glm::length(now - press);
            // Breaking out leads to a fresh press point one frame later if the finger is still
            // down. An equal distance does not break, so a finger held away from its press point
            // keeps the stand turning.
            if (distance < previous) break;
            previous = distance;
            // On a screen 1080 wide, a finger 108 to the right adds 108 / 1080 * 2 = 0.2 in this
            // frame, and the turn speeds up with the distance.
            if (stand)
                stand->Rotate({0, distance * direction / static_cast<float>(engine::Screen::width) * 2, 0});
            co_await engine::NextFrame{};
        }
        co_await engine::NextFrame{};
    }
}

void ModifiedManager::FocusCamera(float x, float y, float z, float fov) {
    if (!camMain_) camMain_ = engine::Camera::main();
    if (!camMain_) return;
    if (focusRunning_) StopCoroutine(focusRoutine_);
    engine::Vector3 eye = camMain_->transform().position();
    engine::Vector3 look = engine::Vector3(x, y - 0.05f, z) - eye;
    // A point at the camera itself gives no direction, and normalising a zero vector would produce
    // NaN.
    if (glm::length(look) < 1e-5f) return;
    engine::Quaternion rotation = engine::Quat::LookRotation(glm::normalize(look));
    focusRunning_ = true;
    focusRoutine_ = StartCoroutine(CameraFocus(rotation, fov));
}

// Turns the camera by a share of the remaining angle per frame, 0.16 at 0.02 s, and zooms by a
// share of 0.06. Capping the shares at 1 keeps a long frame from overshooting.
engine::Routine ModifiedManager::CameraFocus(engine::Quaternion targetRotation, float fov) {
    while (camMain_ && !engine::Quat::Approximately(camMain_->transform().rotation(), targetRotation)) {
        float dt = engine::Time::deltaTime();
        camMain_->transform().SetRotation(
            engine::Quat::Lerp(camMain_->transform().rotation(), targetRotation, std::min(1.0f, 8 * dt)));
        camMain_->fieldOfView += (fov - camMain_->fieldOfView) * std::min(1.0f, 3 * dt);
        co_await engine::NextFrame{};
    }
    focusRunning_ = false;
}

void ModifiedManager::OpenShopPanel(const std::vector<engine::GameObject*>& variants,
                                    const std::vector<std::shared_ptr<engine::Sprite>>& pictures,
                                    const std::vector<int>& prices, info_ModifiedData& part,
                                    ModifiedObject* spot) {
    ADManager::Instance()->BannerAds(false);
    Show(pnl_Shop, true);
    Show(exitHomeButton, false);
    Show(pnl_Tutorial, false);
    // The record and the prices must be in place before the loop below, because Owned and
    // ItemPrice read them. The record is kept by address beyond this call, so the caller has to
    // keep it alive.
    infoModifiedData = &part;
    target = spot;
    modifiedObjects = variants;
    modifiedPrice = prices;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Item& item = items[size_t(i)];
        if (item.image && i < static_cast<int>(pictures.size())) item.image->sprite = pictures[size_t(i)];
        if (!item.priceText) continue;
        bool empty = Owned(i) || IsVideoItem(i);
        item.priceText->text = empty ? "" : Dollars(uint64_t(std::max(0, ItemPrice(i))));
    }
    SelectShopButton(part.currentSelectID);
    // Keeps drags in the shop from turning the stand; CloseShopPanel starts it again.
    StopStand();
    Load();
    WriteMoney();
    WriteHeaderText(static_cast<int>(part.modifiedType));
    buyButtonIsActive = false;
}

void ModifiedManager::WriteHeaderText(int type) {
    static constexpr int kRows[] = {26, 27, 28, 29, 30, 31, 25, 32, 33};
    if (!headerText) return;
    if (LocalizationSettings::instance) LocalizationSettings::instance->ChangeFont(*headerText);
    // The type is an index into the table: 0 reads row 26, 6 reads row 25, and a number outside 0
    // to 8 falls back to row 26.
    int row = type >= 0 && type <= 8 ? kRows[type] : kRows[0];
    headerText->text = TextTranslation::Read(row);
}

void ModifiedManager::SelectShopButton(int item) {
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[size_t(i)].background) items[size_t(i)].background->color = i == item ? kYellow : kWhite;
}

bool ModifiedManager::Owned(int item) const {
    return infoModifiedData && infoModifiedData->Owns(item);
}

int ModifiedManager::ItemPrice(int item) const {
    return item >= 0 && item < static_cast<int>(modifiedPrice.size()) ? modifiedPrice[size_t(item)] : 0;
}

void ModifiedManager::CloseRwButtonsText(int item) {
    Item& it = items[size_t(item)];
    Show(it.rwText, false);
    if (it.buyButton) it.buyButton->interactable = false;
}

void ModifiedManager::OpenButtonText(int item) {
    Item& it = items[size_t(item)];
    Show(it.rwText, true);
    if (it.buyButton) it.buyButton->interactable = true;
}

// Sets the buy buttons from ownership and Credi, so it has to run after either changes. Owned rows
// get a tick and a dead button, video rows stay usable whatever the money, and the rest depend on
// Affordable.
void ModifiedManager::Load() {
    for (int a = 0; a < static_cast<int>(items.size()); ++a) {
        Item& item = items[size_t(a)];
        if (Owned(a)) {
            if (item.buyButton) item.buyButton->interactable = false;
            Show(item.tik, true);
            if (IsVideoItem(a))
                CloseRwButtonsText(a);
            else
                Show(item.mark, false);
            continue;
        }
        Show(item.tik, false);
        if (IsVideoItem(a)) {
            OpenButtonText(a);
            continue;
        }
        Show(item.mark, true);
        if (item.buyButton) item.buyButton->interactable = Affordable(a, ItemPrice(a), Credi);
    }
}

void ModifiedManager::PreviewModifiedObject(int item) {
    if (audioManager) audioManager->ClickSound();
    ModifiedObject::ShowOnly(modifiedObjects, item);
    SelectShopButton(item);
    currentModifiedID = item;
    // An owned variant is fitted and saved at once. One not owned is merely shown, and
    // currentSelectID keeps the previous choice.
    if (Owned(item)) Fit(item);
}

// Fits the variant and saves the car's record.
void ModifiedManager::Fit(int item) {
    if (!infoModifiedData) return;
    // Written before the spot reloads and the record is saved, so that both work with the new
    // choice.
    infoModifiedData->currentSelectID = item;
    if (target) target->Load();
    Load();
    SelectShopButton(item);
    if (target && target->modifiedData) Save(*target->modifiedData);
}

void ModifiedManager::BuyModifiedObject() {
    int item = currentModifiedID;
    if (!infoModifiedData || !gameData) return;
    if (Owned(item)) {
        if (audioManager) audioManager->ClickSound();
        Fit(item);
        return;
    }
    int price = std::max(0, ItemPrice(item));
    // The first item skips the spendable check, but never takes money the player does not have.
    if (!Affordable(item, price, Credi) || !Money::TrySpend(gameData->money, uint64_t(price))) {
        if (audioManager) audioManager->ErrorSound();
        return;
    }
    // At a price of 500, Credi of 7000 drops to 6500 while the balance goes from 10000 to 9500.
    Credi = Money::Above(Credi, uint64_t(price));
    if (audioManager) audioManager->ClickSound();
    // The flags grow on demand: buying item 5 with two flags present makes six, and the new ones
    // in between stay false.
    if (infoModifiedData->isActive.size() <= size_t(item))
        infoModifiedData->isActive.resize(size_t(item) + 1, false);
    infoModifiedData->isActive[size_t(item)] = true;
    // Runs after the flag is set, because the Load inside it asks Owned which rows to tick.
    Fit(item);
    WriteMoney();
    std::string type = ModifiedTypeName(static_cast<int>(infoModifiedData->modifiedType));
    if (!Telemetry()) return;
    int credi = Money::ToInt32(Credi);
    if (FromMarketplace()) {
        Telemetry()->SendPersonalGarageCustomizeMoney(price, credi);
        Telemetry()->SendPersonalCarCustomize(currentCarID, item, type, price, credi);
    } else {
        Telemetry()->SendPlayerSpendMoneyGarage(price, gameData->money);
        Telemetry()->SendPlayerCustomiseMoney(currentCarID, type, std::to_string(item), price, credi);
    }
}

void ModifiedManager::BuyModifiedObjectReward() {
    int item = currentModifiedID;
    // The item is fixed at the click: if another one is previewed before the callback comes, the
    // number is put back and the video still pays for the chosen item.
    ADManager::Instance()->ShowRewardAds([this, item] {
        currentModifiedID = item;
        CarModifiedShop();
    });
}

void ModifiedManager::CarModifiedShop() {
    if (!infoModifiedData) return;
    int item = currentModifiedID;
    std::string type = ModifiedTypeName(static_cast<int>(infoModifiedData->modifiedType));
    if (Telemetry()) {
        if (FromMarketplace()) {
            Telemetry()->SendPersonalCarCustomizeRW(currentCarID, item, type);
            Telemetry()->SendPersonalCarCustomizeShowRW();
        } else {
            Telemetry()->SendPlayerCustomiseReward(currentCarID, type, item);
        }
    }
    if (audioManager) audioManager->ClickSound();
    if (infoModifiedData->isActive.size() <= size_t(item))
        infoModifiedData->isActive.resize(size_t(item) + 1, false);
    infoModifiedData->isActive[size_t(item)] = true;
    Fit(item);
}

void ModifiedManager::CloseShopPanel() {
    if (audioManager) audioManager->ClickSound();
    ADManager::Instance()->BannerAds(true);
    // A preview that was not bought is not in currentSelectID, so the spot is loaded again from
    // its recorded choice.
    if (target) target->Load();
    StartStand();
    FocusCamera(kHomeFocus.x, kHomeFocus.y, kHomeFocus.z, kHomeFov);
    Show(exitHomeButton, true);
    Show(pnl_Shop, false);
    buyButtonIsActive = true;
}

void ModifiedManager::CallCarModified() {
    if (gameData && gameData->modifiedRewardMoney) {
        if (audioManager) audioManager->ErrorSound();
        return;
    }
    if (audioManager) audioManager->ClickSound();
    if (Telemetry()) {
        if (FromMarketplace())
            Telemetry()->SendPersonalGarageRwTap();
        else
            Telemetry()->SendTapsGetMoneyRwGarage();
    }
    ADManager::Instance()->ShowRewardAds([this] { CarModified(); });
}

void ModifiedManager::CarModified() {
    // Checked again although CallCarModified tested it, so a second callback cannot pay the bonus
    // twice.
    if (!gameData || gameData->modifiedRewardMoney) return;
    if (rwButtonAnim) rwButtonAnim->SetEnabled(false);
    ADManager::Instance()->BannerAds(false);
    gameData->modifiedRewardMoney = true;
    if (rWinMoneyText) {
        rWinMoneyText->text = Gain(rewardMoney);
        Show(rWinMoneyText->gameObject(), true);
    }
    if (rewardMoneyButton) rewardMoneyButton->interactable = false;
    Show(rewardMoneyText ? rewardMoneyText->gameObject() : nullptr, false);
    for (engine::Text* text : lockTexts)
        if (text) {
            text->text = Gain(rewardMoney);
            Show(text->gameObject(), true);
        }
    uint64_t bonus = static_cast<uint64_t>(std::max(0.0f, rewardMoney));
    // Both sums get the bonus: with 3000, Credi goes from 7000 to 10000 and the balance from 10000
    // to 13000.
    Credi = Money::Add(Credi, bonus);
    gameData->money = Money::Add(gameData->money, bonus);
    // More Credi may bring items into reach, so the buttons are set again; the money label follows
    // a second later in waitRW.
    Load();
    if (Telemetry()) {
        Telemetry()->SendShopShowRW();
        if (FromMarketplace())
            Telemetry()->SendPersonalGarageRwMoney(Money::ToInt32(bonus), Money::ToInt32(Credi));
        else
            Telemetry()->SendPlayerTappingRwMoney(Money::ToInt32(bonus), gameData->money);
    }
    // Saves the flag along with the money, so the bonus stays a one-time payment after a restart.
    DataManager::Save(*gameData);
    StartCoroutine(waitRW());
}

engine::Routine ModifiedManager::waitRW() {
    co_await engine::Seconds{1};
    Show(rWinMoneyText ? rWinMoneyText->gameObject() : nullptr, false);
    WriteMoney();
}

void ModifiedManager::ExitButton() {
    if (audioManager) audioManager->ClickSound();
    // BuyModifiedObject changes the balance without saving it, so it is stored here before the
    // scene is left.
    if (gameData) DataManager::Save(*gameData);
    engine::SceneManager::LoadScene(FromMarketplace() ? "Marketplace" : "garage");
}
