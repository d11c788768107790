#include "core/ModifiedDataStore.h"

#include "core/ModifiedData.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

void KeepDamaged(const ModifiedData& record, const std::string& text, const std::string& why) {
    std::string aside = record.saveName + ModifiedDataStore::kDamagedSuffix;
    engine::Log::Error("The customisation record \"" + record.saveName + "\" could not be read (" + why +
                       "); it is kept under \"" + aside + "\" and the car keeps its stock parts");
    PlayerPrefs::SetString(aside, text);
    // A sound record over it, so every other reader of this car finds its stock parts in silence.
    ModifiedDataStore::Save(record);
}

}  // namespace

void ModifiedDataStore::Load(ModifiedData& record) {
    if (record.saveName.empty()) return;
    if (!PlayerPrefs::HasKey(record.saveName)) {
        engine::Log::Info(kNoRecordLine);
        Save(record);
        return;
    }
    std::string text = PlayerPrefs::GetString(record.saveName);
    ModifiedData stored = record;
    engine::JsonReadResult read = engine::JsonRecord::ReadText(text, stored);
    if (!read) return KeepDamaged(record, text, read.error);
    if (std::string fault = stored.Unsound(); !fault.empty()) return KeepDamaged(record, text, fault);
    // The key it was found under names the record, whatever the text says.
    stored.saveName = record.saveName;
    record = std::move(stored);
}

void ModifiedDataStore::Save(const ModifiedData& record) {
    if (record.saveName.empty()) return;
    PlayerPrefs::SetString(record.saveName, engine::JsonRecord::WriteText(record));
    engine::Log::Info(kSavedLine);
}
