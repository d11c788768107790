#include "core/DataManager.h"

#include <string>

#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "core/SaveRecordCheck.h"
#include "platform/JsonRecord.h"
#include "platform/Log.h"
#include "platform/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

// The stored text as found, whichever kind the preference holds.
std::string StoredText() {
    const engine::PrefsValue* value = PlayerPrefs::Store().Find(PrefKeys::data);
    if (!value) return {};
    return value->kind == engine::PrefsValue::Kind::String ? value->text : std::to_string(value->intValue);
}

// The damaged text moves aside and the values in memory take its place at once, so a later load
// in the same run (every scene's record keeper loads) finds a sound record and says nothing more.
void KeepDamaged(const std::string& text, const std::string& why, const GameData& data) {
    engine::Log::Error("The save record could not be read (" + why + "); it is kept under \"" +
                       PrefKeys::dataDamaged + "\" and the game goes on with the values in memory");
    if (!PlayerPrefs::HasKey(PrefKeys::dataDamaged) || PlayerPrefs::GetString(PrefKeys::dataDamaged) != text)
        PlayerPrefs::SetString(PrefKeys::dataDamaged, text);
    DataManager::Save(data);
}

}  // namespace

void DataManager::Save(const GameData& data) {
    // A record the reader would refuse would throw the player's progress aside at the next start;
    // the last sound one stays instead.
    if (std::string fault = SaveRecordCheck::Fault(data); !fault.empty()) {
        engine::Log::Error("The save record was not stored: " + fault);
        return;
    }
    PlayerPrefs::SetString(PrefKeys::data, engine::JsonRecord::WriteText(data));
}

void DataManager::Load(GameData& data) {
    if (!PlayerPrefs::HasKey(PrefKeys::data)) {
        engine::Log::Info(kNoRecordLine);
        Save(data);
        return;
    }
    std::string text = StoredText();
    GameData stored = data;
    engine::JsonReadResult read = engine::JsonRecord::ReadText(text, stored);
    if (!read) return KeepDamaged(text, read.error, data);
    if (std::string fault = SaveRecordCheck::Fault(stored); !fault.empty())
        return KeepDamaged(text, fault, data);
    data = std::move(stored);
}

void DataManager::RenumberOldSave(GameData& data) {
    if (!PlayerPrefs::HasKey(PrefKeys::data)) {
        PlayerPrefs::SetInt(PrefKeys::OldUserUnlockControl, 1);
        return;
    }
    if (PlayerPrefs::HasKey(PrefKeys::OldUserUnlockControl)) return;
    PlayerPrefs::SetInt(PrefKeys::OldUserUnlockControl, 1);
    // An older record may hold fewer places than cars.
    if (data.offerCarUnlockCounter.size() < data.offerCarInfo.size())
        data.offerCarUnlockCounter.resize(data.offerCarInfo.size(), 0);
    int32_t place = 0;
    for (size_t i = 0; i < data.offerCarInfo.size(); ++i)
        if (data.offerCarInfo[i]) data.offerCarUnlockCounter[i] = place++;
    Save(data);
}
