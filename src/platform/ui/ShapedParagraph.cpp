/*
 * Holds a paragraph's shaped runs and answers questions about them by code point. The constructor
 * spreads the runs into tables with one entry per code point, and VisualGlyphs cuts a range out in
 * display order. Runs must be sorted and cover every code point asked for, because RunOf does a
 * binary search on their ends.
 */
#include "platform/ui/ShapedParagraph.h"

#include <algorithm>
#include <cstdlib>

namespace engine {

ShapedParagraph::ShapedParagraph(std::u32string chars, BidiParagraph bidi, std::vector<Run> runs)
    : chars_(std::move(chars)),
      bidi_(std::move(bidi)),
      runs_(std::move(runs)),
      clusterStart_(chars_.size(), false),
      advance_(chars_.size(), 0),
      face_(chars_.size(), 0) {
    for (const Run& run : runs_) {
        std::fill(face_.begin() + run.start, face_.begin() + run.end, run.face);
        // With no glyphs to mark clusters, every code point of the run becomes a start with zero
        // advance.
        if (run.glyphs.empty())
            std::fill(clusterStart_.begin() + run.start, clusterStart_.begin() + run.end, true);
        for (const Glyph& g : run.glyphs) {
            clusterStart_[g.cluster] = true;
            // Several glyphs may share a cluster; their advances add up at its first code point.
            advance_[g.cluster] += g.advance;
        }
    }
}

const ShapedParagraph::Run& ShapedParagraph::RunOf(uint32_t i) const {
    return *std::upper_bound(runs_.begin(), runs_.end(), i,
                             [](uint32_t v, const Run& r) { return v < r.end; });
}

void ShapedParagraph::AppendGroup(const Run& run, uint32_t first, uint32_t last,
                                  std::vector<Glyph>& out) const {
    for (const Glyph& g : run.glyphs)
        if (g.cluster >= first && g.cluster <= last) out.push_back(g);
}

void ShapedParagraph::VisualGlyphs(size_t start, size_t end, std::vector<Glyph>& out) const {
    if (start >= end) return;
    // Each stretch of the visual order that stays in one run and steps by one code point is a piece
    // of that run: its glyphs already stand in the run's own left-to-right order.
    std::vector<uint32_t> order = bidi_.VisualOrder(start, end);
    size_t from = 0;
    for (size_t i = 1; i <= order.size(); ++i) {
        // A step of one in either direction continues a piece, so the order 0 1 4 3 2 splits into
        // 0..1 and 2..4 even within one run. The extra pass at i == order.size() closes the last
        // piece.
        bool sameGroup = i < order.size() && std::abs(int64_t(order[i]) - int64_t(order[i - 1])) == 1 &&
                         &RunOf(order[i]) == &RunOf(order[from]);
        if (sameGroup) continue;
        auto [lo, hi] = std::minmax(order[from], order[i - 1]);
        AppendGroup(RunOf(order[from]), lo, hi, out);
        from = i;
    }
}

}  // namespace engine
