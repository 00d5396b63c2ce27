/*
 * Keeps a button's notification dot up to date and opens the character list from its click. The
 * dot is worked out on waking and again at timer ticks, from the running story and the saved trust
 * entries. A click hands the stored target to the list menu.
 */
#include "client/characters/trust/TrustCharacterListButton.h"

#include "client/characters/trust/TrustCharacterListMenu.h"
#include "client/frame/time/Timer.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/logic/trust/StoryChainLogic.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/customers/CustomerManager.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {

void TrustCharacterListButton::Describe(Type<TrustCharacterListButton>& type) {
    type.Base<Component>()
        .Field("m_notifImg", &TrustCharacterListButton::m_notifImg)
        .Field("m_button", &TrustCharacterListButton::m_button)
        .Operation("ShowTrustCharacterList", &TrustCharacterListButton::ShowTrustCharacterList);
}

void TrustCharacterListButton::OnWake() {
    Timer::OnTimerTick->Add(this, &TrustCharacterListButton::Tick);
    Tick();
}

void TrustCharacterListButton::OnDestroy() {
    // The timer's event must not keep a handler that points to a destroyed button.
    Timer::OnTimerTick->RemoveAll(this);
}

bool TrustCharacterListButton::AnyStoryChainCanStart() {
    // One running story blocks all the others. Without a customer manager, none counts as running.
    const Ref<CustomerManager>& customers = CustomerSaveData::Instance().customerManager;
    if (customers && customers->currentStoryChain) {
        return false;
    }
    const UnlockedTrustCharacters& characters = TrustCharacterSaveData::Instance().unlockedTrustCharacters;
    return Any(characters, [&](const Ref<UnlockedTrustCharacter>& character) {
        return CustomerLogic::CanStartStoryChain(*character, characters);
    });
}

void TrustCharacterListButton::Tick() {
    // A hidden button skips the search through the characters, so its dot may be out of date until
    // the next tick.
    if (Owner()->IsActiveInHierarchy()) {
        m_notifImg->Owner()->SetActive(AnyStoryChainCanStart());
    }
}

void TrustCharacterListButton::ShowTrustCharacterList() {
    ShowTrustCharacterListInternal(std::exchange(m_targetCharacter, nullptr));
}

void TrustCharacterListButton::ShowTrustCharacterListInternal(Ptr<const TrustCharacterData> target) {
    // The target is set even when null, which clears one left from an earlier opening.
    WindowManager::Show<TrustCharacterListMenu>([target](TrustCharacterListMenu& menu) { menu.SetTarget(target); });
}

} // namespace Velmor
