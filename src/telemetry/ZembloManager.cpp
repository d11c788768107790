/*
 * Sends the game's telemetry and holds the remotely configured variants. Start runs OnOpen, which
 * reports the opening, reads the variants and then corrects the ones that have a check. The named
 * operations choose a constant from ZembloEvents and line up its values in key order. They meet in
 * Send, which checks the count, picks the level, converts the values and calls the analytics
 * service. A mismatch is logged as an error and that event is dropped, so telemetry does not
 * interrupt play. Level and balance are read from data at the moment of sending, and a null data
 * counts as zero.
 */
#include "telemetry/ZembloManager.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>

#include "core/GameData.h"
#include "core/Money.h"
#include "platform/Log.h"
#include "platform/Services.h"

using engine::AnalyticsParams;
using engine::AnalyticsValue;

// Null until a manager awakes and again once the current one is destroyed, so code that goes
// through it has to allow for null.
ZembloManager* ZembloManager::instance = nullptr;

namespace {

// The default is handed to the service along with the key, so each caller decides what the game
// does when the service has no value for that key.
int Remote(const char* key, int defaultValue) {
    return engine::Services::Analytics().RemoteInt(key, defaultValue);
}

// A variant outside the values the scenes know would leave the player on a scene that never moves
// on; such a value runs the default variant instead.
void KeepKnown(int& field, const char* key, std::initializer_list<int> known, int fallback) {
    // An accepted value returns here with the field untouched and nothing logged.
    if (std::find(known.begin(), known.end(), field) != known.end()) return;
    // The message has to be built before the assignment below, because it quotes the rejected
    // value still held in the field.
    engine::Log::Warning(std::string("Remote value ") + key + "=" + std::to_string(field) +
                         " is not a known variant; using " + std::to_string(fallback));
    // The fallback is not checked against the known list; the caller has to pass one that the
    // scenes can run.
    field = fallback;
}

// A remote duration beyond what a screen can wait for would leave it waiting for ever.
void KeepWithin(int& field, const char* key, int lowest, int highest) {
    // std::clamp needs lowest to be no greater than highest, otherwise its behaviour is undefined.
    // With 0 as the lowest, a remote -3 becomes 0; a value above the highest becomes the highest.
    const int kept = std::clamp(field, lowest, highest);
    // A value equal to either bound is inside the range and passes without a warning.
    if (kept == field) return;
    engine::Log::Warning(std::string("Remote value ") + key + "=" + std::to_string(field) + " is outside " +
                         std::to_string(lowest) + ".." + std::to_string(highest) + "; using " +
                         std::to_string(kept));
    // Unlike KeepKnown, this moves an outlier to the nearest bound and not to a default, so a too
    // long delay stays as long as is allowed.
    field = kept;
}

// The value as a parameter of that type goes out: a whole number may go out as its decimal text or
// as a real. Nothing is narrowed; a value of another kind does not fit.
std::optional<AnalyticsValue> AsParam(const ZembloEvent::Value& value, ZembloEvent::Type type) {
    using Type = ZembloEvent::Type;
    // A string fits a Text parameter only. For another type it falls through, fails the
    // whole-number test below and ends as nullopt, without an attempt to parse digits.
    if (const auto* text = std::get_if<std::string>(&value); text && type == Type::Text) return *text;
    // A double fits Real only; turning it into text or an integer would mean choosing a rounding.
    if (const auto* real = std::get_if<double>(&value); real && type == Type::Real) return *real;
    const auto* whole = std::get_if<int32_t>(&value);
    // Leaves here with nothing a mismatched string or double, and also a 64-bit number, which is
    // accepted for transactions but not as an event parameter.
    if (!whole) return std::nullopt;
    switch (type) {
        case Type::Text:
            // With offer_screen_shown, a car price of 1500 takes this branch and goes out as four
            // digits of text.
            return std::to_string(*whole);
        case Type::Integer:
            return *whole;
        case Type::Real:
            // A double holds every 32-bit integer exactly, so this widening loses nothing.
            return static_cast<double>(*whole);
        case Type::Integer64:
            return std::nullopt;
    }
    // Reached only if type holds none of the listed enumerators; without it control could run off
    // the end of a function that has to return a value.
    return std::nullopt;
}

// Transactions use this stricter reading in place of AsParam: whole numbers of either width are
// accepted, while a double or a string gives nullopt, so an amount is never rounded or parsed.
std::optional<int64_t> AsInteger64(const ZembloEvent::Value& value) {
    if (const auto* whole = std::get_if<int32_t>(&value)) return *whole;
    if (const auto* wide = std::get_if<int64_t>(&value)) return *wide;
    return std::nullopt;
}

// Negating the lowest 64-bit value would overflow, which is undefined for signed numbers, so that
// one input gives the highest value instead. Others flip normally: 500 becomes -500 and -500
// becomes 500.
int64_t Negated(int64_t amount) {
    return amount == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -amount;
}

// Picks the text that identifies an event in the error log. Transactions are known by their source
// and custom events by their name; a level record is labelled by its kind alone.
std::string Label(const ZembloEvent& event) {
    if (event.kind == ZembloEvent::Kind::Transaction) return std::string("transaction ") + event.source;
    if (event.kind == ZembloEvent::Kind::Custom) return event.name;
    return engine::ToString(event.kind);
}

// Only logs. It neither throws nor stops the caller, so each caller has to return by itself after
// calling it.
void Refuse(const ZembloEvent& event, const std::string& why) {
    engine::Log::Error("Telemetry " + Label(event) + " not sent: " + why);
}

// Builds the parameter list by walking keys and values in step. The caller must already have
// matched the number of values to event.paramCount: the value pointer is not tested against the
// end of the list, so a shorter one would be read past its end.
std::optional<AnalyticsParams> ParamsOf(const ZembloEvent& event,
                                        std::initializer_list<ZembloEvent::Value> values) {
    AnalyticsParams params;
    const ZembloEvent::Value* value = values.begin();
    for (size_t i = 0; i < event.paramCount; ++i, ++value) {
        std::optional<AnalyticsValue> sent = AsParam(*value, event.params[i].type);
        // One misfit drops the whole event, and the parameters already collected are discarded
        // with it. No record goes out with some of its keys missing.
        if (!sent) {
            Refuse(event, std::string("\"") + event.params[i].key + "\" is given a value of another type");
            return std::nullopt;
        }
        // The converted value is moved, since sent is not used again and may own a string.
        params.push_back({event.params[i].key, std::move(*sent)});
    }
    return params;
}

// Sends money as 64-bit whole numbers, outside the key and type scheme of the other events. A
// price of 1200 with a balance of 5000 on a Spent event goes out as -1200 and 5000.
void SendTransaction(const ZembloEvent& event, int32_t level, const ZembloEvent::Value& amountValue,
                     const ZembloEvent::Value& balanceValue) {
    std::optional<int64_t> amount = AsInteger64(amountValue);
    std::optional<int64_t> balance = AsInteger64(balanceValue);
    // Both must convert before anything is sent; a valid amount does not go out without its
    // balance.
    if (!amount || !balance) {
        Refuse(event, "amount and balance must be whole numbers");
        return;
    }
    // Flips whatever sign it is given, so a caller that passes a Spent amount already negative
    // would have it reported as positive.
    if (event.amount == ZembloEvent::Amount::Spent) amount = Negated(*amount);
    engine::Services::Analytics().Transaction("money", level, *amount, *balance, event.source);
}

}  // namespace

