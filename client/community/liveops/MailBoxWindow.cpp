/*
 * Shows the player's mails as a list of rows, opens one in a popup, and claims the gift inside.
 * Rows and popup work on the same saved mail records, so reading or claiming changes those records
 * and the views are then refreshed from them. Reading, claiming and deleting each go to the server
 * first, and the local logic runs in the callback. Those callbacks can outlive the windows, so
 * they hold the state by reference and test the windows before touching them. A separate badge
 * follows the unread count raised by MailBoxManagerMB.
 */
#include "client/community/liveops/MailBoxWindow.h"

#include "client/community/liveops/MailBoxManagerMB.h"
#include "client/designdata/board/GridItemScriptable.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/server/wrappers/LiveOpsValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/lists/ObjectPool.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/logic/liveops/MailBoxLogic.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/GridItemBubble.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/liveops/MailBoxState.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// How long input stays blocked at most while a read or claim request is under way; the callback
// lifts the block earlier.
constexpr float RequestBlockSeconds = 5;

// Finds a mail by its live data id. Callbacks look it up again this way, since the mail may have
// left the box in the meantime; the result is then null.
Ref<MailBoxSaveState> MailOf(const MailBoxState& state, int liveDataId) {
    return FirstOrDefault(state.mailBoxSaveStates, [&](const Ref<MailBoxSaveState>& mail) {
        return mail->mailBoxLiveCrossSave.liveDataId == liveDataId;
    });
}

} // namespace

void MailRewardsDisplay::Describe(Type<MailRewardsDisplay>& type) {
    type.Base<Component>()
        .Field("m_itemTemplate", &MailRewardsDisplay::m_itemTemplate)
        .Field("m_resourceTemplate", &MailRewardsDisplay::m_resourceTemplate)
        .Field("m_tokenTemplate", &MailRewardsDisplay::m_tokenTemplate);
}

// Looks at the lists as they arrive, before the filters in Setup. One entry of any of the three
// kinds is enough.
bool MailRewardsDisplay::HasRewards(const RedeemCodeAmountData& gift) {
    return !gift.gridItemAmounts.empty() || !gift.resourceAmounts.empty() || !gift.tokenAmounts.empty();
}

// Fills one pool of displays for each kind of reward. Entries that cannot be drawn are filtered
// out beforehand, so that display and entry share one index: for items A, none, B, two displays
// are used, 0 for A and 1 for B.
void MailRewardsDisplay::Setup(const RedeemCodeAmountData& gift) {
    const Ptr<Transform> parent = GetTransform();
    const auto items = Where(gift.gridItemAmounts, [](const GridItemAmount& item) { return item.gridItemData; });
    UseFirstOfPool(m_items, CountOf(items), m_itemTemplate, parent);
    for (int index = 0; index < CountOf(items); ++index) {
        const Ptr<const GridItemData> item = items.at(index).gridItemData;
        m_items.at(index)->SetAmount({.gridItem = item, .amount = items.at(index).amount});
        m_items.at(index)->SetImage(IGridItemScriptable::Instances[item->Id]->GetUIAssetReferenceSprite());
    }
    const auto resources = Where(gift.resourceAmounts, [](const ResourceAmount& amount) { return amount.resource; });
    UseFirstOfPool(m_resources, CountOf(resources), m_resourceTemplate, parent);
    for (int index = 0; index < CountOf(resources); ++index) {
        m_resources.at(index)->SetAmount(resources.at(index));
    }
    // Tokens of characters without an asset are dropped here, because the loop below looks each
    // one up by its id.
    const auto tokens = Where(gift.tokenAmounts, [](const TokenAmount& token) {
        return TrustCharacterDataScriptable::Instances.ContainsKey(token.trustCharId);
    });
    UseFirstOfPool(m_tokens, CountOf(tokens), m_tokenTemplate, parent);
    for (int index = 0; index < CountOf(tokens); ++index) {
        const TokenAmount& token = tokens.at(index);
        m_tokens.at(index)->SetImage(TrustCharacterDataScriptable::Instances[token.trustCharId]->m_tokenRef);
        m_tokens.at(index)->FindInChildren<Label>()->SetText(Format("x{0}", token.amount));
    }
}

