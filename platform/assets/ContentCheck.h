#pragma once

#include <functional>

#include "platform/assets/AssetReference.h"
#include "platform/assets/Blueprint.h"
#include "platform/assets/KeyCheck.h"

namespace Velmor {

/// What the game adds to the check of its templates.
struct ContentCheckHooks {
    /// Asked about every TextKey that is not empty. Without it they all pass.
    std::function<bool(std::string_view key)> isTextKey;
    /// Given each component with its fields set, but never woken. What it throws is a problem at that component.
    std::function<void(const Component&)> inspect;
};

/// Makes every template and scene of the current World's catalogue without waking it, and gives each mistake once: what
/// would keep it from loading, and also unbound references, buttons that do nothing, and keys that lead nowhere. A part
/// is checked wherever it is used.
ContentProblems CheckTemplates(const ContentCheckHooks& hooks = {});
ContentProblems CheckTemplate(const Template& source, const ContentCheckHooks& hooks = {});

/// The build of a check, which the codecs of keys report to.
class CheckingBuild final : public Build, public KeyCheck {
public:
    CheckingBuild(const Blueprint& blueprint, const ContentCheckHooks& hooks)
        : m_blueprint(blueprint), m_hooks(hooks) {}

    ContentProblems Run();

private:
    bool IsTextKey(std::string_view key) const override { return !m_hooks.isTextKey || m_hooks.isTextKey(key); }
    void ReportKey(Node key, std::string message) override;
    void Report(ContentProblem problem) override;
    void NoteUse(Component& component) override { m_referredTo.emplace_back(&component); }

    void Inspect(int number);
    void CheckRecord(const TypeInfo& type, Node record, int number);
    void CheckHeld(const TypeInfo& type, Node value, int number);

    const Blueprint& m_blueprint;
    const ContentCheckHooks& m_hooks;
    std::vector<Ptr<Component>> m_referredTo;
    ContentProblems m_problems;
    bool m_brokenOff = false;
};

} // namespace Velmor
