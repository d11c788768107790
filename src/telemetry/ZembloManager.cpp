#include "telemetry/ZembloManager.h"

#include <algorithm>
#include <initializer_list>

#include "core/GameData.h"
#include "core/Money.h"
#include "platform/Log.h"
#include "platform/Services.h"

using engine::AnalyticsParams;

ZembloManager* ZembloManager::instance = nullptr;

namespace {

int Remote(const char* key, int defaultValue) { return engine::Services::Analytics().RemoteInt(key, defaultValue); }

// A variant outside the values the scenes know would leave the player on a scene that never moves
// on; such a value runs the default variant instead.
void KeepKnown(int& field, const char* key, std::initializer_list<int> known, int fallback) {
    if (std::find(known.begin(), known.end(), field) != known.end()) return;
    engine::Log::Warning(std::string("Remote value ") + key + "=" + std::to_string(field) +
                         " is not a known variant; using " + std::to_string(fallback));
    field = fallback;
}

}  // namespace

void ZembloManager::Awake() { instance = this; }

void ZembloManager::Start() { OnOpen(); }

void ZembloManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void ZembloManager::OnOpen() {
    SendPlayerOpenApp();
    int grind = Remote("grind", 0);
    claimDelay = Remote("normal_claim_delay", 0);
    driveAB = 1;
    customizeAB = Remote("garage_customization", 6);
    secretCarGiftBoxAB = Remote("secret_car_gift_box", 1);
    personalGarageAB = Remote("personal_garage", 0);
    levelOrderAB = Remote("level_order", 0);
    instagramAB = Remote("instagram_test", 0);
    reklamAB = Remote("int_type", 0);
    purchaseAB = Remote("stage_type", 0);
    interstitialAB = Remote("interstitial_type", 0);
    expertiseAB = Remote("expertise", 0);
    level_end_interstitialAB = Remote("level_end_interstitial", 0);
    level_car_drive = Remote("level_car_drive", 0);
    crossPromo = Remote("cross_promo", 0);
    if (grind == 1) grindAB = true;
    KeepKnownVariants();
}

void ZembloManager::KeepKnownVariants() {
    KeepKnown(expertiseAB, "expertise", {0, 1}, 0);
    KeepKnown(levelOrderAB, "level_order", {0, 1, 2, 3}, 0);
    KeepKnown(purchaseAB, "stage_type", {0, 1}, 0);
    KeepKnown(level_end_interstitialAB, "level_end_interstitial", {0, 1}, 0);
    KeepKnown(level_car_drive, "level_car_drive", {0, 1}, 0);
}

int32_t ZembloManager::Level() const { return data ? data->level : 0; }

int32_t ZembloManager::NextLevel() const { return Money::AddInt32(Level(), 1); }

uint64_t ZembloManager::Balance() const { return data ? data->money : 0; }

void ZembloManager::Event(const char* name, int32_t level, AnalyticsParams params) {
    engine::Services::Analytics().CustomEvent(name, level, params);
}

void ZembloManager::Transaction(int32_t level, int64_t amount, int64_t balance, const char* source) {
    engine::Services::Analytics().Transaction("money", level, amount, balance, source);
}

// ---- transactions

void ZembloManager::SendPlayerOpenApp() { Transaction(Level(), 0, Money::ToInt64(Balance()), "initial"); }

void ZembloManager::SendTapsClaimButton(int earnedMoneyAmount, uint64_t totalMoneyAmount) {
    Transaction(Level(), earnedMoneyAmount, Money::ToInt64(totalMoneyAmount), "level_completed_claimx3");
}

void ZembloManager::SendEarnsMoneyTapping(int offer_amount, uint64_t totalMoneyAmount) {
    Transaction(Level(), offer_amount, Money::ToInt64(totalMoneyAmount), "sell_car");
}

