#pragma once

#include <memory>
#include <vector>

#include "level/StageManager.h"
#include "platform/GameObject.h"
#include "platform/paint/PaintableTexture.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace mechanics_testing {

// A flat panel facing -z, `width` wide and 2 high, its texture coordinates over the whole face.
inline std::shared_ptr<engine::Mesh> FlatPanel(float width) {
    const float x = width / 2;
    auto m = std::make_shared<engine::Mesh>();
    m->positions = {{-x, -1, 0}, {-x, 1, 0}, {x, 1, 0}, {x, -1, 0}};
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->normals.assign(4, engine::Vector3(0, 0, -1));
    m->indices = {0, 1, 2, 0, 2, 3};
    m->MarkChanged();
    return m;
}

// Makes `part` what a painter works on: the mesh under `material`, a collider for the finger's rays
// and a paintable layer `side` texels square.
inline engine::PaintableTexture* MakePaintable(engine::GameObject& part,
                                               const std::shared_ptr<engine::Mesh>& mesh,
                                               const std::shared_ptr<engine::Material>& material, int side) {
    part.AddComponent<engine::MeshFilter>()->mesh = mesh;
    part.AddComponent<engine::MeshRenderer>()->sharedMaterial = material;
    part.AddComponent<engine::MeshCollider>()->sharedMesh = mesh;
    auto* layer = part.AddComponent<engine::PaintableTexture>();
    layer->textureWidth = layer->textureHeight = side;
    return layer;
}

// Puts the stages under test before the stand-in level's own, each with no camera pose.
inline void PutFirst(const std::vector<engine::GameObject*>& added, const std::vector<bool>& segments) {
    engine::GameObject* root = engine::GameObject::Find("STAGES");
    StageManager& runner = *root->GetComponent<StageManager>();
    runner.stages.insert(runner.stages.begin(), added.begin(), added.end());
    runner.stagesCamPos.insert(runner.stagesCamPos.begin(), added.size(), nullptr);
    runner.progressBarNextStage.insert(runner.progressBarNextStage.begin(), segments.begin(), segments.end());
}

}  // namespace mechanics_testing