// Assigns without looking at the old value, so when several managers exist the last one to awake
// is the one reached through instance.
void ZembloManager::Awake() {
    instance = this;
}

// The opening event and the remote values are handled here and not in Awake, so a reader of the
// variant fields that runs before Start sees them before remote config has been applied.
void ZembloManager::Start() {
    OnOpen();
}

void ZembloManager::OnDestroy() {
    // The test matters when a newer manager has already taken over: destroying the older one must
    // not clear a pointer that now belongs to the newer.
    if (instance == this) instance = nullptr;
}

// Runs in a fixed order: report the opening, read the remote values, then correct them. The
// correction edits the fields in place, so a value read after it would go unchecked.
void ZembloManager::OnOpen() {
    SendPlayerOpenApp();
    // Kept in a local because the field behind it is a bool; only the exact value 1 turns it on
    // below.
    int grind = Remote("grind", 0);
    claimDelay = Remote("normal_claim_delay", 0);
    // Fixed in code, not read from remote config.
    driveAB = 1;
    // The defaults of this variant and of the gift box are not 0, so without a remote value those
    // two run variants 6 and 1.
    customizeAB = Remote("garage_customization", 6);
    secretCarGiftBoxAB = Remote("secret_car_gift_box", 1);
    personalGarageAB = Remote("personal_garage", 0);
    levelOrderAB = Remote("level_order", 0);
    instagramAB = Remote("instagram_test", 0);
    // Two similar keys feed two separate fields: int_type goes to reklamAB and interstitial_type
    // to interstitialAB, so swapping them would still compile and run.
    reklamAB = Remote("int_type", 0);
    // The key does not follow the field's name; purchaseAB is controlled by stage_type.
    purchaseAB = Remote("stage_type", 0);
    interstitialAB = Remote("interstitial_type", 0);
    expertiseAB = Remote("expertise", 0);
    level_end_interstitialAB = Remote("level_end_interstitial", 0);
    level_car_drive = Remote("level_car_drive", 0);
    crossPromo = Remote("cross_promo", 0);
    // Only ever sets the flag. For 0 or another value grindAB keeps what it held before.
    if (grind == 1) grindAB = true;
    KeepKnownVariants();
}

