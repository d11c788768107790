#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/BidiParagraph.h"

namespace engine {

// One paragraph after shaping: runs of glyphs, each from one face, script and direction, in font
// units (so one shaping serves every pixel size). Lines are cut from it by code point ranges.
class ShapedParagraph {
  public:
    struct Glyph {
        uint32_t id = 0;       // glyph index in its face
        uint32_t cluster = 0;  // first code point it stands for
        int32_t advance = 0, offsetX = 0, offsetY = 0;
        int face = 0;
    };
    struct Run {
        uint32_t start = 0, end = 0;  // code points
        int face = 0;
        std::vector<Glyph> glyphs;  // left to right as shown
    };

    ShapedParagraph(std::u32string chars, BidiParagraph bidi, std::vector<Run> runs);

    const std::u32string& chars() const { return chars_; }
    size_t size() const { return chars_.size(); }
    const std::vector<Run>& runs() const { return runs_; }
    const BidiParagraph& bidi() const { return bidi_; }

    // A line may start or end here: not inside a cluster (a conjunct, a letter and its marks).
    bool IsClusterStart(size_t i) const { return clusterStart_[i]; }
    // The advance of the cluster starting at i (0 elsewhere), in units of face(i).
    int32_t advance(size_t i) const { return advance_[i]; }
    int face(size_t i) const { return face_[i]; }

    // The glyphs of code points [start, end), leftmost first.
    void VisualGlyphs(size_t start, size_t end, std::vector<Glyph>& out) const;

  private:
    void AppendGroup(const Run& run, uint32_t first, uint32_t last, std::vector<Glyph>& out) const;
    const Run& RunOf(uint32_t i) const;

    std::u32string chars_;
    BidiParagraph bidi_;
    std::vector<Run> runs_;
    std::vector<bool> clusterStart_;
    std::vector<int32_t> advance_;
    std::vector<int> face_;
};

}  // namespace engine
