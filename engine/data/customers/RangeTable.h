#pragma once

#include <vector>

#include "core/Format.h"

namespace Velmor {

/// The row that covers `input` in a table of ascending thresholds. The first row covers 0 to its threshold, each later
/// one what lies above the row before it, and the last also whatever no row covers. `error` takes the input as {0}.
template <class Row>
const Row& FindRangeRow(const std::vector<Row>& rows, int Row::* threshold, int input, std::string_view error) {
    int previous = 0;
    for (const Row& row : rows) {
        if (previous <= input && input <= row.*threshold) {
            return row;
        }
        previous = row.*threshold;
    }
    if (previous <= 0) {
        throw IndexOutOfRangeException(Format(error, input));
    }
    return rows.back();
}

} // namespace Velmor
