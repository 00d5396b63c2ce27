#pragma once

#include <string_view>

#include "core/Errors.h"

/// How urgent each kind of queued screen is. The higher comes first.
namespace Velmor::QueueInfo {

/// By the name of the class; 0, with a warning, for one that has no priority.
int GetBasePriority(std::string_view type);

template <class T>
int GetPriority(int modifier = 0) {
    return GetBasePriority(SimpleName(typeid(T))) + modifier;
}

} // namespace Velmor::QueueInfo
