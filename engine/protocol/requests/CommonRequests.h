#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

/// An action on one thing that a number names: a cloud area, a discovered item, the main tile under the shovel, a
/// customer, a trust character, a sub-order's index, a daily mission or a challenge pass.
struct GenericValidationData final : BaseValidationData {
    static void Describe(Type<GenericValidationData>& type);

    GenericValidationData() = default;
    explicit GenericValidationData(int id) : id(id) {}

    int id = 0;
};

/// A text, such as the player's new name.
struct StringValidationData final : BaseValidationData {
    static void Describe(Type<StringValidationData>& type);

    StringValidationData() = default;
    explicit StringValidationData(std::string text) : text(std::move(text)) {}

    std::string text;
};

/// The time at which the client asked, as it does for customers.
struct TimeValidationData final : BaseValidationData {
    static void Describe(Type<TimeValidationData>& type);

    TimeValidationData() = default;
    explicit TimeValidationData(DateTime time) : time(time) {}

    DateTime time;
};

/// An offset in hours. The client does not send it.
struct HourOffsetValidationData final : BaseValidationData {
    static void Describe(Type<HourOffsetValidationData>& type);

    HourOffsetValidationData() = default;
    explicit HourOffsetValidationData(int hoursOffset) : hoursOffset(hoursOffset) {}

    int hoursOffset = 0;
};

} // namespace Velmor
