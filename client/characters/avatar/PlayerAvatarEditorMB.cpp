#include "client/characters/avatar/PlayerAvatarEditorMB.h"

#include "client/characters/avatar/AvatarPartModel.h"
#include "client/characters/avatar/PlayerAvatarEditorMBShared.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "client/frame/input/EventSystemController.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Type.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/save/SaveSections.h"
#include "platform/animation/Animator.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Template.h"
#include "platform/rig/BoneSkin.h"
#include "platform/rig/Rig.h"
#include "platform/scene/Log.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

using namespace PlayerAvatarEditorShared;

constexpr AvatarPartType SkinColouredTypes[] = {AvatarPartType::Head,  AvatarPartType::Ears, AvatarPartType::Torso,
                                                AvatarPartType::Hands, AvatarPartType::Tail, AvatarPartType::Legs,
                                                AvatarPartType::Feet};

bool IsRebound(AvatarPartType type) {
    return (type >= AvatarPartType::Bangs && type <= AvatarPartType::Ears) || type == AvatarPartType::Head;
}

/// A part that fits every figure when it names none.
bool FitsAnimal(const AvatarPart& part, AnimalPreset animal) {
    return part.applicableAnimalPresets.empty() || Contains(part.applicableAnimalPresets, animal);
}

const std::vector<Ptr<const AvatarPart>>& PartsOfType(AvatarPartType type) {
    static const std::vector<Ptr<const AvatarPart>> none;
    const auto found = AvatarPart::CustomizationTypeIndexedAvatarParts.Find(type);
    return found ? *found : none;
}

/// Runs on the input gate, which outlives every scene, so that a load goes on while the builder's object changes.
RoutineHandle StartOnGate(Routine routine) {
    const Handle<EventSystemController>& gate = EventSystemController::Instance();
    return gate ? gate->StartRoutine(std::move(routine)) : StartFreeRoutine(std::move(routine));
}

void Colour(const AvatarSwatchScriptable& swatch, const std::vector<Handle<MeshRenderer>>& renderers) {
    for (const Handle<MeshRenderer>& renderer : renderers) {
        for (size_t index = 0; index < renderer->MaterialCount(); ++index) {
            swatch.SetSwatch(std::span(&renderer->GetMaterial(index), 1));
        }
    }
}

} // namespace

Handle<SceneObject> InstantiatedAvatarTemplate::InstanceOf(const PlayerAvatarEditorMB& builder) const {
    for (const auto& [owner, copy] : instances) {
        if (owner == &builder) {
            return copy;
        }
    }
    return nullptr;
}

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
        ApplyAvatarPart(chosen.avatarPart, BaseOf(chosen.chosenSwatch), false);
    }
    ApplyHairStyle(m_avatarState->hair, BaseOf(m_avatarState->hairSwatch), false);
}

void PlayerAvatarEditorMB::InitializeWithCustomerPreset(Ptr<const CustomerPresetScriptable> preset) {
    Initialize(preset->ToPlayerAvatar());
}

void PlayerAvatarEditorMB::ApplyAvatarPart(Ptr<const AvatarPart> avatarPart, Ptr<const AvatarSwatch> swatch,
                                           bool updateEditorState) {
    if (!avatarPart || m_cleanedUp) {
        return;
    }
    const int ticket = NewRequest(avatarPart->partType);
    std::erase_if(m_loads, [](const RoutineHandle& load) { return !load.IsRunning(); });
    const RoutineHandle load =
        StartOnGate(ApplyAvatarPartInternal(this, std::move(avatarPart), std::move(swatch), updateEditorState, ticket));
    if (load.IsRunning()) {
        m_loads.push_back(load);
    }
}

Routine PlayerAvatarEditorMB::ApplyAvatarPartInternal(Handle<PlayerAvatarEditorMB> self,
                                                      Ptr<const AvatarPart> avatarPart, Ptr<const AvatarSwatch> swatch,
                                                      bool updateEditorState, int ticket) {
    PartCache& cache = *m_instantiatedTemplateDict;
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
        entry->instances.emplace_back(self.Get(), nullptr);
    }
    if (isNew) {
        StartOnGate(LoadAvatarPartReference(entry));
    }
    if (entry->loadState != LoadState::Loaded) {
        co_await Until([entry] { return entry->loadState != LoadState::Loading; });
    }
    if (!self || entry->loadState != LoadState::Loaded || !self->IsLatest(avatarPart->partType, ticket)) {
        co_return;
    }
    self->m_latest.erase(avatarPart->partType);
    self->ShowPart(*entry, swatch, updateEditorState);
}

