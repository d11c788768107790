#include "localisation/TextTable.h"

#include <algorithm>

#include "localisation/TextTranslation.h"

std::vector<size_t> TextTable::TextColumns(std::string_view header) {
    std::vector<size_t> columns;
    auto names = TextTranslation::SplitFields(header);
    for (size_t j = 0; j < names.size(); ++j)
        if (names[j] == "Text") columns.push_back(j);
    return columns;
}

TextTable::Record TextTable::ParseRecord(int line, const std::vector<std::string_view>& fields,
                                         size_t columnCount, const std::vector<size_t>& textColumns) {
    Record record{line, std::nullopt};
    size_t limit = std::min(columnCount, fields.size());
    // Searched from the right, so the last "Text" column the line reaches wins: with columns 2 and
    // 5, a line of four fields uses column 2.
    for (auto j = textColumns.rbegin(); j != textColumns.rend(); ++j) {
        if (*j < limit) {
            record.text = TextTranslation::CleanField(fields[*j]);
            break;
        }
    }
    return record;
}

TextTable TextTable::Parse(std::string_view fileText, int lastLine) {
    TextTable table;
    auto lines = TextTranslation::SplitLines(fileText);
    if (lines.size() < 2) return table;
    size_t columnCount = TextTranslation::SplitFields(lines[0]).size();
    std::vector<size_t> textColumns = TextColumns(lines[0]);
    size_t last = lastLine < 0 ? lines.size() - 1 : std::min(size_t(lastLine), lines.size() - 1);
    for (size_t i = 1; i <= last; ++i) {
        auto fields = TextTranslation::SplitFields(lines[i]);
        // The first field is tested before cleaning, so one holding just a pair of quotes still
        // makes a record.
        if (fields.empty() || fields[0].empty()) continue;
        table.records_.push_back(ParseRecord(int(i), fields, columnCount, textColumns));
    }
    return table;
}

std::string TextTable::Text(int value) const {
    if (value < 1 || size_t(value) > records_.size()) return {};
    const Record& record = records_[size_t(value) - 1];
    // Only lines 1 to value count: a record from a later line means a line before it was skipped.
    if (record.line != value) return {};
    return record.text.value_or("");
}
