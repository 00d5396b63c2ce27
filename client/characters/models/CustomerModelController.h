#pragma once

#include "client/characters/models/CharacterModelController.h"

namespace Velmor {

class CustomerPresetScriptable;
class PlayerAvatarEditorMB;

/// The model of an ordinary customer: one rig for all of them, dressed from a preset by its avatar builder.
class CustomerModelController final : public CharacterModelController {
public:
    static void Describe(Type<CustomerModelController>& type);

    void SetPreset(Ptr<const CustomerPresetScriptable> preset) const;

    /// Its dressing from the save is switched off.
    Handle<PlayerAvatarEditorMB> m_playerAvatarEditor;
};

} // namespace Velmor