// Edits the fields in place, with the same keys that OnOpen read so that a warning names the right
// remote setting. Variants not listed here stay as the service returned them.
void ZembloManager::KeepKnownVariants() {
    KeepKnown(expertiseAB, "expertise", {0, 1}, 0);
    // The one variant here with four accepted values: a remote 3 is kept, while 4 or -1 is logged
    // and becomes 0.
    KeepKnown(levelOrderAB, "level_order", {0, 1, 2, 3}, 0);
    KeepKnown(purchaseAB, "stage_type", {0, 1}, 0);
    KeepKnown(level_end_interstitialAB, "level_end_interstitial", {0, 1}, 0);
    KeepKnown(level_car_drive, "level_car_drive", {0, 1}, 0);
    // A delay is a range and not a choice of variants, so a too large value is cut to the maximum
    // and a negative one is raised to 0.
    KeepWithin(claimDelay, "normal_claim_delay", 0, kMaxClaimDelaySeconds);
}

// A manager without game data reports level 0 instead of failing.
int32_t ZembloManager::Level() const {
    return data ? data->level : 0;
}

int32_t ZembloManager::NextLevel() const {
    // Goes through the money helper and not a plain plus, because adding 1 to the highest int
    // would be undefined behaviour.
    return Money::AddInt32(Level(), 1);
}

// The full amount held, unsigned, with nothing set aside for the next car; SpendableBalance makes
// that deduction.
uint64_t ZembloManager::Balance() const {
    return data ? data->money : 0;
}

// The hub's spendable balance as the hub shows it: the money above the next wreck's price, so a
// deficit is 0 there and here, never the wrapped unsigned value.
double ZembloManager::SpendableBalance() const {
    // A negative price is raised to 0 before the cast below, because -1 turned into an unsigned
    // 64-bit number would be an enormous price and leave nothing spendable.
    int64_t price = data ? std::max<int64_t>(0, data->carInfo.carBuyPrice) : 0;
    // With 5000 held and a next car at 1200 the result is 3800. It is returned as a double to fit
    // the Real type of total_credit_amount; whole numbers above 2 to the power 53 may be rounded.
    return static_cast<double>(Money::Above(Balance(), static_cast<uint64_t>(price)));
}

// Send is the common end of all the operations and also takes constants directly. It reports
// failure only through the log, so a caller cannot tell from the call whether the event went out.
void ZembloManager::Send(const ZembloEvent& event, std::initializer_list<ZembloEvent::Value> values) {
    // The count is tested before any value is read, because the code below indexes and walks the
    // list without bounds tests of its own. Too many values are refused as well as too few.
    if (values.size() != event.paramCount) {
        Refuse(event, "takes " + std::to_string(event.paramCount) + " values, was given " +
                          std::to_string(values.size()));
        return;
    }
    // The level is worked out on each call, so the same event sent before and after the stored
    // level changes is reported under different levels.
    int32_t level = event.level == ZembloEvent::Level::Next ? NextLevel() : Level();
    // Transactions leave before the parameters are built, since their two values have no declared
    // keys and may be 64 bits wide, which AsParam would refuse.
    if (event.kind == ZembloEvent::Kind::Transaction) {
        SendTransaction(event, level, values.begin()[0], values.begin()[1]);
        return;
    }
    std::optional<AnalyticsParams> params = ParamsOf(event, values);
    // The reason has already been logged by ParamsOf, so a second message here would duplicate it.
    if (!params) return;
    engine::IAnalytics& analytics = engine::Services::Analytics();
    switch (event.kind) {
        case ZembloEvent::Kind::Custom:
            analytics.CustomEvent(event.name, level, *params);
            break;
        // Level records have calls of their own on the service and pass no event name, unlike
        // custom events.
        case ZembloEvent::Kind::LevelStarted:
            analytics.LevelStarted(level, *params);
            break;
        case ZembloEvent::Kind::LevelCompleted:
            analytics.LevelCompleted(level, *params);
            break;
        // Not reached, because transactions returned above; the case keeps the switch listing all
        // the kinds.
        case ZembloEvent::Kind::Transaction:
            break;
    }
}

// ---- transactions

void ZembloManager::SendPlayerOpenApp() {
    // The amount is 0 because nothing is earned by opening the game; the record serves to report
    // the balance held at that moment.
    Send(ZembloEvents::kPlayerOpenApp, {0, Money::ToInt64(Balance())});
}

// The total comes from the caller and is not read from the game data, so the caller decides
// whether the claim is already included in it.
void ZembloManager::SendTapsClaimButton(int earnedMoneyAmount, uint64_t totalMoneyAmount) {
    Send(ZembloEvents::kTapsClaimButton, {earnedMoneyAmount, Money::ToInt64(totalMoneyAmount)});
}

void ZembloManager::SendEarnsMoneyTapping(int offer_amount, uint64_t totalMoneyAmount) {
    Send(ZembloEvents::kEarnsMoneyTapping, {offer_amount, Money::ToInt64(totalMoneyAmount)});
}

// The price is passed as a positive number; the constant is marked Spent, and the sign is turned
// on the way out.
void ZembloManager::SendSpendsMoneyBuyCar(int car_price, uint64_t totalMoneyAmount) {
    Send(ZembloEvents::kSpendsMoneyBuyCar, {car_price, Money::ToInt64(totalMoneyAmount)});
}

