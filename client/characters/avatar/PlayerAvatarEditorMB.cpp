/*
 * Dresses a rig from an avatar record. ApplyAvatarPart draws a ticket and starts
 * ApplyAvatarPartInternal, which finds or adds the part's cache entry, waits for its mesh and
 * hands over to ShowPart; that makes or reuses this builder's copy, hides the old one and colours
 * the new. The cache is shared by all builders, while tickets and waiting routines belong to each
 * one. Initialize has to set the record before a part is shown, since ShowPart reads the skin and
 * hair swatches from it.
 */
#include "client/characters/avatar/PlayerAvatarEditorMB.h"

#include "client/characters/avatar/AvatarPartModel.h"
#include "client/characters/avatar/PlayerAvatarEditorMBShared.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/save/SaveSections.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Template.h"
#include "platform/rig/Rig.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {
namespace {

using namespace PlayerAvatarEditorShared;

// Relies on the order of AvatarPartType: a new value placed between Bangs and Ears would be
// rebound to the rig as well.
bool IsRebound(AvatarPartType type) {
    return (type >= AvatarPartType::Bangs && type <= AvatarPartType::Ears) || type == AvatarPartType::Head;
}

/// Runs on the input gate, which outlives every scene, so that a load goes on while the builder's object changes.
RoutineHandle StartOnGate(Routine routine) {
    const Handle<EventSystemController>& gate = EventSystemController::Instance();
    return gate ? gate->StartRoutine(std::move(routine)) : StartFreeRoutine(std::move(routine));
}

} // namespace

void PlayerAvatarEditorMB::Describe(Type<PlayerAvatarEditorMB>& type) {
    type.Base<Component>()
        .Field("m_initializeUsingSaveFile", &PlayerAvatarEditorMB::m_initializeUsingSaveFile)
        .OptionalField("m_tailTransform", &PlayerAvatarEditorMB::m_tailTransform)
        .OptionalField("m_animator", &PlayerAvatarEditorMB::m_animator)
        .OptionalField("m_rigBones", &PlayerAvatarEditorMB::m_rigBones);
}

void PlayerAvatarEditorMB::OnWake() {
    if (const Handle<Rig> rig = Owner()->Find<Rig>()) {
        if (m_rigBones.empty()) {
            m_rigBones = rig->Bones();
        }
        if (!m_tailTransform) {
            m_tailTransform = rig->TailAttachment();
        }
        if (!m_animator) {
            m_animator = rig->GetAnimator();
        }
    }
}

void PlayerAvatarEditorMB::OnStart() {
    if (!m_initializeUsingSaveFile) {
        return;
    }
    // A save of design data without avatar parts has no avatar to show.
    if (const Ref<PlayerAvatar>& saved = PlayerAvatarSaveData::Instance().playerAvatar) {
        Initialize(saved->Copy());
    }
}

void PlayerAvatarEditorMB::OnDestroy() {
    PerformAvatarCleanup();
}

void PlayerAvatarEditorMB::Initialize(Ref<PlayerAvatar> avatar) {
    m_avatarState = std::move(avatar);
    for (const ChosenAvatarPart& chosen : m_avatarState->chosenParts.Values()) {
        // Passes false because the part comes from the record itself.
        ApplyAvatarPart(chosen.avatarPart, BaseOf(chosen.chosenSwatch), false);
    }
    ApplyHairStyle(m_avatarState->hair, BaseOf(m_avatarState->hairSwatch), false);
}

void PlayerAvatarEditorMB::InitializeWithCustomerPreset(Ptr<const CustomerPresetScriptable> preset) {
    Initialize(preset->ToPlayerAvatar());
}

