/*
 * Makes objects from templates or from other objects, and puts them in their place. Copy builds an
 * inactive object from a blueprint; Settle then gives it a parent, a placement and its active
 * flag, in that order. Clone returns the new object, CloneWithObject the matching component in it.
 */
#include "platform/assets/Instantiate.h"

#include "core/Lists.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Blueprint.h"
#include "platform/assets/Catalogue.h"

namespace Velmor {
namespace {

/// The copy is inactive and has no parent.
Handle<SceneObject> Copy(SceneObject& original) {
    // A dormant original with a known template is built from that template's blueprint. Any other
    // object, or a dormant one without a template on record, is captured as it stands.
    Build build;
    if (const Ptr<const Template> source =
            original.IsDormant() ? Catalogue::Current().TemplateOf(&original) : nullptr) {
        source->GetBlueprint().Make(build);
    } else {
        Blueprint::Capture(original, build)->Make(build);
    }
    return build.roots.front();
}

} // namespace

Handle<SceneObject> Instantiate(std::string_view key, Ptr<Transform> parent,
                                const std::optional<Placement>& placement) {
    return Assets::Get<Template>(key)->Instantiate(parent, placement);
}

Handle<SceneObject> Clone(Ptr<SceneObject> original, Ptr<Transform> parent, const std::optional<Placement>& placement) {
    return Detail::Settle(Copy(*original), parent, placement, original->IsActiveSelf());
}

namespace Detail {

Handle<SceneObject> Settle(Handle<SceneObject> object, Ptr<Transform> parent, const std::optional<Placement>& placement,
                           bool active) {
    Transform& transform = *object->GetTransform();
    transform.SetParent(parent, Keeping::LocalPlacement);
    // These are world values, so they come after SetParent. Set before it, they would be kept as
    // local ones and the new parent would shift the object.
    if (placement) {
        transform.SetPosition(placement->position);
        transform.SetRotation(placement->rotation);
    }
    object->SetActive(active);
    return object;
}

Ptr<Component> CloneWithObject(Component& original, Ptr<Transform> parent, const std::optional<Placement>& placement) {
    SceneObject& object = *original.Owner();
    const Handle<SceneObject> copy = Copy(object);
    // Matched by index, which needs the copy to list its components in the original's order. It is
    // looked up while the copy is still inactive.
    const Ptr<Component> counterpart = copy->Components().at(IndexOf(object.Components(), &original));
    Settle(copy, parent, placement, object.IsActiveSelf());
    return counterpart;
}

} // namespace Detail

} // namespace Velmor
