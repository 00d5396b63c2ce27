/*
 * Puts one scene in the place of another. Load resolves a scene's blueprint ahead of time;
 * Activate and Open both end in Replace, which clears the old scene, builds the new one and wakes
 * its active roots.
 */
#include "platform/assets/Scenes.h"

#include "platform/assets/Assets.h"
#include "platform/assets/Blueprint.h"
#include "platform/assets/Models.h"
#include "platform/assets/Template.h"
#include "platform/scene/World.h"

namespace Velmor {
namespace {

PerRun<std::string> s_activeName;

void DestroyOpenScene() {
    const auto belongsToScene = [](const Handle<Transform>& root) {
        return root && !root->Owner()->IsKeptAcrossScenes();
    };
    // Walks a copy, since destroying a root changes the World's list. The handle is tested again
    // because an earlier destruction may have taken this root too.
    for (const Handle<Transform>& root : std::vector(World::Roots())) {
        if (belongsToScene(root)) {
            root->Owner()->DestroyNow();
        }
    }
}

void Replace(const Template& scene) {
    // Comes first, so that a mistake in the new scene throws while the old one still stands.
    const Blueprint& blueprint = scene.GetBlueprint();
    DestroyOpenScene();
    ForgetUnusedModels();
    *s_activeName = scene.Key();

    Build build;
    blueprint.Make(build);
    // Entry for entry, this matches build.roots.
    const std::vector<bool> activity = blueprint.RootActivity();
    std::vector<Handle<SceneObject>> active;
    for (size_t index = 0; index < activity.size(); ++index) {
        if (activity[index]) {
            active.push_back(build.roots[index]);
        }
    }
    // Waking waits until every root is made.
    SceneObject::ActivateTogether(active);
}

} // namespace

Task<Ptr<const Template>> Scenes::Load(AssetReference scene) {
    co_await NextFrame();
    const Ptr<const Template> found = Assets::Get<Template>(scene.Key());
    // The result is dropped: the call fills the template's cache, which spares Replace that work.
    found->GetBlueprint();
    co_return found;
}

Task<> Scenes::Activate(Ptr<const Template> scene) {
    co_await NextFrame();
    Replace(*scene);
}

void Scenes::Open(std::string_view key) {
    Replace(*Assets::Get<Template>(key));
}

const std::string& Scenes::ActiveName() {
    return *s_activeName;
}

} // namespace Velmor
