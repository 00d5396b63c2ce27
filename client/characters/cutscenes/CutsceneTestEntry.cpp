/*
 * Offers cutscenes for trying out by hand. At its start the object switches itself off unless the
 * configuration is in test mode. Otherwise it matches the buttons to the cutscene player's state
 * in Update and passes their clicks on to CutsceneManager.
 */
#include "client/characters/cutscenes/CutsceneTestEntry.h"

#include "client/characters/cutscenes/CutsceneManager.h"
#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/ui/text/CatalogueText.h"
#include "core/Type.h"
#include "platform/assets/Authoring.h"

namespace Velmor {
namespace {

const CatalogueText<> TestLine{"Cutscenes", "test_line"};

} // namespace

void CutsceneTestEntry::Describe(Type<CutsceneTestEntry>& type) {
    type.Base<Component>()
        .Field("m_buttons", &CutsceneTestEntry::m_buttons)
        .Operation("PlayTestCutscene", &CutsceneTestEntry::PlayTestCutscene)
        .Operation("PlayTestCustomizedCutscene", &CutsceneTestEntry::PlayTestCustomizedCutscene);
}

void CutsceneTestEntry::OnStart() {
    if (!Configuration().IsTestMode()) {
        Owner()->SetActive(false);
    }
}

void CutsceneTestEntry::Update() {
    // The state is polled, so the buttons return by themselves once the cutscene is over.
    m_buttons->SetActive(!CutsceneManager::IsPlaying());
}

void CutsceneTestEntry::PlayTestCutscene() {
    // Without a manager the click does nothing.
    if (const Handle<CutsceneManager>& manager = CutsceneManager::Instance()) {
        manager->PlaySelectedCutscene();
    }
}

void CutsceneTestEntry::PlayTestCustomizedCutscene() {
    CutsceneManager::PlayCustomizedCutscene(std::nullopt, TestLine());
}

} // namespace Velmor
