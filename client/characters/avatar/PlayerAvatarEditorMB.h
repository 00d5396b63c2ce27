#pragma once

#include <optional>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/state/player/PlayerAvatar.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class Animator;
class AvatarHairStyle;
class AvatarPart;
class AvatarSwatch;
class CustomerPresetScriptable;
class MeshRenderer;
class SkinSwatchScriptable;
class Template;
struct HairPreset;

class PlayerAvatarEditorMB;

enum class AvatarPartTemplateLoadState { Undefined, Loading, Loaded, Unloaded };
BOOST_DESCRIBE_ENUM(AvatarPartTemplateLoadState, Undefined, Loading, Loaded, Unloaded)

/// One avatar part in the cache that all builders share: its mesh, loaded once, and each builder's own copy of it.
struct InstantiatedAvatarTemplate {
    Ptr<const AvatarPart> enginePart;
    /// Set once loaded.
    Ptr<const Template> partTemplate;
    /// In the order in which the builders first showed the part.
    std::vector<std::pair<Ptr<const PlayerAvatarEditorMB>, Handle<SceneObject>>> instances;
    AvatarPartTemplateLoadState loadState = AvatarPartTemplateLoadState::Undefined;

    /// None if that builder has no copy.
    Handle<SceneObject> InstanceOf(const PlayerAvatarEditorMB& builder) const;
};

/// Dresses the character rig that it sits on from an avatar record: the player's own in the avatar editor, or a
/// customer's look. Each part is a model of its own, put on the rig's bones (a tail hangs from the rig's tail
/// attachment) and coloured with swatches. A part's mesh is loaded once for all builders and given back when the last
/// builder that shows it is gone; each builder makes one copy of it, and from then on only hides and shows that.
/// The record is kept in step with what is shown, so the editor changes the look only through these operations.
class PlayerAvatarEditorMB final : public Component {
public:
    using PartCache = OrderedMap<AvatarPartType, OrderedMap<int, Ref<InstantiatedAvatarTemplate>>>;

    static void Describe(Type<PlayerAvatarEditorMB>& type);

    /// Takes the record as its own and shows it.
    void Initialize(Ref<PlayerAvatar> avatar);
    void InitializeWithCustomerPreset(Ptr<const CustomerPresetScriptable> preset);

    /// Shows the part in place of the one of its type, at once if its mesh is loaded and otherwise once it is. The
    /// swatch may be none. With `updateEditorState` the record wears it too.
    void ApplyAvatarPart(Ptr<const AvatarPart> avatarPart, Ptr<const AvatarSwatch> swatch, bool updateEditorState);
    /// The style's pieces for the record's kind of figure, in place of the hair shown.
    void ApplyHairStyle(Ptr<const AvatarHairStyle> hairStyle, Ptr<const AvatarSwatch> swatch, bool updateAvatarState);
    // These change the record, and swap the parts that no longer fit.
    void SetAnimalType(AnimalPreset animalType);
    void SetBodyShapeHead(BodyType type);
    void SetBodyShapeTorso(BodyType type);
    void SetBodyShapeLegs(BodyType type);
    /// Changes the record too.
    void ApplySkinSwatch(Ptr<const AvatarSwatch> swatch);
    /// Colours the eyebrows as well.
    void ApplyHairSwatch(Ptr<const AvatarSwatch> swatch, bool updateAvatarState);
    void ApplyEyebrowSwatch(Ptr<const AvatarSwatch> swatch);
    /// Colours the garment of the swatch's sub type.
    void ApplyClothesSwatch(Ptr<const AvatarSwatch> swatch, bool updateAvatarState);

    /// Gives back this builder's share of every part it made a copy of, and stops its loads. It runs when the builder
    /// is destroyed.
    void PerformAvatarCleanup();
    /// Empties the cache of every builder, for tools.
    static void DestroyAllInstancesAndReleaseAllAssets();

    /// The copy of that type that shows, or none.
    Handle<SceneObject> ShownPart(AvatarPartType type) const;
    /// While a part waits for its mesh.
    bool IsLoadingParts() const;
    static const PartCache& Cache() { return *m_instantiatedTemplateDict; }

    /// Dresses the builder from a copy of the saved avatar as it starts.
    bool m_initializeUsingSaveFile = true;
    Handle<Transform> m_tailTransform;
    /// What the builder shows and the editor changes. When the player accepts an edit, it becomes the saved avatar.
    Ref<PlayerAvatar> m_avatarState;
    Handle<Animator> m_animator;
    /// Searched by name in this order. Those of the rig on this object unless the template lists them.
    std::vector<Handle<Transform>> m_rigBones;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    static Routine ApplyAvatarPartInternal(Handle<PlayerAvatarEditorMB> self, Ptr<const AvatarPart> avatarPart,
                                           Ptr<const AvatarSwatch> swatch, bool updateEditorState, int ticket);
    static Routine LoadAvatarPartReference(Ref<InstantiatedAvatarTemplate> entry);
    void ShowPart(InstantiatedAvatarTemplate& entry, Ptr<const AvatarSwatch> swatch, bool updateEditorState);
    Handle<SceneObject> MakeCopy(InstantiatedAvatarTemplate& entry);
    void InternalApplyHairStyle(const std::optional<HairPreset>& preset, Ptr<const AvatarSwatch> swatch);
    void InternalApplySkinSwatch(const SkinSwatchScriptable& swatch);
    /// Puts the skins on and below the object on the rig's bones. False if one of them keeps its own.
    bool UpdateSkinning(const Transform& copy);
    void InternalTailInstantiate(const Handle<SceneObject>& copy);
    /// Those of the copy, with those of its tail's bones.
    std::vector<Handle<MeshRenderer>> RenderersOf(const Handle<SceneObject>& copy) const;
    void SetShown(const Handle<SceneObject>& copy, bool shown);
    /// None, with the line `unmatched` about the first bone that the rig lacks, if there is one.
    std::optional<std::vector<Handle<Transform>>> MatchBones(const std::vector<Handle<Transform>>& bones,
                                                             std::string_view unmatched) const;
    Handle<Transform> FindRigBone(std::string_view name) const;
    /// Makes the requests for that type before it stale.
    int NewRequest(AvatarPartType type);
    bool IsLatest(AvatarPartType type, int ticket) const;
    /// While a request for that type is still to be shown.
    bool IsLoading(AvatarPartType type) const;
    void SetBodyShape(AvatarPartType partType, BodyType type);
    /// Gives the mesh back and takes the entry out of the cache.
    static void ReleaseEntry(const Ref<InstantiatedAvatarTemplate>& entry);

    static inline PerRun<PartCache> m_instantiatedTemplateDict;

    /// The tail's bones, which hang from the tail attachment rather than below their copy.
    std::vector<std::pair<Handle<SceneObject>, Handle<Transform>>> m_hungTails;
    std::vector<RoutineHandle> m_loads;
    /// The latest request for each part type that has not been shown yet, so that a slower, earlier load does not win.
    OrderedMap<AvatarPartType, int> m_latest;
    int m_tickets = 0;
    bool m_cleanedUp = false;
};

} // namespace Velmor
