/*
 * Sets up the two tabs and pays a one-time reward for visiting a social page. A press remembers
 * the button's index and opens the page; losing focus turns that index into a queued reward, and
 * regaining focus claims it. The claim shows the reward at once, asks the server to validate the
 * purchase and books it in the save when the answer arrives. Whether a reward has been given is
 * read from the purchases in the save, not from a flag in the window, so the buttons stay right
 * across sessions.
 */
#include "client/characters/profile/ProfileWindow.h"

#include "client/characters/profile/ProfileTab.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/services/URLUtility.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceRecordDisplay.h"
#include "client/ui/resources/RewardDisplays.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

using SocialMediaEnum = ProfileWindow::SocialMediaButton::SocialMediaEnum;

// The longest that input stays blocked while a claim is under way; the answer lifts the block
// sooner.
constexpr float RequestBlockSeconds = 5;

// Fetched from the save at each use and not kept, so that it belongs to the save instance of the
// moment. Not const, because booking a purchase writes to it.
BuyableContainer& Purchases() {
    return *BuyableSaveData::Instance().buyableContainer;
}

void OpenPage(SocialMediaEnum page) {
    switch (page) {
        case SocialMediaEnum::Discord: URLUtility::OpenDiscord(); break;
        case SocialMediaEnum::Facebook: URLUtility::OpenFacebook(); break;
        case SocialMediaEnum::Twitter: URLUtility::OpenTwitter(); break;
        case SocialMediaEnum::Instagram: URLUtility::OpenInstagram(); break;
        case SocialMediaEnum::TikTok: URLUtility::OpenTikTok(); break;
        // A button left at its default opens nothing.
        case SocialMediaEnum::NONE: break;
    }
}

} // namespace

void ProfileWindow::SocialMediaButton::Describe(Type<SocialMediaButton>& type) {
    type.Field("m_socialMedia", &SocialMediaButton::m_socialMedia)
        .Field("m_button", &SocialMediaButton::m_button)
        .Field("m_rewardDisplay", &SocialMediaButton::m_rewardDisplay)
        .Field("m_resourceBuyableScriptable", &SocialMediaButton::m_resourceBuyableScriptable);
}

// Looks the name up at each call. The button's name must be one that Instances holds, as the entry
// is dereferenced straight away.
Ptr<const ResourceBuyable> ProfileWindow::SocialMediaButton::Buyable() const {
    return ResourceBuyableScriptable::Instances[m_resourceBuyableScriptable]->m_baseData;
}

bool ProfileWindow::SocialMediaButton::HasGivenButtonReward() const {
    return Purchases().NonConsumableHasBeenPurchased(Buyable());
}

void ProfileWindow::SocialMediaButton::UpdateButton() const {
    // The test for an empty list also protects front() below, so it has to stay ahead of it.
    if (HasGivenButtonReward() || Buyable()->rewards.empty()) {
        m_rewardDisplay->Owner()->SetActive(false);
        return;
    }
    // Needed because an earlier update or a claim may have switched the display off.
    m_rewardDisplay->Owner()->SetActive(true);
    m_rewardDisplay->SetAmount(Buyable()->rewards.front());
}

void ProfileWindow::Describe(Type<ProfileWindow>& type) {
    type.Base<TabMenu>()
        .Field("m_profileTab", &ProfileWindow::m_profileTab)
        .Field("m_inboxTab", &ProfileWindow::m_inboxTab)
        .Field("m_socialMediaButtons", &ProfileWindow::m_socialMediaButtons);
}

std::vector<Handle<Tab>> ProfileWindow::SetupMenu() {
    return {m_profileTab, m_inboxTab};
}

void ProfileWindow::OnShowTabMenu() {
    for (size_t i = 0; i < m_socialMediaButtons.size(); ++i) {
        ClickEvent& click = m_socialMediaButtons[i].m_button->OnClick();
        // Runs at each showing of the menu, so without clearing, one click would call the handler
        // once for every showing so far. This drops listeners that others have put on the button
        // as well.
        click.Clear();
        // Captures the index by value, since that is what the pressed and queued fields store.
        click.Add(this, [this, i] { SocialMediaButtonPressed(i); });
    }
    UpdateSocialMediaButtons();
}