void ZembloManager::SendSpendsMoneyBuyCar(int car_price, uint64_t totalMoneyAmount) {
    Transaction(NextLevel(), -int64_t{car_price}, Money::ToInt64(totalMoneyAmount), "buy_car");
}

void ZembloManager::SendPlayerSpendsMoney(int upgrade_price) {
    Transaction(NextLevel(), -int64_t{upgrade_price}, Money::ToInt64(Balance()), "shop_upgrade");
}

void ZembloManager::SendPlayerSpendMoneyGarage(int customise_price, uint64_t totalMoneyAmount) {
    Transaction(NextLevel(), -int64_t{customise_price}, Money::ToInt64(totalMoneyAmount), "garage_customise ");
}

void ZembloManager::SendPlayerTappingRwMoney(int rw_money_amount, uint64_t totalMoneyAmount) {
    Transaction(NextLevel(), rw_money_amount, Money::ToInt64(totalMoneyAmount), "garage_get_money");
}

void ZembloManager::SendEarnsMoneyRwBtn(int rw_money_amount, uint64_t totalMoneyAmount) {
    Transaction(NextLevel(), rw_money_amount, Money::ToInt64(totalMoneyAmount), "shop_get_money");
}

void ZembloManager::SendPersonalGarageCustomizeMoney(int priceValue, int credi) {
    Transaction(NextLevel(), -int64_t{priceValue}, credi, "personal_garage_customise");
}

void ZembloManager::SendPersonalGarageRwMoney(int rw_money_amount, int credi) {
    Transaction(NextLevel(), rw_money_amount, credi, "personal_garage_get_money");
}

void ZembloManager::SendDriveEarnMoney(int earnedMoneyAmount) {
    Transaction(NextLevel(), earnedMoneyAmount, Money::ToInt64(Balance()), "drive_normal_claim");
}

void ZembloManager::SendDriveClaimEarnMoney(int earnedMoneyAmount) {
    Transaction(NextLevel(), earnedMoneyAmount, Money::ToInt64(Balance()), "drive_claimx3_claim");
}

void ZembloManager::SendBuyPersonalGarageCar(int personal_car_price, int credi) {
    Transaction(NextLevel(), -int64_t{personal_car_price}, credi, "personal_garage_car_buy");
}

// ---- level records

void ZembloManager::SendPlayerStartsPlayLevel(const std::string& levelType) {
    engine::Services::Analytics().LevelStarted(NextLevel(), {{"level_type", levelType}});
}

void ZembloManager::SendPlayerCompletesLevel(const std::string& levelType) {
    engine::Services::Analytics().LevelCompleted(Level(), {{"level_type", levelType}});
}

// ---- custom events with parameters

void ZembloManager::SendStage(const char* name, const std::string& stage_name, int& stageCounter) {
    Event(name, NextLevel(), {{"current_stage", int32_t{stageCounter}}, {"stage_name", stage_name}});
    ++stageCounter;
}

void ZembloManager::SendPlayerCompleteStagePercent(const std::string& stage_name, int& stageCounter) {
    SendStage("stage_finished_completely", stage_name, stageCounter);
}

void ZembloManager::SendPlayerTapsNextStageBtn(const std::string& stage_name, int& stageCounter) {
    SendStage("next_stage_tapped", stage_name, stageCounter);
}

void ZembloManager::SendOffer(const char* name, int carprice, int offerAmount, int offerOrder) {
    Event(name, Level(),
          {{"car_price", std::to_string(carprice)},
           {"offer_amount", std::to_string(offerAmount)},
           {"offer_order", int32_t{offerOrder}},
           {"totalMoneyAmount", static_cast<double>(Balance())}});
}

void ZembloManager::SendShownOffer(int carprice, int offerAmount, int offerOrder) {
    SendOffer("offer_screen_shown", carprice, offerAmount, offerOrder);
}

void ZembloManager::SendPlayerTapsNextOffer(int carprice, int offerAmount, int offerOrder) {
    SendOffer("next_offer_tapped", carprice, offerAmount, offerOrder);
}

