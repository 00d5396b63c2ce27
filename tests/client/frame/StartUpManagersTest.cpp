/*
 * Checks the list of managers that start-up loads against the known classes and the folder of
 * templates. One test applies the check to the real content and expects silence, and the other
 * feeds it a faulty list in a scratch folder and expects exact messages.
 */
#include <gmock/gmock.h>

#include "client/frame/start/StartUp.h"
#include "core/Lists.h"
#include "tests/support/Scratch.h"

namespace Velmor {
namespace {

using testing::ElementsAre;

std::vector<std::string> Messages(const ContentProblems& problems) {
    return Select(problems, &ContentProblem::ToString);
}

TEST(StartUpManagers, EachNameHasItsClassOrIsToComeAndEachTemplateIsLoaded) {
    const ManagerNames names = StartUpManagers();
    EXPECT_THAT(Messages(CheckManagers(names, KETTLEWICK_SOURCE_DIR "/content/templates/managers")), ElementsAre());
    EXPECT_TRUE(Contains(names.loaded, "WindowManager"));
    // An upper bound, so the list of managers to come may shrink but not grow past nine.
    EXPECT_LE(names.coming.size(), 9U);
}

TEST(StartUpManagers, AMisspeltNameALateListAndAForgottenTemplateFail) {
    ScratchFolder folder;
    for (const char* file : {"Timer.xml", "SceneLoader.xml", "Forgotten.xml"}) {
        folder.Write(file, "<Object/>");
    }
    // Timer is correct, and PhantomManager is loaded and listed as to come, so neither is
    // reported. The other names each break one rule.
    const ManagerNames names{.loaded = {"Timer", "Tiemr", "SceneLoader", "PhantomManager"},
                             .coming = {"PhantomManager", "SceneLoader", "GhostManager"}};

    // Order counts: the loaded names come first, then those to come, then the leftover templates.
    EXPECT_THAT(Messages(CheckManagers(names, folder.Path())),
                ElementsAre("content/templates/managers/Tiemr.xml:1: Start-up loads \"Tiemr\", which is no class",
                            "content/templates/managers/SceneLoader.xml:1: \"SceneLoader\" has its class now, so it "
                            "is no longer to come",
                            "content/templates/managers/GhostManager.xml:1: \"GhostManager\" is to come, but start-up "
                            "does not load it",
                            "content/templates/managers/Forgotten.xml:1: Nothing loads the manager \"Forgotten\""));
}

} // namespace
} // namespace Velmor
