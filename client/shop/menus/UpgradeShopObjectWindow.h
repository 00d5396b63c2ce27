#pragma once

#include <functional>

#include "client/ui/windows/Window.h"
#include "platform/render/Texture.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

class Camera;
class Image;
class Label;
class MainFloorShopObjectScriptable;
class ResourceBuyButton;
class ShopObjectCosmeticCard;
class ShopObjectUpgradeBuyable;
class TextLocalizer;
class TextureImage;
class TilePlaceableControllerMB;
class TilePlaceableMB;
class UpgradableShopObject;
class UpgradeContainerDisplay;
class UpgradeWorkbenchDisplay;
struct ResourceAmount;

/// The next level of a container or a workbench, for coins or for gems: the piece as it looks, what the level brings,
/// and the looks that it grows into. The arrows step through every such piece in the shop.
class UpgradeShopObjectWindow final : public Window {
public:
    static void Describe(Type<UpgradeShopObjectWindow>& type);

    UpgradeShopObjectWindow();

    /// Opens it for the furniture mode's selected piece.
    static void Open(Handle<TilePlaceableControllerMB> placeableEditor, Handle<TilePlaceableMB> placeableMB,
                     Ref<UpgradableShopObject> upgradableShopObject);
    /// Sends the purchase; `finished` runs once it has been applied.
    static void UpgradeShopObject(const Ref<UpgradableShopObject>& upgradableShopObject,
                                  Ptr<const ShopObjectUpgradeBuyable> buyable, std::function<void()> finished);
    /// Whether an upgrade is waiting for its answer. A refused, failed or dropped one, and one of a scene that has
    /// ended, waits no longer.
    static bool ClientIsUpgrading();

    void Setup(Handle<TilePlaceableControllerMB> placeableEditor, Handle<TilePlaceableMB> placeableMB,
               Ref<UpgradableShopObject> upgradableShopObject);
    void SetupSample() override;

    void GoldButtonClicked();
    void GemButtonClicked();
    void ArrowButtonClicked(bool previous);
    void PreviousClicked() { ArrowButtonClicked(true); }
    void NextClicked() { ArrowButtonClicked(false); }

private:
    void OnShow() override;
    void OnHide() override;

    void Buy(Ptr<const ShopObjectUpgradeBuyable> buyable);
    /// With the piece and the record that the upgrade was sent for.
    void OnUpgradeFinished(const Handle<TilePlaceableMB>& placeableMB, const Ref<UpgradableShopObject>& upgraded);
    void SetupUpgradeButton(ResourceBuyButton& button, const std::optional<ResourceAmount>& cost,
                            Ptr<const ShopObjectUpgradeBuyable> buyable, TextLocalizer& levelText,
                            std::function<void()> action);
    void OnDestroy() override;
    void ShowPreview();
    void RemovePreviewInstance();
    void ClearPreviewRenderTexture();

    Handle<Label> m_levelText;
    Handle<Label> m_nextLevelText;
    /// Where the preview model is made; a stage of its own in the world, made with the first preview.
    Handle<Transform> m_previewHolder;
    Handle<Camera> m_previewCamera;
    Handle<TextureImage> m_previewRawImage;
    std::vector<Handle<ShopObjectCosmeticCard>> m_cosmeticCards;
    Handle<SceneObject> m_previousObjectButton;
    Handle<SceneObject> m_nextObjectButton;
    Handle<TextLocalizer> m_goldLevelReqText;
    Handle<TextLocalizer> m_gemLevelReqText;
    Handle<ResourceBuyButton> m_goldButton;
    Handle<ResourceBuyButton> m_gemButton;
    Handle<Label> m_maxLevelReachedText;
    Handle<UpgradeWorkbenchDisplay> m_nextWorkbenchDisplay;
    Handle<UpgradeWorkbenchDisplay> m_currentWorkbenchDisplay;
    Handle<UpgradeContainerDisplay> m_nextContainerDisplay;
    Handle<UpgradeContainerDisplay> m_currentContainerDisplay;
    /// The parent of both next-level displays.
    Handle<SceneObject> m_nextDisplays;

    static inline PerRun<bool> _clientIsUpgrading;
    /// The window that sent it, which ends with its scene.
    static inline PerRun<Handle<UpgradeShopObjectWindow>> s_upgradeSender;

    Handle<TilePlaceableControllerMB> m_placeableEditor;
    Handle<TilePlaceableMB> m_placeableMB;
    Ref<UpgradableShopObject> m_upgradableShopObject;
    Ptr<const MainFloorShopObjectScriptable> m_scriptable;
    Handle<SceneObject> m_previewInstance;
    /// What the preview camera draws into while the window shows; none while it is hidden.
    TextureRef m_previewRenderTexture;
};

} // namespace Velmor
