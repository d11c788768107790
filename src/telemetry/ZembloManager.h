/*
 * Holds the test variants that steer a run and turns player actions into outgoing records. Scenes
 * read the variants straight from public fields, so the values have to be settled before a scene
 * branches on them. Records go the other way: a scene calls a typed method, whose values reach
 * Send in the event's own parameter order. Transactions depend on call order, because the sale
 * scene books the money first and then passes the new balance.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/Component.h"
#include "telemetry/ZembloEvent.h"
#include "telemetry/ZembloEvents.h"

// Only a pointer to it is held here, so this declaration is enough; code that reads its members
// must include core/GameData.h.
struct GameData;

// The A/B variants, read once from the remote configuration when the run starts, and every
// telemetry record the game sends. One instance lives for the whole run; every scene reads
// `instance`. What each event is on the wire lives in ZembloEvents; the operations below only hand
// their values to Send.
class ZembloManager : public engine::Component {
  public:
    // Null in a level opened directly, so the sale scene tests it before each use and falls back
    // to 0 for expertiseAB and claimDelay. Those fallbacks equal the defaults below; if one
    // changes, the other must follow.
    static ZembloManager* instance;

    GameData* data = nullptr;  // the run's record: level and money of every record come from it

    bool grindAB = false;
    // Seconds between the claim area opening and the decline button appearing. The sale scene
    // reads it once as that wait begins, so a later change does not affect a wait already running;
    // 0 adds no delay.
    int claimDelay = 0;
    // The sale scene waits for claimDelay exactly as it stands, so this limit has to be applied
    // before the value is read there.
    static constexpr int kMaxClaimDelaySeconds = 15;  // the longest the decline button may wait
    int driveAB = 1;
    int customizeAB = 6;
    int secretCarGiftBoxAB = 1;
    int personalGarageAB = 0;
    int levelOrderAB = 0;
    int instagramAB = 0;
    int purchaseAB = 0;
    int interstitialAB = 0;
    // The sale scene tests for 0 and for 1 separately, so 2 would take neither the early save of
    // the sale nor the plate steps. At 1 the car's price is taken together with the offer: price
    // 1000, offer 1200 and upgrade money 100 add 300 to the balance, where 0 adds 1300.
    int expertiseAB = 0;
    int level_end_interstitialAB = 0;
    int reklamAB = 0;
    int level_car_drive = 0;
    int crossPromo = 0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Sends the app-open record, then reads every remote value.
    void OnOpen();

    // The record of event with values in the order of its parameters (a transaction: amount, then
    // balance). Values that do not fit the event are refused with an error line, and nothing is sent.
    void Send(const ZembloEvent& event, std::initializer_list<ZembloEvent::Value> values = {});

    // Money transactions (currency "money").
    void SendPlayerOpenApp();
    // The sale passes three times the offer, without the upgrade money, while the balance includes
    // both. With expertiseAB at 0, offer 1000 and upgrade money 200, it reports 3000 although the
    // balance rose by 3200.
    void SendTapsClaimButton(int earnedMoneyAmount, uint64_t totalMoneyAmount);
    void SendEarnsMoneyTapping(int offer_amount, uint64_t totalMoneyAmount);
    void SendSpendsMoneyBuyCar(int car_price, uint64_t totalMoneyAmount);
    void SendPlayerSpendsMoney(int upgrade_price);
    void SendPlayerSpendMoneyGarage(int customise_price, uint64_t totalMoneyAmount);
    void SendPlayerTappingRwMoney(int rw_money_amount, uint64_t totalMoneyAmount);
    void SendEarnsMoneyRwBtn(int rw_money_amount, uint64_t totalMoneyAmount);
    // credi is an int, unlike the uint64_t totals above, so a balance over 2,147,483,647 does not
    // fit and the caller must bring it into range.
    void SendPersonalGarageCustomizeMoney(int priceValue, int credi);
    void SendPersonalGarageRwMoney(int rw_money_amount, int credi);
    void SendDriveEarnMoney(int earnedMoneyAmount);
    void SendDriveClaimEarnMoney(int earnedMoneyAmount);
    void SendBuyPersonalGarageCar(int personal_car_price, int credi);

    // Level records.
    void SendPlayerStartsPlayLevel(const std::string& levelType);
    // The sale sends this after its money record and before stepping to the next car, so both
    // records describe the car just sold.
    void SendPlayerCompletesLevel(const std::string& levelType);

    // Custom events with parameters.
    // Both send the level's running stage number and then advance it.
    void SendPlayerCompleteStagePercent(const std::string& stage_name, int& stageCounter);
    // The counter is taken by reference so the new number lands in the caller's own variable; a
    // literal or temporary will not compile.
    void SendPlayerTapsNextStageBtn(const std::string& stage_name, int& stageCounter);
    // The sale calls this after its first offer is displayed, when its counter has already moved
    // on, so the first offer is sent as order 1. Called earlier, it would send offer 0 with order
    // 0.
    void SendShownOffer(int carprice, int offerAmount, int offerOrder);
    // Sent before the sale's counter moves, hence its + 1: the second offer goes out as order 2.
    // The opening offer is skipped here because SendShownOffer reports it.
    void SendPlayerTapsNextOffer(int carprice, int offerAmount, int offerOrder);
    // Sent on the tap, before the rewarded ad is requested, so it does not show that the ad was
    // watched.
    void SendPlayerTapsBestOffer(int carprice, int offerAmount, int offerOrder);
    void SendPlayerTapsGetSecretCar(int carID);
    void SendPlayerTapsLoseItSecretCar(int carID);
    // Price comes first, then the id, in all of these upgrade calls; both are int, so swapped
    // arguments still compile.
    void SendUpgradeGrindMechanic(int upgrade_price, int grinder_id);
    void SendUpgradePaintMechanic(int upgrade_price, int paint_id);
    void SendUpgradeHammerMechanic(int upgrade_price, int hammer_id);
    void SendUpgradeDrillMechanic(int upgrade_price, int drill_id);
    void SendUpgradeLaserMechanic(int upgrade_price, int laser_id);
    void SendUpgradeSpatulaMechanic(int upgrade_price, int spatula_id);
    void SendUpgradeFomWashMechanic(int upgrade_price, int foam_washing_id);
    void SendUpgradeCrowbarMechanic(int upgrade_price, int crowbar_id);
    void SendShopRwUpgrade(const std::string& mechanic_type, int mechanic_id);
    void SendPlayerTapsDriveBtn(int secret_car_id);
    void SendPersonalGarageDriveButton(int personal_car_id);
    // customise_id is text here but an int in SendPlayerCustomiseReward.
    void SendPlayerCustomiseMoney(int secret_car_id, const std::string& customise_type,
                                  const std::string& customise_id, int customise_price,
                                  int total_credit_amount);
    void SendPlayerCustomiseReward(int secret_car_id, const std::string& customise_type, int customise_id);
    void SendPersonalCarDriveInfo(int personal_car_id, int front_bumper_id, int rear_bumper_id, int rim_id,
                                  int spoiler_id, int exhaust_id, int hood_ventilation_id,
                                  int rocker_panel_id);
    void SendPersonalCarBuy(int personal_car_id);
    void SendPersonalCarCustomize(int personal_car_id, int customise_id, const std::string& customise_type,
                                  int customise_price, int credi);
    void SendPersonalCarCustomizeRW(int personal_car_id, int customise_id, const std::string& customise_type);

    // Custom events without parameters.
    void SendPlayerTapsGarageBtn();
    // Marks the tap alone; SendTapsClaimButton follows from the ad's reward callback, once the
    // tripled offer is booked.
    void SendPlayerTapsClaim();
    void SendPlayerSkipClaimOffer();
    void SendInterstitialImpression();
    void SendClaimRewardImpression();
    void SendBestOfferPickImpression();
    void SendSecretCarImpression();
    void SendTapsBannerAd();
    void SendTapsInterstitialAd();
    void SendTapsRewardedAd();
    void SendShopTap();
    void SendShopUpgradeRwImpression();
    void SendTapsGetMoneyRwShop();
    void SendTapsGetMoneyRwGarage();
    void SendGarageCustomizationRwImpression();
    void SendGarageCarDriveRwImpression();
    void SendGetMoneyRwImpression();
    void SendTapPersonalGarage();
    void SendPersonalGarageRwTap();
    void SendTapClaim();
    void SendTapNormalClaim();
    void SendPersonalCarCustomizeShowRW();
    void SendShopShowRW();
    void SendDriveClaimShowRW();

    // Marketplace click handlers.
    void MpEnterClicked();
    void MpExitClicked();
    void MpBuyButtonClicked();
    void MpMpClick();
    void MpBuyButtonInfoClicked();
    void MpBuyButtonInfoBuyClicked();
    void MpBuyButtonInfoBuyYesClicked();
    void MpBuyButtonInfoBuyNoClicked();
    void MpBuyButtonInfoRateClicked(int rate);
    void MpBuyButtonInfoRateOkClicked();
    void MpBuyButtonInfoExitClicked();
    void MpBuyButtonGalleryClicked();
    void MpBuyButtonLeaderboardClicked();
    void MpBuyButtonLeaderboardMostClicked();
    void MpBuyButtonLeaderboardTopClicked();
    void MpBuyButtonProfileClicked();
    void MpBuyButtonProfileListedClicked();
    void MpBuyButtonProfileOwnedClicked();
    void MpBuyButtonProfileSoldClicked();
    void MpBuyButtonProfileNameClicked();
    void MpBuyButtonBuyGoldClicked();
    void MpBuyButtonPurchaseClicked(const std::string& value);
    void MpGalleryClicked();
    void MpGalleryExitClicked();
    void MpGalleryBuyClicked(int carID);
    void MpModifyClicked();
    void MpModifyExitClicked();
    void MpModifyCarColorClicked(int colorID);
    void MpModifyWheelColorClicked(int wheelColorID);
    void MpModifyFrontBumperClicked(int frontBumperID);
    void MpModifyRearBumperClicked(int rearBumperID);
    void MpModifySpoilerClicked(int spoilerID);
    void MpModifyExhaustClicked(int exhaustID);
    void MpModifyRimClicked(int rimID);
    void MpModifyHoodClicked(int hoodID);
    void MpModifyCeilingClicked(int ceilingID);
    void MpModifyFrontLightClicked(int frontLightID);
    void MpModifyRearLightClicked(int rearLightID);
    void MpModifyGlassColorClicked(int glassColorID);
    void MpModifyNeonClicked(int neonID);
    // The Bought calls take a piece where the matching Clicked calls take an ID. Both are int, so
    // the compiler cannot catch a mix-up.
    void MpModifyCarColorBought(int piece);
    void MpModifyWheelColorBought(int piece);
    void MpModifyFrontBumperBought(int piece);
    void MpModifyRearBumperBought(int piece);
    void MpModifySpoilerBought(int piece);
    void MpModifyExhaustBought(int piece);
    void MpModifyRimBought(int piece);
    void MpModifyHoodBought(int piece);
    void MpModifyCeilingBought(int piece);
    void MpModifyFrontLightBought(int piece);
    void MpModifyRearLightBought(int piece);
    void MpModifyGlassColorBought(int piece);
    void MpModifyNeonBought(int piece);
    void MpSellClicked();
    void MpSellDescChangeClicked();
    void MpSellPriceChangeClicked();
    void MpSellSellClicked();
    void MpSellExitClicked();
    void MpSellStopClicked();
    void MpRotateClick();
    void MpCarColorTapClick();
    void MpWheelColorTapClick();
    void MpFrontBumperTapClick();
    void MpRearBumperTapClick();
    void MpSpoilerTapClick();
    void MpExhaustTapClick();
    void MpRimTapClick();
    void MpHoodTapClick();
    void MpCeilingTapClick();
    void MpFrontLightTapClick();
    void MpRearLightTapClick();
    void MpGlassColorTapClick();
    void MpNeonTapClick();

  private:
    int32_t Level() const;      // L: the level count now
    int32_t NextLevel() const;  // L + 1
    uint64_t Balance() const;   // M
    // A double holds whole numbers exactly only up to 2^53, so larger balances may be rounded
    // here, unlike in Balance.
    double SpendableBalance() const;
    // The counter stays a reference here too; taken by value, the advance would be lost to the
    // caller.
    void SendStage(const ZembloEvent& event, const std::string& stage_name, int& stageCounter);
    void KeepKnownVariants();
};
