#pragma once

#include <vector>

#include "core/type_ModifiedData.h"

// The prices of one part type's variants, one per variant.
struct Price {
    type_ModifiedData type = type_ModifiedData::none;
    std::vector<int> value;
};
