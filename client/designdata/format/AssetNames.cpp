#include "client/designdata/format/AssetNames.h"

#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/format/Fields.h"

namespace Velmor {
namespace {

constexpr int MaxRepeats = 999;

void VisitRepeated(std::string_view entry, int line, const std::function<void(Node)>& visit) {
    const size_t mark = entry.rfind(" x");
    const std::optional<int> times = mark == entry.npos ? std::nullopt : TryParse<int>(entry.substr(mark + 2));
    if (times && (*times < 1 || *times > MaxRepeats)) {
        throw JsonException(Format("\"{0}\" repeats too often or too seldom", entry), {}, line);
    }
    const Document text = TextAt(line, Trim(times ? entry.substr(0, mark) : entry));
    for (int i = 0; i < times.value_or(1); ++i) {
        visit(text.Root());
    }
}

} // namespace

std::span<const Ptr<const BaseDataScriptable>> Detail::AssetsNamed(std::string_view name) {
    return BaseDataScriptableCollection::Named(name);
}

void Detail::ThrowNoSuchAsset(std::string_view name, const std::type_info& kind) {
    throw KeyNotFoundException(Velmor::Format("There is no {0} named \"{1}\"",
                                              kind == typeid(BaseDataScriptable) ? "asset" : KindName(kind), name));
}

void Detail::ReportLeftOut(Node node, std::string message) {
    BaseDataScriptableCollection::Report(node, std::move(message));
}

void Detail::ForEachEntry(Node list, const std::function<void(Node)>& visit) {
    if (!list.IsString()) {
        for (const Node element : list.Elements()) {
            element.IsString() ? VisitRepeated(element.AsString(), element.Line(), visit) : visit(element);
        }
    } else if (!list.AsString().empty()) {
        for (const std::string_view piece : Split(list.AsString(), ',')) {
            VisitRepeated(Trim(piece), list.Line(), visit);
        }
    }
}

} // namespace Velmor
