#pragma once

#include "platform/Component.h"

namespace engine {
class AudioSource;
class Joystick;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

enum class CarType { FrontWheelDrive = 0, RearWheelDrive = 1, FourWheelDrive = 2 };

// The joystick car of the free drive: four wheel colliders, torque up to a speed limit, a
// handbrake on the rear wheels and an engine note that climbs through the gears. It drives only
// while the free drive's timer runs.
class CarControllerLite : public engine::Component {
  public:
    engine::Joystick* floatingJoystick = nullptr;
    engine::Transform* WheelModel = nullptr;
    engine::WheelCollider* Wheel_Collider_Front_Left = nullptr;
    engine::WheelCollider* Wheel_Collider_Front_Right = nullptr;
    engine::WheelCollider* Wheel_Collider_Rear_Left = nullptr;
    engine::WheelCollider* Wheel_Collider_Rear_Right = nullptr;
    engine::Transform* Wheel_Mesh_Front_Left = nullptr;
    engine::Transform* Wheel_Mesh_Front_Right = nullptr;
    engine::Transform* Wheel_Mesh_Rear_Left = nullptr;
    engine::Transform* Wheel_Mesh_Rear_Right = nullptr;
    float maxMotorTorque = 0;
    float maxSteeringAngle = 20;
    float maxSpeed = 0;  // km/h
    float brakePower = 0;
    engine::Transform* CenterOfMass = nullptr;
    CarType carType = CarType::FourWheelDrive;

    float carSpeed = 0;           // m/s
    float carSpeedConverted = 0;  // km/h, whole
    float motorTorque = 0;
    float tireAngle = 0;
    float vertical = 0;
    float horizontal = 0;
    bool hBrake = false;
    engine::Rigidbody* carRigidbody = nullptr;
    engine::AudioSource* engineAudioSource = nullptr;
    float engineAudioPitch = 1.4f;

    // The engine pitch after one frame at speed v (km/h) with this throttle, from `pitch`.
    static float EnginePitch(float pitch, float v, float throttle, float deltaTime);

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    void ReadInput();
    void Steer();
    void Drive();
    void EngineSound();
    void PlaceWheelMeshes();
};
