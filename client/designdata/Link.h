#pragma once

#include "client/designdata/BaseDataScriptable.h"
#include "core/Lists.h"

namespace Velmor {

// How a reference to an asset becomes what a design object keeps of it: the design object, or its Id.

/// An empty reference gives none.
template <class Design>
void Link(Ptr<const Design>& design, Ptr<const BaseDataScriptable> asset) {
    design = asset ? Cast<Design>(asset->GetBaseData()) : nullptr;
}

/// An empty reference gives 0.
inline void Link(int& id, Ptr<const BaseDataScriptable> asset) {
    id = asset ? asset->GetBaseData()->Id : 0;
}

/// Fills the list anew, and skips empty references.
template <class Entry, class Reference>
void Link(std::vector<Entry>& list, const std::vector<Reference>& assets) {
    list.clear();
    for (const Reference& asset : assets) {
        if (asset) {
            Link(list.emplace_back(), asset);
        }
    }
}

/// The same for a list that must have no gap.
template <class Entry, class Reference>
void LinkEvery(std::vector<Entry>& list, const std::vector<Reference>& assets) {
    if (Contains(assets, nullptr)) {
        throw NullReferenceException("A list of assets has an empty entry");
    }
    Link(list, assets);
}

} // namespace Velmor
