/*
 * Hands a customer's preset to the avatar builder that dresses the shared rig; the builder is an
 * optional field of the template.
 */
#include "client/characters/models/CustomerModelController.h"

#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "core/Type.h"
#include "platform/scene/SceneCodecs.h"

namespace Velmor {

void CustomerModelController::Describe(Type<CustomerModelController>& type) {
    type.Base<CharacterModelController>().OptionalField("m_playerAvatarEditor",
                                                        &CustomerModelController::m_playerAvatarEditor);
}

// Needs m_playerAvatarEditor to be set. The method can be const because the builder does the
// changing and the handle stays as it is.
void CustomerModelController::SetPreset(Ptr<const CustomerPresetScriptable> preset) const {
    m_playerAvatarEditor->InitializeWithCustomerPreset(std::move(preset));
}

} // namespace Velmor
