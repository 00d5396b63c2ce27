/*
 * Parses CSV with libcsv in strict mode, then checks the shape of the table. The text is fed to
 * the parser line by line, so that its callbacks, which gather rows in a Reading, know which line
 * they are on. CsvTable::Read makes the first row the header and the rest the records. Broken
 * quotes and a missing header throw at once, while faults in columns and records are gathered and
 * thrown together.
 */
#include "platform/dialogue/CsvTable.h"

#include <algorithm>
#include <variant>

#include <csv.h>

#include "core/Format.h"
#include "core/Lists.h"

namespace Velmor {
namespace {

/// What the parser's callbacks build. They are called from C, so they never throw on purpose.
struct Reading {
    int line = 1;
    std::vector<CsvTable::Record> rows;
    CsvTable::Record row;

    static void OnField(void* data, size_t size, void* self) {
        auto& reading = *static_cast<Reading*>(self);
        const std::string_view field(static_cast<const char*>(data), data ? size : 0);
        if (reading.row.fields.empty()) {
            // A field is handed over on the line where it ends.
            reading.row.line = reading.line - static_cast<int>(std::ranges::count(field, '\n'));
        }
        reading.row.fields.emplace_back(field);
    }
    static void OnRecord(int /*terminator*/, void* self) {
        auto& reading = *static_cast<Reading*>(self);
        // Leaves an empty row behind, by which OnField knows that the next field begins a record.
        reading.rows.push_back(std::exchange(reading.row, {}));
    }
};

class Parser {
public:
    Parser() {
        // CSV_STRICT refuses stray quotes inside the text, and CSV_STRICT_FINI a quoted field
        // still open at its end.
        if (csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
            throw std::bad_alloc();
        }
    }
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;
    ~Parser() { csv_free(&m_parser); }

    /// Gives the rows, or the line where the text stops being CSV.
    std::variant<std::vector<CsvTable::Record>, int> Parse(std::string_view text) {
        Reading reading;
        while (!text.empty()) {
            // Takes the text up to and including the next line break, or all of it when there is
            // none: "a,b\nc" is fed as 4 characters and then 1. The text is not empty here, so
            // size() - 1 cannot wrap round.
            const size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
            if (csv_parse(&m_parser, text.data(), end, Reading::OnField, Reading::OnRecord, &reading) != end) {
                return reading.line;
            }
            text.remove_prefix(end);
            // Not counted on after the last piece, so that what csv_fini reports still falls on
            // the last line.
            if (!text.empty()) {
                ++reading.line;
            }
        }
        if (csv_fini(&m_parser, Reading::OnField, Reading::OnRecord, &reading) != 0) {
            return reading.line;
        }
        return std::move(reading.rows);
    }

private:
    csv_parser m_parser{};
};

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

} // namespace

CsvTable CsvTable::Read(std::string_view text, const std::string& file) {
    // Left in, the mark would become part of the first column's name.
    if (text.starts_with(ByteOrderMark)) {
        text.remove_prefix(ByteOrderMark.size());
    }
    auto parsed = Parser().Parse(text);
    if (const int* brokenAt = std::get_if<int>(&parsed)) {
        throw ContentException({file, *brokenAt}, "The quotes of a field are not closed, or not followed by a comma");
    }
    auto& rows = std::get<std::vector<Record>>(parsed);
    if (rows.empty()) {
        throw ContentException({file, 1}, "The table has no header row");
    }

    CsvTable table;
    table.m_file = file;
    table.m_header = std::move(rows.front());
    table.m_records.assign(std::make_move_iterator(rows.begin() + 1), std::make_move_iterator(rows.end()));

    ContentProblems problems;
    const std::vector<std::string>& header = table.Header();
    for (auto column = header.begin(); column != header.end(); ++column) {
        if (column->empty()) {
            problems.push_back({{file, table.m_header.line}, "A column of the header has no name"});
        } else if (std::find(header.begin(), column, *column) != column) {
            // Only the columns before this one are searched, so a name's first use passes and each
            // later one is reported: three columns of one name give two problems.
            problems.push_back({{file, table.m_header.line}, Format("The column \"{0}\" is named twice", *column)});
        }
    }
    for (const Record& record : table.m_records) {
        // A shorter record is allowed, since Field gives empty text for what it lacks.
        if (record.fields.size() > header.size()) {
            problems.push_back(
                {{file, record.line},
                 Format("The record has {0} fields, but the header names {1}", record.fields.size(), header.size())});
        }
    }
    if (!problems.empty()) {
        throw ContentException(std::move(problems));
    }
    return table;
}

bool CsvTable::HasColumn(std::string_view column) const {
    return Contains(Header(), column);
}

const std::string& CsvTable::Field(const Record& record, std::string_view column) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    const int index = IndexOf(Header(), column);
    if (index < 0) {
        throw KeyNotFoundException(Format("{0} has no column \"{1}\"", m_file, column));
    }
    // With the header id, en, de and a record of two fields, "de" has index 2, which is not below
    // 2, so the result is empty.
    return index < CountOf(record.fields) ? record.fields[index] : none;
}

} // namespace Velmor