void PlayerAvatarEditorMB::ApplyAvatarPart(Ptr<const AvatarPart> avatarPart, Ptr<const AvatarSwatch> swatch,
                                           bool updateEditorState) {
    // After the cleanup a builder must not take a new share in the cache, as nothing would give it
    // back.
    if (!avatarPart || m_cleanedUp) {
        return;
    }
    // The ticket is drawn before the routine starts, so that a routine that runs straight through
    // already finds itself the latest. The type is also read here because the part is moved away
    // below.
    const int ticket = NewRequest(avatarPart->partType);
    std::erase_if(m_loads, [](const RoutineHandle& load) { return !load.IsRunning(); });
    const RoutineHandle load =
        StartOnGate(ApplyAvatarPartInternal(this, std::move(avatarPart), std::move(swatch), updateEditorState, ticket));
    // A routine that found its mesh loaded has already ended. Only waiting ones are kept, for
    // IsLoadingParts to report and the cleanup to stop.
    if (load.IsRunning()) {
        m_loads.push_back(load);
    }
}

Routine PlayerAvatarEditorMB::ApplyAvatarPartInternal(Handle<PlayerAvatarEditorMB> self,
                                                      Ptr<const AvatarPart> avatarPart, Ptr<const AvatarSwatch> swatch,
                                                      bool updateEditorState, int ticket) {
    PartCache& cache = *m_instantiatedTemplateDict;
    // Used only before the wait. Other builders may change or empty the cache meanwhile, so what
    // is needed afterwards is held through the entry's own Ref.
    OrderedMap<int, Ref<InstantiatedAvatarTemplate>>& ofType = cache[avatarPart->partType];
    Ref<InstantiatedAvatarTemplate> entry = ofType.GetOr(avatarPart->Id);
    if (entry && entry->loadState == LoadState::Unloaded) {
        Log::Error("Part has been previously unloaded, cannot be used.");
        co_return;
    }
    const bool isNew = !entry;
    if (isNew) {
        entry = MakeRef<InstantiatedAvatarTemplate>();
        entry->enginePart = avatarPart;
        ofType.Add(avatarPart->Id, entry);
    }
    // Claimed before the load, so that the mesh is not given back while this builder waits for it.
    if (std::ranges::none_of(entry->instances, [&](const auto& instance) { return instance.first == self.Get(); })) {
        // The copy stays null until MakeCopy fills it in.
        entry->instances.emplace_back(self.Get(), nullptr);
    }
    if (isNew) {
        // This load is not added to m_loads: cleaning up the builder stops only its own wait, and
        // other builders waiting for the same entry still get the mesh.
        StartOnGate(LoadAvatarPartReference(entry));
    }
    if (entry->loadState != LoadState::Loaded) {
        // Waits for either outcome, since a failed load leaves the entry Unloaded.
        co_await Until([entry] { return entry->loadState != LoadState::Loading; });
    }
    // During the wait the builder may have gone, the load may have failed or a newer request may
    // have come. If tickets 4 and 5 were drawn for one type, m_latest holds 5, so the routine with
    // 4 stops here even if its mesh arrives last.
    if (!self || entry->loadState != LoadState::Loaded || !self->IsLatest(avatarPart->partType, ticket)) {
        co_return;
    }
    // Cleared before ShowPart, so that IsLoading no longer counts this type as waiting while the
    // part is put on and coloured.
    self->m_latest.erase(avatarPart->partType);
    self->ShowPart(*entry, swatch, updateEditorState);
}

