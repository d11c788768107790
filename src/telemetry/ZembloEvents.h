/*
 * Compile-time table that describes telemetry events as constants, so that one generic sender can
 * serve them without code of its own for each. Three factories build the entries: one for money
 * transactions, one for level records and one for custom events. An entry fixes the level it
 * counts against and, where it has parameters, their keys and types in order. ZembloManager::Send
 * pairs a caller's values with those keys by position alone, so reordering keys here means
 * reordering the values in ZembloManager.cpp as well. The table holds no mutable state.
 */
#pragma once

#include "telemetry/ZembloEvent.h"

// Every event the game can send, under the name of the operation of ZembloManager that sends it; a
// caller without such an operation hands one of these to ZembloManager::Send. The names, sources and
// keys are the dashboards' own, misspellings and trailing spaces included.
struct ZembloEvents {
  private:
    using E = ZembloEvent;
    using Kind = ZembloEvent::Kind;
    // Counts the event against the stored level as it stands: with data->level at 4, Send reports
    // 4.
    static constexpr auto Current = ZembloEvent::Level::Current;
    // Counts the event against the level after the stored one, so a stored 4 is reported as 5.
    // With no game data the two choices give 0 and 1.
    static constexpr auto Next = ZembloEvent::Level::Next;
    // Leaves the sign of a transaction's amount as the caller gave it.
    static constexpr auto Earned = ZembloEvent::Amount::Earned;
    // Makes Send flip the sign of the amount, so callers pass a price as a positive number: 1200
    // goes out as -1200. The balance keeps its sign.
    static constexpr auto Spent = ZembloEvent::Amount::Spent;
    // Takes a string, or a 32-bit whole number that is then written in decimal digits, so an id of
    // 3 goes out as the text 3.
    static constexpr auto Text = ZembloEvent::Type::Text;
    // Takes a 32-bit whole number and nothing else; a string, a double or a 64-bit number makes
    // Send refuse the whole event.
    static constexpr auto Integer = ZembloEvent::Type::Integer;
    // Takes a double, or a 32-bit whole number widened to one, which loses no digits.
    static constexpr auto Real = ZembloEvent::Type::Real;

  public:
    // Money transactions (currency "money"); sent with (amount, balance).
    static constexpr ZembloEvent kPlayerOpenApp = E::Transaction("initial", Current, Earned);
    // This source, the opening one and sell_car count against the current level; the other
    // transactions count against the next one.
    static constexpr ZembloEvent kTapsClaimButton =
        E::Transaction("level_completed_claimx3", Current, Earned);
    // The amount is the accepted offer as the caller passes it, and the balance also comes from
    // the caller.
    static constexpr ZembloEvent kEarnsMoneyTapping = E::Transaction("sell_car", Current, Earned);
    // A sale and a purchase made while the stored level is 4 are reported under different levels:
    // sell_car under 4, buy_car under 5.
    static constexpr ZembloEvent kSpendsMoneyBuyCar = E::Transaction("buy_car", Next, Spent);
    static constexpr ZembloEvent kPlayerSpendsMoney = E::Transaction("shop_upgrade", Next, Spent);
    // The space before the closing quote is sent as part of the source; trimming it would split
    // these transactions from those already recorded under this source.
    static constexpr ZembloEvent kPlayerSpendMoneyGarage = E::Transaction("garage_customise ", Next, Spent);
    static constexpr ZembloEvent kPlayerTappingRwMoney = E::Transaction("garage_get_money", Next, Earned);
    static constexpr ZembloEvent kEarnsMoneyRwBtn = E::Transaction("shop_get_money", Next, Earned);
    // For the three personal garage sources the operations take the balance from their caller as
    // an int instead of reading it from the game data; it is widened to 64 bits before it goes
    // out.
    static constexpr ZembloEvent kPersonalGarageCustomizeMoney =
        E::Transaction("personal_garage_customise", Next, Spent);
    static constexpr ZembloEvent kPersonalGarageRwMoney =
        E::Transaction("personal_garage_get_money", Next, Earned);
    // For both drive sources the operation adds the balance that the game data holds at the moment
    // of sending, so the reported figure depends on whether the caller has already paid out the
    // claim.
    static constexpr ZembloEvent kDriveEarnMoney = E::Transaction("drive_normal_claim", Next, Earned);
    static constexpr ZembloEvent kDriveClaimEarnMoney = E::Transaction("drive_claimx3_claim", Next, Earned);
    static constexpr ZembloEvent kBuyPersonalGarageCar =
        E::Transaction("personal_garage_car_buy", Next, Spent);

