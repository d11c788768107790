#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The "Text" column of a language file's records, parsed as TextTranslation.Read does: the
// header names the columns, line n holds text n, and a line whose first field is empty is
// skipped (which leaves the texts from that line on unreachable).
class TextTable {
  public:
    static constexpr int kAllLines = -1;

    // Parses lines 1 to lastLine (every line with kAllLines).
    static TextTable Parse(std::string_view fileText, int lastLine = kAllLines);

    // The "Text" entry of record value - 1 among the records of lines 1 to value; "" when there
    // is none (too few lines, a skipped line before it, no "Text" column or field).
    std::string Text(int value) const;

    size_t recordCount() const { return records_.size(); }

  private:
    struct Record {
        int line = 0;
        std::optional<std::string> text;
    };
    // Positions of the columns named "Text"; a later one overwrites an earlier one in a record.
    static std::vector<size_t> TextColumns(std::string_view header);
    static Record ParseRecord(int line, const std::vector<std::string_view>& fields, size_t columnCount,
                              const std::vector<size_t>& textColumns);

    std::vector<Record> records_;
};