// Takes no total: the balance is read here, so calling it before or after the money is deducted
// changes what is reported.
void ZembloManager::SendPlayerSpendsMoney(int upgrade_price) {
    Send(ZembloEvents::kPlayerSpendsMoney, {upgrade_price, Money::ToInt64(Balance())});
}

void ZembloManager::SendPlayerSpendMoneyGarage(int customise_price, uint64_t totalMoneyAmount) {
    Send(ZembloEvents::kPlayerSpendMoneyGarage, {customise_price, Money::ToInt64(totalMoneyAmount)});
}

void ZembloManager::SendPlayerTappingRwMoney(int rw_money_amount, uint64_t totalMoneyAmount) {
    Send(ZembloEvents::kPlayerTappingRwMoney, {rw_money_amount, Money::ToInt64(totalMoneyAmount)});
}

void ZembloManager::SendEarnsMoneyRwBtn(int rw_money_amount, uint64_t totalMoneyAmount) {
    Send(ZembloEvents::kEarnsMoneyRwBtn, {rw_money_amount, Money::ToInt64(totalMoneyAmount)});
}

// credi is sent as the balance in place of the money in data, and being an int it can report at
// most 2147483647.
void ZembloManager::SendPersonalGarageCustomizeMoney(int priceValue, int credi) {
    Send(ZembloEvents::kPersonalGarageCustomizeMoney, {priceValue, credi});
}

void ZembloManager::SendPersonalGarageRwMoney(int rw_money_amount, int credi) {
    Send(ZembloEvents::kPersonalGarageRwMoney, {rw_money_amount, credi});
}

// Reads the balance itself, like the x3 variant below, so the two records are comparable only if
// both are called at the same point of the payout.
void ZembloManager::SendDriveEarnMoney(int earnedMoneyAmount) {
    Send(ZembloEvents::kDriveEarnMoney, {earnedMoneyAmount, Money::ToInt64(Balance())});
}

void ZembloManager::SendDriveClaimEarnMoney(int earnedMoneyAmount) {
    Send(ZembloEvents::kDriveClaimEarnMoney, {earnedMoneyAmount, Money::ToInt64(Balance())});
}

void ZembloManager::SendBuyPersonalGarageCar(int personal_car_price, int credi) {
    Send(ZembloEvents::kBuyPersonalGarageCar, {personal_car_price, credi});
}

// ---- level records

void ZembloManager::SendPlayerStartsPlayLevel(const std::string& levelType) {
    // Only the type is passed; Send adds the level, for this event the stored one plus one.
    Send(ZembloEvents::kPlayerStartsPlayLevel, {levelType});
}

void ZembloManager::SendPlayerCompletesLevel(const std::string& levelType) {
    Send(ZembloEvents::kPlayerCompletesLevel, {levelType});
}

// ---- custom events with parameters

void ZembloManager::SendStage(const ZembloEvent& event, const std::string& stage_name, int& stageCounter) {
    // The counter is sent before it is advanced: a counter at 0 reports stage 0 and leaves the
    // caller with 1. Number first and name second matches the keys of both stage events.
    Send(event, {int32_t{stageCounter}, stage_name});
    // Writes through the reference into the caller's variable, and does so even if Send refused
    // the event. A counter shared by both stage operations advances once for each call.
    ++stageCounter;
}

// Despite the name no percentage is sent, only the stage number and the stage name.
void ZembloManager::SendPlayerCompleteStagePercent(const std::string& stage_name, int& stageCounter) {
    SendStage(ZembloEvents::kPlayerCompleteStagePercent, stage_name, stageCounter);
}

void ZembloManager::SendPlayerTapsNextStageBtn(const std::string& stage_name, int& stageCounter) {
    SendStage(ZembloEvents::kPlayerTapsNextStageBtn, stage_name, stageCounter);
}

void ZembloManager::SendShownOffer(int carprice, int offerAmount, int offerOrder) {
    // The balance is cast to double because the key is Real, and a 64-bit integer would be refused
    // there. Price and offer stay ints, which Send turns into text for this event.
    Send(ZembloEvents::kShownOffer, {carprice, offerAmount, offerOrder, static_cast<double>(Balance())});
}

void ZembloManager::SendPlayerTapsNextOffer(int carprice, int offerAmount, int offerOrder) {
    Send(ZembloEvents::kPlayerTapsNextOffer,
         {carprice, offerAmount, offerOrder, static_cast<double>(Balance())});
}

void ZembloManager::SendPlayerTapsBestOffer(int carprice, int offerAmount, int offerOrder) {
    Send(ZembloEvents::kPlayerTapsBestOffer,
         {carprice, offerAmount, offerOrder, static_cast<double>(Balance())});
}

