#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/ContentProblem.h"

namespace Velmor {

/// Comma-separated values with a header row, as a spreadsheet saves them. Fields may be quoted, and then hold commas,
/// quotes (doubled) and line breaks. Blanks around an unquoted field are dropped, and so are empty lines.
class CsvTable {
public:
    struct Record {
        /// Where it begins in the file, counting from 1.
        int line = 0;
        std::vector<std::string> fields;
    };

    /// Throws ContentException with every mistake: broken quotes, no header, a record longer than the header.
    static CsvTable Read(std::string_view text, const std::string& file);

    const std::string& File() const { return m_file; }
    const std::vector<std::string>& Header() const { return m_header.fields; }
    int HeaderLine() const { return m_header.line; }
    const std::vector<Record>& Records() const { return m_records; }
    bool HasColumn(std::string_view column) const;
    /// The record's field in that column: empty when the record stops short of it. Throws KeyNotFoundException for a
    /// column that the header lacks.
    const std::string& Field(const Record& record, std::string_view column) const;

private:
    std::string m_file;
    Record m_header;
    std::vector<Record> m_records;
};

} // namespace Velmor
