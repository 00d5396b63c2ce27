/*
 * Registers two character pages with the type system, each adding no fields to its Tab base.
 */
#include "client/characters/trust/TrustCharacterTabs.h"

#include "core/Type.h"

namespace Velmor {

void TrustCharacterCutsceneTab::Describe(Type<TrustCharacterCutsceneTab>& type) {
    type.Base<Tab>();
}

void TrustCharacterLoreTab::Describe(Type<TrustCharacterLoreTab>& type) {
    type.Base<Tab>();
}

} // namespace Velmor