void MailBoxWindowItem::Describe(Type<MailBoxWindowItem>& type) {
    type.Base<Component>()
        .Field("m_title", &MailBoxWindowItem::m_title)
        .Field("m_msgText", &MailBoxWindowItem::m_msgText)
        .Field("m_image", &MailBoxWindowItem::m_image)
        .Field("m_fade", &MailBoxWindowItem::m_fade)
        .Field("m_notif", &MailBoxWindowItem::m_notif)
        .Field("m_claimedIcon", &MailBoxWindowItem::m_claimedIcon)
        .Field("m_openButton", &MailBoxWindowItem::m_openButton)
        .Field("m_GridRewardDisplay", &MailBoxWindowItem::m_GridRewardDisplay)
        .Operation("OpenWindowPopup", &MailBoxWindowItem::OpenWindowPopup);
}

// Binds the row to its mail and fills in what stays fixed: title, message, picture and gift.
// UpdateItem then sets the parts that change as the mail is read or claimed.
void MailBoxWindowItem::Setup(Ref<MailBoxState> state, Ref<MailBoxSaveState> mail, OpenAction openAction) {
    m_mailBoxState = std::move(state);
    m_mailBoxSaveState = std::move(mail);
    m_openAction = std::move(openAction);
    const MailBoxLiveDataCrossSave& content = m_mailBoxSaveState->mailBoxLiveCrossSave;
    m_claimedIcon->SetActive(m_mailBoxSaveState->rewardsClaimed);
    m_title->SetText(content.title);
    m_msgText->SetText(content.message);
    const bool hasPicture = MailBoxWindow::IsCatalogueSprite(content.ImageId);
    // Without a usable picture the whole image object is hidden, so a reused template sprite does
    // not show through.
    m_image->Owner()->SetActive(hasPicture);
    if (hasPicture) {
        ContentLoader::SetSprite(AssetReference(content.ImageId), m_image);
    }
    m_GridRewardDisplay->Setup(content.redeemCodeAmountData);
    UpdateItem();
}

// Reads the mail record afresh on every call, so it can be repeated whenever the window is shown
// or reloaded. The claimed icon needs both a gift and a claim; a plain letter never shows it.
void MailBoxWindowItem::UpdateItem() const {
    m_fade->SetActive(m_mailBoxSaveState->read);
    m_notif->SetActive(!m_mailBoxSaveState->read);
    m_claimedIcon->SetActive(
        MailRewardsDisplay::HasRewards(m_mailBoxSaveState->mailBoxLiveCrossSave.redeemCodeAmountData) &&
        m_mailBoxSaveState->rewardsClaimed);
}

void MailBoxWindowItem::OpenWindowPopup() {
    // The action is copied before the call, so it stays valid even if the row is destroyed while
    // it runs.
    if (const OpenAction action = m_openAction) {
        action(m_mailBoxState, m_mailBoxSaveState->mailBoxLiveCrossSave.liveDataId);
    }
}

void MailBoxWindowItem::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

void MailBoxWindow::Describe(Type<MailBoxWindow>& type) {
    type.Base<Window>()
        .Field("m_contentParent", &MailBoxWindow::m_contentParent)
        .Field("m_itemTemplate", &MailBoxWindow::m_itemTemplate)
        .Field("m_claimBubble", &MailBoxWindow::m_claimBubble)
        .Field("m_claimBubbleItemDisplay", &MailBoxWindow::m_claimBubbleItemDisplay)
        .Field("m_claimBubbleAmountDisplay", &MailBoxWindow::m_claimBubbleAmountDisplay);
}

