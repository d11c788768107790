#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

class Font;
class ShapedParagraph;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
enum class HorizontalWrapMode { Wrap, Overflow };

// UTF-8 text laid out in its rectangle: words wrap at the rectangle's width, lines break at "\n",
// and best fit shrinks the size until the text fits. Shaped (joined Arabic, Indic conjuncts, marks)
// and put in bidi order; the shaping is kept until the text or the font changes.
class Text : public Graphic {
  public:
    std::string text;
    std::shared_ptr<Font> font;  // null: Font::Default()
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    float lineSpacing = 1;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Font& activeFont() const;
    std::shared_ptr<Texture> mainTexture() const override;
    void PopulateMesh(std::vector<SpriteVertex>& out) const override;

    // Width of the text on one line at fontSize, ignoring the rectangle.
    float preferredWidth() const;
    // The size best fit settles on (fontSize without best fit).
    int EffectiveFontSize() const;

  private:
    const std::vector<ShapedParagraph>& Shaped() const;

    mutable std::shared_ptr<const std::vector<ShapedParagraph>> shaped_;
    mutable std::string shapedText_;
    mutable uint64_t shapedFontVersion_ = 0;
};

// Code points of a UTF-8 string; malformed bytes become U+FFFD.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace engine
