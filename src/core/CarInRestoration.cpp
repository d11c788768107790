#include "core/CarInRestoration.h"

#include "core/GameData.h"
#include "core/PrefKeys.h"
#include "platform/PlayerPrefs.h"

using engine::PlayerPrefs;

void CarInRestoration::Begin(int carNumber) {
    PlayerPrefs::SetInt(PrefKeys::carInRestoration, carNumber);
}

void CarInRestoration::End() {
    if (PlayerPrefs::HasKey(PrefKeys::carInRestoration)) PlayerPrefs::DeleteKey(PrefKeys::carInRestoration);
}

std::optional<int> CarInRestoration::Pending(const GameData& data) {
    if (!PlayerPrefs::HasKey(PrefKeys::carInRestoration)) return std::nullopt;
    int car = PlayerPrefs::GetInt(PrefKeys::carInRestoration);
    bool bought = car >= 0 && car < static_cast<int>(data.carSoldInfo.size()) && data.carSoldInfo[car];
    if (car == data.currentCarID && bought) return car;
    End();
    return std::nullopt;
}