// Accepts only an id found among the game's own sprites; an empty or unknown id means the mail is
// shown without a picture.
bool MailBoxWindow::IsCatalogueSprite(std::string_view imageId) {
    return !imageId.empty() && Assets::Sprites().Find(imageId);
}

// Fills the list from the save and hides the claim bubble, which stays hidden until a claimed item
// has landed.
void MailBoxWindow::Setup() {
    CreateMailMBs(MailBoxSaveData::Instance().mailBoxLiveState);
    m_claimBubble->SetActive(false);
}

// Rebuilds the list from scratch: the old rows are destroyed and forgotten before new ones are
// cloned, so no mail appears twice.
void MailBoxWindow::CreateMailMBs(const Ref<MailBoxState>& state) {
    for (const Handle<MailBoxWindowItem>& item : m_mailItems) {
        item->Owner()->Destroy();
    }
    m_mailItems.clear();
    // Each row gets a copy of this action. It holds the window as a handle and not as an owner, so
    // a tap that arrives after the window is gone does nothing.
    const auto open = [window = Handle<MailBoxWindow>(this)](Ref<MailBoxState> mails, int liveDataId) {
        if (window) {
            window->OpenMailPopup(std::move(mails), liveDataId);
        }
    };
    // A letter set aside stays in the box, off the screen.
    for (const Ref<MailBoxSaveState>& mail : Where(state->mailBoxSaveStates, &MailBoxSaveState::IsSound)) {
        const Handle<MailBoxWindowItem> item = Clone(m_itemTemplate, m_contentParent);
        item->Owner()->SetActive(true);
        item->Setup(state, mail, open);
        m_mailItems.push_back(item);
    }
}

void MailBoxWindow::OnShow() {
    UpdateButtons();
}

void MailBoxWindow::Reload() {
    UpdateButtons();
}

// Repaints the existing rows only. Mails that arrive while the window is open get their row at the
// next Setup.
void MailBoxWindow::UpdateButtons() const {
    for (const Handle<MailBoxWindowItem>& item : m_mailItems) {
        item->UpdateItem();
    }
}

void MailBoxWindow::OnHide() {
    // The bubble's sprite is set only in ShowClaimBubble, which also activates the bubble, so an
    // active bubble is the sign that there is a sprite to release.
    if (m_claimBubble->IsActiveSelf()) {
        ContentLoader::ReleaseSprite(m_claimBubbleItemDisplay);
    }
}

void MailBoxWindow::OpenMailPopup(Ref<MailBoxState> state, int liveDataId) {
    // The popup gets the id rather than the mail, and looks the record up itself. It also gets a
    // handle to this window, as the place where claimed items fly to.
    WindowManager::Show<MailBoxWindowPopup>([state, liveDataId, window = Handle<MailBoxWindow>(this)](
                                                MailBoxWindowPopup& popup) { popup.Setup(state, liveDataId, window); },
                                            {.reloadPrevious = true});
}

// The mail leaves the local box only in the callback. Only its id is captured, so the deletion
// does not depend on the record passed in.
void MailBoxWindow::DeleteMail(const Ref<MailBoxState>& state, const Ref<MailBoxSaveState>& mail) {
    if (!state || !mail) {
        return;
    }
    const int id = mail->mailBoxLiveCrossSave.liveDataId;
    MailBoxValidation::DeleteMail(MakeRef<MailBoxValidationData>(id),
                                  [state, id](const BaseResponse&) { MailBoxLogic::DeleteMail(*state, id); });
}

// Called when the flight of a claimed item has finished. It shows that item's sprite with the
// number of items in the bubble.
void MailBoxWindow::ShowClaimBubble(const AssetReference& itemSprite) {
    const std::vector<Ref<GridItemBubble>>& bubbles = GridSaveData::Instance().bubbles;
    // The newest bubble in the save is picked at the first claim and then kept, so later claims in
    // this window go on counting the same one. If it holds 4 items the text is "4"; with no bubble
    // at all it is "0".
    if (!m_logicBubble && !bubbles.empty()) {
        m_logicBubble = bubbles.back();
    }
    m_claimBubble->SetActive(true);
    ContentLoader::SetSprite(itemSprite, m_claimBubbleItemDisplay);
    m_claimBubbleAmountDisplay->SetText(Format("{0}", m_logicBubble ? CountOf(m_logicBubble->itemsInBubble) : 0));
}

