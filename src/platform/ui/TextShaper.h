#pragma once

#include <string>
#include <vector>

#include "platform/ui/ShapedParagraph.h"

namespace engine {

class Font;

// Shapes text with HarfBuzz: a paragraph is cut into runs of one face (the first of the font's
// faces that has the character; spaces, digits and marks stay with the face before them), one
// script and one bidi level, and each run is shaped with its face.
class TextShaper {
  public:
    // One paragraph per "\n"-separated line of UTF-8 text.
    static std::vector<ShapedParagraph> Shape(Font& font, const std::string& utf8);
    static ShapedParagraph ShapeParagraph(Font& font, std::u32string chars);
};

}  // namespace engine
