#pragma once

namespace engine {
class Mesh;
}

namespace testsupport {

// Texels (centres on a resolution x resolution grid) that lie strictly inside the texture
// coordinates of more than one triangle: zero when every triangle owns its own part of the texture.
int CountSharedTexels(const engine::Mesh& mesh, int resolution = 1024);
// Every texture coordinate lies in [0, 1] and there is one per vertex.
bool UvsInUnitSquare(const engine::Mesh& mesh);

}  // namespace testsupport
