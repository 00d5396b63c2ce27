#pragma once

#include "core/time/DateTime.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Image;
class Resource;

/// The HUD's way to the market. It is marked while new offers or the free chest wait there.
class MergeMarketButton final : public Component {
public:
    static void Describe(Type<MergeMarketButton>& type);

    void ShowMergeMarketMenu();

    Handle<Button> m_button;
    /// The next opening points the player to an offer of it.
    Ptr<const Resource> m_resourceToFindInMenu;

private:
    void OnStart() override;

    void UpdateHasFreeChest();
    void UpdateNotification();
    void LogOpening() const;

    Handle<Image> m_notifImg;
    /// The name of the offer's asset.
    std::string m_freeChestBuyable;

    /// As it was when the board started.
    DateTime m_expireTime;
    bool m_hasOpened = false;
    bool m_hasFreeChest = false;
};

} // namespace Velmor
