/*
 * Sends a typed gift code to the server and pays out what the answer holds. Confirming blocks
 * input and starts one request with two callbacks, one for a redeemed code and one for a refused
 * one. Both lift the block, show a message and hide the window if it is still there. The gift goes
 * into the saved inventory, bubbles and unlocked characters, so it is paid even when the window
 * has gone.
 */
#include "client/community/liveops/RedeemCodeWindow.h"

#include "client/frame/input/EventSystemController.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/text/NonGameplayLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "engine/data/resources/Resource.h"
#include "engine/logic/liveops/RedeemCodeLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/controls/InputField.h"

namespace Velmor {
namespace {

constexpr float RequestBlockSeconds = 5;

} // namespace

void RedeemCodeWindow::Describe(Type<RedeemCodeWindow>& type) {
    type.Base<Window>()
        .Field("m_contentParent", &RedeemCodeWindow::m_contentParent)
        .Field("m_inputField", &RedeemCodeWindow::m_inputField)
        .Operation("ConfirmButton", &RedeemCodeWindow::ConfirmButton);
}

// Clears the code left from an earlier showing.
void RedeemCodeWindow::OnShow() {
    m_inputField->SetText("");
}

void RedeemCodeWindow::ConfirmButton() {
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    // The kept reference lets the callback ask IsAlive after the window has closed; members are
    // touched only if it says yes.
    const auto redeemed = [self = Keep(this)](const RedeemCodeResponse& answer) {
        EventSystemController::ClearDisableInputTimer();
        // An answer without a gift gives nothing.
        const RedeemCodeAmountData gift = answer.redeemCodeAmountData.value_or(RedeemCodeAmountData());
        // Pays before any effect is shown, and takes the whole gift, while only its first amount
        // is animated below.
        RedeemCodeLogic::ClaimRedeemCodeClient(*ResourceSaveData::Instance().inventory,
                                               GridSaveData::Instance().bubbles,
                                               TrustCharacterSaveData::Instance().unlockedTrustCharacters, gift);
        if (!gift.resourceAmounts.empty() && gift.resourceAmounts.front().resource) {
            const ResourceAmount& first = gift.resourceAmounts.front();
            const Ptr<const Resource> resource = Resource::GetInstance(first.resource->Id);
            // With the window gone there is no parent to start from, so null is passed.
            FlyingRewardManager::ShowReward(*resource, self->IsAlive() ? self->m_contentParent : nullptr, first.amount,
                                            {.waitForTargetToBeActive = true});
        }
        TooltipManager::GlobalMessage(SuccessText);
        if (self->IsAlive()) {
            self->Hide();
        }
    };
    const auto refused = [self = Keep(this)](const RedeemCodeResponse&) {
        TooltipManager::GlobalMessage(NonGameplayLocalizations::SomethingWentWrong());
        EventSystemController::ClearDisableInputTimer();
        if (self->IsAlive()) {
            self->Hide();
        }
    };
    // The text is sent as typed; an empty field is not stopped here.
    RedeemCodeValidation::ClaimRedeemCode(MakeRef<RedeemCodeValidationData>(m_inputField->Text()), redeemed, refused);
}

void RedeemCodeButton::Describe(Type<RedeemCodeButton>& type) {
    type.Base<Component>().Operation("ClickButton", &RedeemCodeButton::ClickButton);
}

void RedeemCodeButton::ClickButton() {
    WindowManager::Show<RedeemCodeWindow>();
}

} // namespace Velmor