void ZembloManager::SendPlayerTapsBestOffer(int carprice, int offerAmount, int offerOrder) {
    SendOffer("best_offer_tapped", carprice, offerAmount, offerOrder);
}

void ZembloManager::SendPlayerTapsGetSecretCar(int carID) {
    Event("get_secretcar_tapped", Level(), {{"unlocked_car", Money::AddInt32(carID, 1)}});
}

void ZembloManager::SendPlayerTapsLoseItSecretCar(int carID) {
    Event("get_secretcar_skipped", Level(), {{"unlocked_car", Money::AddInt32(carID, 1)}});
}

// The hub's spendable balance as the hub shows it: the money above the next wreck's price, so a
// deficit is 0 there and here, never the wrapped unsigned value.
void ZembloManager::SendUpgrade(const char* name, const char* idKey, int upgrade_price, int id) {
    int64_t price = data ? std::max<int64_t>(0, data->carInfo.carBuyPrice) : 0;
    double credi = static_cast<double>(Money::Above(Balance(), static_cast<uint64_t>(price)));
    Event(name, NextLevel(),
          {{"upgrade_price", int32_t{upgrade_price}}, {idKey, std::to_string(id)}, {"total_credit_amount", credi}});
}

void ZembloManager::SendUpgradeGrindMechanic(int upgrade_price, int grinder_id) {
    SendUpgrade("grinder_upgrade", "grinder_id", upgrade_price, grinder_id);
}

void ZembloManager::SendUpgradePaintMechanic(int upgrade_price, int paint_id) {
    SendUpgrade("paint_upgrade", "paint_id", upgrade_price, paint_id);
}

void ZembloManager::SendUpgradeHammerMechanic(int upgrade_price, int hammer_id) {
    SendUpgrade("hammer_upgrade", "hammer_id", upgrade_price, hammer_id);
}

void ZembloManager::SendUpgradeDrillMechanic(int upgrade_price, int drill_id) {
    SendUpgrade("drill_upgrade", "drill_id", upgrade_price, drill_id);
}

void ZembloManager::SendUpgradeLaserMechanic(int upgrade_price, int laser_id) {
    SendUpgrade("laser_upgrade", "laser_id", upgrade_price, laser_id);
}

void ZembloManager::SendUpgradeSpatulaMechanic(int upgrade_price, int spatula_id) {
    SendUpgrade("spatula_upgrade", "spatula_id", upgrade_price, spatula_id);
}

void ZembloManager::SendUpgradeFomWashMechanic(int upgrade_price, int foam_washing_id) {
    SendUpgrade("foam_washing_upgrade", "foam_washing_id", upgrade_price, foam_washing_id);
}

void ZembloManager::SendUpgradeCrowbarMechanic(int upgrade_price, int crowbar_id) {
    SendUpgrade("crowbar_upgrade", "crowbar_id", upgrade_price, crowbar_id);
}

void ZembloManager::SendShopRwUpgrade(const std::string& mechanic_type, int mechanic_id) {
    Event("mechanic_rw_upgrade", NextLevel(), {{"mechanic_type", mechanic_type}, {"mechanic_id", int32_t{mechanic_id}}});
}

void ZembloManager::SendPlayerTapsDriveBtn(int secret_car_id) {
    Event("drive_button_tapped", NextLevel(), {{"secret_car_id", int32_t{secret_car_id}}});
}

void ZembloManager::SendPersonalGarageDriveButton(int personal_car_id) {
    Event("drive_button_tapped", NextLevel(), {{"personal_car_id", int32_t{personal_car_id}}});
}

void ZembloManager::SendPlayerCustomiseMoney(int secret_car_id, const std::string& customise_type,
                                             const std::string& customise_id, int customise_price,
                                             int total_credit_amount) {
    Event("car_money_customise", NextLevel(),
          {{"secret_car_id", static_cast<double>(secret_car_id)},
           {"customise_type", customise_type},
           {"customise_id", customise_id},
           {"customise_price", int32_t{customise_price}},
           {"total_credit_amount", int32_t{total_credit_amount}}});
}

