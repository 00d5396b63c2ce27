/*
 * Registers, compares and prints the three numbers of a version.
 */
#include "engine/protocol/EngineVersion.h"

#include "core/Format.h"
#include "core/Type.h"

namespace Velmor {

void EngineVersion::Describe(Type<EngineVersion>& type) {
    type.Field("MainEngineVersion", &EngineVersion::MainEngineVersion)
        .Field("SubEngineVersion", &EngineVersion::SubEngineVersion)
        .Field("BaseDataVersion", &EngineVersion::BaseDataVersion);
}

// False when other is empty. With 2.1.7 here, 2.4.7 is compatible, because the sub version is left
// out, but 2.1.8 and 3.1.7 are not.
bool EngineVersion::CompatibleWith(const std::optional<EngineVersion>& other) const {
    return other && other->MainEngineVersion == MainEngineVersion && other->BaseDataVersion == BaseDataVersion;
}

std::string EngineVersion::ToString() const {
    return Format("{0}.{1}.{2}", MainEngineVersion, SubEngineVersion, BaseDataVersion);
}

} // namespace Velmor