// Ids count from 0 inside the game and from 1 in the record, so car 0 is sent as 1. The skip
// operation below shifts the id in the same way.
void ZembloManager::SendPlayerTapsGetSecretCar(int carID) {
    Send(ZembloEvents::kPlayerTapsGetSecretCar, {Money::AddInt32(carID, 1)});
}

void ZembloManager::SendPlayerTapsLoseItSecretCar(int carID) {
    Send(ZembloEvents::kPlayerTapsLoseItSecretCar, {Money::AddInt32(carID, 1)});
}

// Reports what is left above the next car's price and not the whole balance: with 5000 held and a
// car at 1200 the record says 3800. The other tool operations down to the crowbar do the same.
void ZembloManager::SendUpgradeGrindMechanic(int upgrade_price, int grinder_id) {
    Send(ZembloEvents::kUpgradeGrindMechanic, {upgrade_price, grinder_id, SpendableBalance()});
}

void ZembloManager::SendUpgradePaintMechanic(int upgrade_price, int paint_id) {
    Send(ZembloEvents::kUpgradePaintMechanic, {upgrade_price, paint_id, SpendableBalance()});
}

void ZembloManager::SendUpgradeHammerMechanic(int upgrade_price, int hammer_id) {
    Send(ZembloEvents::kUpgradeHammerMechanic, {upgrade_price, hammer_id, SpendableBalance()});
}

void ZembloManager::SendUpgradeDrillMechanic(int upgrade_price, int drill_id) {
    Send(ZembloEvents::kUpgradeDrillMechanic, {upgrade_price, drill_id, SpendableBalance()});
}

void ZembloManager::SendUpgradeLaserMechanic(int upgrade_price, int laser_id) {
    Send(ZembloEvents::kUpgradeLaserMechanic, {upgrade_price, laser_id, SpendableBalance()});
}

void ZembloManager::SendUpgradeSpatulaMechanic(int upgrade_price, int spatula_id) {
    Send(ZembloEvents::kUpgradeSpatulaMechanic, {upgrade_price, spatula_id, SpendableBalance()});
}

void ZembloManager::SendUpgradeFomWashMechanic(int upgrade_price, int foam_washing_id) {
    Send(ZembloEvents::kUpgradeFomWashMechanic, {upgrade_price, foam_washing_id, SpendableBalance()});
}

void ZembloManager::SendUpgradeCrowbarMechanic(int upgrade_price, int crowbar_id) {
    Send(ZembloEvents::kUpgradeCrowbarMechanic, {upgrade_price, crowbar_id, SpendableBalance()});
}

// No price or balance is sent, since this records an upgrade gained through a reward.
void ZembloManager::SendShopRwUpgrade(const std::string& mechanic_type, int mechanic_id) {
    Send(ZembloEvents::kShopRwUpgrade, {mechanic_type, mechanic_id});
}

void ZembloManager::SendPlayerTapsDriveBtn(int secret_car_id) {
    Send(ZembloEvents::kPlayerTapsDriveBtn, {secret_car_id});
}

// Goes out under the same event name as SendPlayerTapsDriveBtn; the choice of constant decides
// whether the id lands under personal_car_id or secret_car_id.
void ZembloManager::SendPersonalGarageDriveButton(int personal_car_id) {
    Send(ZembloEvents::kPersonalGarageDriveButton, {personal_car_id});
}

void ZembloManager::SendPlayerCustomiseMoney(int secret_car_id, const std::string& customise_type,
                                             const std::string& customise_id, int customise_price,
                                             int total_credit_amount) {
    // The five values are in key order. The car id is given as an int and widened to a real, and
    // the price stays positive here, unlike in SendPersonalCarCustomize.
    Send(ZembloEvents::kPlayerCustomiseMoney,
         {secret_car_id, customise_type, customise_id, customise_price, total_credit_amount});
}

void ZembloManager::SendPlayerCustomiseReward(int secret_car_id, const std::string& customise_type,
                                              int customise_id) {
    Send(ZembloEvents::kPlayerCustomiseReward, {secret_car_id, customise_type, customise_id});
}

void ZembloManager::SendPersonalCarDriveInfo(int personal_car_id, int front_bumper_id, int rear_bumper_id,
                                             int rim_id, int spoiler_id, int exhaust_id,
                                             int hood_ventilation_id, int rocker_panel_id) {
    // The order of this list is the only link between an id and its key; the values share one
    // type, so a swap would go out unnoticed.
    Send(ZembloEvents::kPersonalCarDriveInfo, {personal_car_id, front_bumper_id, rear_bumper_id, rim_id,
                                               spoiler_id, exhaust_id, hood_ventilation_id, rocker_panel_id});
}

void ZembloManager::SendPersonalCarBuy(int personal_car_id) {
    Send(ZembloEvents::kPersonalCarBuy, {personal_car_id});
}

// The price goes out negative, as a spending.
void ZembloManager::SendPersonalCarCustomize(int personal_car_id, int customise_id,
                                             const std::string& customise_type, int customise_price,
                                             int credi) {
    // The negation is done in 64 bits because the lowest int has no positive counterpart in 32
    // bits, and the result is then brought back to int. A price of 300 is sent as -300. The price
    // also moves ahead of the type here, to match the key order.
    Send(ZembloEvents::kPersonalCarCustomize,
         {personal_car_id, customise_id, Money::ToInt32(-int64_t{customise_price}), customise_type, credi});
}

