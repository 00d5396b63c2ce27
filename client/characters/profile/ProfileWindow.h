#pragma once

#include <optional>

#include <boost/describe/enum.hpp>

#include "client/ui/windows/tabs/TabMenu.h"

namespace Velmor {

class Button;
class InboxTab;
class ProfileTab;
class ResourceAmountTextDisplay;
class ResourceBuyable;

/// The player's own pages, and a reward for a first visit to each of the game's social pages.
class ProfileWindow final : public TabMenu {
public:
    /// A way out to one social page, with what it pays once per account.
    struct SocialMediaButton {
        enum class SocialMediaEnum { NONE = 0, Discord = 1, Facebook = 2, Twitter = 3, Instagram = 4, TikTok = 5 };
        BOOST_DESCRIBE_NESTED_ENUM(SocialMediaEnum, NONE, Discord, Facebook, Twitter, Instagram, TikTok)

        static void Describe(Type<SocialMediaButton>& type);

        Ptr<const ResourceBuyable> Buyable() const;
        bool HasGivenButtonReward() const;
        void UpdateButton() const;

        SocialMediaEnum m_socialMedia = SocialMediaEnum::NONE;
        Handle<Button> m_button;
        Handle<ResourceAmountTextDisplay> m_rewardDisplay;
        std::string m_resourceBuyableScriptable;
    };

    static void Describe(Type<ProfileWindow>& type);

    void SocialMediaButtonPressed(size_t index);
    void UpdateSocialMediaButtons() const;

private:
    std::vector<Handle<Tab>> SetupMenu() override;
    void OnShowTabMenu() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnDestroy() override;
    void ClaimReward(std::optional<size_t> index);

    Handle<ProfileTab> m_profileTab;
    Handle<InboxTab> m_inboxTab;
    std::vector<SocialMediaButton> m_socialMediaButtons;
    // Indices into m_socialMediaButtons.
    std::optional<size_t> m_pressedSocialMediaButton;
    std::optional<size_t> m_rewardSocialMediaButton;
};

} // namespace Velmor
