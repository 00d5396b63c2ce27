#pragma once

#include <filesystem>
#include <map>
#include <span>

#include "client/designdata/BaseDataScriptable.h"
#include "platform/assets/ContentProblem.h"

namespace Velmor {

/// Every design-data asset of the game, read from the JSON files below one folder. Files count in the order of their
/// paths and assets in the order of their file, which is the order of registration. It needs no World.
class BaseDataScriptableCollection {
public:
    /// None until a collection has been loaded.
    static Ptr<BaseDataScriptableCollection> Instance();

    /// Reads the assets in place of those loaded before, and registers nothing. If any cannot be read, it throws a
    /// ContentException that lists every problem.
    static void Load(const std::filesystem::path& folder);
    /// Load, and then Initialize on each asset up to the first that fails. After it the rules can be played.
    static void LoadAndInitialize(const std::filesystem::path& folder,
                                  const BaseDataScriptable::LoggingCallback& loggingCallback = {});
    /// The same, but goes on past every problem and gives them all, also those that the game would start with. A
    /// `keyCheck` is shown the key of every sprite, template and text.
    static ContentProblems Check(const std::filesystem::path& folder, Ptr<Object> keyCheck = nullptr);
    /// Frees the assets and their design objects, and empties every registry.
    static void Unload();

    /// Assets of different families may share a name.
    static std::span<const Ptr<const BaseDataScriptable>> Named(std::string_view name);
    /// Logs a problem that the game can start with, and keeps it for Check.
    static void Report(ContentProblem problem);
    /// The same for a line of the file that is being read.
    static void Report(Node node, std::string message);

    std::vector<Ref<BaseDataScriptable>> m_baseDataScriptables;

private:
    friend class AssetReader;

    static BaseDataScriptableCollection& StartAfresh();

    std::map<std::string, std::vector<Ptr<const BaseDataScriptable>>, std::less<>> m_byName;
    std::string m_fileBeingRead;
    ContentProblems m_reported;
};

} // namespace Velmor