Routine PlayerAvatarEditorMB::LoadAvatarPartReference(Ref<InstantiatedAvatarTemplate> entry) {
    entry->loadState = LoadState::Loading;
    const AssetReference mesh = AvatarPartScriptable::Of(entry->enginePart)->m_mesh;
    if (mesh.IsValid()) {
        const Task<Ptr<const Template>> load = Assets::Load<Template>(mesh);
        co_await load.Completion();
        if (load.IsFaulted() || load.IsCanceled()) {
            // The builders that wait for it go on without it, and the next request tries again.
            Log::Error(
                Format("The mesh {0} of the avatar part {1} could not be loaded", mesh.Key(), entry->enginePart->Name));
            ReleaseEntry(entry);
            co_return;
        }
        entry->partTemplate = load.Result();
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

void PlayerAvatarEditorMB::ShowPart(InstantiatedAvatarTemplate& entry, Ptr<const AvatarSwatch> swatch,
                                    bool updateEditorState) {
    const AvatarPart& part = *entry.enginePart;
    Handle<SceneObject> copy = entry.InstanceOf(*this);
    if (!copy && entry.partTemplate) {
        copy = MakeCopy(entry);
    }
    if (copy && IsRebound(part.partType)) {
        UpdateSkinning(*copy->GetTransform());
    } else if (copy && part.partType == AvatarPartType::Tail) {
        InternalTailInstantiate(copy);
    }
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
        const auto fits = [&](const Ptr<const AvatarSwatch>& candidate) {
            return candidate->PartType() == part.partType && candidate->startUnlocked &&
                   candidate->targetPart == part.Id;
        };
        if (const Ptr<const AvatarSwatch> first = FirstOrDefault(AvatarSwatch::instances.Values(), fits)) {
            ApplyClothesSwatch(first, true);
        }
    }
    if (part.partType == AvatarPartType::Head) {
        ApplyEyebrowSwatch(BaseOf(m_avatarState->hairSwatch));
    }
}

Handle<SceneObject> PlayerAvatarEditorMB::MakeCopy(InstantiatedAvatarTemplate& entry) {
    const Handle<SceneObject> copy = Clone(entry.partTemplate->Original(), GetTransform());
    copy->SetName(entry.partTemplate->Original()->Name());
    if (const Handle<AvatarPartModel> model = copy->Find<AvatarPartModel>()) {
        model->Made();
    }
    for (auto& [owner, instance] : entry.instances) {
        if (owner == this) {
            instance = copy;
            return copy;
        }
    }
    entry.instances.emplace_back(this, copy);
    return copy;
}

void PlayerAvatarEditorMB::ApplyHairStyle(Ptr<const AvatarHairStyle> hairStyle, Ptr<const AvatarSwatch> swatch,
                                          bool updateAvatarState) {
    if (!m_avatarState) {
        return;
    }
    if (updateAvatarState) {
        m_avatarState->hair = hairStyle;
        m_avatarState->hairSwatch = SwatchSetup{.baseSwatch = swatch};
    }
    if (!hairStyle) {
        // Without a style the figure shows no hair.
        InternalApplyHairStyle(std::nullopt, swatch);
        return;
    }
    InternalApplyHairStyle(
        m_avatarState->animalType == AnimalPreset::Human ? hairStyle->humanHairPreset : hairStyle->animalHairPreset,
        swatch);
}

void PlayerAvatarEditorMB::InternalApplyHairStyle(const std::optional<HairPreset>& preset,
                                                  Ptr<const AvatarSwatch> swatch) {
    for (const AvatarPartType type : HairTypes) {
        // A piece still loading for the style before must not turn up after this one.
        NewRequest(type);
        if (const Handle<SceneObject> shown = ShownPart(type)) {
            SetShown(shown, false);
        }
    }
    // A fringe that the player picked is worn with any style, in place of the style's own.
    const Ptr<const ChosenAvatarPart> fringe =
        m_avatarState ? m_avatarState->chosenParts.Find(AvatarPartType::Bangs) : nullptr;
    const bool ownFringe = fringe && fringe->avatarPart;
    if (ownFringe) {
        const Ptr<const AvatarSwatch> chosen = BaseOf(fringe->chosenSwatch);
        ApplyAvatarPart(fringe->avatarPart, chosen ? chosen : swatch, false);
    }
    if (!preset) {
        return;
    }
    for (const Ptr<const AvatarPart>& piece :
         {ownFringe ? nullptr : preset->bangs, preset->mainHair, preset->extraHair}) {
        if (piece && piece->Id > 0) {
            ApplyAvatarPart(piece, swatch, false);
        }
    }
}

void PlayerAvatarEditorMB::SetAnimalType(AnimalPreset animalType) {
    PlayerAvatar& avatar = *m_avatarState;
    if (animalType == AnimalPreset::Human) {
        for (const AvatarPartType type : {AvatarPartType::Ears, AvatarPartType::Tail}) {
            // Ears or a tail still loading for the figure before stay off too.
            NewRequest(type);
            if (!avatar.chosenParts.contains(type) || !m_instantiatedTemplateDict->contains(type)) {
                continue;
            }
            for (const Ref<InstantiatedAvatarTemplate>& entry : m_instantiatedTemplateDict->At(type).Values()) {
                if (const Handle<SceneObject> copy = entry->InstanceOf(*this)) {
                    SetShown(copy, false);
                }
            }
            avatar.chosenParts.erase(type);
        }
    }
    for (const AvatarPartType type : {AvatarPartType::Head, AvatarPartType::Hands, AvatarPartType::Feet,
                                      AvatarPartType::Ears, AvatarPartType::Tail}) {
        const Ptr<const ChosenAvatarPart> chosen = avatar.chosenParts.Find(type);
        if (chosen && chosen->avatarPart && FitsAnimal(*chosen->avatarPart, animalType)) {
            // A part for the figure before may still be loading: the one kept is what shows.
            if (IsLoading(type)) {
                ApplyAvatarPart(chosen->avatarPart, BaseOf(chosen->chosenSwatch), false);
            }
            continue;
        }
        const BodyType bodyType = avatar.GetBodyTypeForPartType(type);
        const Ptr<const AvatarPart> replacement =
            FirstOrDefault(PartsOfType(type), [&](const Ptr<const AvatarPart>& part) {
                return Contains(part->applicableAnimalPresets, animalType) &&
                       (part->bodyShape == bodyType || part->bodyShape == BodyType::Undefined);
            });
        if (!replacement) {
            continue;
        }
        // Its own start colour, which the avatar check accepts; none if it has none.
        const Ptr<const AvatarSwatch> swatch =
            FirstOrDefault(AvatarSwatch::instances.Values(), [&](const Ptr<const AvatarSwatch>& candidate) {
                return candidate->PartType() == type && candidate->startUnlocked &&
                       candidate->targetPart == replacement->Id;
            });
        ApplyAvatarPart(replacement, swatch, true);
    }
    avatar.animalType = animalType;
    ApplyHairStyle(avatar.hair, BaseOf(avatar.hairSwatch), false);
    const Ptr<const AvatarSwatch> skin =
        FirstOrDefault(AvatarSwatch::instances.Values(), [&](const Ptr<const AvatarSwatch>& candidate) {
            return candidate->swatchType == SwatchType::Skin && candidate->AnimalTypeApplicable(animalType) &&
                   candidate->startUnlocked;
        });
    if (skin) {
        ApplySkinSwatch(skin);
    }
}

void PlayerAvatarEditorMB::SetBodyShapeHead(BodyType type) {
    SetBodyShape(AvatarPartType::Head, type);
    m_avatarState->headType = type;
}

void PlayerAvatarEditorMB::SetBodyShapeTorso(BodyType type) {
    SetBodyShape(AvatarPartType::Torso, type);
    m_avatarState->torsoType = type;
}

void PlayerAvatarEditorMB::SetBodyShapeLegs(BodyType type) {
    PlayerAvatar& avatar = *m_avatarState;
    SetBodyShape(AvatarPartType::Legs, type);
    const Ptr<const ChosenAvatarPart> feet = avatar.chosenParts.Find(AvatarPartType::Feet);
    if (feet && feet->avatarPart && feet->avatarPart->bodyShape != type && avatar.legType != BodyType::Undefined) {
        SetBodyShape(AvatarPartType::Feet, type);
    }
    avatar.legType = type;
}

void PlayerAvatarEditorMB::SetBodyShape(AvatarPartType partType, BodyType type) {
    const AnimalPreset animal = m_avatarState->animalType;
    const Ptr<const AvatarPart> part = FirstOrDefault(PartsOfType(partType), [&](const Ptr<const AvatarPart>& part) {
        return part->startUnlocked && (part->bodyShape == BodyType::Undefined || part->bodyShape == type) &&
               FitsAnimal(*part, animal);
    });
    if (part) {
        ApplyAvatarPart(part, nullptr, true);
    }
}

void PlayerAvatarEditorMB::ApplySkinSwatch(Ptr<const AvatarSwatch> swatch) {
    const auto asset = As<SkinSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    m_avatarState->skinSwatch = SwatchSetup{.baseSwatch = swatch};
    InternalApplySkinSwatch(*asset);
}

void PlayerAvatarEditorMB::InternalApplySkinSwatch(const SkinSwatchScriptable& swatch) {
    for (const AvatarPartType type : SkinColouredTypes) {
        if (const Handle<SceneObject> shown = ShownPart(type)) {
            Colour(swatch, RenderersOf(shown));
        }
    }
}

void PlayerAvatarEditorMB::ApplyHairSwatch(Ptr<const AvatarSwatch> swatch, bool updateAvatarState) {
    const auto asset = As<HairSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    for (const AvatarPartType type : HairTypes) {
        if (const Handle<SceneObject> shown = ShownPart(type)) {
            Colour(*asset, RenderersOf(shown));
        }
    }
    ApplyEyebrowSwatch(swatch);
    if (updateAvatarState) {
        m_avatarState->hairSwatch = SwatchSetup{.baseSwatch = swatch};
    }
}

void PlayerAvatarEditorMB::ApplyEyebrowSwatch(Ptr<const AvatarSwatch> swatch) {
    const auto asset = As<HairSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    if (const Handle<SceneObject> head = ShownPart(AvatarPartType::Head)) {
        Colour(*asset, RenderersOf(head));
    }
}

void PlayerAvatarEditorMB::ApplyClothesSwatch(Ptr<const AvatarSwatch> swatch, bool updateAvatarState) {
    const auto asset = As<ClothesSwatchScriptable>(AssetOf(swatch));
    if (!asset) {
        return;
    }
    AvatarPartType type = AvatarPartType::Undefined;
    switch (swatch->swatchSubType) {
        case SwatchSubType::ClothesTorso: type = AvatarPartType::Torso; break;
        case SwatchSubType::ClothesLegs: type = AvatarPartType::Legs; break;
        case SwatchSubType::ClothesFeet: type = AvatarPartType::Feet; break;
        case SwatchSubType::ClothesHands: type = AvatarPartType::Hands; break;
        default: Log::Error("Swatch is not of type clothes!"); return;
    }
    const Handle<SceneObject> shown = ShownPart(type);
    if (!shown) {
        return;
    }
    Colour(*asset, RenderersOf(shown));
    if (updateAvatarState) {
        if (const Ptr<ChosenAvatarPart> chosen = m_avatarState->chosenParts.Find(type)) {
            chosen->chosenSwatch = SwatchSetup{.baseSwatch = swatch};
        }
    }
}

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
    for (const Handle<Transform>& child : std::vector(object.Children())) {
        whole &= UpdateSkinning(*child);
    }
    return whole;
}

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

