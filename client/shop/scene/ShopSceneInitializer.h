#pragma once

#include "client/frame/scenes/SceneInitBehaviour.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

class CustomerManagerMB;
class ShopGridManagerMB;

/// Brings the shop up behind the curtain: the floor with its edit modes, then the customers. Its state entry says
/// that the shop scene is running.
class ShopSceneInitializer final : public SceneInitBehaviour {
public:
    static void Describe(Type<ShopSceneInitializer>& type);

    /// How long the shop waits for the customers that the server is about to send.
    static constexpr float CustomerAnswerSeconds = 3;

    Routine InitializeScene() override;
    void PlaySound();

    // For the debug buttons.
    void removetenhaggle() { AddHaggle(-10); }
    void removefifty() { AddHaggle(-50); }
    void addtenhaggle() { AddHaggle(10); }
    void addeightyhaggle() { AddHaggle(80); }

protected:
    void OnWake() override;

private:
    static void AddHaggle(int amount);

    Handle<ShopGridManagerMB> m_shopGridManagerMB;
    Handle<CustomerManagerMB> m_customerManagerMB;
    AssetReference m_enterShopSceneSound;
};

} // namespace Velmor
