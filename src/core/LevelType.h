#pragma once

// Kind of restoration level: a secret level ends in the garage instead of the sale.
enum class LevelType : int { Normal = 0, Secret = 1 };

// "Normal" / "Secret", as the level telemetry sends it.
inline const char* ToString(LevelType type) {
    return type == LevelType::Secret ? "Secret" : "Normal";
}
