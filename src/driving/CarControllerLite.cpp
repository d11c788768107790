/*
 * Turns stick input into steering, wheel torque and engine sound for a car on wheel colliders.
 * Each Update runs a fixed chain: read the stick, steer and measure speed, drive, set the sound,
 * then copy the wheel poses to the meshes. The steps pass values on through member fields, so
 * their order matters. While FreeDriveManager::TimePanelValue is false, the stick reads as zero
 * and the engine is silent.
 */
#include "driving/CarControllerLite.h"

#include <glm/glm.hpp>

#include "driving/FreeDriveManager.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Mathf.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/VectorMath.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/ui/Joystick.h"

using engine::WheelCollider;

namespace {

constexpr float kDriveVolume = 0.25f;
constexpr float kCoastVolume = 0.15f;

void CopyPose(const WheelCollider* collider, engine::Transform* mesh) {
    if (!collider || !mesh) return;
    engine::Vector3 position;
    engine::Quaternion rotation;
    collider->GetWorldPose(position, rotation);
    mesh->SetPosition(position);
    mesh->SetRotation(rotation);
}

// Gear-like bands of the engine note with throttle, by speed in km/h.
float BandPitch(float v) {
    // At 45 the pitch is 40 / 40 * 0.4 + 0.1 = 0.5; just above 45 the next band restarts near 0.3,
    // like a gear change.
    if (v <= 45) return (v - 5) / 40 * 0.4f + 0.1f;
    if (v <= 85) return (v - 45) / 40 * 0.4f + 0.3f;
    if (v <= 115) return (v - 85) / 30 * 0.4f + 0.4f;
    if (v <= 145) return (v - 115) / 30 * 0.4f + 0.5f;
    if (v <= 165) return (v - 125) / 20 * 0.4f + 0.7f;
    return 1.5f;
}

}  // namespace

// The checks run in order. Coasting above 30 lets the pitch sink by 0.1 a second until it is under
// 0.35; at 5 or below it is 0.15 whatever the throttle; coasting between 5 and 30 holds the last
// pitch.
float CarControllerLite::EnginePitch(float pitch, float v, float throttle, float deltaTime) {
    if (throttle == 0 && v > 30) return pitch >= 0.35f ? pitch - 0.1f * deltaTime : pitch;
    if (v <= 5) return 0.15f;
    if (throttle != 0) return BandPitch(v);
    return pitch;
}

void CarControllerLite::Awake() {
    engineAudioSource = GetComponent<engine::AudioSource>();
    if (!engineAudioSource) return;
    engineAudioSource->SetLoop(true);
    engineAudioSource->Play();
    // The loop is already playing, so EngineSound only has to raise the volume once the timer
    // runs.
    if (!FreeDriveManager::TimePanelValue) engineAudioSource->SetVolume(0);
}

void CarControllerLite::Start() {
    carRigidbody = GetComponent<engine::Rigidbody>();
    if (carRigidbody && CenterOfMass) carRigidbody->SetCenterOfMass(CenterOfMass->localPosition());
}

void CarControllerLite::Update() {
    ReadInput();
    Steer();
    Drive();
    EngineSound();
    PlaceWheelMeshes();
}

void CarControllerLite::ReadInput() {
    bool driving = FreeDriveManager::TimePanelValue && floatingJoystick;
    horizontal = driving ? floatingJoystick->Horizontal() : 0;
    vertical = driving ? floatingJoystick->Vertical() : 0;
    // The blend factor is capped at 1, so a frame longer than 0.2 s lands on the target instead of
    // passing it.
    if (WheelModel)
        WheelModel->SetLocalRotation(glm::slerp(WheelModel->localRotation(),
                                                engine::Quat::Euler(0, 0, -250 * horizontal),
                                                std::min(5 * engine::Time::deltaTime(), 1.0f)));
}

void CarControllerLite::Steer() {
    tireAngle = maxSteeringAngle * horizontal;
    carSpeed = carRigidbody ? glm::length(carRigidbody->velocity()) : 0;
    carSpeedConverted = engine::Mathf::Round(carSpeed * 3.6f);
    for (WheelCollider* front : {Wheel_Collider_Front_Left, Wheel_Collider_Front_Right})
        if (front) front->steerAngle = tireAngle;
}

void CarControllerLite::Drive() {
    // The handbrake is the space key: phones have none.
    hBrake = engine::Input::GetKey(engine::KeyCode::Space);
    // The front wheels come first because the torque loop below tells the axles apart by i < 2.
    WheelCollider* all[] = {Wheel_Collider_Front_Left, Wheel_Collider_Front_Right, Wheel_Collider_Rear_Left,
                            Wheel_Collider_Rear_Right};
    // Brakes are cleared every frame, or the rear ones would stay on after the key is released.
    for (WheelCollider* wheel : all)
        if (wheel) wheel->brakeTorque = 0;
    if (hBrake) {
        motorTorque = 0;
        for (WheelCollider* rear : {Wheel_Collider_Rear_Left, Wheel_Collider_Rear_Right})
            if (rear) rear->brakeTorque = brakePower;
    } else {
        // The speed has no sign, so the limit holds in reverse too. At the limit the torque is cut
        // but no brake is applied.
        motorTorque = carSpeedConverted < maxSpeed ? maxMotorTorque * vertical : 0;
    }
    bool front = carType != CarType::RearWheelDrive;
    bool rear = carType != CarType::FrontWheelDrive;
    for (int i = 0; i < 4; ++i)
        if (all[i]) all[i]->motorTorque = (i < 2 ? front : rear) ? motorTorque : 0;
}

void CarControllerLite::EngineSound() {
    if (!engineAudioSource) return;
    if (!FreeDriveManager::TimePanelValue) {
        engineAudioSource->SetVolume(0);
        return;
    }
    engineAudioSource->SetVolume(kDriveVolume);
    if (vertical == 0 && carSpeedConverted > 30) engineAudioSource->SetVolume(kCoastVolume);
    engineAudioPitch = EnginePitch(engineAudioPitch, carSpeedConverted, vertical, engine::Time::deltaTime());
    engineAudioSource->SetPitch(engineAudioPitch);
}

void CarControllerLite::PlaceWheelMeshes() {
    CopyPose(Wheel_Collider_Front_Left, Wheel_Mesh_Front_Left);
    CopyPose(Wheel_Collider_Front_Right, Wheel_Mesh_Front_Right);
    CopyPose(Wheel_Collider_Rear_Left, Wheel_Mesh_Rear_Left);
    CopyPose(Wheel_Collider_Rear_Right, Wheel_Mesh_Rear_Right);
}
