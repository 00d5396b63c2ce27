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
        .Field("m_portrait", &CharacterMenuQuestDependency::m_portrait)
        .Field("m_levelText", &CharacterMenuQuestDependency::m_levelText);
}

void CharacterMenuQuestDependency::Setup(const TrustLevelDependency& dependency) {
    const int id = dependency.requiredTrustCharacterId;
    const auto met = UnlockedTrustCharacter::Find(TrustCharacterSaveData::Instance().unlockedTrustCharacters, id);
    ContentLoader::SetSprite(TrustCharacterDataScriptable::Instances[id]->m_portraitRef, m_portrait);
    m_portrait->OwnMaterial().SetFloat("_Desaturate", met && met->trustLevel >= dependency.requiredLevel ? 0 : 1);
    m_levelText->SetText(std::to_string(dependency.requiredLevel));
}

void CharacterMenuQuestDependency::OnDestroy() {
    ContentLoader::ReleaseSprite(m_portrait);
}

} // namespace Velmor
