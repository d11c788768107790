#pragma once

#include <string>
#include <vector>

#include "core/info_ModifiedData.h"

// One car's customisation record, shared by every scene that shows the car and stored as JSON
// under its own key (saveName).
struct ModifiedData {
    static constexpr int kVariantCount = 7;  // variants on sale for every part type

    std::string saveName;
    int32_t price = 0;
    bool isBuy = false;
    std::vector<info_ModifiedData> modifiedDatas;

    template <class V>
    void Visit(V& v) {
        v("saveName", saveName);
        v("price", price);
        v("isBuy", isBuy);
        v("modifiedDatas", modifiedDatas);
    }

    // The last entry of that type; without one, an empty entry that belongs to no record (changing
    // it changes nothing stored).
    info_ModifiedData& GetModifiedData(int type);

    // A record with every given part type at its stock variant (0, owned).
    static ModifiedData WithStockParts(std::string saveName, const std::vector<type_ModifiedData>& types);

    // Why a stored record cannot be taken as it is (a variant out of range, one fitted but not
    // owned, a list longer than the variants), or empty.
    std::string Unsound() const;

  private:
    info_ModifiedData detached_;
};