void PlayerAvatarEditorMB::ShowPart(InstantiatedAvatarTemplate& entry, Ptr<const AvatarSwatch> swatch,
                                    bool updateEditorState) {
    const AvatarPart& part = *entry.enginePart;
    Handle<SceneObject> copy = entry.InstanceOf(*this);
    // A part without a mesh has no template and gets no copy: the part shown before is still
    // hidden below, and nothing takes its place.
    if (!copy && entry.partTemplate) {
        copy = MakeCopy(entry);
    }
    if (copy && IsRebound(part.partType)) {
        UpdateSkinning(*copy->GetTransform());
    } else if (copy && part.partType == AvatarPartType::Tail) {
        InternalTailInstantiate(copy);
    }
    // Hiding comes before showing because the search goes by the active flag and could otherwise
    // stop at the new copy. When the same part is applied again, the copy found is the one to
    // show, and it is switched back on below.
    for (const Ref<InstantiatedAvatarTemplate>& other : m_instantiatedTemplateDict->At(part.partType).Values()) {
        const Handle<SceneObject> shown = other->InstanceOf(*this);
        if (shown && shown->IsActiveSelf()) {
            SetShown(shown, false);
            break;
        }
    }
    if (copy) {
        SetShown(copy, true);
    }
    if (updateEditorState) {
        m_avatarState->chosenParts[part.partType] = {entry.enginePart, SwatchSetup{.baseSwatch = swatch}};
    }
    if (const auto skin = As<SkinSwatchScriptable>(AssetOf(BaseOf(m_avatarState->skinSwatch)))) {
        InternalApplySkinSwatch(*skin);
    }
    // A skin swatch is passed over here, as skin comes from the record just above.
    if (swatch && swatch->swatchType != SwatchType::Skin) {
        const Ptr<const AvatarSwatchScriptable> asset = AssetOf(swatch);
        if (Is<HairSwatchScriptable>(asset)) {
            ApplyHairSwatch(swatch, false);
        } else if (Is<ClothesSwatchScriptable>(asset)) {
            ApplyClothesSwatch(swatch, false);
        } else {
            Log::Error(Format("Attempted to use incompatible swatch {0}, ID: {1} on avatar part {2}, ID: {3}!",
                              swatch->Name, swatch->Id, part.Name, part.Id));
        }
    } else if (!swatch) {
        // Without a swatch the part takes the first one that starts unlocked and targets it. That
        // choice is passed on with the request to update the record, even when updateEditorState
        // is false.
        const auto fits = [&](const Ptr<const AvatarSwatch>& candidate) {
            return candidate->PartType() == part.partType && candidate->startUnlocked &&
                   candidate->targetPart == part.Id;
        };
        if (const Ptr<const AvatarSwatch> first = FirstOrDefault(AvatarSwatch::instances.Values(), fits)) {
            ApplyClothesSwatch(first, true);
        }
    }
    // Eyebrows follow the record's hair swatch rather than the swatch given with the head, so they
    // are coloured again whenever a head is shown.
    if (part.partType == AvatarPartType::Head) {
        ApplyEyebrowSwatch(BaseOf(m_avatarState->hairSwatch));
    }
}

Handle<SceneObject> PlayerAvatarEditorMB::MakeCopy(InstantiatedAvatarTemplate& entry) {
    const Handle<SceneObject> copy = Clone(entry.partTemplate->Original(), GetTransform());
    copy->SetName(entry.partTemplate->Original()->Name());
    // Asked for outright, because the template is inactive and its copy may not have woken; the
    // model must exist before ShowPart puts its skins on the rig.
    if (const Handle<AvatarPartModel> model = copy->Find<AvatarPartModel>()) {
        model->Made();
    }
    // Normally fills in the claim that ApplyAvatarPartInternal made before the load; a new pair is
    // added only if this builder has none.
    for (auto& [owner, instance] : entry.instances) {
        if (owner == this) {
            instance = copy;
            return copy;
        }
    }
    entry.instances.emplace_back(this, copy);
    return copy;
}

Handle<SceneObject> PlayerAvatarEditorMB::ShownPart(AvatarPartType type) const {
    const auto ofType = m_instantiatedTemplateDict->Find(type);
    if (!ofType) {
        return nullptr;
    }
    for (const Ref<InstantiatedAvatarTemplate>& entry : ofType->Values()) {
        const Handle<SceneObject> copy = entry->InstanceOf(*this);
        if (copy && copy->IsActiveSelf()) {
            return copy;
        }
    }
    return nullptr;
}

bool PlayerAvatarEditorMB::IsLoadingParts() const {
    return std::ranges::any_of(m_loads, [](const RoutineHandle& load) { return load.IsRunning(); });
}

int PlayerAvatarEditorMB::NewRequest(AvatarPartType type) {
    // One counter serves all types. Requests for Head, Tail and Head draw 1, 2 and 3, which leaves
    // Head at 3 and Tail at 2, so only the first Head request is stale.
    m_latest[type] = ++m_tickets;
    return m_tickets;
}

bool PlayerAvatarEditorMB::IsLatest(AvatarPartType type, int ticket) const {
    return m_latest.GetOr(type) == ticket;
}

bool PlayerAvatarEditorMB::IsLoading(AvatarPartType type) const {
    return m_latest.contains(type);
}

} // namespace Velmor
