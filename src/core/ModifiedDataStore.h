#pragma once

#include <string>

struct ModifiedData;

// Stores customisation records, each as JSON under its own saveName.
class ModifiedDataStore {
  public:
    static constexpr const char* kNoRecordLine = "Kayit bulunamadi yeni kayıt oluşturuluyor..";
    static constexpr const char* kSavedLine = "Save";
    static constexpr const char* kDamagedSuffix = "_damaged";

    // No stored record: logs it and stores the record's defaults as the first save. A stored text
    // that cannot be read or could not have been written by the game (see ModifiedData::Unsound) is
    // reported in one line and kept under saveName + "_damaged"; the record keeps its values.
    static void Load(ModifiedData& record);
    static void Save(const ModifiedData& record);
};