void ProfileWindow::UpdateSocialMediaButtons() const {
    for (const SocialMediaButton& button : m_socialMediaButtons) {
        button.UpdateButton();
    }
}

void ProfileWindow::SocialMediaButtonPressed(size_t index) {
    const SocialMediaButton& button = m_socialMediaButtons.at(index);
    if (!button.HasGivenButtonReward()) {
        // Noted before the page opens, because opening it can take the focus away and
        // OnApplicationFocus must then find the index. A button already paid still opens its page
        // but notes nothing.
        m_pressedSocialMediaButton = index;
    }
    OpenPage(button.m_socialMedia);
}

// Pressing the third button sets m_pressedSocialMediaButton to 2. Losing focus moves the 2 to
// m_rewardSocialMediaButton and empties the first field; regaining focus claims index 2 and
// empties the second. Focus gained with nothing queued claims nothing.
void ProfileWindow::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) {
        ClaimReward(m_rewardSocialMediaButton);
        // The purchase is booked only when the server answers, so until then HasGivenButtonReward
        // is still false. Emptying the index keeps another change of focus from claiming the same
        // visit again.
        m_rewardSocialMediaButton.reset();
        return;
    }
    if (m_pressedSocialMediaButton && !m_socialMediaButtons.at(*m_pressedSocialMediaButton).HasGivenButtonReward()) {
        Log::Info(Format("SOCIALMEDIA: Queuing reward for {0}",
                         m_socialMediaButtons.at(*m_pressedSocialMediaButton).m_socialMedia));
        m_rewardSocialMediaButton = m_pressedSocialMediaButton;
    }
    // Cleared at each loss of focus, so that a later one without a new press queues nothing.
    m_pressedSocialMediaButton.reset();
}

void ProfileWindow::OnDestroy() {
    m_pressedSocialMediaButton.reset();
    m_rewardSocialMediaButton.reset();
    TabMenu::OnDestroy();
}

void ProfileWindow::ClaimReward(std::optional<size_t> index) {
    // The reward may have been booked since it was queued, hence the second look at the purchases.
    if (!index || m_socialMediaButtons.at(*index).HasGivenButtonReward()) {
        return;
    }
    const SocialMediaButton& button = m_socialMediaButtons.at(*index);
    Log::Info(Format("SOCIALMEDIA: Giving reward for {0}", button.m_socialMedia));
    const Ptr<const ResourceBuyable> buyable = button.Buyable();
    if (!buyable->rewards.empty()) {
        const ResourceAmount& first = buyable->rewards.front();
        FlyingRewardManager::ShowReward(*first.resource, button.m_button->GetTransform(), first.amount,
                                        {.waitForTargetToBeActive = true});
    }
    // Hidden ahead of the answer, in step with the reward already flying off;
    // UpdateSocialMediaButtons later sets it by the booked purchase.
    button.m_rewardDisplay->Owner()->SetActive(false);
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    // The callback shares ownership of the buyable, so it outlasts this call, but holds the window
    // only by handle. The purchase is booked even if the window has gone by then.
    BuyableValidationWrapper::PurchaseResourceBuyable(*buyable, [window = Handle<ProfileWindow>(this),
                                                                 buyable](const PurchaseBuyableServerResponse&) {
        EventSystemController::ClearDisableInputTimer();
        ResourceBuyableLogic::Purchase(
            buyable, *ResourceSaveData::Instance().inventory, *ResourceSaveData::Instance().workManager, Purchases(),
            *MissionSaveData::Instance().MissionContainer, ClaimMissionRewardParameters(SaveManager::SaveInstance()));
        // There may be no HUD, or no counter for this resource, and both are passed over.
        if (const Handle<MainUIHelper> hud = MainUIHelper::Instance(); hud && !buyable->rewards.empty()) {
            if (const auto counter = hud->GetResourceRecordDisplay(buyable->rewards.front().resource)) {
                counter->UpdateUIManually();
            }
        }
        if (window) {
            // Must follow the booking above, since the buttons read the purchases to decide what
            // to show.
            window->UpdateSocialMediaButtons();
        }
    });
}

} // namespace Velmor
