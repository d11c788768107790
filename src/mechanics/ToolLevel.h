#pragma once

#include <vector>

namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine

// The one tool-level rule of every upgradeable mechanic's SetLevel: pick the record for the saved
// level (with the two logged fallbacks), switch every record's tool off, then the picked one on.
class ToolLevel {
  public:
    // Index of the record that `_level` selects among `recordCount`: past the end the last one,
    // below zero the first one, each after its log line. -1 when there is no record at all.
    static int RecordIndex(int _level, int recordCount);

    // hideEffects(record) runs for every record after its model is hidden: it hides the record's
    // effect objects and copies record 0's placement where the mechanic does. take(selected) runs
    // once, after the selected model is shown: it shows the effects the mechanic uses and copies
    // the record's references into the mechanic. Returns the selected record, nullptr with none.
    template <class Record, class HideEffects, class Take>
    static Record* Select(std::vector<Record>& records, int _level, HideEffects&& hideEffects, Take&& take) {
        int index = RecordIndex(_level, static_cast<int>(records.size()));
        if (index < 0) return nullptr;
        for (Record& record : records) {
            Show(record.meshObj, false);
            hideEffects(record);
        }
        Record& selected = records[index];
        Show(selected.meshObj, true);
        take(selected);
        return &selected;
    }

    // Models only: for a tool whose level changes nothing else.
    template <class Record>
    static Record* Select(std::vector<Record>& records, int _level) {
        return Select(
            records, _level, [](Record&) {}, [](Record&) {});
    }

    // Null-safe switches for the objects a record refers to.
    static void Show(engine::GameObject* object, bool on);
    static void Show(engine::Component* component, bool on);
    static void Show(engine::Transform* transform, bool on);
};