    // Level records.
    static constexpr ZembloEvent kPlayerStartsPlayLevel =
        E::LevelRecord(Kind::LevelStarted, Next, {{"level_type", Text}});
    // A start is reported as the stored level plus one and a completion as the stored level
    // itself. The two carry the same number only if the stored level has gone up by one in
    // between: started at 4 gives 5, and completed gives 5 once 5 is stored.
    static constexpr ZembloEvent kPlayerCompletesLevel =
        E::LevelRecord(Kind::LevelCompleted, Current, {{"level_type", Text}});

    // Custom events with parameters.
    static constexpr ZembloEvent kPlayerCompleteStagePercent =
        E::Custom("stage_finished_completely", Next, {{"current_stage", Integer}, {"stage_name", Text}});
    // Has the same keys in the same order as the event above because both go out through
    // ZembloManager::SendStage, which builds a single value list for the two. Changing the keys of
    // one means changing the other.
    static constexpr ZembloEvent kPlayerTapsNextStageBtn =
        E::Custom("next_stage_tapped", Next, {{"current_stage", Integer}, {"stage_name", Text}});
    // The operations hand in price and offer as ints, which the Text type turns into digits: a car
    // price of 1500 arrives as text, while an offer order of 2 stays a number. The money is Real
    // because the operations pass the unsigned balance as a double.
    static constexpr ZembloEvent kShownOffer = E::Custom(
        "offer_screen_shown", Current,
        {{"car_price", Text}, {"offer_amount", Text}, {"offer_order", Integer}, {"totalMoneyAmount", Real}});
    // Keeps the key order of offer_screen_shown; the three offer operations pass price, offer,
    // order and balance in that same sequence.
    static constexpr ZembloEvent kPlayerTapsNextOffer = E::Custom(
        "next_offer_tapped", Current,
        {{"car_price", Text}, {"offer_amount", Text}, {"offer_order", Integer}, {"totalMoneyAmount", Real}});
    static constexpr ZembloEvent kPlayerTapsBestOffer = E::Custom(
        "best_offer_tapped", Current,
        {{"car_price", Text}, {"offer_amount", Text}, {"offer_order", Integer}, {"totalMoneyAmount", Real}});
    // The number sent is one-based: the operation adds 1 to the car's id, so id 0 arrives as 1.
    // The skipped event below follows the same rule, which keeps the pair comparable.
    static constexpr ZembloEvent kPlayerTapsGetSecretCar =
        E::Custom("get_secretcar_tapped", Current, {{"unlocked_car", Integer}});
    static constexpr ZembloEvent kPlayerTapsLoseItSecretCar =
        E::Custom("get_secretcar_skipped", Current, {{"unlocked_car", Integer}});
    // The tool upgrades from here to crowbar_upgrade share one shape: price as a number, tool id
    // as text, spendable money as a real. Only the event name and the id's key change, so a new
    // tool needs its own key and an operation that passes the three values in this order.
    static constexpr ZembloEvent kUpgradeGrindMechanic =
        E::Custom("grinder_upgrade", Next,
                  {{"upgrade_price", Integer}, {"grinder_id", Text}, {"total_credit_amount", Real}});
    static constexpr ZembloEvent kUpgradePaintMechanic =
        E::Custom("paint_upgrade", Next,
                  {{"upgrade_price", Integer}, {"paint_id", Text}, {"total_credit_amount", Real}});
    static constexpr ZembloEvent kUpgradeHammerMechanic =
        E::Custom("hammer_upgrade", Next,
                  {{"upgrade_price", Integer}, {"hammer_id", Text}, {"total_credit_amount", Real}});
    static constexpr ZembloEvent kUpgradeDrillMechanic =
        E::Custom("drill_upgrade", Next,
                  {{"upgrade_price", Integer}, {"drill_id", Text}, {"total_credit_amount", Real}});
    static constexpr ZembloEvent kUpgradeLaserMechanic =
        E::Custom("laser_upgrade", Next,
                  {{"upgrade_price", Integer}, {"laser_id", Text}, {"total_credit_amount", Real}});
    static constexpr ZembloEvent kUpgradeSpatulaMechanic =
        E::Custom("spatula_upgrade", Next,
                  {{"upgrade_price", Integer}, {"spatula_id", Text}, {"total_credit_amount", Real}});
    // The event name and the key spell foam, unlike the constant; a search for either string finds
    // the record and not the C++ name.
    static constexpr ZembloEvent kUpgradeFomWashMechanic =
        E::Custom("foam_washing_upgrade", Next,
                  {{"upgrade_price", Integer}, {"foam_washing_id", Text}, {"total_credit_amount", Real}});
    static constexpr ZembloEvent kUpgradeCrowbarMechanic =
        E::Custom("crowbar_upgrade", Next,
                  {{"upgrade_price", Integer}, {"crowbar_id", Text}, {"total_credit_amount", Real}});
    // The kind of mechanic comes first and its id second. The id is Integer here, not Text as in
    // the paid upgrades, so the same id has a different type in the two records.
    static constexpr ZembloEvent kShopRwUpgrade =
        E::Custom("mechanic_rw_upgrade", Next, {{"mechanic_type", Text}, {"mechanic_id", Integer}});
    // Shares its event name with the personal garage constant below. The two can be told apart
    // only by the key, secret_car_id here and personal_car_id there.
    static constexpr ZembloEvent kPlayerTapsDriveBtn =
        E::Custom("drive_button_tapped", Next, {{"secret_car_id", Integer}});
    static constexpr ZembloEvent kPersonalGarageDriveButton =
        E::Custom("drive_button_tapped", Next, {{"personal_car_id", Integer}});
    // The car id is Real in this event and Integer in its reward counterpart, so the int 3 is sent
    // as 3.0 here and as 3 there. The credit total is Integer, so a balance passed as a double
    // would have the event refused.
    static constexpr ZembloEvent kPlayerCustomiseMoney = E::Custom("car_money_customise", Next,
                                                                   {{"secret_car_id", Real},
                                                                    {"customise_type", Text},
                                                                    {"customise_id", Text},
                                                                    {"customise_price", Integer},
                                                                    {"total_credit_amount", Integer}});
    // The customise id is an Integer here, while the paid event above declares it Text; the
    // operation therefore takes an int and not a string.
    static constexpr ZembloEvent kPlayerCustomiseReward =
        E::Custom("car_rw_customise", Next,
                  {{"secret_car_id", Integer}, {"customise_type", Text}, {"customise_id", Integer}});
    // All eight values are Integer, so neither the count check nor the type check would notice two
    // ids that were swapped. Only the order in SendPersonalCarDriveInfo keeps each part under its
    // own key.
    static constexpr ZembloEvent kPersonalCarDriveInfo = E::Custom("personal_drive_mode_starts", Next,
                                                                   {{"personal_car_id", Integer},
                                                                    {"front_bumper_id", Integer},
                                                                    {"rear_bumper_id", Integer},
                                                                    {"rim_id", Integer},
                                                                    {"spoiler_id", Integer},
                                                                    {"exhaust_id", Integer},
                                                                    {"hood_ventilation_id", Integer},
                                                                    {"rocker_panel_id", Integer}});
    static constexpr ZembloEvent kPersonalCarBuy =
        E::Custom("buy_personalcar_button_tapped", Next, {{"personal_car_id", Integer}});
    // The price stands before the type, whereas the operation takes the type before the price; its
    // value list does the swap. The price arrives negated, and that is done by the operation,
    // because Send applies a sign to transactions only.
    static constexpr ZembloEvent kPersonalCarCustomize = E::Custom("personalcar_money_customise", Next,
                                                                   {{"personal_car_id", Integer},
                                                                    {"customise_id", Integer},
                                                                    {"customise_price", Integer},
                                                                    {"customise_type", Text},
                                                                    {"total_credit_amount", Integer}});
    // The id comes before the type, the reverse of car_rw_customise. Swapping them would be
    // refused, since a string does not fit an Integer.
    static constexpr ZembloEvent kPersonalCarCustomizeRW = E::Custom(
        "rw", Next, {{"personal_car_id", Integer}, {"customise_id", Integer}, {"customise_type", Text}});