void ZembloManager::SendPlayerCustomiseReward(int secret_car_id, const std::string& customise_type, int customise_id) {
    Event("car_rw_customise", NextLevel(),
          {{"secret_car_id", int32_t{secret_car_id}},
           {"customise_type", customise_type},
           {"customise_id", int32_t{customise_id}}});
}

void ZembloManager::SendPersonalCarDriveInfo(int personal_car_id, int front_bumper_id, int rear_bumper_id, int rim_id,
                                             int spoiler_id, int exhaust_id, int hood_ventilation_id,
                                             int rocker_panel_id) {
    Event("personal_drive_mode_starts", NextLevel(),
          {{"personal_car_id", int32_t{personal_car_id}},
           {"front_bumper_id", int32_t{front_bumper_id}},
           {"rear_bumper_id", int32_t{rear_bumper_id}},
           {"rim_id", int32_t{rim_id}},
           {"spoiler_id", int32_t{spoiler_id}},
           {"exhaust_id", int32_t{exhaust_id}},
           {"hood_ventilation_id", int32_t{hood_ventilation_id}},
           {"rocker_panel_id", int32_t{rocker_panel_id}}});
}

void ZembloManager::SendPersonalCarBuy(int personal_car_id) {
    Event("buy_personalcar_button_tapped", NextLevel(), {{"personal_car_id", int32_t{personal_car_id}}});
}

void ZembloManager::SendPersonalCarCustomize(int personal_car_id, int customise_id, const std::string& customise_type,
                                             int customise_price, int credi) {
    Event("personalcar_money_customise", NextLevel(),
          {{"personal_car_id", int32_t{personal_car_id}},
           {"customise_id", int32_t{customise_id}},
           {"customise_price", Money::ToInt32(-int64_t{customise_price})},
           {"customise_type", customise_type},
           {"total_credit_amount", int32_t{credi}}});
}

void ZembloManager::SendPersonalCarCustomizeRW(int personal_car_id, int customise_id,
                                               const std::string& customise_type) {
    Event("rw", NextLevel(),
          {{"personal_car_id", int32_t{personal_car_id}},
           {"customise_id", int32_t{customise_id}},
           {"customise_type", customise_type}});
}

// ---- custom events without parameters

void ZembloManager::SendPlayerTapsGarageBtn() { Event("garage_button_tapped", NextLevel()); }
void ZembloManager::SendPlayerTapsClaim() { Event("claim_x3_tapped", Level()); }
void ZembloManager::SendPlayerSkipClaimOffer() { Event("claim_x3_skipped", Level()); }
void ZembloManager::SendInterstitialImpression() { Event("interstitial_ad_impression", Level()); }
void ZembloManager::SendClaimRewardImpression() { Event("rw_claimx3_ad_impression", Level()); }
void ZembloManager::SendBestOfferPickImpression() { Event("rw_bestoffer_ad_impression", Level()); }
void ZembloManager::SendSecretCarImpression() { Event("rw_secretcar_ad_impression", Level()); }
void ZembloManager::SendTapsBannerAd() { Event("banner_ad_tapped", Level()); }
void ZembloManager::SendTapsInterstitialAd() { Event("interstitial_ad_tapped", Level()); }
void ZembloManager::SendTapsRewardedAd() { Event("rewarded_ad_tapped", Level()); }
void ZembloManager::SendShopTap() { Event("shop_button_tapped", NextLevel()); }
void ZembloManager::SendShopUpgradeRwImpression() { Event("rw_shopupgrade_ad_impression", NextLevel()); }
void ZembloManager::SendTapsGetMoneyRwShop() { Event("getmoney_shop_tapped", NextLevel()); }
void ZembloManager::SendTapsGetMoneyRwGarage() { Event("getmoney_garage_tapped", NextLevel()); }
void ZembloManager::SendGarageCustomizationRwImpression() {
    Event("rw_garage_customization_ad_impression", NextLevel());
}
void ZembloManager::SendGarageCarDriveRwImpression() { Event("rw_car_drive_ad_impression", NextLevel()); }
void ZembloManager::SendGetMoneyRwImpression() { Event("rw_getmoney_ad_impression", NextLevel()); }
void ZembloManager::SendTapPersonalGarage() { Event("personal_garage_button_tapped", NextLevel()); }
void ZembloManager::SendPersonalGarageRwTap() { Event("getmoney_personalgarage_tapped", NextLevel()); }
void ZembloManager::SendTapClaim() { Event("drive_claim_x3_tapped", NextLevel()); }
void ZembloManager::SendTapNormalClaim() { Event("drive_claim_x3_skipped", NextLevel()); }
void ZembloManager::SendPersonalCarCustomizeShowRW() {
    Event("rw_personalgarage_customization_ad_impression", NextLevel());
}
void ZembloManager::SendShopShowRW() { Event("rw_getmoney_ad_impression", NextLevel()); }
void ZembloManager::SendDriveClaimShowRW() { Event("rw_drive_claimx3_ad_impression", NextLevel()); }

