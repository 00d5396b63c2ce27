// The builder's copies on the rig: their skins put on its bones, a tail hung from its attachment, shown and hidden.
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/rig/BoneSkin.h"
#include "platform/rig/Rig.h"
#include "platform/scene/Log.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {

// Walks the object and its subtree, replacing the bones of each skin with the rig's bones of the
// same name. A node whose bones cannot all be matched returns false at once, so its children are
// not visited.
bool PlayerAvatarEditorMB::UpdateSkinning(const Transform& object) {
    if (const Handle<BoneSkin> skin = object.Owner()->Find<BoneSkin>()) {
        std::optional<std::vector<Handle<Transform>>> bones =
            MatchBones(skin->Bones(), "Unable to map bone \"{0}\" to target rig, canceling.");
        if (!bones) {
            return false;
        }
        skin->SetBones(std::move(*bones));
        if (skin->RootBone()) {
            const std::optional<std::vector<Handle<Transform>>> root =
                MatchBones({skin->RootBone()}, "Unable to map root bone \"{0}\" to target rig, canceling.");
            if (!root) {
                return false;
            }
            skin->SetRootBone(root->front());
        }
    }
    bool whole = true;
    // The loop runs over a copy of the child list. The &= calls UpdateSkinning for each child even
    // after one has failed, so its siblings are still mapped.
    for (const Handle<Transform>& child : std::vector(object.Children())) {
        whole &= UpdateSkinning(*child);
    }
    return whole;
}

// All or nothing: the result holds one rig bone for each bone given, in the same order, so it can
// replace the list one to one. The first name without a match is logged through the given text and
// ends the search.
std::optional<std::vector<Handle<Transform>>> PlayerAvatarEditorMB::MatchBones(
    const std::vector<Handle<Transform>>& bones, std::string_view unmatched) const {
    std::vector<Handle<Transform>> matched;
    matched.reserve(bones.size());
    for (const Handle<Transform>& bone : bones) {
        const std::string name = bone ? bone->Owner()->Name() : std::string();
        Handle<Transform> found = FindRigBone(name);
        if (!found) {
            Log::Info(Format(unmatched, name));
            return std::nullopt;
        }
        matched.push_back(std::move(found));
    }
    return matched;
}

Handle<Transform> PlayerAvatarEditorMB::FindRigBone(std::string_view name) const {
    return Rig::FindBone(m_rigBones, name);
}

// Moves the tail's root bone from the copy to the rig's tail attachment. The pair goes into
// m_hungTails because the root then lies outside the copy's hierarchy, where RenderersOf and
// SetShown would not otherwise find it.
void PlayerAvatarEditorMB::InternalTailInstantiate(const Handle<SceneObject>& copy) {
    Handle<Transform> root;
    // A copy that was hung before is found again here, so it is moved to the end of the siblings
    // without a second entry.
    for (const auto& [tail, hung] : m_hungTails) {
        if (tail == copy) {
            root = hung;
        }
    }
    if (!root) {
        const Handle<BoneSkin> skin = copy->FindInChildren<BoneSkin>(Inactive::Include);
        root = skin ? skin->RootBone() : nullptr;
        if (!root || !m_tailTransform) {
            Log::Warning(Format("The tail {0} has no root bone to hang from the rig", copy->Name()));
            return;
        }
        m_hungTails.emplace_back(copy, root);
    }
    // The tail hung last is the one that swings.
    root->SetParent(m_tailTransform, Keeping::LocalPlacement);
    root->SetAsLastSibling();
}

// Includes inactive renderers, so hidden pieces of a copy are returned as well, and adds those
// below a root hung elsewhere.
std::vector<Handle<MeshRenderer>> PlayerAvatarEditorMB::RenderersOf(const Handle<SceneObject>& copy) const {
    std::vector<Handle<MeshRenderer>> renderers = copy->FindAllInChildren<MeshRenderer>(Inactive::Include);
    for (const auto& [tail, root] : m_hungTails) {
        if (tail == copy && root) {
            Append(renderers, root->Owner()->FindAllInChildren<MeshRenderer>(Inactive::Include));
        }
    }
    return renderers;
}

// Switching the copy alone would leave its hung root as it was, since the root now has another
// parent. The null check covers a root that is gone while its entry remains.
void PlayerAvatarEditorMB::SetShown(const Handle<SceneObject>& copy, bool shown) {
    copy->SetActive(shown);
    for (const auto& [tail, root] : m_hungTails) {
        if (tail == copy && root) {
            root->Owner()->SetActive(shown);
        }
    }
}

} // namespace Velmor