void ZembloManager::SendPersonalCarCustomizeRW(int personal_car_id, int customise_id,
                                               const std::string& customise_type) {
    Send(ZembloEvents::kPersonalCarCustomizeRW, {personal_car_id, customise_id, customise_type});
}

// ---- custom events without parameters

void ZembloManager::SendPlayerTapsGarageBtn() {
    // Operations of this group pass no list at all, which Send sees as zero values and matches
    // against a parameter count of 0.
    Send(ZembloEvents::kPlayerTapsGarageBtn);
}
// Records the tap alone. The money from the claim is a separate transaction, sent by
// SendTapsClaimButton.
void ZembloManager::SendPlayerTapsClaim() {
    Send(ZembloEvents::kPlayerTapsClaim);
}
void ZembloManager::SendPlayerSkipClaimOffer() {
    Send(ZembloEvents::kPlayerSkipClaimOffer);
}
void ZembloManager::SendInterstitialImpression() {
    Send(ZembloEvents::kInterstitialImpression);
}
void ZembloManager::SendClaimRewardImpression() {
    Send(ZembloEvents::kClaimRewardImpression);
}
void ZembloManager::SendBestOfferPickImpression() {
    Send(ZembloEvents::kBestOfferPickImpression);
}
void ZembloManager::SendSecretCarImpression() {
    Send(ZembloEvents::kSecretCarImpression);
}
void ZembloManager::SendTapsBannerAd() {
    Send(ZembloEvents::kTapsBannerAd);
}
void ZembloManager::SendTapsInterstitialAd() {
    Send(ZembloEvents::kTapsInterstitialAd);
}
void ZembloManager::SendTapsRewardedAd() {
    Send(ZembloEvents::kTapsRewardedAd);
}
void ZembloManager::SendShopTap() {
    Send(ZembloEvents::kShopTap);
}
void ZembloManager::SendShopUpgradeRwImpression() {
    Send(ZembloEvents::kShopUpgradeRwImpression);
}
void ZembloManager::SendTapsGetMoneyRwShop() {
    Send(ZembloEvents::kTapsGetMoneyRwShop);
}
void ZembloManager::SendTapsGetMoneyRwGarage() {
    Send(ZembloEvents::kTapsGetMoneyRwGarage);
}
void ZembloManager::SendGarageCustomizationRwImpression() {
    Send(ZembloEvents::kGarageCustomizationRwImpression);
}
void ZembloManager::SendGarageCarDriveRwImpression() {
    Send(ZembloEvents::kGarageCarDriveRwImpression);
}
// Produces the same record as SendShopShowRW, so calling both for one ad would count it twice.
void ZembloManager::SendGetMoneyRwImpression() {
    Send(ZembloEvents::kGetMoneyRwImpression);
}
void ZembloManager::SendTapPersonalGarage() {
    Send(ZembloEvents::kTapPersonalGarage);
}
void ZembloManager::SendPersonalGarageRwTap() {
    Send(ZembloEvents::kPersonalGarageRwTap);
}
// The tap on the drive's x3 claim; the money is reported separately by SendDriveClaimEarnMoney.
void ZembloManager::SendTapClaim() {
    Send(ZembloEvents::kTapClaim);
}
void ZembloManager::SendTapNormalClaim() {
    Send(ZembloEvents::kTapNormalClaim);
}
void ZembloManager::SendPersonalCarCustomizeShowRW() {
    Send(ZembloEvents::kPersonalCarCustomizeShowRW);
}
void ZembloManager::SendShopShowRW() {
    Send(ZembloEvents::kShopShowRW);
}
void ZembloManager::SendDriveClaimShowRW() {
    Send(ZembloEvents::kDriveClaimShowRW);
}

// ---- marketplace click handlers

