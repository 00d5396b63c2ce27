#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/check/DesignCheck.h"
#include "client/frame/start/StartUp.h"
#include "client/ui/text/TextCheck.h"
#include "platform/assets/ContentCheck.h"
#include "platform/dialogue/DialogueCheck.h"
#include "platform/scene/Log.h"
#include "tools/content/HeadlessWorld.h"
#include "tools/content/Subcommand.h"

namespace Velmor {
namespace {

/// Holds the keys in the design data to the same standard as those in templates.
class DesignKeyCheck final : public Object, public KeyCheck {
public:
    explicit DesignKeyCheck(const ContentCheckHooks& hooks) : m_hooks(hooks) {}

private:
    bool IsTextKey(std::string_view key) const override { return m_hooks.isTextKey(key); }
    void ReportKey(Node key, std::string message) override {
        BaseDataScriptableCollection::Report(key, std::move(message));
    }

    const ContentCheckHooks& m_hooks;
};

ContentProblems CheckDesign(const ContentCheckHooks& hooks) {
    DesignKeyCheck keyCheck(hooks);
    // While somebody listens, the log does not print each problem a second time.
    Log::OnMessage().Add(&keyCheck, [](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warning) {
            fmt::print("warning: {}\n", message);
        }
    });
    AtEndOfRun(BaseDataScriptableCollection::Unload);
    const ContentProblems problems = BaseDataScriptableCollection::Check(World::ContentFolder() / "design", &keyCheck);
    return problems.empty() ? DesignCheck::Run() : problems;
}

int Check(const std::filesystem::path& contentFolder) {
    const HeadlessWorld world(contentFolder);
    const TextCheck knownTexts;
    const ContentCheckHooks hooks{.isTextKey = [&](std::string_view key) { return knownTexts.Has(key); }};

    // Templates name design assets, and every item needs a name, so the design data is loaded first.
    ContentProblems problems = CheckDesign(hooks);
    Append(problems, TextCheck().Problems());
    Append(problems, CheckTemplates(hooks));
    Append(problems, CheckManagers(StartUpManagers(), World::ContentFolder() / "templates" / "managers"));
    // Scripts name speakers from the design data, and so are checked after it.
    Append(problems, CheckDialogueScripts(World::ContentFolder() / "cutscenes", "content/cutscenes",
                                          DialogueVocabulary::Declared()));

    SortBy(problems, [](const ContentProblem& problem) { return std::tie(problem.place.file, problem.place.line); });
    for (const ContentProblem& problem : problems) {
        fmt::print("{}\n", problem.ToString());
    }
    fmt::print("{} problem{}\n", problems.size(), problems.size() == 1 ? "" : "s");
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

const Subcommand check("check",
                       "Load all design data, scenes, templates, texts and dialogue scripts, and list their mistakes",
                       [](CLI::App&) -> Subcommand::Run { return Check; });

} // namespace
} // namespace Velmor
