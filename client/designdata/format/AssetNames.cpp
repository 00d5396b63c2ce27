/*
 * Passes the lookups and reports of the templates in AssetNames.h on to
 * BaseDataScriptableCollection, which that header therefore need not include.
 */
#include "client/designdata/format/AssetNames.h"

#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {

std::span<const Ptr<const BaseDataScriptable>> Detail::AssetsNamed(std::string_view name) {
    return BaseDataScriptableCollection::Named(name);
}

void Detail::ThrowNoSuchAsset(std::string_view name, const std::type_info& kind) {
    // A search for BaseDataScriptable itself accepts any kind, so the message just says "asset".
    throw KeyNotFoundException(Velmor::Format("There is no {0} named \"{1}\"",
                                              kind == typeid(BaseDataScriptable) ? "asset" : KindName(kind), name));
}

void Detail::ReportLeftOut(Node node, std::string message) {
    BaseDataScriptableCollection::Report(node, std::move(message));
}

} // namespace Velmor