void MailBoxWindowPopup::Describe(Type<MailBoxWindowPopup>& type) {
    type.Base<Window>()
        .Field("m_contentParent", &MailBoxWindowPopup::m_contentParent)
        .Field("m_claimButton", &MailBoxWindowPopup::m_claimButton)
        .Field("m_title", &MailBoxWindowPopup::m_title)
        .Field("m_text", &MailBoxWindowPopup::m_text)
        .Field("m_GridRewardDisplay", &MailBoxWindowPopup::m_GridRewardDisplay)
        .Field("m_claimedRewardFade", &MailBoxWindowPopup::m_claimedRewardFade)
        .Operation("ClaimPressed", &MailBoxWindowPopup::ClaimPressed);
}

void MailBoxWindowPopup::Setup(Ref<MailBoxState> state, int liveDataId, Handle<MailBoxWindow> mailbox) {
    m_mailbox = std::move(mailbox);
    m_state = std::move(state);
    m_liveDataId = liveDataId;
    const Ref<MailBoxSaveState> mail = MailOf(*m_state, liveDataId);
    // Stops before any text is set or any request is sent if the mail is gone or not sound, and
    // closes the popup.
    if (!MailBoxSaveState::IsSound(mail)) {
        Hide();
        return;
    }
    const MailBoxLiveDataCrossSave& content = mail->mailBoxLiveCrossSave;
    m_title->SetText(content.title);
    m_text->SetText(content.message);
    // Set on each Setup, because ClaimPressed turns the button off and a popup shown again for
    // another mail needs it back.
    m_claimButton->SetInteractable(!mail->rewardsClaimed);
    // Only mails with a positive id are reported to the server as read; others are shown without a
    // request. Claim draws the same line.
    if (liveDataId > 0) {
        EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
        MailBoxValidation::ReadMail(MakeRef<MailBoxValidationData>(liveDataId),
                                    [state = m_state, liveDataId](const BaseResponse&) {
                                        EventSystemController::ClearDisableInputTimer();
                                        // The record is marked first and the count raised after
                                        // it, so the badge already leaves this mail out.
                                        MailBoxLogic::ReadMail(*state, liveDataId);
                                        MailBoxManagerMB::MailRead();
                                    });
    }
    const bool hasRewards = MailRewardsDisplay::HasRewards(content.redeemCodeAmountData);
    m_GridRewardDisplay->Owner()->SetActive(hasRewards);
    // With a gift, either the claim button or the claimed fade is visible, never both; without
    // one, both are hidden along with the reward display.
    m_claimButton->Owner()->SetActive(hasRewards && !mail->rewardsClaimed);
    m_claimedRewardFade->SetActive(hasRewards && mail->rewardsClaimed);
    if (hasRewards) {
        m_GridRewardDisplay->Setup(content.redeemCodeAmountData);
    }
}

void MailBoxWindowPopup::ClaimPressed() {
    // Turned off before the request, so a second press cannot send another claim for the same
    // mail.
    m_claimButton->SetInteractable(false);
    Claim(m_state, m_liveDataId);
}

