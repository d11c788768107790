#pragma once

struct GameData;

// Stores the save record as JSON under the preference "data".
class DataManager {
  public:
    // A record outside what the game writes (SaveRecordCheck) is logged and not stored.
    static void Save(const GameData& data);
    // Overwrites data from the stored record. No record: logs it and stores the current values.
    // A record that cannot be read (not JSON, a field of the wrong type, or values the game never
    // writes, see SaveRecordCheck) changes nothing in memory: it is logged once, kept under
    // "data_damaged", and the values in memory are stored in its place.
    static void Load(GameData& data);

    // Numbers the garage places of the offer cars of a save written before places existed; once.
    static void RenumberOldSave(GameData& data);

    static constexpr const char* kNoRecordLine = "Kayit bulunamadi yeni kayıt oluşturuluyor..";
};
