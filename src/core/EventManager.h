#pragma once

#include "core/InputDataClass.h"
#include "platform/Event.h"
#include "platform/MathTypes.h"

namespace engine {
class Text;
}

using InputDataEvent = engine::Event<const InputDataClass&>;
using FloatEvent = engine::Event<float>;
using SimpleEvent = engine::Event<>;

// Static hub through which components of different scenes talk: a component adds its handler when
// enabled and removes it (by owner) when disabled.
class EventManager {
  public:
    static inline InputDataEvent OnPointerDown;
    static inline InputDataEvent OnPointerUp;
    static inline InputDataEvent OnPointerHeld;
    static inline FloatEvent BenzinDepoChanged;  // fuel ratio
    static inline SimpleEvent BenzinBitti;       // fuel ran out
    static inline SimpleEvent LoadGarage;
    static inline SimpleEvent EnterLicensePlate;
    static inline SimpleEvent LevelCarDrive;
    static inline SimpleEvent LevelCarDriveScene;
    static inline SimpleEvent LevelCarDriveSceneReply;
    static inline SimpleEvent LevelEndOpen;
    static inline SimpleEvent ShowOffers;
    // The plate's text widget and where the plate is.
    static inline engine::Event<engine::Text*, engine::Vector3> PlateText;
    // Lowest offer, the car's buy price, and 0.7 × (lowest offer − the sale scene's car price).
    static inline engine::Event<float, float, float> VehicleInformation;

    // Drops every handler (tests, and a restart of the run).
    static void ClearAll();
};