// ---- marketplace click handlers

void ZembloManager::SendMarketplace(const char* name) { Event(name, NextLevel()); }

void ZembloManager::SendMarketplace(const char* name, engine::AnalyticsParam param) {
    Event(name, NextLevel(), {std::move(param)});
}

void ZembloManager::MpEnterClicked() { SendMarketplace("mpl_enter_clicked"); }
void ZembloManager::MpExitClicked() { SendMarketplace("mpl_exit_clicked"); }
void ZembloManager::MpBuyButtonClicked() { SendMarketplace("mpl_buybutton_clicked"); }
void ZembloManager::MpMpClick() { SendMarketplace("mpl_mp_click"); }
void ZembloManager::MpBuyButtonInfoClicked() { SendMarketplace("mpl_buybutton_info_clicked"); }
void ZembloManager::MpBuyButtonInfoBuyClicked() { SendMarketplace("mpl_buybutton_info_buy_clicked"); }
void ZembloManager::MpBuyButtonInfoBuyYesClicked() { SendMarketplace("mpl_buybutton_info_buy_yes_clicked"); }
void ZembloManager::MpBuyButtonInfoBuyNoClicked() { SendMarketplace("mpl_buybutton_info_buy_no_clicked"); }
void ZembloManager::MpBuyButtonInfoRateClicked(int rate) { SendMarketplace("mpl_buybutton_info_rate_clicked", {"RateClick", int32_t{rate}}); }
void ZembloManager::MpBuyButtonInfoRateOkClicked() { SendMarketplace("mpl_buybutton_info_rate_ok_clicked"); }
void ZembloManager::MpBuyButtonInfoExitClicked() { SendMarketplace("mpl_buybutton_info_exit_clicked"); }
void ZembloManager::MpBuyButtonGalleryClicked() { SendMarketplace("mpl_buybutton_gallery_clicked"); }
void ZembloManager::MpBuyButtonLeaderboardClicked() { SendMarketplace("mpl_buybutton_leaderboard_clicked"); }
void ZembloManager::MpBuyButtonLeaderboardMostClicked() { SendMarketplace("mpl_buybutton_leaderboard_mostpop_clicked"); }
void ZembloManager::MpBuyButtonLeaderboardTopClicked() { SendMarketplace("mpl_buybutton_leaderboard_toprated_clicked"); }
void ZembloManager::MpBuyButtonProfileClicked() { SendMarketplace("mpl_buybutton_profile_clicked"); }
void ZembloManager::MpBuyButtonProfileListedClicked() { SendMarketplace("mpl_buybutton_profile_listed_clicked"); }
void ZembloManager::MpBuyButtonProfileOwnedClicked() { SendMarketplace("mpl_buybutton_profile_owned_clicked"); }
void ZembloManager::MpBuyButtonProfileSoldClicked() { SendMarketplace("mpl_buybutton_profile_sold_clicked"); }
void ZembloManager::MpBuyButtonProfileNameClicked() { SendMarketplace("mpl_buybutton_profile_namechange_clicked"); }
void ZembloManager::MpBuyButtonBuyGoldClicked() { SendMarketplace("mpl_buybutton_buygold_clicked"); }
void ZembloManager::MpBuyButtonPurchaseClicked(const std::string& value) { SendMarketplace("mpl_buygold_purchase_clicked", {"Package", value}); }
void ZembloManager::MpGalleryClicked() { SendMarketplace("mpl_gallery_clicked"); }
void ZembloManager::MpGalleryExitClicked() { SendMarketplace("mpl_gallery_exit_clicked"); }
void ZembloManager::MpGalleryBuyClicked(int carID) { SendMarketplace("mpl_gallery_buy_clicked", {"RateClick", int32_t{carID}}); }
void ZembloManager::MpModifyClicked() { SendMarketplace("mpl_modify_clicked"); }
void ZembloManager::MpModifyExitClicked() { SendMarketplace("mpl_modify_exit_clicked"); }
void ZembloManager::MpModifyCarColorClicked(int colorID) { SendMarketplace("mpl_modify_carcolor_clicked", {"CarColorID", int32_t{colorID}}); }
void ZembloManager::MpModifyWheelColorClicked(int wheelColorID) { SendMarketplace("mpl_modify_wheelcolor_clicked", {"RimColorID", int32_t{wheelColorID}}); }
void ZembloManager::MpModifyFrontBumperClicked(int frontBumperID) { SendMarketplace("mpl_modify_frontbumper_clicked", {"FrontBumperID", int32_t{frontBumperID}}); }
void ZembloManager::MpModifyRearBumperClicked(int rearBumperID) { SendMarketplace("mpl_modify_rearbumper_clicked", {"RearBumperID", int32_t{rearBumperID}}); }
void ZembloManager::MpModifySpoilerClicked(int spoilerID) { SendMarketplace("mpl_modify_spoiler_clicked", {"SpoilerID", int32_t{spoilerID}}); }
void ZembloManager::MpModifyExhaustClicked(int exhaustID) { SendMarketplace("mpl_modify_exhaust_clicked", {"ExhaustID", int32_t{exhaustID}}); }
void ZembloManager::MpModifyRimClicked(int rimID) { SendMarketplace("mpl_modify_rim_clicked", {"RimID", int32_t{rimID}}); }
void ZembloManager::MpModifyHoodClicked(int hoodID) { SendMarketplace("mpl_modify_hood_clicked", {"HoodID", int32_t{hoodID}}); }
void ZembloManager::MpModifyCeilingClicked(int ceilingID) { SendMarketplace("mpl_modify_ceiling_clicked", {"CeilingID", int32_t{ceilingID}}); }
void ZembloManager::MpModifyFrontLightClicked(int frontLightID) { SendMarketplace("mpl_modify_frontlight_clicked", {"FrontLightID", int32_t{frontLightID}}); }
void ZembloManager::MpModifyRearLightClicked(int rearLightID) { SendMarketplace("mpl_modify_rearlight_clicked", {"RearLightID", int32_t{rearLightID}}); }
void ZembloManager::MpModifyGlassColorClicked(int glassColorID) { SendMarketplace("mpl_modify_glasscolor_clicked", {"GlassColorID", int32_t{glassColorID}}); }
void ZembloManager::MpModifyNeonClicked(int neonID) { SendMarketplace("mpl_modify_neon_clicked", {"NeonID", int32_t{neonID}}); }
void ZembloManager::MpModifyCarColorBought(int piece) { SendMarketplace("mpl_modify_carcolor_bought", {"CarColorUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyWheelColorBought(int piece) { SendMarketplace("mpl_modify_wheelcolor_bought", {"WheelColorUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyFrontBumperBought(int piece) { SendMarketplace("mpl_modify_frontbumper_bought", {"FrontBumperUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyRearBumperBought(int piece) { SendMarketplace("mpl_modify_rearbumper_bought", {"RearBumperUnlock", int32_t{piece}}); }
void ZembloManager::MpModifySpoilerBought(int piece) { SendMarketplace("mpl_modify_spoiler_bought", {"SpoilerUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyExhaustBought(int piece) { SendMarketplace("mpl_modify_exhaust_bought", {"ExhaustUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyRimBought(int piece) { SendMarketplace("mpl_modify_rim_bought", {"RimUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyHoodBought(int piece) { SendMarketplace("mpl_modify_hood_bought", {"HoodUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyCeilingBought(int piece) { SendMarketplace("mpl_modify_ceiling_bought", {"CeilingUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyFrontLightBought(int piece) { SendMarketplace("mpl_modify_frontlight_bought", {"FrontLightUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyRearLightBought(int piece) { SendMarketplace("mpl_modify_rearlight_bought", {"RearLightUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyGlassColorBought(int piece) { SendMarketplace("mpl_modify_glasscolor_bought", {"GlassColorUnlock", int32_t{piece}}); }
void ZembloManager::MpModifyNeonBought(int piece) { SendMarketplace("mpl_modify_neon_bought", {"NeonUnlock", int32_t{piece}}); }
void ZembloManager::MpSellClicked() { SendMarketplace("mpl_sell_clicked"); }
void ZembloManager::MpSellDescChangeClicked() { SendMarketplace("mpl_sell_descchange_clicked"); }
void ZembloManager::MpSellPriceChangeClicked() { SendMarketplace("mpl_sell_pricechange_clicked"); }
void ZembloManager::MpSellSellClicked() { SendMarketplace("mpl_sell_sell_clicked"); }
void ZembloManager::MpSellExitClicked() { SendMarketplace("mpl_sell_exit_clicked"); }
void ZembloManager::MpSellStopClicked() { SendMarketplace("mpl_stopsell_clicked"); }
void ZembloManager::MpRotateClick() { SendMarketplace("mpl_rotateicon_clicked"); }
void ZembloManager::MpCarColorTapClick() { SendMarketplace("mpl_carcolor_tapclick"); }
void ZembloManager::MpWheelColorTapClick() { SendMarketplace("mpl_wheelcolor_tapclick"); }
void ZembloManager::MpFrontBumperTapClick() { SendMarketplace("mpl_frontbumper_tapclick"); }
void ZembloManager::MpRearBumperTapClick() { SendMarketplace("mpl_rearbumper_tapclick"); }
void ZembloManager::MpSpoilerTapClick() { SendMarketplace("mpl_spoiler_tapclick"); }
void ZembloManager::MpExhaustTapClick() { SendMarketplace("mpl_exhaust_tapclick"); }
void ZembloManager::MpRimTapClick() { SendMarketplace("mpl_rim_tapclick"); }
void ZembloManager::MpHoodTapClick() { SendMarketplace("mpl_hood_tapclick"); }
void ZembloManager::MpCeilingTapClick() { SendMarketplace("mpl_ceiling_tapclick"); }
void ZembloManager::MpFrontLightTapClick() { SendMarketplace("mpl_frontlights_tapclick"); }
void ZembloManager::MpRearLightTapClick() { SendMarketplace("mpl_rearlights_tapclick"); }
void ZembloManager::MpGlassColorTapClick() { SendMarketplace("mpl_glasscolor_tapclick"); }
void ZembloManager::MpNeonTapClick() { SendMarketplace("mpl_neon_tapclick"); }
