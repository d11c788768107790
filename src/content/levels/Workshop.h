#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// The garage every restoration level happens in: a concrete floor with the stand's marked bay,
// walls with a roller door, a light, and a few workshop props, all plain shapes without colliders.
// The car stands at the origin facing +z.
class Workshop {
  public:
    static engine::GameObject* Build();

  private:
    static void Room(engine::Transform* root);
    static void Bench(engine::Transform* root);
    static void Cabinet(engine::Transform* root);
    static void Tyres(engine::Transform* root);
    static void Drums(engine::Transform* root);
    static void Lights();
};

}  // namespace content
