#include "client/designdata/format/Fields.h"

namespace Velmor {

Document TextAt(int line, std::string_view text) {
    Document document;
    document.SetLine(line);
    document.String(text);
    return document;
}

std::string KindName(const std::type_info& assetClass) {
    const std::string name = ReplaceAll(SimpleName(assetClass), "Scriptable", "");
    const bool isFamily = name.size() > 1 && name[0] == 'I' && name[1] >= 'A' && name[1] <= 'Z';
    return name.substr(isFamily ? 1 : 0);
}

void RequireBoundFields(const TypeInfo& type, const void* object) {
    for (const FieldInfo& field : type.Fields()) {
        if (!field.optional && !field.get && field.shape->isNull && field.shape->isNull(field.In(object))) {
            throw FormatException(Format("{0} needs its \"{1}\"", KindName(type.CppType()), field.name));
        }
    }
}

} // namespace Velmor
