/*
 * Fills in one trust requirement: the portrait of the neighbour it asks for, coloured or grey, and
 * the level to reach. Setup asks ContentLoader for the sprite, and OnDestroy gives it back.
 */
#include "client/characters/CharacterMenuQuestDependency.h"

#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "engine/save/SaveSections.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void CharacterMenuQuestDependency::Describe(Type<CharacterMenuQuestDependency>& type) {
    type.Base<Component>()
        .Field("m_levelDependencyLevel", &CharacterMenuQuestDependency::m_levelDependencyLevel)
        .Field("m_levelDependencyPortrait", &CharacterMenuQuestDependency::m_levelDependencyPortrait);
}

void CharacterMenuQuestDependency::Setup(const TrustLevelDependency& dependency) {
    const int id = dependency.requiredTrustCharacterId;
    const auto met = UnlockedTrustCharacter::Find(TrustCharacterSaveData::Instance().unlockedTrustCharacters, id);
    ContentLoader::SetSprite(TrustCharacterDataScriptable::Instances[id]->m_portraitRef, m_levelDependencyPortrait);
    // A neighbour who is not unlocked yet has no entry and counts as not reached. For a required
    // level of 3, trust level 2 sets _Desaturate to 1 and trust level 3 sets it to 0.
    const bool reached = met && met->trustLevel >= dependency.requiredLevel;
    m_levelDependencyPortrait->OwnMaterial().SetFloat("_Desaturate", reached ? 0 : 1);
    m_levelDependencyLevel->SetText(std::to_string(dependency.requiredLevel));
}

void CharacterMenuQuestDependency::OnDestroy() {
    ContentLoader::ReleaseSprite(m_levelDependencyPortrait);
}

} // namespace Velmor
