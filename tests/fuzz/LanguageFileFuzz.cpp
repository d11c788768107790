// A language file's text as the game reads its texts: refused when too large, else parsed whole
// (the cached read) and up to a line (the uncached read), and texts looked up past either end.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "localisation/TextTable.h"
#include "localisation/TextTranslation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    if (TextTranslation::Refusal(text)) return 0;
    TextTable whole = TextTable::Parse(text, TextTable::kAllLines);
    int last = static_cast<int>(whole.recordCount()) + 2;
    for (int value : {-1, 0, 1, 2, last / 2, last}) {
        (void)whole.Text(value);
        (void)TextTable::Parse(text, value).Text(value);
    }
    for (std::string_view line : TextTranslation::SplitLines(text))
        for (std::string_view field : TextTranslation::SplitFields(line))
            (void)TextTranslation::CleanField(field);
    return 0;
}
