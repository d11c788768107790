/*
 * Turns a plate's text into a picture shown on a thin quad. Attach sets up a hidden panel with a
 * material of its own; LateUpdate compares the text object with the string painted last and, on a
 * change, shows or hides the panel and has Paint make a new texture. Paint fills in the border,
 * band and field first, because Characters then blends the glyphs over the pixels already there.
 */
#include "content/car/PlateLettering.h"

#include <algorithm>
#include <cmath>

#include "content/hud/HudLook.h"
#include "platform/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/render/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

using engine::Color;

namespace content {
namespace {

const Color kPlateWhite{0.96f, 0.96f, 0.93f, 1};
const Color kInk{0.06f, 0.07f, 0.09f, 1};
const Color kBand{0.1f, 0.25f, 0.72f, 1};
constexpr int kBandWidth = 44;
constexpr int kBorder = 5;
constexpr int kGlyphPixels = 88;

// Moves the pixel towards the ink by the coverage, so 0.5 lands halfway and glyph edges stay
// smooth. Pixels outside the picture are dropped, which lets callers draw past its edges.
void Blend(engine::Texture& picture, int x, int y, const Color& ink, float coverage) {
    if (x < 0 || y < 0 || x >= picture.width() || y >= picture.height() || coverage <= 0) return;
    Color under = picture.GetPixel(x, y);
    picture.SetPixel(x, y, under + (ink - under) * std::min(coverage, 1.0f));
}

void Background(engine::Texture& picture) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // The edge is tested before the band, so the dark border runs unbroken around the blue
            // as well.
            bool edge = x < kBorder || y < kBorder || x >= picture.width() - kBorder ||
                        y >= picture.height() - kBorder;
            picture.SetPixel(x, y, edge ? kInk : x < kBandWidth ? kBand : kPlateWhite);
        }
}

// The glyph's coverage copied from the font's atlas, centred in the white field.
void Characters(engine::Texture& picture, const std::string& text) {
    std::shared_ptr<engine::Font> font = HudLook::BoldFont();
    // Without a font the plate keeps its background and has no characters.
    if (!font) return;
    const std::u32string codepoints = engine::DecodeUtf8(text);
    std::vector<engine::Font::Glyph> glyphs;
    float width = 0;
    for (char32_t c : codepoints) {
        // This first pass only measures: the total width must be known before the first glyph can
        // be placed.
        glyphs.push_back(font->GetGlyph(c, kGlyphPixels));
        width += glyphs.back().advance;
    }
    const engine::Texture& atlas = *font->atlasTexture();
    const float field = static_cast<float>(picture.width() - kBandWidth - kBorder);
    // The field is 512 - 44 - 5 = 463 pixels wide, so text 300 wide starts at 44 + 81.5 = 125.5.
    // Text wider than the field starts at the band and runs off to the right.
    float pen = static_cast<float>(kBandWidth) + std::max(0.0f, (field - width) * 0.5f);
    const float baseline = (static_cast<float>(picture.height()) - 0.72f * kGlyphPixels) * 0.5f;
    for (const engine::Font::Glyph& g : glyphs) {
        if (g.visible) {
            // Scales the texture coordinates back to whole atlas pixels, so the glyph is copied
            // one to one. Rounding keeps a value a hair below a whole number from slipping to the
            // pixel before.
            int ax = static_cast<int>(std::lround(g.uvMin.x * atlas.width()));
            int ay = static_cast<int>(std::lround(g.uvMin.y * atlas.height()));
            int left = static_cast<int>(std::lround(pen + g.offset.x));
            int bottom = static_cast<int>(std::lround(baseline + g.offset.y));
            for (int j = 0; j < static_cast<int>(g.size.y); ++j)
                for (int i = 0; i < static_cast<int>(g.size.x); ++i)
                    Blend(picture, left + i, bottom + j, kInk, atlas.GetPixel(ax + i, ay + j).a);
        }
        // Invisible glyphs, such as a space, still move the pen.
        pen += g.advance;
    }
}

}  // namespace

PlateLettering* PlateLettering::Attach(engine::GameObject* holder, engine::Vector3 plateSize, Color tint) {
    holder->tag = "CarPlate";
    auto* text = holder->AddComponent<engine::Text>();
    text->raycastTarget = false;
    static const std::shared_ptr<engine::Mesh> quad = engine::Primitives::Quad();
    engine::GameObject* panel = engine::GameObject::Create("Lettering", &holder->transform());
    panel->AddComponent<engine::MeshFilter>()->mesh = quad;
    panel->AddComponent<engine::MeshRenderer>();
    panel->transform().SetLocalScale({plateSize.x * 0.97f, plateSize.y * 0.93f, 1});
    auto* lettering = holder->AddComponent<PlateLettering>();
    lettering->source = text;
    lettering->tint = tint;
    // Each plate needs its own material, since LateUpdate puts that plate's picture into it.
    lettering->material_ = std::make_shared<engine::Material>();
    lettering->material_->name = "Plate Lettering";
    lettering->material_->color = tint;
    lettering->material_->smoothness = 0.35f;
    panel->GetComponent<engine::MeshRenderer>()->sharedMaterial = lettering->material_;
    panel->SetActive(false);  // a plate with no text stays the plain plate
    return lettering;
}

std::shared_ptr<engine::Texture> PlateLettering::Paint(const std::string& text) {
    auto picture = std::make_shared<engine::Texture>(kWidth, kHeight, kPlateWhite);
    picture->name = "Plate " + text;
    Background(*picture);
    Characters(*picture, text);
    picture->MarkAllDirty();
    return picture;
}

void PlateLettering::LateUpdate() {
    // The flag lets the first pass through even if the text is empty and so already equals
    // painted_.
    if (!source || (paintedOnce_ && source->text == painted_)) return;
    painted_ = source->text;
    paintedOnce_ = true;
    // The panel is taken to be the first child, so nothing may be placed ahead of it under the
    // holder.
    engine::Transform* panel = transform().childCount() ? transform().GetChild(0) : nullptr;
    if (panel) panel->gameObject()->SetActive(!painted_.empty());
    if (!painted_.empty()) material_->mainTexture = Paint(painted_);
}

}  // namespace content