    // Custom events without parameters.
    static constexpr ZembloEvent kPlayerTapsGarageBtn = E::Custom("garage_button_tapped", Next);
    // Counts the claim after a level against the current level; the similar drive_claim_x3_tapped
    // further down is a separate event and counts against the next one.
    static constexpr ZembloEvent kPlayerTapsClaim = E::Custom("claim_x3_tapped", Current);
    static constexpr ZembloEvent kPlayerSkipClaimOffer = E::Custom("claim_x3_skipped", Current);
    // The ad events from here to rewarded_ad_tapped count against the current level, while the
    // shop, garage and drive ones after them count against the next.
    static constexpr ZembloEvent kInterstitialImpression = E::Custom("interstitial_ad_impression", Current);
    static constexpr ZembloEvent kClaimRewardImpression = E::Custom("rw_claimx3_ad_impression", Current);
    static constexpr ZembloEvent kBestOfferPickImpression = E::Custom("rw_bestoffer_ad_impression", Current);
    static constexpr ZembloEvent kSecretCarImpression = E::Custom("rw_secretcar_ad_impression", Current);
    static constexpr ZembloEvent kTapsBannerAd = E::Custom("banner_ad_tapped", Current);
    static constexpr ZembloEvent kTapsInterstitialAd = E::Custom("interstitial_ad_tapped", Current);
    static constexpr ZembloEvent kTapsRewardedAd = E::Custom("rewarded_ad_tapped", Current);
    static constexpr ZembloEvent kShopTap = E::Custom("shop_button_tapped", Next);
    static constexpr ZembloEvent kShopUpgradeRwImpression = E::Custom("rw_shopupgrade_ad_impression", Next);
    static constexpr ZembloEvent kTapsGetMoneyRwShop = E::Custom("getmoney_shop_tapped", Next);
    static constexpr ZembloEvent kTapsGetMoneyRwGarage = E::Custom("getmoney_garage_tapped", Next);
    static constexpr ZembloEvent kGarageCustomizationRwImpression =
        E::Custom("rw_garage_customization_ad_impression", Next);
    static constexpr ZembloEvent kGarageCarDriveRwImpression = E::Custom("rw_car_drive_ad_impression", Next);
    // Has the same name, level and empty key list as kShopShowRW, so the records of the two
    // constants cannot be told apart once sent.
    static constexpr ZembloEvent kGetMoneyRwImpression = E::Custom("rw_getmoney_ad_impression", Next);
    static constexpr ZembloEvent kTapPersonalGarage = E::Custom("personal_garage_button_tapped", Next);
    static constexpr ZembloEvent kPersonalGarageRwTap = E::Custom("getmoney_personalgarage_tapped", Next);
    static constexpr ZembloEvent kTapClaim = E::Custom("drive_claim_x3_tapped", Next);
    // Taking the normal drive claim is recorded as skipping the x3 offer, so the name sent is the
    // counterpart of drive_claim_x3_tapped.
    static constexpr ZembloEvent kTapNormalClaim = E::Custom("drive_claim_x3_skipped", Next);
    static constexpr ZembloEvent kPersonalCarCustomizeShowRW =
        E::Custom("rw_personalgarage_customization_ad_impression", Next);
    static constexpr ZembloEvent kShopShowRW = E::Custom("rw_getmoney_ad_impression", Next);
    static constexpr ZembloEvent kDriveClaimShowRW = E::Custom("rw_drive_claimx3_ad_impression", Next);

