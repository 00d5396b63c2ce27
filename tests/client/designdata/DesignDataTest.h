/*
 * Copies the sample design folder into a scratch folder and lets a test add one file of its own
 * before the whole folder is either checked or loaded. Checking hands the problems back as
 * strings, while loading registers the assets in static collections, so the destructor unloads
 * them before the next test. Messages of a level other than Info gather in a list that tests
 * compare.
 */
#pragma once

#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/format/AssetNames.h"
#include "core/Lists.h"
#include "platform/scene/Log.h"
#include "tests/support/Scratch.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {

/// Loads the sample design data, followed by a file of the test's own.
class DesignDataTest : public RulesTest {
protected:
    DesignDataTest() {
        std::filesystem::copy(KETTLEWICK_SOURCE_DIR "/tests/client/designdata/sample", Folder());
        Log::OnMessage().Add(&listener, [this](LogLevel level, std::string_view message) {
            if (level != LogLevel::Info) {
                logged.emplace_back(message);
            }
        });
    }
    ~DesignDataTest() override { BaseDataScriptableCollection::Unload(); }

    std::filesystem::path Folder() const { return scratch / "design"; }

    /// `assets` goes between the braces of "design/test/own.json".
    void Write(const std::string& assets) const { scratch.Write("design/test/own.json", "{" + assets + "}"); }

    void Load(const std::string& assets = "") const {
        // Written even for empty assets, which gives a file of just {} and adds nothing to the
        // sample.
        Write(assets);
        BaseDataScriptableCollection::LoadAndInitialize(Folder());
    }

    std::vector<std::string> ProblemsOf(const std::string& assets) const {
        Write(assets);
        return Select(BaseDataScriptableCollection::Check(Folder()), &ContentProblem::ToString);
    }

    template <class Asset>
    static const auto& Design(std::string_view name) {
        return *GetAsset<Asset>(name)->m_baseData;
    }

    /// The names of design objects, between spaces.
    static std::string Names(const auto& designs) {
        return Join(Select(designs, [](const auto& design) { return design->Name; }), " ");
    }

    // Members are built before the constructor's body runs, so Folder() already works there.
    ScratchFolder scratch;
    std::vector<std::string> logged;
};

} // namespace Velmor
