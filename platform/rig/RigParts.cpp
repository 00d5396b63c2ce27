/*
 * When the component wakes, it builds one object for each listed part below its own transform,
 * gives the renderers the chosen layer and passes the object to the Rig found on the same object.
 * MakeSkinnedModel has to come before Fit, because rebinding works on the BoneSkins that it adds.
 */
#include "platform/rig/RigParts.h"

#include "core/Type.h"
#include "platform/rig/BoneSkin.h"
#include "platform/scene/SceneCodecs.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {

void RigPart::Describe(Type<RigPart>& type) {
    type.Field("model", &RigPart::model).Field("fitting", &RigPart::fitting);
}

Handle<SceneObject> MakeSkinnedModel(std::string_view key, Ptr<Transform> parent) {
    const Handle<SceneObject> made = MakeModel(key, parent);
    const auto& nodes = made->GetTransform()->Children();
    if (nodes.empty()) {
        return made;
    }
    const Handle<Transform> root = nodes.front();
    for (const Handle<MeshRenderer>& renderer : made->FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        // The parts of a character are many small meshes, most of them moving with a bone.
        renderer->SetMerged(true);
        const Ptr<Transform> transform = renderer->GetTransform();
        // A mesh directly below the made object has no node in between to serve as its bone, so it
        // gets no BoneSkin.
        if (transform->Parent() == made->GetTransform()) {
            continue;
        }
        const Handle<BoneSkin> skin = renderer->Owner()->Add<BoneSkin>();
        skin->SetRootBone(root);
        skin->SetBones({transform->Parent()});
    }
    return made;
}

void RigParts::Describe(Type<RigParts>& type) {
    type.Base<Component>().Field("parts", &RigParts::m_parts).Field("layer", &RigParts::m_layer);
}

void RigParts::OnWake() {
    const Handle<Rig> rig = Require<Rig>();
    for (const RigPart& part : m_parts) {
        const Handle<SceneObject> made = MakeSkinnedModel(part.model, GetTransform());
        for (const Handle<MeshRenderer>& renderer : made->FindAllInChildren<MeshRenderer>(Inactive::Include)) {
            renderer->SetLayer(m_layer);
        }
        rig->Fit(*made, part.fitting);
        // Kept whatever Fit returned, so that Made() matches Parts() index for index.
        m_made.push_back(made);
    }
}

} // namespace Velmor
