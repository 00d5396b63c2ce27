/*
 * Owns the one loaded set of design assets and takes it from files to registered design objects.
 * Loading always drops the previous set, reads the folder and then initialises the assets in list
 * order. The game's path stops at the first failure, while Check carries on and gathers every
 * problem. Unload clears what initialising filled before it frees the assets.
 */
#include "client/designdata/BaseDataScriptableCollection.h"

#include <chrono>

#include "client/designdata/format/AssetReader.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

using Stopwatch = std::chrono::steady_clock;

/// Like the registries that it fills, the collection can outlast a World or do without one. Unload resets it.
std::unique_ptr<BaseDataScriptableCollection> s_loaded;

int64_t MillisecondsSince(Stopwatch::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Stopwatch::now() - start).count();
}

} // namespace

Ptr<BaseDataScriptableCollection> BaseDataScriptableCollection::Instance() {
    return s_loaded.get();
}

void BaseDataScriptableCollection::Load(const std::filesystem::path& folder) {
    // The earlier collection is gone before reading starts, so a failed load leaves none at all.
    ContentProblems problems = AssetReader(StartAfresh()).ReadFolder(folder);
    if (!problems.empty()) {
        Unload();
        throw ContentException(std::move(problems));
    }
}

void BaseDataScriptableCollection::LoadAndInitialize(const std::filesystem::path& folder,
                                                     const BaseDataScriptable::LoggingCallback& loggingCallback) {
    const Stopwatch::time_point loadStart = Stopwatch::now();
    Load(folder);
    Log::Info(Format("[BASEDATALOADING] Loaded the collection in {0}ms", MillisecondsSince(loadStart)));

    const Stopwatch::time_point initializeStart = Stopwatch::now();
    const std::vector<Ref<BaseDataScriptable>>& assets = s_loaded->m_baseDataScriptables;
    // The callback hears of an asset before it is initialised, as in "Name (1/200)" for the first
    // of 200, so the last name heard is the one that failed.
    for (int number = 1; const Ref<BaseDataScriptable>& asset : assets) {
        if (loggingCallback) {
            loggingCallback(Format("{0} ({1}/{2})", asset->Name(), number++, assets.size()));
        }
        asset->Initialize();
    }
    Log::Info(Format("[BASEDATALOADING] Initialized: {0} BaseDataScriptables in {1}ms", assets.size(),
                     MillisecondsSince(initializeStart)));
}

ContentProblems BaseDataScriptableCollection::Check(const std::filesystem::path& folder, Ptr<Object> keyCheck) {
    AssetReader reader(StartAfresh(), keyCheck);
    ContentProblems problems = reader.ReadFolder(folder);
    // Only assets that the reader calls sound are initialised; the others are already covered by
    // its problems.
    for (const Ptr<BaseDataScriptable> asset : reader.SoundAssets()) {
        try {
            asset->Initialize();
        } catch (const std::exception&) {
            continue; // Initialize has reported it.
        }
    }
    // Appended last, so that problems reported during initialising are included. The collection
    // stays loaded afterwards.
    Append(problems, s_loaded->m_reported);
    return problems;
}

void BaseDataScriptableCollection::Unload() {
    if (!s_loaded) {
        return;
    }
    // Needs the assets alive, so it runs before the collection is reset.
    for (const Ref<BaseDataScriptable>& asset : s_loaded->m_baseDataScriptables) {
        asset->ClearInitialized();
    }
    BaseData<>::ResetAll();
    s_loaded.reset();
}

std::span<const Ptr<const BaseDataScriptable>> BaseDataScriptableCollection::Named(std::string_view name) {
    if (s_loaded) {
        if (const auto entry = s_loaded->m_byName.find(name); entry != s_loaded->m_byName.end()) {
            return entry->second;
        }
    }
    return {};
}

void BaseDataScriptableCollection::Report(ContentProblem problem) {
    Log::Error(problem.ToString());
    // A repeated problem is logged each time but kept once. Without a collection it is only
    // logged.
    if (s_loaded && !Contains(s_loaded->m_reported, problem)) {
        s_loaded->m_reported.push_back(std::move(problem));
    }
}

// Call only while a collection exists, since Instance is dereferenced for the file name.
void BaseDataScriptableCollection::Report(Node node, std::string message) {
    Report({{Instance()->m_fileBeingRead, node.Line()}, std::move(message)});
}

BaseDataScriptableCollection& BaseDataScriptableCollection::StartAfresh() {
    Unload();
    s_loaded = std::make_unique<BaseDataScriptableCollection>();
    return *s_loaded;
}

} // namespace Velmor
