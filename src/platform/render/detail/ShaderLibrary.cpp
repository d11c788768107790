/*
 * Holds the GLSL for meshes, sky, sprites and outlines, and turns it into Shader objects on
 * request. The sky, sprite and outline sources carry their own #version line, while the mesh
 * sources get theirs from lit, followed by the #defines that select a variant. A built program
 * stays in its slot, so the returned reference is valid as long as the library. A build that
 * throws leaves the slot empty, and the next request tries again.
 */
#include "platform/render/detail/ShaderLibrary.h"

#include <string>

namespace engine::detail {
namespace {

// uTexST scales by xy and then offsets by zw: with (2, 2, 0.1, 0), uv (0.5, 0.5) becomes (1.1, 1).
// The outputs under TEXTURED and VERTEX_COLOR have to match the inputs of kLitFs under the same
// #ifdef.
const char* kLitVs = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec4 uTexST;
out vec3 vWorldPos;
out vec3 vNormal;
#ifdef TEXTURED
out vec2 vUv;
#endif
#ifdef VERTEX_COLOR
out vec4 vColor;
#endif
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorldPos = world.xyz;
    vNormal = uNormalMat * aNormal;
#ifdef TEXTURED
    vUv = aUv * uTexST.xy + uTexST.zw;
#endif
#ifdef VERTEX_COLOR
    vColor = aColor;
#endif
    gl_Position = uViewProj * world;
}
)";

// Built in variants (see LitFeature): a material pays only for what it uses, and a variant that
// never discards lets the rasteriser test depth before shading.
const char* kLitFs = R"(
in vec3 vWorldPos;
in vec3 vNormal;
#ifdef TEXTURED
in vec2 vUv;
#endif
#ifdef VERTEX_COLOR
in vec4 vColor;
#endif
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uCameraPos;
uniform vec3 uEmission;
uniform float uMetallic;
// From the smoothness, once per draw rather than per pixel.
uniform float uShininess;  // the highlight's exponent
uniform float uHighlight;  // the highlight's brightness
uniform float uRim;        // the grazing-angle brightening
uniform float uCutoff;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor;
#ifdef TEXTURED
    albedo *= texture(uMainTex, vUv);
#endif
#ifdef VERTEX_COLOR
    albedo *= vColor;
#endif
#ifdef ALPHA_TEST
    if (albedo.a < uCutoff) discard;
#endif
    vec3 rgb = albedo.rgb;
#ifndef UNLIT
    vec3 v = normalize(uCameraPos - vWorldPos);
    vec3 n = normalize(vNormal);
    // Meshes are drawn two-sided: light the side we look at.
    if (dot(n, v) < 0.0) n = -n;
    vec3 l = -uLightDir;
    float wrapped = max((dot(n, l) + 0.35) / 1.35, 0.0);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    vec3 diffuse = albedo.rgb * (1.0 - uMetallic * 0.8);
    vec3 h = normalize(l + v);
    float specular = pow(max(dot(n, h), 0.0), uShininess) * uHighlight;
    vec3 specColor = mix(vec3(0.04), albedo.rgb, uMetallic);
    float edge = 1.0 - max(dot(n, v), 0.0);
    float edge2 = edge * edge;
    float fresnel = edge2 * edge2 * edge * uRim;
    rgb = diffuse * (ambient + uLightColor * wrapped) + uLightColor * specColor * specular * step(0.0, dot(n, l))
        + ambient * fresnel;
#endif
    rgb += uEmission;
#ifdef PREMULTIPLY
    rgb *= albedo.a;
#endif
    fragColor = vec4(rgb, albedo.a);
}
)";

// One triangle covers the screen without vertex attributes: ids 0, 1 and 2 give (-1, -1), (3, -1)
// and (-1, 3). z and w are both 1, so the sky lands at the far end of the depth range.
const char* kSkyVs = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Each pixel's point on the far plane is taken back to world space, and the height of its
// direction from the camera picks the colour. Exponents below 1 make the gradient change fastest
// near the horizon: dir.y = 0.1 is already about 28% of the way to uTop.
const char* kSkyFs = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uCameraPos;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uGround;
out vec4 fragColor;
void main() {
    vec4 far = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uCameraPos);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon.rgb, uTop.rgb, pow(dir.y, 0.55))
                          : mix(uHorizon.rgb, uGround.rgb, pow(-dir.y, 0.35));
    fragColor = vec4(c, 1.0);
}
)";

const char* kSpriteVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Premultiplying comes after the tints, so rgb is scaled by the final alpha, the product of
// texture, vertex and uniform alpha.
const char* kSpriteFs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uMainTex;
uniform vec4 uColor;
uniform int uPremultiply;
out vec4 fragColor;
void main() {
    vec4 c = texture(uMainTex, vUv) * vColor * uColor;
    if (uPremultiply != 0) c.rgb *= c.a;
    fragColor = c;
}
)";

// The push is multiplied by clip.w because the perspective divide takes it out again, which keeps
// its size on screen the same at any distance. A normal with almost no xy in clip space gets no
// push, since normalising a zero vector is undefined.
const char* kOutlineVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMat;
uniform vec2 uPixelToNdc;
uniform float uWidth;
void main() {
    vec4 clip = uViewProj * (uModel * vec4(aPos, 1.0));
    vec3 n = (uViewProj * vec4(uNormalMat * aNormal, 0.0)).xyz;
    vec2 dir = length(n.xy) > 1e-6 ? normalize(n.xy) : vec2(0.0);
    clip.xy += dir * uPixelToNdc * uWidth * clip.w;
    gl_Position = clip;
}
)";

const char* kOutlineFs = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

}  // namespace

Shader& ShaderLibrary::lit(unsigned features) {
    // Keeps the index inside lit_. This works as a mask because kLitVariants is a power of two: 33
    // & 31 gives 1, the alpha-test variant.
    features &= kLitVariants - 1;
    std::unique_ptr<Shader>& variant = lit_[features];
    if (!variant) {
        // GLSL wants #version ahead of any other code, so it opens the string. Both stages get the
        // same defines, or their interfaces would differ.
        std::string defines = "#version 330 core\n";
        if (features & kAlphaTest) defines += "#define ALPHA_TEST\n";
        if (features & kUnlit) defines += "#define UNLIT\n";
        if (features & kPremultiply) defines += "#define PREMULTIPLY\n";
        if (features & kTextured) defines += "#define TEXTURED\n";
        if (features & kVertexColor) defines += "#define VERTEX_COLOR\n";
        const std::string vs = defines + kLitVs, fs = defines + kLitFs;
        variant = std::make_unique<Shader>(vs.c_str(), fs.c_str(), "lit " + std::to_string(features));
    }
    return *variant;
}

Shader& ShaderLibrary::sky() {
    if (!sky_) sky_ = std::make_unique<Shader>(kSkyVs, kSkyFs, "sky");
    return *sky_;
}

Shader& ShaderLibrary::sprite() {
    if (!sprite_) sprite_ = std::make_unique<Shader>(kSpriteVs, kSpriteFs, "sprite");
    return *sprite_;
}

Shader& ShaderLibrary::outline() {
    if (!outline_) outline_ = std::make_unique<Shader>(kOutlineVs, kOutlineFs, "outline");
    return *outline_;
}

}  // namespace engine::detail