void MailBoxWindowPopup::Claim(Ref<MailBoxState> state, int liveDataId) {
    if (liveDataId <= 0 || !state) {
        return;
    }
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    // Keeps the popup object in memory until the answer arrives, though it may have closed by
    // then; IsAlive tells the two cases apart.
    const auto claimed = [self = Keep(this), state, liveDataId](const BaseResponse&) {
        EventSystemController::ClearDisableInputTimer();
        const Ref<MailBoxSaveState> mail = MailOf(*state, liveDataId);
        // ClaimMail hands out the gift from the saved mail. If it refuses, or the mail has gone,
        // nothing is animated and the popup stays as it is. The local reference keeps the gift
        // readable afterwards.
        if (!mail || !MailBoxLogic::ClaimMail(*state, liveDataId, GridSaveData::Instance().bubbles,
                                              *ResourceSaveData::Instance().inventory,
                                              TrustCharacterSaveData::Instance().unlockedTrustCharacters)) {
            return;
        }
        const RedeemCodeAmountData& gift = mail->mailBoxLiveCrossSave.redeemCodeAmountData;
        // The flights are only for show. Of each kind just the first entry flies, so a gift of
        // three resources and two items makes two flights, although the whole mail was claimed
        // above.
        if (!gift.resourceAmounts.empty() && gift.resourceAmounts.front().resource) {
            const ResourceAmount& first = gift.resourceAmounts.front();
            FlyingRewardManager::ShowReward(*first.resource, nullptr, first.amount, {.waitForTargetToBeActive = true});
        }
        if (!gift.gridItemAmounts.empty() && gift.gridItemAmounts.front().gridItemData) {
            const GridItemAmount& first = gift.gridItemAmounts.front();
            const AssetReference sprite =
                IGridItemScriptable::Instances[first.gridItemData->Id]->GetUIAssetReferenceSprite();
            // If the popup has closed, the item still flies, but without the mailbox as its
            // target, and no claim bubble follows.
            const Handle<MailBoxWindow> mailbox = self->IsAlive() ? self->m_mailbox : nullptr;
            FlyingRewardManager::ShowReward(sprite, nullptr, first.amount,
                                            {.target = mailbox ? mailbox->Owner()->GetTransform() : nullptr,
                                             .allRewardsFinishedCallback = [mailbox, sprite] {
                                                 if (mailbox) {
                                                     mailbox->ShowClaimBubble(sprite);
                                                 }
                                             }});
        }
        if (self->IsAlive()) {
            // Matches what Setup would show for a claimed mail, without running it again and
            // sending another read request.
            self->m_claimButton->Owner()->SetActive(false);
            self->m_claimedRewardFade->SetActive(true);
        }
    };
    MailBoxValidation::ClaimMail(MakeRef<MailBoxValidationData>(liveDataId), claimed);
}

void MailBoxButton::Describe(Type<MailBoxButton>& type) {
    type.Base<Component>().Operation("ClickButton", &MailBoxButton::ClickButton);
}

void MailBoxButton::ClickButton() {
    WindowManager::Show<MailBoxWindow>([](MailBoxWindow& window) { window.Setup(); });
}

void MailBoxNotif::Describe(Type<MailBoxNotif>& type) {
    type.Base<Component>().Field("m_notif", &MailBoxNotif::m_notif).Field("m_mailAmount", &MailBoxNotif::m_mailAmount);
}

// Subscribes first and then asks for the count to be raised again, so the badge gets its number at
// once. In the other order the event would pass before this handler was there, and the badge would
// wait for the next fetch or read mail.
void MailBoxNotif::OnStart() {
    MailBoxManagerMB::OnUpdateMailState->Add(this, &MailBoxNotif::UpdateButton);
    if (MailBoxManagerMB::Instance()) {
        MailBoxManagerMB::MailRead();
    }
}

void MailBoxNotif::OnDestroy() {
    MailBoxManagerMB::OnUpdateMailState->Remove(this, &MailBoxNotif::UpdateButton);
}

// A count of 3 shows the badge with "3"; at 0 the text is emptied and the badge hidden.
void MailBoxNotif::UpdateButton(int newMails) {
    m_mailAmount->SetText(newMails > 0 ? Format("{0}", newMails) : "");
    m_notif->SetActive(newMails > 0);
}

} // namespace Velmor