void ZembloManager::MpEnterClicked() {
    Send(ZembloEvents::kMpEnterClicked);
}
void ZembloManager::MpExitClicked() {
    Send(ZembloEvents::kMpExitClicked);
}
void ZembloManager::MpBuyButtonClicked() {
    Send(ZembloEvents::kMpBuyButtonClicked);
}
void ZembloManager::MpMpClick() {
    Send(ZembloEvents::kMpMpClick);
}
void ZembloManager::MpBuyButtonInfoClicked() {
    Send(ZembloEvents::kMpBuyButtonInfoClicked);
}
void ZembloManager::MpBuyButtonInfoBuyClicked() {
    Send(ZembloEvents::kMpBuyButtonInfoBuyClicked);
}
void ZembloManager::MpBuyButtonInfoBuyYesClicked() {
    Send(ZembloEvents::kMpBuyButtonInfoBuyYesClicked);
}
void ZembloManager::MpBuyButtonInfoBuyNoClicked() {
    Send(ZembloEvents::kMpBuyButtonInfoBuyNoClicked);
}
// The rating is passed on as it is, with no range applied here.
void ZembloManager::MpBuyButtonInfoRateClicked(int rate) {
    Send(ZembloEvents::kMpBuyButtonInfoRateClicked, {rate});
}
void ZembloManager::MpBuyButtonInfoRateOkClicked() {
    Send(ZembloEvents::kMpBuyButtonInfoRateOkClicked);
}
void ZembloManager::MpBuyButtonInfoExitClicked() {
    Send(ZembloEvents::kMpBuyButtonInfoExitClicked);
}
void ZembloManager::MpBuyButtonGalleryClicked() {
    Send(ZembloEvents::kMpBuyButtonGalleryClicked);
}
void ZembloManager::MpBuyButtonLeaderboardClicked() {
    Send(ZembloEvents::kMpBuyButtonLeaderboardClicked);
}
void ZembloManager::MpBuyButtonLeaderboardMostClicked() {
    Send(ZembloEvents::kMpBuyButtonLeaderboardMostClicked);
}
void ZembloManager::MpBuyButtonLeaderboardTopClicked() {
    Send(ZembloEvents::kMpBuyButtonLeaderboardTopClicked);
}
void ZembloManager::MpBuyButtonProfileClicked() {
    Send(ZembloEvents::kMpBuyButtonProfileClicked);
}
void ZembloManager::MpBuyButtonProfileListedClicked() {
    Send(ZembloEvents::kMpBuyButtonProfileListedClicked);
}
void ZembloManager::MpBuyButtonProfileOwnedClicked() {
    Send(ZembloEvents::kMpBuyButtonProfileOwnedClicked);
}
void ZembloManager::MpBuyButtonProfileSoldClicked() {
    Send(ZembloEvents::kMpBuyButtonProfileSoldClicked);
}
void ZembloManager::MpBuyButtonProfileNameClicked() {
    Send(ZembloEvents::kMpBuyButtonProfileNameClicked);
}
void ZembloManager::MpBuyButtonBuyGoldClicked() {
    Send(ZembloEvents::kMpBuyButtonBuyGoldClicked);
}
// The string goes out unchanged as the Package value; an empty one is still a valid Text and is
// sent.
void ZembloManager::MpBuyButtonPurchaseClicked(const std::string& value) {
    Send(ZembloEvents::kMpBuyButtonPurchaseClicked, {value});
}
void ZembloManager::MpGalleryClicked() {
    Send(ZembloEvents::kMpGalleryClicked);
}
void ZembloManager::MpGalleryExitClicked() {
    Send(ZembloEvents::kMpGalleryExitClicked);
}
void ZembloManager::MpGalleryBuyClicked(int carID) {
    Send(ZembloEvents::kMpGalleryBuyClicked, {carID});
}
void ZembloManager::MpModifyClicked() {
    Send(ZembloEvents::kMpModifyClicked);
}
void ZembloManager::MpModifyExitClicked() {
    Send(ZembloEvents::kMpModifyExitClicked);
}
// The id is sent as given, with no shift to count from 1 as the secret car operations make, so id
// 0 is reported as 0. The other part clicks below follow this.
void ZembloManager::MpModifyCarColorClicked(int colorID) {
    Send(ZembloEvents::kMpModifyCarColorClicked, {colorID});
}
void ZembloManager::MpModifyWheelColorClicked(int wheelColorID) {
    Send(ZembloEvents::kMpModifyWheelColorClicked, {wheelColorID});
}
void ZembloManager::MpModifyFrontBumperClicked(int frontBumperID) {
    Send(ZembloEvents::kMpModifyFrontBumperClicked, {frontBumperID});
}
void ZembloManager::MpModifyRearBumperClicked(int rearBumperID) {
    Send(ZembloEvents::kMpModifyRearBumperClicked, {rearBumperID});
}
void ZembloManager::MpModifySpoilerClicked(int spoilerID) {
    Send(ZembloEvents::kMpModifySpoilerClicked, {spoilerID});
}
void ZembloManager::MpModifyExhaustClicked(int exhaustID) {
    Send(ZembloEvents::kMpModifyExhaustClicked, {exhaustID});
}
void ZembloManager::MpModifyRimClicked(int rimID) {
    Send(ZembloEvents::kMpModifyRimClicked, {rimID});
}
void ZembloManager::MpModifyHoodClicked(int hoodID) {
    Send(ZembloEvents::kMpModifyHoodClicked, {hoodID});
}
void ZembloManager::MpModifyCeilingClicked(int ceilingID) {
    Send(ZembloEvents::kMpModifyCeilingClicked, {ceilingID});
}
void ZembloManager::MpModifyFrontLightClicked(int frontLightID) {
    Send(ZembloEvents::kMpModifyFrontLightClicked, {frontLightID});
}
void ZembloManager::MpModifyRearLightClicked(int rearLightID) {
    Send(ZembloEvents::kMpModifyRearLightClicked, {rearLightID});
}
void ZembloManager::MpModifyGlassColorClicked(int glassColorID) {
    Send(ZembloEvents::kMpModifyGlassColorClicked, {glassColorID});
}
void ZembloManager::MpModifyNeonClicked(int neonID) {
    Send(ZembloEvents::kMpModifyNeonClicked, {neonID});
}
// The bought operations differ from the clicked ones in event and key only; passing a piece to the
// wrong one would still be accepted, since both take an int.
void ZembloManager::MpModifyCarColorBought(int piece) {
    Send(ZembloEvents::kMpModifyCarColorBought, {piece});
}
void ZembloManager::MpModifyWheelColorBought(int piece) {
    Send(ZembloEvents::kMpModifyWheelColorBought, {piece});
}
void ZembloManager::MpModifyFrontBumperBought(int piece) {
    Send(ZembloEvents::kMpModifyFrontBumperBought, {piece});
}
void ZembloManager::MpModifyRearBumperBought(int piece) {
    Send(ZembloEvents::kMpModifyRearBumperBought, {piece});
}
void ZembloManager::MpModifySpoilerBought(int piece) {
    Send(ZembloEvents::kMpModifySpoilerBought, {piece});
}
void ZembloManager::MpModifyExhaustBought(int piece) {
    Send(ZembloEvents::kMpModifyExhaustBought, {piece});
}
void ZembloManager::MpModifyRimBought(int piece) {
    Send(ZembloEvents::kMpModifyRimBought, {piece});
}
void ZembloManager::MpModifyHoodBought(int piece) {
    Send(ZembloEvents::kMpModifyHoodBought, {piece});
}
void ZembloManager::MpModifyCeilingBought(int piece) {
    Send(ZembloEvents::kMpModifyCeilingBought, {piece});
}
void ZembloManager::MpModifyFrontLightBought(int piece) {
    Send(ZembloEvents::kMpModifyFrontLightBought, {piece});
}
void ZembloManager::MpModifyRearLightBought(int piece) {
    Send(ZembloEvents::kMpModifyRearLightBought, {piece});
}
void ZembloManager::MpModifyGlassColorBought(int piece) {
    Send(ZembloEvents::kMpModifyGlassColorBought, {piece});
}
void ZembloManager::MpModifyNeonBought(int piece) {
    Send(ZembloEvents::kMpModifyNeonBought, {piece});
}
void ZembloManager::MpSellClicked() {
    Send(ZembloEvents::kMpSellClicked);
}
void ZembloManager::MpSellDescChangeClicked() {
    Send(ZembloEvents::kMpSellDescChangeClicked);
}
void ZembloManager::MpSellPriceChangeClicked() {
    Send(ZembloEvents::kMpSellPriceChangeClicked);
}
void ZembloManager::MpSellSellClicked() {
    Send(ZembloEvents::kMpSellSellClicked);
}
void ZembloManager::MpSellExitClicked() {
    Send(ZembloEvents::kMpSellExitClicked);
}
// Stopping a sale is an event of its own and is not sent by MpSellExitClicked, which records only
// the exit.
void ZembloManager::MpSellStopClicked() {
    Send(ZembloEvents::kMpSellStopClicked);
}
void ZembloManager::MpRotateClick() {
    Send(ZembloEvents::kMpRotateClick);
}
// The tap operations take no argument, so the record says which part was tapped but not which
// option was in place.
void ZembloManager::MpCarColorTapClick() {
    Send(ZembloEvents::kMpCarColorTapClick);
}
void ZembloManager::MpWheelColorTapClick() {
    Send(ZembloEvents::kMpWheelColorTapClick);
}
void ZembloManager::MpFrontBumperTapClick() {
    Send(ZembloEvents::kMpFrontBumperTapClick);
}
void ZembloManager::MpRearBumperTapClick() {
    Send(ZembloEvents::kMpRearBumperTapClick);
}
void ZembloManager::MpSpoilerTapClick() {
    Send(ZembloEvents::kMpSpoilerTapClick);
}
void ZembloManager::MpExhaustTapClick() {
    Send(ZembloEvents::kMpExhaustTapClick);
}
void ZembloManager::MpRimTapClick() {
    Send(ZembloEvents::kMpRimTapClick);
}
void ZembloManager::MpHoodTapClick() {
    Send(ZembloEvents::kMpHoodTapClick);
}
void ZembloManager::MpCeilingTapClick() {
    Send(ZembloEvents::kMpCeilingTapClick);
}
void ZembloManager::MpFrontLightTapClick() {
    Send(ZembloEvents::kMpFrontLightTapClick);
}
void ZembloManager::MpRearLightTapClick() {
    Send(ZembloEvents::kMpRearLightTapClick);
}
void ZembloManager::MpGlassColorTapClick() {
    Send(ZembloEvents::kMpGlassColorTapClick);
}
void ZembloManager::MpNeonTapClick() {
    Send(ZembloEvents::kMpNeonTapClick);
}
