#include <cstdlib>
#include <fstream>

#include "client/designdata/BaseDataScriptableCollection.h"
#include "core/Files.h"
#include "core/Type.h"
#include "core/serial/Serializer.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

constexpr const char* ExpectedFile = KETTLEWICK_SOURCE_DIR "/tests/client/designdata/shipped-design.txt";
constexpr const char* RefreshVariable = "KETTLEWICK_REFRESH_DESIGN";

/// Every design object of the shipped content as the rules see it once it is registered, one line each, in the order
/// of registration: its class, its name and all its fields, with references to other objects as their Ids.
std::string LoadedDesign() {
    BaseDataScriptableCollection::LoadAndInitialize(KETTLEWICK_SOURCE_DIR "/content/design");
    std::string lines;
    for (const Ref<BaseDataScriptable>& asset : BaseDataScriptableCollection::Instance()->m_baseDataScriptables) {
        if (asset->HasBaseData()) {
            Writer writer({});
            writer.WriteObject(TypeOf<BaseData<>>(), *asset->GetBaseData());
            lines +=
                Format("{0} {1}: {2}\n", asset->GetBaseData()->ClassName(), asset->Name(), PrintJson(writer.Root()));
        }
    }
    BaseDataScriptableCollection::Unload();
    return lines;
}

std::vector<std::string_view> LinesOf(std::string_view text) {
    return Split(text, '\n');
}

/// The shipped content reads into the same design objects, field for field, however the asset classes are written.
/// When the content itself changes, run the test once with KETTLEWICK_REFRESH_DESIGN=1 and look at the difference.
TEST(LoadedDesign, IsTheDesignThatTheContentHasAlwaysMeant) {
    const std::string loaded = LoadedDesign();
    // Refreshing writes the record and then reads it back like any other run.
    if (std::getenv(RefreshVariable)) {
        WriteWholeFile(ExpectedFile, loaded);
    }
    const std::string expected = ReadWholeFile(ExpectedFile);
    const std::vector<std::string_view> loadedLines = LinesOf(loaded);
    const std::vector<std::string_view> expectedLines = LinesOf(expected);
    for (size_t i = 0; i < std::min(loadedLines.size(), expectedLines.size()); ++i) {
        ASSERT_EQ(loadedLines[i], expectedLines[i]) << "at line " << i + 1 << " of " << ExpectedFile;
    }
    EXPECT_EQ(loadedLines.size(), expectedLines.size());
    EXPECT_GT(loadedLines.size(), 400U);
}

} // namespace
} // namespace Velmor
