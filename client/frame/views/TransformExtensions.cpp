/*
 * Searches a tree of transforms level by level through a queue, so a shallow match beats a deeper
 * one, and earlier siblings come first within a parent. The root must exist.
 */
#include "client/frame/views/TransformExtensions.h"

#include <deque>

namespace Velmor::TransformExtensions {

Handle<Transform> FindDeepChild(const Handle<Transform>& root, std::string_view name) {
    for (std::deque<Handle<Transform>> waiting{root}; !waiting.empty(); waiting.pop_front()) {
        const Handle<Transform> next = waiting.front();
        if (next->Owner()->Name() == name) {
            return next;
        }
        waiting.insert(waiting.end(), next->Children().begin(), next->Children().end());
    }
    return nullptr;
}

} // namespace Velmor::TransformExtensions
