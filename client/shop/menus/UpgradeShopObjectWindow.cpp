/*
 * Sells the next level of a container or workbench. Setup stores the editor, the view and the
 * saved record of one piece and builds its preview and look cards; OnShow then fills texts,
 * displays and buttons from that record, so it has to run after Setup. A click on a price goes
 * through Buy to UpgradeShopObject, which sends the purchase and changes the local state only when
 * the answer arrives; OnUpgradeFinished then refreshes the piece in the shop and hides the window.
 * A static flag, read through ClientIsUpgrading, holds back a second purchase in the meantime.
 */
#include "client/shop/menus/UpgradeShopObjectWindow.h"

#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/furniture/ShopContainerFillVisualizationMB.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/furniture/TilePlaceableMB.h"
#include "client/shop/menus/ShopSave.h"
#include "client/shop/menus/UpgradeShopObjectDisplays.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/PlacedShopObject.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/nav/NavObstacle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/world/Camera.h"
#include "platform/world/MeshRenderer.h"

namespace Velmor {
namespace {

/// The template of the preview's stage, and the layer that only its camera sees.
constexpr std::string_view PreviewStage = "UpgradePreviewStage";
constexpr std::string_view PreviewLayer = "Preview";
/// The side of the square that the preview is drawn into, in pixels.
constexpr int PreviewTextureSize = 256;

//// None for a piece without that offer, or at the last level.
std::optional<ResourceAmount> LevelCost(Ptr<const ShopObjectUpgradeBuyable> buyable,
                                        const UpgradableShopObject& shopObject) {
    return buyable ? buyable->GetLevelCost(shopObject, ShopSave::Purchases()) : std::nullopt;
}

// Null when the view's placeable is not a main floor piece, or when the furniture inventory gives
// no upgradable record for it. ArrowButtonClicked uses that to leave such pieces out.
Ref<UpgradableShopObject> RecordOf(const TilePlaceableMB& view) {
    const Ptr<const PlacedMainFloorShopObject> piece = As<PlacedMainFloorShopObject>(view.LogicPlaceable.Get());
    return piece ? ShopSave::Furniture().GetUpgradableShopObject(*piece) : nullptr;
}

} // namespace

void UpgradeShopObjectWindow::Describe(Type<UpgradeShopObjectWindow>& type) {
    using Window = UpgradeShopObjectWindow;
    // The base needs its namespace here, because the alias above makes plain `Window` mean this
    // class.
    type.Base<Velmor::Window>()
        .Field("m_levelText", &Window::m_levelText)
        .Field("m_nextLevelText", &Window::m_nextLevelText)
        .Field("m_previewRawImage", &Window::m_previewRawImage)
        .Field("m_cosmeticCards", &Window::m_cosmeticCards)
        .Field("m_previousObjectButton", &Window::m_previousObjectButton)
        .Field("m_nextObjectButton", &Window::m_nextObjectButton)
        .Field("m_goldLevelReqText", &Window::m_goldLevelReqText)
        .Field("m_gemLevelReqText", &Window::m_gemLevelReqText)
        .Field("m_goldButton", &Window::m_goldButton)
        .Field("m_gemButton", &Window::m_gemButton)
        .Field("m_maxLevelReachedText", &Window::m_maxLevelReachedText)
        .Field("m_nextWorkbenchDisplay", &Window::m_nextWorkbenchDisplay)
        .Field("m_currentWorkbenchDisplay", &Window::m_currentWorkbenchDisplay)
        .Field("m_nextContainerDisplay", &Window::m_nextContainerDisplay)
        .Field("m_currentContainerDisplay", &Window::m_currentContainerDisplay)
        .Field("m_nextDisplays", &Window::m_nextDisplays)
        .Operation("GoldButtonClicked", &Window::GoldButtonClicked)
        .Operation("GemButtonClicked", &Window::GemButtonClicked)
        .Operation("PreviousClicked", &Window::PreviousClicked)
        .Operation("NextClicked", &Window::NextClicked);
}

UpgradeShopObjectWindow::UpgradeShopObjectWindow() {
    m_canOnlyExistOne = true;
    m_canHideWithFadeBackground = true;
    m_invokeQueueAfterHide = true;
}

void UpgradeShopObjectWindow::Open(Handle<TilePlaceableControllerMB> placeableEditor,
                                   Handle<TilePlaceableMB> placeableMB,
                                   Ref<UpgradableShopObject> upgradableShopObject) {
    // The lambda holds its own copies, so it doesn't depend on Open's parameters still existing
    // when it runs. OnShow dereferences the record, so this Setup has to come before it.
    WindowManager::Show<UpgradeShopObjectWindow>(
        [placeableEditor, placeableMB, upgradableShopObject](UpgradeShopObjectWindow& window) {
            window.Setup(placeableEditor, placeableMB, upgradableShopObject);
        });
}

// Not a pure query: it also clears a flag that is out of date. The purchase callback clears the
// flag when its answer arrives; if none does, the flag falls here once the sending window is gone
// or no request is under way.
bool UpgradeShopObjectWindow::ClientIsUpgrading() {
    if (*_clientIsUpgrading &&
        (!*s_upgradeSender || !ValidationRequestCallbackHandler::Instance()->OnGoingRequests())) {
        *_clientIsUpgrading = false;
    }
    return *_clientIsUpgrading;
}

void UpgradeShopObjectWindow::Setup(Handle<TilePlaceableControllerMB> placeableEditor,
                                    Handle<TilePlaceableMB> placeableMB,
                                    Ref<UpgradableShopObject> upgradableShopObject) {
    // The parameters are taken by value because ArrowButtonClicked passes m_placeableEditor
    // itself, so the member is assigned from a copy and not from itself.
    m_placeableEditor = std::move(placeableEditor);
    m_placeableMB = std::move(placeableMB);
    m_upgradableShopObject = std::move(upgradableShopObject);
    // ShowPreview picks the look from m_scriptable and the record, so both are set before it is
    // called.
    m_scriptable = MainFloorShopObjectScriptable::Of(m_upgradableShopObject->mainFloorShopObject);
    ShowPreview();
    const std::vector<LevelCosmetic>& looks = m_scriptable->m_cosmetics;
    // Runs over the cards, not the looks: with four cards and three looks, cards 0 to 2 are filled
    // and card 3 is switched off. Looks beyond the last card are not shown.
    for (int index = 0; index < CountOf(m_cosmeticCards); ++index) {
        const bool shown = index < CountOf(looks);
        m_cosmeticCards[index]->Owner()->SetActive(shown);
        if (shown) {
            // A look counts as unlocked from its own level on: one that needs level 5 is locked at
            // 4 and unlocked at 5.
            m_cosmeticCards[index]->Setup(looks[index],
                                          m_upgradableShopObject->upgradeLevel >= looks[index].m_upgradeLevelReq);
        }
    }
}

// Takes the first bookshelf, or the alchemy workbench if there is none. Without an editor and a
// view, the arrows do nothing and OnUpgradeFinished has no piece to refresh.
void UpgradeShopObjectWindow::SetupSample() {
    const Ref<UpgradableShopObject> record = ShopSave::Furniture().bookshelves.empty()
                                                 ? ShopSave::Furniture().GetWorkbench(FurnitureType::WorkbenchAlchemy)
                                                 : ShopSave::Furniture().bookshelves.front();
    Setup({}, {}, record);
}

void UpgradeShopObjectWindow::ShowPreview() {
    const LevelCosmetic& look = m_scriptable->GetHighestAvailableCosmetics(m_upgradableShopObject);
    RemovePreviewInstance();
    // The stage is made once and kept; when the arrows change the piece, only the model on it is
    // replaced.
    if (!m_previewHolder) {
        m_previewHolder = Instantiate(PreviewStage)->GetTransform();
        m_previewCamera = m_previewHolder->Owner()->FindInChildren<Camera>();
    }
    // OnHide lets go of the texture, so the next showing makes a new one and connects the camera
    // and the image to it again. While the arrows step through pieces it still exists, and this is
    // skipped.
    if (!m_previewRenderTexture) {
        m_previewRenderTexture = Texture::RenderTarget({PreviewTextureSize, PreviewTextureSize});
        m_previewCamera->SetTargetTexture(m_previewRenderTexture);
        m_previewCamera->SetEnabled(true);
        m_previewRawImage->SetTexture(m_previewRenderTexture);
        m_previewRawImage->SetEnabled(true);
    }
    // A look without a prefab leaves the stage empty, as the previous model is already gone; the
    // rest of the window still works.
    if (!look.m_prefabRef.IsValid()) {
        return;
    }
    m_previewInstance = Instantiate(look.m_prefabRef.Key(), m_previewHolder.Get());
    // Inactive parts get the layer too, so that one switched on later is still seen by the preview
    // camera.
    for (const Handle<MeshRenderer>& renderer : m_previewInstance->FindAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->SetLayer(PreviewLayer);
    }
    // A model, not a piece of the shop: nothing touches it and nobody walks round it.
    if (const Handle<TilePlaceableMB> view = m_previewInstance->Find<TilePlaceableMB>()) {
        view->SetCollidersEnabled(false);
        view->SetObstacleEnabled(false);
    }
    // Its props all show, as they do while nothing empties them.
    if (const Handle<ShopContainerFillVisualizationMB> fill =
            m_previewInstance->Find<ShopContainerFillVisualizationMB>()) {
        fill->SetEnabled(false);
    }
}

void UpgradeShopObjectWindow::OnShow() {
    const UpgradableShopObject& record = *m_upgradableShopObject;
    const FurnitureType type = record.mainFloorShopObject->FurnitureType;
    const bool workbench = ContainerTypeHelpers::IsWorkbench(type);
    // Anything that is neither a workbench nor a container has no display to fill, so the window
    // closes itself before touching one.
    if (!workbench && !ContainerTypeHelpers::IsContainer(type)) {
        TooltipManager::MenuMessage("This object can't be upgraded!");
        Hide();
        return;
    }
    // Both pairs are switched every time, since the arrows can lead from a workbench to a
    // container within the same window.
    for (const auto& display : {m_nextWorkbenchDisplay, m_currentWorkbenchDisplay}) {
        display->Owner()->SetActive(workbench);
    }
    for (const auto& display : {m_nextContainerDisplay, m_currentContainerDisplay}) {
        display->Owner()->SetActive(!workbench);
    }
    if (workbench) {
        m_nextWorkbenchDisplay->Setup(record);
        m_currentWorkbenchDisplay->SetupCurrentOnly(record);
    } else {
        m_nextContainerDisplay->Setup(record);
        m_currentContainerDisplay->SetupCurrentOnly(record);
    }
    m_headline->SetText(LocalizationExtensions::GetLocalizedShopObject(*record.mainFloorShopObject));
    m_levelText->SetText(ToText(record.upgradeLevel));
    m_nextLevelText->SetText(ToText(record.upgradeLevel + 1));

    const Ptr<const ShopObjectUpgradeBuyable> gold = record.mainFloorShopObject->upgradeBuyableGold;
    const Ptr<const ShopObjectUpgradeBuyable> gem = record.mainFloorShopObject->upgradeBuyableGem;
    const std::optional<ResourceAmount> goldCost = LevelCost(gold, record);
    const std::optional<ResourceAmount> gemCost = LevelCost(gem, record);
    // One offer is enough: a piece with no gold cost but a gem cost still shows its next level,
    // and the last-level text appears only when both are missing.
    const bool upgradable = goldCost || gemCost;
    m_maxLevelReachedText->Owner()->SetActive(!upgradable);
    m_nextDisplays->SetActive(upgradable);
    SetupUpgradeButton(*m_goldButton, goldCost, gold, *m_goldLevelReqText,
                       [self = Handle(this)] { self->GoldButtonClicked(); });
    SetupUpgradeButton(*m_gemButton, gemCost, gem, *m_gemLevelReqText,
                       [self = Handle(this)] { self->GemButtonClicked(); });
}

// Without a cost the button disappears. With a cost but too low a player level, the button stays
// visible with its price but can't be pressed, and the text names the level that is required.
void UpgradeShopObjectWindow::SetupUpgradeButton(ResourceBuyButton& button, const std::optional<ResourceAmount>& cost,
                                                 Ptr<const ShopObjectUpgradeBuyable> buyable, TextLocalizer& levelText,
                                                 std::function<void()> action) {
    button.Owner()->SetActive(cost.has_value());
    // Hidden before the early return, so that the requirement of a piece shown earlier can't
    // remain on screen.
    levelText.Owner()->SetActive(false);
    if (!cost) {
        return;
    }
    const auto requirement = ShopObjectUpgradeBuyableLogic::PlayerLevelRequirementMet(buyable, *m_upgradableShopObject,
                                                                                      PlayerData::Instance());
    button.SetExtraInteractable(requirement.met);
    button.Setup(*cost, std::move(action));
    levelText.Owner()->SetActive(!requirement.met);
    if (!requirement.met) {
        levelText.UpdateText(requirement.requiredLevel);
    }
}

void UpgradeShopObjectWindow::GoldButtonClicked() {
    Buy(m_upgradableShopObject->mainFloorShopObject->upgradeBuyableGold);
}

void UpgradeShopObjectWindow::GemButtonClicked() {
    Buy(m_upgradableShopObject->mainFloorShopObject->upgradeBuyableGem);
}

void UpgradeShopObjectWindow::Buy(Ptr<const ShopObjectUpgradeBuyable> buyable) {
    // A click while another upgrade waits for its answer is dropped, as is one on a piece without
    // this offer. The sender is recorded before the request goes out, because ClientIsUpgrading
    // checks it.
    if (ClientIsUpgrading() || !buyable) {
        return;
    }
    *s_upgradeSender = Handle(this);
    // The answer finishes the piece and the record that were sent, whichever the arrows show by then.
    UpgradeShopObject(m_upgradableShopObject, buyable,
                      [self = Keep(this), view = m_placeableMB, record = m_upgradableShopObject] {
                          self->OnUpgradeFinished(view, record);
                      });
}

void UpgradeShopObjectWindow::UpgradeShopObject(const Ref<UpgradableShopObject>& upgradableShopObject,
                                                Ptr<const ShopObjectUpgradeBuyable> buyable,
                                                std::function<void()> finished) {
    *_clientIsUpgrading = true;
    // The callback holds the record by reference count, so the purchase reaches the same record
    // even if the window has moved to another piece.
    BuyableValidationWrapper::PurchaseShopObjectUpgradeBuyable(
        *buyable, *upgradableShopObject,
        [record = upgradableShopObject, buyable, finished](const PurchaseBuyableServerResponse&) {
            *_clientIsUpgrading = false;
            // Read before Purchase raises the level, so the message can name both: from 3 to 4,
            // say.
            const int before = record->upgradeLevel;
            const bool upgraded = ShopObjectUpgradeBuyableLogic::Purchase(
                buyable, *record, ShopSave::Purse(), ShopSave::Furniture(), PlayerData::Instance(),
                ShopSave::Purchases(), ShopSave::Missions(), ShopSave::RewardParameters());
            // The message is left out while other windows are waiting in the queue.
            if (upgraded && WindowManager::IsQueueEmpty()) {
                TooltipManager::GlobalMessage(TooltipLocalizations::UpgradedShobObject(before, record->upgradeLevel));
            }
            if (finished) {
                finished();
            }
        });
}

void UpgradeShopObjectWindow::OnUpgradeFinished(const Handle<TilePlaceableMB>& placeableMB,
                                                const Ref<UpgradableShopObject>& upgraded) {
    // The record is already upgraded at this point; only the refresh of the view is skipped when
    // the editor or the piece has gone.
    if (m_placeableEditor && placeableMB) {
        m_placeableEditor->UpdateObjectAfterUpgrade(placeableMB, upgraded);
    }
    // The answer can arrive after the window has ended, and then there is nothing to hide.
    if (IsAlive()) {
        Hide();
    }
}

void UpgradeShopObjectWindow::ArrowButtonClicked(bool previous) {
    if (!m_placeableEditor) {
        return;
    }
    // The list is built anew on each click, so it follows the pieces that stand in the shop now.
    // The filter also ensures that the record passed to Setup below, which dereferences it, is not
    // null.
    const std::vector<Handle<TilePlaceableMB>> pieces =
        Where(m_placeableEditor->TilePlaceableMBs(),
              [](const Handle<TilePlaceableMB>& view) { return view && static_cast<bool>(RecordOf(*view)); });
    if (pieces.empty()) {
        return;
    }
    int index = FindIndex(pieces, [&](const Handle<TilePlaceableMB>& view) { return view == m_placeableMB; });
    // Steps wrap round at both ends: with three pieces, next from 2 gives 3 and becomes 0, and
    // previous from 0 gives -1 and becomes 2.
    index += previous ? -1 : 1;
    if (index < 0) {
        index = CountOf(pieces) - 1;
    } else if (index >= CountOf(pieces)) {
        index = 0;
    }
    RemovePreviewInstance();
    Owner()->SetActive(false);
    Setup(m_placeableEditor, pieces[index], RecordOf(*pieces[index]));
    // The window is already open, so OnShow is called directly to fill it for the new piece.
    OnShow();
    Owner()->SetActive(true);
}

void UpgradeShopObjectWindow::OnHide() {
    // The model and the texture go, but the stage stays until OnDestroy, ready for another
    // preview.
    RemovePreviewInstance();
    ClearPreviewRenderTexture();
}

void UpgradeShopObjectWindow::OnDestroy() {
    if (m_previewHolder) {
        // The stage was made without a parent, so it doesn't go with the window and has to be
        // destroyed by name.
        m_previewHolder->Owner()->Destroy();
    }
}

void UpgradeShopObjectWindow::RemovePreviewInstance() {
    // The handle is not reset, so this relies on the handle of a destroyed object testing as
    // empty: the arrows reach this twice in a row, once directly and once through ShowPreview.
    if (m_previewInstance) {
        m_previewInstance->DestroyNow();
    }
}

void UpgradeShopObjectWindow::ClearPreviewRenderTexture() {
    if (m_previewCamera) {
        // Switched off before its target is taken away, so it never draws without one.
        m_previewCamera->SetEnabled(false);
        m_previewCamera->SetTargetTexture(nullptr);
    }
    m_previewRawImage->SetEnabled(false);
    m_previewRawImage->SetTexture(nullptr);
    m_previewRenderTexture.reset();
}

} // namespace Velmor