void PlayerAvatarEditorMB::InternalTailInstantiate(const Handle<SceneObject>& copy) {
    Handle<Transform> root;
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

std::vector<Handle<MeshRenderer>> PlayerAvatarEditorMB::RenderersOf(const Handle<SceneObject>& copy) const {
    std::vector<Handle<MeshRenderer>> renderers = copy->FindAllInChildren<MeshRenderer>(Inactive::Include);
    for (const auto& [tail, root] : m_hungTails) {
        if (tail == copy && root) {
            Append(renderers, root->Owner()->FindAllInChildren<MeshRenderer>(Inactive::Include));
        }
    }
    return renderers;
}

void PlayerAvatarEditorMB::SetShown(const Handle<SceneObject>& copy, bool shown) {
    copy->SetActive(shown);
    for (const auto& [tail, root] : m_hungTails) {
        if (tail == copy && root) {
            root->Owner()->SetActive(shown);
        }
    }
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
    m_latest[type] = ++m_tickets;
    return m_tickets;
}

bool PlayerAvatarEditorMB::IsLatest(AvatarPartType type, int ticket) const {
    return m_latest.GetOr(type) == ticket;
}

bool PlayerAvatarEditorMB::IsLoading(AvatarPartType type) const {
    return m_latest.contains(type);
}

void PlayerAvatarEditorMB::PerformAvatarCleanup() {
    if (std::exchange(m_cleanedUp, true)) {
        return;
    }
    for (const RoutineHandle& load : std::exchange(m_loads, {})) {
        load.Stop();
    }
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
    if (ofType && ofType->GetOr(entry->enginePart->Id) == entry) {
        ofType->erase(entry->enginePart->Id);
    }
    entry->loadState = LoadState::Unloaded;
}

void PlayerAvatarEditorMB::DestroyAllInstancesAndReleaseAllAssets() {
    for (const auto& ofType : m_instantiatedTemplateDict->Values()) {
        for (const Ref<InstantiatedAvatarTemplate>& entry : ofType.Values()) {
            if (entry->loadState == LoadState::Unloaded) {
                continue;
            }
            for (const auto& [builder, copy] : entry->instances) {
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
            entry->loadState = LoadState::Unloaded;
        }
    }
    *m_instantiatedTemplateDict = {};
}

} // namespace Velmor
