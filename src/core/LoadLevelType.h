#pragma once

// Target of a routed scene change (the router shows an interstitial in front of it).
enum class LoadLevelType : int {
    PurchaseScene = 0,
    Auction = 1,
    Garage = 2,
    NewPurchaseScene = 3,
    PlateAuction = 4
};
