/*
 * Turns UTF-8 text into shaped paragraphs. Shape decodes the text and splits it at line feeds; for
 * each piece ShapeParagraph resolves the bidi levels, Itemise cuts the characters into runs, and
 * ShapeItem has HarfBuzz turn each run into glyphs. Run bounds and glyph clusters are both indices
 * into the paragraph's code points, which ties a glyph back to its character. Runs are kept in
 * text order, not in the order they appear on screen.
 */
#include "platform/ui/TextShaper.h"

#include <hb.h>

#include "platform/ui/Font.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

struct Item {
    uint32_t start, end;
    int face;
    hb_script_t script;
    int level;
};

bool IsNeutral(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN;
}

bool IsJoinControl(char32_t c) {
    return c == 0x200C || c == 0x200D;
}

// The script of every code point, neutrals taking the one before them (the one after, at the start).
std::vector<hb_script_t> Scripts(const std::u32string& chars) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    std::vector<hb_script_t> scripts(chars.size(), HB_SCRIPT_COMMON);
    hb_script_t current = HB_SCRIPT_COMMON;
    size_t firstReal = chars.size();
    for (size_t i = 0; i < chars.size(); ++i) {
        hb_script_t s = hb_unicode_script(unicode, chars[i]);
        if (!IsNeutral(s)) {
            current = s;
            firstReal = std::min(firstReal, i);
        }
        scripts[i] = current;
    }
    // In "12 abc" the first three characters become Latin. Without any real script firstReal stays
    // at the size, and everything remains common.
    for (size_t i = 0; i < firstReal && firstReal < chars.size(); ++i) scripts[i] = scripts[firstReal];
    return scripts;
}

// Keeps a space, a digit or a mark in the face of the letter before it, so a word and its
// punctuation shape together and joining controls reach the letters they join.
int FaceFor(const Font& font, const std::u32string& chars, size_t i, int previous) {
    char32_t c = chars[i];
    // The first character has no previous face to keep. A joining control stays even where the
    // face lacks a glyph for it, since a change of face would split the run between the letters it
    // joins.
    if (i > 0 && IsNeutral(hb_unicode_script(hb_unicode_funcs_get_default(), c)) &&
        (IsJoinControl(c) || font.FaceHas(previous, c)))
        return previous;
    return font.FaceIndexFor(c);
}

std::vector<Item> Itemise(const Font& font, const std::u32string& chars, const BidiParagraph& bidi) {
    std::vector<hb_script_t> scripts = Scripts(chars);
    std::vector<Item> items;
    int face = 0;
    for (size_t i = 0; i < chars.size(); ++i) {
        face = FaceFor(font, chars, i, face);
        int level = bidi.level(i);
        if (items.empty() || items.back().face != face || items.back().script != scripts[i] ||
            items.back().level != level)
            items.push_back({uint32_t(i), uint32_t(i), face, scripts[i], level});
        // A new item starts out empty at i; this takes the character into it, or into the item
        // that was already open.
        items.back().end = uint32_t(i) + 1;
    }
    return items;
}

// Latin-script ligatures ("fi", "ffl") are left out: the interface was drawn letter by letter.
bool DropsLigatures(hb_script_t s) {
    return s == HB_SCRIPT_LATIN || s == HB_SCRIPT_CYRILLIC || s == HB_SCRIPT_GREEK;
}

// One buffer per thread, reused for run after run and freed when the thread ends. Callers must
// clear it before use and must not destroy it.
hb_buffer_t* SharedBuffer() {
    thread_local struct Buffer {
        hb_buffer_t* buffer = hb_buffer_create();
        ~Buffer() { hb_buffer_destroy(buffer); }
    } shared;
    return shared.buffer;
}

ShapedParagraph::Run ShapeItem(Font& font, const std::u32string& chars, const Item& item) {
    ShapedParagraph::Run run{item.start, item.end, item.face, {}};
    hb_font_t* shaping = font.ShapingFont(item.face);
    // Without a shaping font the run still covers its characters but has no glyphs.
    if (!shaping) return run;
    hb_buffer_t* buffer = SharedBuffer();
    hb_buffer_clear_contents(buffer);
    // The whole paragraph goes in as context, so letters join across the run's edges.
    hb_buffer_add_codepoints(buffer, reinterpret_cast<const uint32_t*>(chars.data()), int(chars.size()),
                             item.start, int(item.end - item.start));
    // Odd bidi levels read right to left: level 1 is RTL, while level 2, such as a number inside
    // it, is LTR again.
    hb_buffer_set_direction(buffer, item.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, item.script);
    hb_buffer_set_flags(buffer, hb_buffer_flags_t((item.start == 0 ? HB_BUFFER_FLAG_BOT : 0) |
                                                  (item.end == chars.size() ? HB_BUFFER_FLAG_EOT : 0)));
    // Value 0 over the range 0 to ~0u switches a feature off for the whole buffer. Other features
    // keep their defaults, and scripts outside DropsLigatures are shaped with no overrides.
    static const hb_feature_t kNoLigatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u},
                                                {HB_TAG('c', 'l', 'i', 'g'), 0, 0, ~0u}};
    bool plain = DropsLigatures(item.script);
    hb_shape(shaping, buffer, plain ? kNoLigatures : nullptr, plain ? 2 : 0);
    unsigned count = 0;
    // After shaping, codepoint holds a glyph index of the face and no longer a character. The
    // arrays belong to the shared buffer and the next run overwrites them, so their contents are
    // copied out. Advances and offsets stay in the shaping font's units.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    run.glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i)
        run.glyphs.push_back({infos[i].codepoint, infos[i].cluster, positions[i].x_advance,
                              positions[i].x_offset, positions[i].y_offset, item.face});
    return run;
}

}  // namespace

ShapedParagraph TextShaper::ShapeParagraph(Font& font, std::u32string chars) {
    BidiParagraph bidi(chars);
    std::vector<ShapedParagraph::Run> runs;
    for (const Item& item : Itemise(font, chars, bidi)) runs.push_back(ShapeItem(font, chars, item));
    // The characters are moved only now, because the bidi analysis and each run's shaping read
    // them first.
    return ShapedParagraph(std::move(chars), std::move(bidi), std::move(runs));
}

std::vector<ShapedParagraph> TextShaper::Shape(Font& font, const std::string& utf8) {
    std::u32string chars = DecodeUtf8(utf8);
    std::vector<ShapedParagraph> paragraphs;
    size_t start = 0;
    for (;;) {
        // A trailing line feed gives an empty last paragraph: "a\n" makes two, and empty text
        // makes one.
        size_t end = chars.find(U'\n', start);
        paragraphs.push_back(
            ShapeParagraph(font, chars.substr(start, end == std::u32string::npos ? end : end - start)));
        if (end == std::u32string::npos) return paragraphs;
        start = end + 1;
    }
}

}  // namespace engine
