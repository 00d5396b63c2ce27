// The avatar parts' cache that all builders share: a part's mesh loaded once, and given back by the last builder.
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/characters/avatar/PlayerAvatarEditorMBShared.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/scene/Log.h"

namespace Velmor {

using namespace PlayerAvatarEditorShared;

// Null has two meanings: the builder has no claim on the part, or it has one whose copy is not
// made yet.
Handle<SceneObject> InstantiatedAvatarTemplate::InstanceOf(const PlayerAvatarEditorMB& builder) const {
    for (const auto& [owner, copy] : instances) {
        if (owner == &builder) {
            return copy;
        }
    }
    return nullptr;
}

Routine PlayerAvatarEditorMB::LoadAvatarPartReference(Ref<InstantiatedAvatarTemplate> entry) {
    // Set before the first wait, because the routines waiting for this entry go on as soon as the
    // state is anything but Loading.
    entry->loadState = LoadState::Loading;
    const AssetReference mesh = AvatarPartScriptable::Of(entry->enginePart)->m_mesh;
    // A part with no valid mesh reference skips the load and counts as loaded without a template,
    // so that it can still replace another part.
    if (mesh.IsValid()) {
        const Task<Ptr<const Template>> load = Assets::Load<Template>(mesh);
        co_await load.Completion();
        if (load.IsFaulted() || load.IsCanceled()) {
            // The builders that wait for it go on without it, and the next request tries again.
            Log::Error(
                Format("The mesh {0} of the avatar part {1} could not be loaded", mesh.Key(), entry->enginePart->Name));
            // There is no template to give back yet; this takes the entry out of the cache and
            // marks it Unloaded, which ends the wait of the builders.
            ReleaseEntry(entry);
            co_return;
        }
        entry->partTemplate = load.Result();
        // DestroyAllInstancesAndReleaseAllAssets could not release a template that had not
        // arrived, so it is given back here.
        if (entry->loadState == LoadState::Unloaded) {
            // The whole cache was emptied meanwhile.
            Assets::Release(entry->partTemplate);
            co_return;
        }
        entry->partTemplate->Original()->SetActive(false);
    }
    entry->loadState = LoadState::Loaded;
    // Every builder that asked for it may be gone by now.
    if (entry->instances.empty()) {
        ReleaseEntry(entry);
    }
}

void PlayerAvatarEditorMB::PerformAvatarCleanup() {
    // A second call, such as OnDestroy after an explicit cleanup, does nothing. The flag also
    // makes ApplyAvatarPart refuse later requests.
    if (std::exchange(m_cleanedUp, true)) {
        return;
    }
    // Stopped before the claims are dropped, so that no waiting routine shows a part for a builder
    // that has let go of it.
    for (const RoutineHandle& load : std::exchange(m_loads, {})) {
        load.Stop();
    }
    // This block only checks that the worn parts are in the cache and logs those that are not; the
    // shares are given back further down. The hair style's own bangs are expected only if the
    // record has no chosen bangs.
    if (m_avatarState) {
        std::vector<Ptr<const AvatarPart>> worn;
        for (const ChosenAvatarPart& chosen : m_avatarState->chosenParts.Values()) {
            worn.push_back(chosen.avatarPart);
        }
        if (const AvatarHairStyle* hair = m_avatarState->hair.Get()) {
            const std::optional<HairPreset>& preset =
                m_avatarState->animalType == AnimalPreset::Human ? hair->humanHairPreset : hair->animalHairPreset;
            if (preset) {
                Append(worn, std::vector{preset->mainHair, preset->extraHair});
                if (!m_avatarState->chosenParts.contains(AvatarPartType::Bangs)) {
                    worn.push_back(preset->bangs);
                }
            }
        }
        for (const Ptr<const AvatarPart>& part : worn) {
            // A null part is passed over without an error.
            const auto ofType = part ? m_instantiatedTemplateDict->Find(part->partType) : nullptr;
            if (part && (!ofType || !ofType->contains(part->Id))) {
                Log::Error("PlayerAvatarEditorMB: Tried to perform cleanup on avatar but failed");
            }
        }
    }
    // Every part that this builder tried on, not only those it wears, lets go of it.
    for (const auto& ofType : m_instantiatedTemplateDict->Values()) {
        for (const Ref<InstantiatedAvatarTemplate>& entry : ofType.Values()) {
            const size_t before = entry->instances.size();
            std::erase_if(entry->instances, [this](const auto& instance) { return instance.first == this; });
            // Released only if this builder had a claim and it was the last: with two builders the
            // count goes from 2 to 1 and the mesh stays. An entry still loading is left to
            // LoadAvatarPartReference, which releases it on finding no instances.
            if (entry->instances.size() < before && entry->instances.empty() && entry->loadState == LoadState::Loaded) {
                ReleaseEntry(entry);
            }
        }
    }
}

void PlayerAvatarEditorMB::ReleaseEntry(const Ref<InstantiatedAvatarTemplate>& entry) {
    if (entry->partTemplate) {
        Assets::Release(entry->partTemplate);
    }
    const auto ofType = m_instantiatedTemplateDict->Find(entry->enginePart->partType);
    // The cache may have been emptied and the same id added afresh since this entry was made, so
    // the slot is erased only if it still holds this very entry.
    if (ofType && ofType->GetOr(entry->enginePart->Id) == entry) {
        ofType->erase(entry->enginePart->Id);
    }
    entry->loadState = LoadState::Unloaded;
}

// Destroys the copies of every builder, releases each loaded mesh once and starts the cache anew.
// The builders' records are left as they are.
void PlayerAvatarEditorMB::DestroyAllInstancesAndReleaseAllAssets() {
    for (const auto& ofType : m_instantiatedTemplateDict->Values()) {
        for (const Ref<InstantiatedAvatarTemplate>& entry : ofType.Values()) {
            if (entry->loadState == LoadState::Unloaded) {
                continue;
            }
            for (const auto& [builder, copy] : entry->instances) {
                // A builder still waiting for the mesh has a claim but no copy.
                if (!copy) {
                    continue;
                }
                // A tail's bones, with its skin, hang from the rig rather than below the copy.
                for (const auto& [tail, root] : builder->m_hungTails) {
                    if (tail == copy && root) {
                        root->Owner()->Destroy();
                    }
                }
                copy->Destroy();
            }
            entry->instances.clear();
            if (entry->partTemplate) {
                Assets::Release(entry->partTemplate);
            }
            // Routines that wait on this entry hold their own Ref to it; they see this state and
            // end without showing the part. If the mesh is still loading, its routine sees it too.
            entry->loadState = LoadState::Unloaded;
        }
    }
    *m_instantiatedTemplateDict = {};
}

} // namespace Velmor
