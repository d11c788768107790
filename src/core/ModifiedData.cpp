/*
 * Finds, builds and vets the part entries of one car's record. The store reads JSON into a copy
 * and takes that copy over only when Unsound returns an empty text. Lookups return references into
 * the list, so adding entries can invalidate one that is still held.
 */
#include "core/ModifiedData.h"

#include <utility>

info_ModifiedData& ModifiedData::GetModifiedData(int type) {
    // Walking from the back makes the last of several entries with the same type win.
    for (auto it = modifiedDatas.rbegin(); it != modifiedDatas.rend(); ++it)
        if (static_cast<int>(it->modifiedType) == type) return *it;
    // Reset on every miss, so changes made through an earlier miss do not show up here.
    detached_ = info_ModifiedData{};
    return detached_;
}

ModifiedData ModifiedData::WithStockParts(std::string saveName, const std::vector<type_ModifiedData>& types) {
    ModifiedData record;
    record.saveName = std::move(saveName);
    for (type_ModifiedData type : types) {
        info_ModifiedData part;
        part.modifiedType = type;
        part.isActive.assign(kVariantCount, false);
        // Variant 0 is also the default currentSelectID, so the fitted variant is owned.
        part.isActive[0] = true;
        record.modifiedDatas.push_back(std::move(part));
    }
    return record;
}

std::string ModifiedData::Unsound() const {
    if (modifiedDatas.size() > 16)
        return "modifiedDatas: " + std::to_string(modifiedDatas.size()) + " entries";
    for (size_t i = 0; i < modifiedDatas.size(); ++i) {
        const info_ModifiedData& part = modifiedDatas[i];
        std::string at = "modifiedDatas[" + std::to_string(i) + "]";
        int type = static_cast<int>(part.modifiedType);
        if (type < 0 || type > static_cast<int>(type_ModifiedData::wheel))
            return at + ".modifiedType: no part type " + std::to_string(type);
        // A shorter list passes; Owns treats the absent variants as not owned.
        if (part.isActive.size() > size_t(kVariantCount))
            return at + ".isActive: " + std::to_string(part.isActive.size()) + " variants, at most " +
                   std::to_string(kVariantCount);
        if (part.currentSelectID < 0 || part.currentSelectID >= kVariantCount)
            return at + ".currentSelectID: no variant " + std::to_string(part.currentSelectID);
        // Variant 0 needs no ownership, so an entry with an empty isActive is still accepted.
        if (part.currentSelectID != 0 && !part.Owns(part.currentSelectID))
            return at + ".currentSelectID: variant " + std::to_string(part.currentSelectID) + " is not owned";
    }
    return {};
}
