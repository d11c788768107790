/*
 * Keeps a mark in the preferences, outside the save record, and compares it with the record when
 * asked. An ordinary purchase stores the car number alone; a plate sale adds the number of levels
 * done, and that second key tells the two apart. Both queries drop a mark that fails their test.
 */
#include "core/CarInRestoration.h"

#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "platform/PlayerPrefs.h"

using engine::PlayerPrefs;

void CarInRestoration::Begin(int carNumber) {
    // Clears a level count left by an earlier plate sale, which would make PendingPlateSale take
    // this purchase for one.
    End();
    PlayerPrefs::SetInt(PrefKeys::carInRestoration, carNumber);
}

void CarInRestoration::End() {
    if (PlayerPrefs::HasKey(PrefKeys::carInRestoration)) PlayerPrefs::DeleteKey(PrefKeys::carInRestoration);
    if (PlayerPrefs::HasKey(PrefKeys::levelsDoneAtPlateSale))
        PlayerPrefs::DeleteKey(PrefKeys::levelsDoneAtPlateSale);
}

std::optional<int> CarInRestoration::Pending(const GameData& data) {
    if (!PlayerPrefs::HasKey(PrefKeys::carInRestoration)) return std::nullopt;
    int car = PlayerPrefs::GetInt(PrefKeys::carInRestoration);
    // The range is tested before the slot is read, since the stored number may lie outside the
    // list.
    bool bought = car >= 0 && car < static_cast<int>(data.carSoldInfo.size()) && data.carSoldInfo[car];
    if (car == data.currentCarID && bought) return car;
    End();
    return std::nullopt;
}

void CarInRestoration::BeginPlateSale(int carNumber, int levelsDone) {
    PlayerPrefs::SetInt(PrefKeys::carInRestoration, carNumber);
    PlayerPrefs::SetInt(PrefKeys::levelsDoneAtPlateSale, levelsDone);
}

std::optional<CarInRestoration::PlateSale> CarInRestoration::PendingPlateSale(const GameData& data) {
    if (!PlayerPrefs::HasKey(PrefKeys::carInRestoration)) return std::nullopt;
    if (PlayerPrefs::HasKey(PrefKeys::levelsDoneAtPlateSale)) {
        int car = PlayerPrefs::GetInt(PrefKeys::carInRestoration);
        int levelsDone = PlayerPrefs::GetInt(PrefKeys::levelsDoneAtPlateSale);
        bool saleStored = car >= 0 && data.currentCarID == car + 1;
        // With car 4 sold at 4 levels done, the record must be at car 5: level 4 means the level
        // is still to play, level 5 that it is counted, and any other level drops the mark.
        if (saleStored && (data.level == levelsDone || data.level == levelsDone + 1))
            return PlateSale{car, data.level != levelsDone};
    }
    // A mark without a level count, as Begin leaves it, ends up here too.
    End();
    return std::nullopt;
}
