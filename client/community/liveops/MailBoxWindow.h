#pragma once

#include "client/ui/windows/Window.h"
#include "engine/data/liveops/RedeemCodeAmountData.h"

namespace Velmor {

class Button;
class GridItemBubble;
class GridItemDisplay;
class Image;
class Label;
class MailBoxSaveState;
class MailBoxState;
class ResourceAmountDisplay;

/// The gift of a mail as a row of tiles: merge items, resources and trust tokens.
class MailRewardsDisplay final : public Component {
public:
    static void Describe(Type<MailRewardsDisplay>& type);

    /// Tokens count as well: a mail of tokens alone has something to claim.
    static bool HasRewards(const RedeemCodeAmountData& gift);

    void Setup(const RedeemCodeAmountData& gift);

private:
    Handle<GridItemDisplay> m_itemTemplate;
    Handle<ResourceAmountDisplay> m_resourceTemplate;
    Handle<GridItemDisplay> m_tokenTemplate;
    std::vector<Handle<GridItemDisplay>> m_items;
    std::vector<Handle<ResourceAmountDisplay>> m_resources;
    std::vector<Handle<GridItemDisplay>> m_tokens;
};

/// One mail in the mailbox: its title, the start of its message, its picture and its gift.
class MailBoxWindowItem final : public Component {
public:
    using OpenAction = std::function<void(Ref<MailBoxState>, int liveDataId)>;

    static void Describe(Type<MailBoxWindowItem>& type);

    void Setup(Ref<MailBoxState> state, Ref<MailBoxSaveState> mail, OpenAction openAction);
    void UpdateItem() const;
    void OpenWindowPopup();

    const Ref<MailBoxSaveState>& Mail() const { return m_mailBoxSaveState; }

private:
    void OnDestroy() override;

    Handle<Label> m_title;
    Handle<Label> m_msgText;
    Handle<Image> m_image;
    Handle<SceneObject> m_fade;
    Handle<SceneObject> m_notif;
    Handle<SceneObject> m_claimedIcon;
    Handle<Button> m_openButton;
    Handle<MailRewardsDisplay> m_GridRewardDisplay;
    OpenAction m_openAction;
    Ref<MailBoxState> m_mailBoxState;
    Ref<MailBoxSaveState> m_mailBoxSaveState;
};

/// The player's mails, newest last, each of which opens in a popup.
class MailBoxWindow final : public Window {
public:
    static void Describe(Type<MailBoxWindow>& type);
    /// A picture that the server names is looked up among the game's sprites, and nowhere else.
    static bool IsCatalogueSprite(std::string_view imageId);

    void Setup();
    void CreateMailMBs(const Ref<MailBoxState>& state);
    void OpenMailPopup(Ref<MailBoxState> state, int liveDataId);
    void DeleteMail(const Ref<MailBoxState>& state, const Ref<MailBoxSaveState>& mail);
    /// After a claim: the window's bubble of merge items, shown with the number it holds.
    void ShowClaimBubble(const AssetReference& itemSprite);
    void UpdateButtons() const;

    const std::vector<Handle<MailBoxWindowItem>>& Items() const { return m_mailItems; }

private:
    void OnShow() override;
    void OnHide() override;
    void Reload() override;
    void SetupSample() override { Setup(); }

    Handle<Transform> m_contentParent;
    Handle<MailBoxWindowItem> m_itemTemplate;
    Handle<SceneObject> m_claimBubble;
    Handle<Image> m_claimBubbleItemDisplay;
    Handle<Label> m_claimBubbleAmountDisplay;
    std::vector<Handle<MailBoxWindowItem>> m_mailItems;
    Ref<GridItemBubble> m_logicBubble;
};

/// One mail, opened: it is marked read, and its gift can be claimed.
class MailBoxWindowPopup final : public Window {
public:
    static void Describe(Type<MailBoxWindowPopup>& type);

    void Setup(Ref<MailBoxState> state, int liveDataId, Handle<MailBoxWindow> mailbox);
    void Claim(Ref<MailBoxState> state, int liveDataId);
    void ClaimPressed();

private:
    void OnHide() override {}

    Handle<Transform> m_contentParent;
    Handle<Button> m_claimButton;
    Handle<Label> m_title;
    Handle<Label> m_text;
    Handle<MailRewardsDisplay> m_GridRewardDisplay;
    Handle<SceneObject> m_claimedRewardFade;
    Handle<MailBoxWindow> m_mailbox;
    Ref<MailBoxState> m_state;
    int m_liveDataId = 0;
};

/// The HUD's way into the mailbox.
class MailBoxButton final : public Component {
public:
    static void Describe(Type<MailBoxButton>& type);

    void ClickButton();
};

/// The count of unread mails on the mailbox button.
class MailBoxNotif final : public Component {
public:
    static void Describe(Type<MailBoxNotif>& type);

    void UpdateButton(int newMails);

private:
    void OnStart() override;
    void OnDestroy() override;

    Handle<SceneObject> m_notif;
    Handle<Label> m_mailAmount;
};

} // namespace Velmor
