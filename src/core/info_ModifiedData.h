#pragma once

#include <vector>

#include "core/type_ModifiedData.h"

// The state of one part type on one car: the fitted variant and which variants are owned.
struct info_ModifiedData {
    type_ModifiedData modifiedType = type_ModifiedData::none;
    int32_t currentSelectID = 0;
    std::vector<bool> isActive;

    template <class V>
    void Visit(V& v) {
        v("modifiedType", modifiedType);
        v("currentSelectID", currentSelectID);
        v("isActive", isActive);
    }

    bool Owns(int variant) const {
        return variant >= 0 && variant < static_cast<int>(isActive.size()) && isActive[size_t(variant)];
    }
};