    // Marketplace click handlers.
    static constexpr ZembloEvent kMpEnterClicked = E::Custom("mpl_enter_clicked", Next);
    static constexpr ZembloEvent kMpExitClicked = E::Custom("mpl_exit_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonClicked = E::Custom("mpl_buybutton_clicked", Next);
    static constexpr ZembloEvent kMpMpClick = E::Custom("mpl_mp_click", Next);
    static constexpr ZembloEvent kMpBuyButtonInfoClicked = E::Custom("mpl_buybutton_info_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonInfoBuyClicked =
        E::Custom("mpl_buybutton_info_buy_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonInfoBuyYesClicked =
        E::Custom("mpl_buybutton_info_buy_yes_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonInfoBuyNoClicked =
        E::Custom("mpl_buybutton_info_buy_no_clicked", Next);
    // The rating is sent as a number when a rate is chosen; pressing OK afterwards is a separate
    // event that carries no rating.
    static constexpr ZembloEvent kMpBuyButtonInfoRateClicked =
        E::Custom("mpl_buybutton_info_rate_clicked", Next, {{"RateClick", Integer}});
    static constexpr ZembloEvent kMpBuyButtonInfoRateOkClicked =
        E::Custom("mpl_buybutton_info_rate_ok_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonInfoExitClicked =
        E::Custom("mpl_buybutton_info_exit_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonGalleryClicked =
        E::Custom("mpl_buybutton_gallery_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonLeaderboardClicked =
        E::Custom("mpl_buybutton_leaderboard_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonLeaderboardMostClicked =
        E::Custom("mpl_buybutton_leaderboard_mostpop_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonLeaderboardTopClicked =
        E::Custom("mpl_buybutton_leaderboard_toprated_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonProfileClicked =
        E::Custom("mpl_buybutton_profile_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonProfileListedClicked =
        E::Custom("mpl_buybutton_profile_listed_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonProfileOwnedClicked =
        E::Custom("mpl_buybutton_profile_owned_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonProfileSoldClicked =
        E::Custom("mpl_buybutton_profile_sold_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonProfileNameClicked =
        E::Custom("mpl_buybutton_profile_namechange_clicked", Next);
    static constexpr ZembloEvent kMpBuyButtonBuyGoldClicked =
        E::Custom("mpl_buybutton_buygold_clicked", Next);
    // The name sent does not contain buybutton, unlike the neighbours. The value is a string that
    // names the package, not a number.
    static constexpr ZembloEvent kMpBuyButtonPurchaseClicked =
        E::Custom("mpl_buygold_purchase_clicked", Next, {{"Package", Text}});
    static constexpr ZembloEvent kMpGalleryClicked = E::Custom("mpl_gallery_clicked", Next);
    static constexpr ZembloEvent kMpGalleryExitClicked = E::Custom("mpl_gallery_exit_clicked", Next);
    static constexpr ZembloEvent kMpGalleryBuyClicked =
        E::Custom("mpl_gallery_buy_clicked", Next, {{"RateClick", Integer}});
    static constexpr ZembloEvent kMpModifyClicked = E::Custom("mpl_modify_clicked", Next);
    static constexpr ZembloEvent kMpModifyExitClicked = E::Custom("mpl_modify_exit_clicked", Next);
    // The clicked events for car parts carry an id under a key that ends in ID; the bought events
    // further down carry an Unlock key instead. Both are Integer, so a number passed to the wrong
    // one of the two would be accepted.
    static constexpr ZembloEvent kMpModifyCarColorClicked =
        E::Custom("mpl_modify_carcolor_clicked", Next, {{"CarColorID", Integer}});
    // The key speaks of the rim colour, while the bought event for the same part uses
    // WheelColorUnlock. Wheel colour and rim are different events, with RimID belonging to the
    // rim.
    static constexpr ZembloEvent kMpModifyWheelColorClicked =
        E::Custom("mpl_modify_wheelcolor_clicked", Next, {{"RimColorID", Integer}});
    static constexpr ZembloEvent kMpModifyFrontBumperClicked =
        E::Custom("mpl_modify_frontbumper_clicked", Next, {{"FrontBumperID", Integer}});
    static constexpr ZembloEvent kMpModifyRearBumperClicked =
        E::Custom("mpl_modify_rearbumper_clicked", Next, {{"RearBumperID", Integer}});
    static constexpr ZembloEvent kMpModifySpoilerClicked =
        E::Custom("mpl_modify_spoiler_clicked", Next, {{"SpoilerID", Integer}});
    static constexpr ZembloEvent kMpModifyExhaustClicked =
        E::Custom("mpl_modify_exhaust_clicked", Next, {{"ExhaustID", Integer}});
    static constexpr ZembloEvent kMpModifyRimClicked =
        E::Custom("mpl_modify_rim_clicked", Next, {{"RimID", Integer}});
    static constexpr ZembloEvent kMpModifyHoodClicked =
        E::Custom("mpl_modify_hood_clicked", Next, {{"HoodID", Integer}});
    static constexpr ZembloEvent kMpModifyCeilingClicked =
        E::Custom("mpl_modify_ceiling_clicked", Next, {{"CeilingID", Integer}});
    static constexpr ZembloEvent kMpModifyFrontLightClicked =
        E::Custom("mpl_modify_frontlight_clicked", Next, {{"FrontLightID", Integer}});
    static constexpr ZembloEvent kMpModifyRearLightClicked =
        E::Custom("mpl_modify_rearlight_clicked", Next, {{"RearLightID", Integer}});
    static constexpr ZembloEvent kMpModifyGlassColorClicked =
        E::Custom("mpl_modify_glasscolor_clicked", Next, {{"GlassColorID", Integer}});
    static constexpr ZembloEvent kMpModifyNeonClicked =
        E::Custom("mpl_modify_neon_clicked", Next, {{"NeonID", Integer}});
    // The bought events take the piece number as the caller passes it. A part's clicked and bought
    // records have different keys, so joining them means mapping, for example, CarColorID to
    // CarColorUnlock.
    static constexpr ZembloEvent kMpModifyCarColorBought =
        E::Custom("mpl_modify_carcolor_bought", Next, {{"CarColorUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyWheelColorBought =
        E::Custom("mpl_modify_wheelcolor_bought", Next, {{"WheelColorUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyFrontBumperBought =
        E::Custom("mpl_modify_frontbumper_bought", Next, {{"FrontBumperUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyRearBumperBought =
        E::Custom("mpl_modify_rearbumper_bought", Next, {{"RearBumperUnlock", Integer}});
    static constexpr ZembloEvent kMpModifySpoilerBought =
        E::Custom("mpl_modify_spoiler_bought", Next, {{"SpoilerUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyExhaustBought =
        E::Custom("mpl_modify_exhaust_bought", Next, {{"ExhaustUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyRimBought =
        E::Custom("mpl_modify_rim_bought", Next, {{"RimUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyHoodBought =
        E::Custom("mpl_modify_hood_bought", Next, {{"HoodUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyCeilingBought =
        E::Custom("mpl_modify_ceiling_bought", Next, {{"CeilingUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyFrontLightBought =
        E::Custom("mpl_modify_frontlight_bought", Next, {{"FrontLightUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyRearLightBought =
        E::Custom("mpl_modify_rearlight_bought", Next, {{"RearLightUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyGlassColorBought =
        E::Custom("mpl_modify_glasscolor_bought", Next, {{"GlassColorUnlock", Integer}});
    static constexpr ZembloEvent kMpModifyNeonBought =
        E::Custom("mpl_modify_neon_bought", Next, {{"NeonUnlock", Integer}});
    static constexpr ZembloEvent kMpSellClicked = E::Custom("mpl_sell_clicked", Next);
    static constexpr ZembloEvent kMpSellDescChangeClicked = E::Custom("mpl_sell_descchange_clicked", Next);
    static constexpr ZembloEvent kMpSellPriceChangeClicked = E::Custom("mpl_sell_pricechange_clicked", Next);
    static constexpr ZembloEvent kMpSellSellClicked = E::Custom("mpl_sell_sell_clicked", Next);
    static constexpr ZembloEvent kMpSellExitClicked = E::Custom("mpl_sell_exit_clicked", Next);
    // The name sent is stopsell and not sell_stop, so a filter on names beginning with mpl_sell_
    // misses this event.
    static constexpr ZembloEvent kMpSellStopClicked = E::Custom("mpl_stopsell_clicked", Next);
    static constexpr ZembloEvent kMpRotateClick = E::Custom("mpl_rotateicon_clicked", Next);
    // The tapclick events name the part but carry no id, unlike the clicked events for the same
    // parts.
    static constexpr ZembloEvent kMpCarColorTapClick = E::Custom("mpl_carcolor_tapclick", Next);
    static constexpr ZembloEvent kMpWheelColorTapClick = E::Custom("mpl_wheelcolor_tapclick", Next);
    static constexpr ZembloEvent kMpFrontBumperTapClick = E::Custom("mpl_frontbumper_tapclick", Next);
    static constexpr ZembloEvent kMpRearBumperTapClick = E::Custom("mpl_rearbumper_tapclick", Next);
    static constexpr ZembloEvent kMpSpoilerTapClick = E::Custom("mpl_spoiler_tapclick", Next);
    static constexpr ZembloEvent kMpExhaustTapClick = E::Custom("mpl_exhaust_tapclick", Next);
    static constexpr ZembloEvent kMpRimTapClick = E::Custom("mpl_rim_tapclick", Next);
    static constexpr ZembloEvent kMpHoodTapClick = E::Custom("mpl_hood_tapclick", Next);
    static constexpr ZembloEvent kMpCeilingTapClick = E::Custom("mpl_ceiling_tapclick", Next);
    // The names sent for the two light taps use the plural, frontlights and rearlights, while the
    // clicked and bought events use the singular.
    static constexpr ZembloEvent kMpFrontLightTapClick = E::Custom("mpl_frontlights_tapclick", Next);
    static constexpr ZembloEvent kMpRearLightTapClick = E::Custom("mpl_rearlights_tapclick", Next);
    static constexpr ZembloEvent kMpGlassColorTapClick = E::Custom("mpl_glasscolor_tapclick", Next);
    static constexpr ZembloEvent kMpNeonTapClick = E::Custom("mpl_neon_tapclick", Next);
};
