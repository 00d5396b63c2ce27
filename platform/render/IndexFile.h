#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/math/Rect.h"

namespace Velmor {

/// Reads an index that the baker wrote. Each line is a record: a word for its kind, then numbers and quoted names.
class IndexFile {
public:
    /// Throws IOException.
    explicit IndexFile(std::filesystem::path file);

    /// Moves to the next record. False at the end of the file.
    bool Next();
    const std::string& Kind() const { return m_kind; }

    // These take the record's next values, and throw FormatException if there are no such.
    std::string Name();
    float Number();
    int Count();
    Vector2 Pair();
    Rect Rectangle();

    /// Throws FormatException with the file and the line.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    std::string_view TakeUpTo(char end);

    std::filesystem::path m_file;
    std::ifstream m_stream;
    std::string m_line;
    std::string_view m_rest;
    std::string m_kind;
    int m_lineNumber = 0;
};

} // namespace Velmor
