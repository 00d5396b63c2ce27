/*
 * Shows a character's trust progress towards the next level, and the dependencies on the way to
 * the level that is asked for. SetUp takes the progress from the save, while SetupSample makes a
 * fresh record and needs none. Both set the character before ShowTrust and ShowDependencies, which
 * read it.
 */
#include "client/merge/areas/CloudAreaTrustLevelWindow.h"

#include "client/characters/CharacterMenuQuestDependency.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "engine/save/SaveSections.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {

void CloudAreaTrustLevelWindow::Describe(Type<CloudAreaTrustLevelWindow>& type) {
    type.Base<Window>()
        .Field("m_descriptionText", &CloudAreaTrustLevelWindow::m_descriptionText)
        .Field("m_currentLevelText", &CloudAreaTrustLevelWindow::m_currentLevelText)
        .Field("m_nextLevelText", &CloudAreaTrustLevelWindow::m_nextLevelText)
        .Field("m_experienceFill", &CloudAreaTrustLevelWindow::m_experienceFill)
        .Field("m_progressText", &CloudAreaTrustLevelWindow::m_progressText)
        .Field("m_dependencyTemplate", &CloudAreaTrustLevelWindow::m_dependencyTemplate)
        .Field("m_dependencyParent", &CloudAreaTrustLevelWindow::m_dependencyParent)
        .Field("m_dependancyHeader", &CloudAreaTrustLevelWindow::m_dependancyHeader);
}

void CloudAreaTrustLevelWindow::SetUp(Ptr<const TrustCharacterData> trustCharacterData, int requiredLevel) {
    m_trustCharacterData = trustCharacterData;
    // ShowTrust uses the record without a test, so Find has to succeed. CloudLockManager opens
    // this window only after it has found the same character in the same list.
    m_trustCharacter = UnlockedTrustCharacter::Find(TrustCharacterSaveData::Instance().unlockedTrustCharacters,
                                                    trustCharacterData->Id);
    ShowTrust(requiredLevel);
    ShowDependencies(requiredLevel);
}

void CloudAreaTrustLevelWindow::SetupSample() {
    m_trustCharacterData = TrustCharacterData::instances.Values().back();
    m_trustCharacter = MakeRef<UnlockedTrustCharacter>(m_trustCharacterData);
    ShowTrust(m_trustCharacterData->MaxLevel());
    ShowDependencies(m_trustCharacterData->MaxLevel());
}

void CloudAreaTrustLevelWindow::ShowTrust(int requiredLevel) {
    const UnlockedTrustCharacter& character = *m_trustCharacter;
    const int progress = character.trustProgress;
    // At the top level only the player's own level can be missing, and the bar is full.
    const int needed = character.IsMaxLevel() ? progress : character.CurrentLevelRequirement().requiredExperience;
    m_currentLevelText->SetText(std::to_string(character.trustLevel));
    m_nextLevelText->SetText(std::to_string(character.trustLevel + 1));
    // The casts keep the fraction: 30 of 120 fills 0.25, where whole numbers would give 0. If
    // nothing is needed the bar is full, and there is no division by zero.
    m_experienceFill->SetFillAmount(needed > 0 ? static_cast<float>(progress) / static_cast<float>(needed) : 1);
    m_progressText->SetText(Format("{0}/{1}", progress, needed));
    m_descriptionText->UpdateText(std::to_string(requiredLevel),
                                  LocalizationExtensions::GetLocalizedName(*m_trustCharacterData));
}

void CloudAreaTrustLevelWindow::ShowDependencies(int requiredLevel) {
    size_t shown = 0;
    // Stops short of the level asked for: for level 4 it reads the requirements of levels 1, 2 and
    // 3. It starts at 1 whatever level the character has reached.
    for (int level = 1; level < requiredLevel; ++level) {
        for (const auto& dependency : m_trustCharacterData->GetLevelRequirement(level).levelDependencies) {
            // Rows are kept between calls, and new ones are cloned only when those run out.
            if (shown == m_instantiatedDependencies.size()) {
                m_instantiatedDependencies.push_back(Clone(m_dependencyTemplate, m_dependencyParent));
            }
            m_instantiatedDependencies[shown++]->Setup(dependency);
        }
    }
    // If an earlier call filled three rows and this one fills one, the other two are switched off.
    // Rows that an earlier call had hidden are switched on again when they are needed.
    for (size_t row = 0; row < m_instantiatedDependencies.size(); ++row) {
        m_instantiatedDependencies[row]->SetActive(row < shown);
    }
    m_dependancyHeader->SetActive(shown > 0);
}

} // namespace Velmor
