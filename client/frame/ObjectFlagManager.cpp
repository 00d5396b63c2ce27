/*
 * Keeps a list of objecting callers for each target, and derives the target's state from whether
 * that list is empty. Both setters pass through Votes::Cast, which records the vote and returns
 * the resulting state. Init empties both ballots and hooks ClearDicts to scene changes.
 */
#include "client/frame/ObjectFlagManager.h"

#include <unordered_map>

#include "client/frame/scenes/SceneLoader.h"

namespace Velmor {
namespace {

/// For each target, the callers that want it off.
template <class Target>
class Votes {
public:
    /// Gives whether the target should now be on.
    bool Cast(const Handle<Target>& target, bool on, const Object* caller) {
        std::vector<const Object*>& against = m_against[target];
        // Removing the old vote first makes a caller count once, however often it votes. If A and
        // B both hide a target, A's consent leaves it hidden until B consents too.
        std::erase(against, caller);
        if (!on) {
            against.push_back(caller);
        }
        const bool nobodyObjects = against.empty();
        if (nobodyObjects) {
            // This destroys the list behind `against`, so the answer is taken beforehand.
            m_against.erase(target);
        }
        return nobodyObjects;
    }

    void Clear() { m_against.clear(); }
    void ForgetDestroyedTargets() {
        // A handle tests false once its target is gone.
        std::erase_if(m_against, [](const auto& entry) { return !entry.first; });
    }

private:
    std::unordered_map<Handle<Target>, std::vector<const Object*>> m_against;
};

PerRun<Votes<SceneObject>> s_hideVotes;
PerRun<Votes<Component>> s_disableVotes;

} // namespace

void ObjectFlagManager::Init() {
    s_hideVotes->Clear();
    s_disableVotes->Clear();
    SceneLoader::OnStartSceneChangePermanent->Add(ClearDicts);
}

void ObjectFlagManager::SetActive(const Handle<SceneObject>& gameObject, bool active, const Object* caller) {
    const bool wanted = s_hideVotes->Cast(gameObject, active, caller);
    if (gameObject->IsActiveSelf() != wanted) {
        gameObject->SetActive(wanted);
    }
}

void ObjectFlagManager::SetEnabled(const Handle<Component>& behaviour, bool enabled, const Object* caller) {
    behaviour->SetEnabled(s_disableVotes->Cast(behaviour, enabled, caller));
}

void ObjectFlagManager::RemoveFromActiveDict(const Handle<SceneObject>& gameObject, const Object* caller) {
    s_hideVotes->Cast(gameObject, true, caller);
}

void ObjectFlagManager::ClearDicts() {
    s_hideVotes->Clear();
    s_disableVotes->ForgetDestroyedTargets();
}

} // namespace Velmor
