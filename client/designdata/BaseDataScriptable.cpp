/*
 * Turns a loaded design asset into a registered design object. Initialize links references, checks
 * the design object if there is one, registers it and runs the class's own last step. Errors go to
 * the collection, which logs and keeps them.
 */
#include "client/designdata/BaseDataScriptable.h"

#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/format/Fields.h"
#include "core/Format.h"
#include "core/Type.h"
#include "platform/scene/Log.h"
#include "platform/scene/Task.h"
#include "platform/scene/World.h"

namespace Velmor {

Task<> BaseDataScriptable::RuntimeLoadAndInitializeAllBaseData(LoggingCallback loggingCallback) {
    co_await NextFrame();
    // Arranged before loading, so cleanup also happens when loading throws; Unload does nothing if
    // nothing is loaded.
    AtEndOfRun(BaseDataScriptableCollection::Unload);
    BaseDataScriptableCollection::LoadAndInitialize(World::ContentFolder() / "design", loggingCallback);
}

void BaseDataScriptable::Describe(Type<BaseDataScriptable>&) {}

Ptr<const BaseData<>> BaseDataScriptable::GetBaseData() const {
    throw NotImplementedException(Format("{0} has no design object", m_name));
}

void BaseDataScriptable::Initialize() {
    // The flag is set before the work, so even a failed asset is not tried again until
    // ClearInitialized.
    if (std::exchange(m_initialized, true)) {
        return;
    }
    try {
        // Links come first, so that the check and Register see a design object with its references
        // filled in.
        MapScriptableReferencesToBaseData();
        if (HasBaseData()) {
            RequireBoundDesign(*this, *GetBaseData());
        }
        Register();
        CustomInit();
    } catch (const std::exception& error) {
        LogError(error.what());
        throw;
    }
}

void BaseDataScriptable::LogError(std::string message) const {
    BaseDataScriptableCollection::Report({m_place, std::move(message)});
}

void BaseDataScriptable::ReportDuplicate(Ptr<const BaseDataScriptable> earlier) const {
    LogError(Format("Duplicate data exists for id: {0}. Filenames: [NEW] filename: {1} [OLD] filename: {2}",
                    GetBaseData()->Id, m_name, earlier ? earlier->Name() : "<missing custom scriptable search>"));
}

} // namespace Velmor
