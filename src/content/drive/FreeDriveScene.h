#pragma once

namespace engine {
class GameObject;
class Joystick;
}  // namespace engine

namespace content {

// "FreeDriveCarMain": the restored car of the level just finished ("FreeDriveLevelValue") on an
// outdoor yard, driven with the joystick for one tank of the timer.
class FreeDriveScene {
  public:
    static void Register();
    static void Build();

  private:
    static void Sky();
    // One child per car model; only the car of the level is built, the others stay empty.
    static engine::GameObject* LevelCars(int levelValue, engine::Joystick* joystick);
};

}  // namespace content
