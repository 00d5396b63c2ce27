/*
 * Runs the avatar editor's item buttons and the window that sells items not yet owned. A derived
 * Setup stores the item and its handler, then calls SetupCommon and UpdateBuyableState, which
 * works out from the buyable indexes and the saved unlocks whether the item is for sale. OnClick
 * passes the item to the handler, then either selects the button or, if an item for sale was
 * already selected, opens the purchase window. A purchase is written to the shared save data first
 * and only then reported to the button, which reads its state afresh.
 */
#include "client/characters/avatar/AvatarEditorItemButtons.h"

#include "client/characters/avatar/AvatarEditorSubTab.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/buyables/BuyableContainer.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerAvatar.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

// The length of the input block that PurchaseBuyableButton starts; the purchase callback clears
// the block itself.
constexpr float RequestBlockSeconds = 5;

const CatalogueText<> PurchaseHeadline{"Shop", "customize_purchaseCustomization"};

// Fetched from the save data on each call and not kept, so IsOwned reads the same unlock state
// that a purchase writes to.
AvatarUnlockState& Unlocks() {
    return *PlayerAvatarSaveData::Instance().avatarUnlockState;
}

template <class T>
bool Holds(const std::vector<Ptr<const T>>& owned, const T& item) {
    // Items match by Id, not by address, so two objects with the same Id count as the same item.
    // Null entries are skipped before their Id is read.
    return std::ranges::any_of(owned, [&](const Ptr<const T>& each) { return each && each->Id == item.Id; });
}

// Null means that nothing sells this item, and UpdateBuyableState then treats it as not for sale.
Ptr<const AvatarCustomizationBuyable> Lookup(const AvatarCustomizationBuyable::Index& index, int id) {
    const auto found = index.find(id);
    return found == index.end() ? nullptr : found->second;
}

/// The midtone of a hair or clothes swatch; a skin swatch, or one of no known kind, has none.
std::optional<Color> TintOf(const AvatarSwatchScriptable& swatch) {
    if (As<HairSwatchScriptable>(&swatch) || As<ClothesSwatchScriptable>(&swatch)) {
        return swatch.m_mainTextureSetting.m_midtoneColor;
    }
    return std::nullopt;
}

} // namespace

void AvatarEditorItemButton::Describe(Type<AvatarEditorItemButton>& type) {
    type.Base<Component>()
        .Field("m_background", &AvatarEditorItemButton::m_background)
        .Field("m_previewSprite", &AvatarEditorItemButton::m_previewSprite)
        .Field("m_nameText", &AvatarEditorItemButton::m_nameText)
        .Field("m_premiumBackground", &AvatarEditorItemButton::m_premiumBackground)
        .Field("m_buyableButton", &AvatarEditorItemButton::m_buyableButton)
        .Field("m_resourcCostDisplay", &AvatarEditorItemButton::m_resourcCostDisplay)
        .Operation("OnClick", &AvatarEditorItemButton::OnClick);
}

// The derived Setup must have stored its item by now, because AddButton hands this button to the
// sub tab, which can then ask for Item().
void AvatarEditorItemButton::SetupCommon(Handle<AvatarEditorSubTab> subTab) {
    m_subTab = std::move(subTab);
    m_subTab->AddButton(this);
    // Read while the background still has its resting colour, because Deselected puts this value
    // back.
    m_orgColor = m_background->GetColor();
    if (const Handle<Button> button = Owner()->Find<Button>()) {
        button->OnClick().Clear();
        button->OnClick().Add(this, &AvatarEditorItemButton::OnClick);
    }
    m_nameText->SetText("");
    m_isSetUp = true;
}

void AvatarEditorItemButton::OnEnable() {
    // Before Setup there is no item, and the derived ItemBuyable and IsOwned would read the Id of
    // a null one.
    if (m_isSetUp) {
        UpdateBuyableState();
    }
}

void AvatarEditorItemButton::UpdateBuyableState() {
    const Ptr<const AvatarCustomizationBuyable> buyable = ItemBuyable();
    // An item that nothing sells is not for sale even if it is missing from the unlocks. One with
    // a buyable stays for sale until it is owned.
    m_isBuyable = buyable && !IsOwned();
    m_premiumBackground->Owner()->SetActive(m_isBuyable);
    if (m_isBuyable) {
        ShowSelection();
        // The cost is worked out against the buyable container on every update, so the price shown
        // is not fixed at Setup.
        m_resourcCostDisplay->SetAmount(buyable->Cost(*BuyableSaveData::Instance().buyableContainer));
    }
}

// Exactly one of the two images is enabled: the premium background until the item is selected, the
// buy prompt after that. It has meaning only for an item for sale, so the callers check
// m_isBuyable first.
void AvatarEditorItemButton::ShowSelection() const {
    m_premiumBackground->SetEnabled(!m_isSelected);
    m_buyableButton->SetEnabled(m_isSelected);
}

void AvatarEditorItemButton::OnClick() {
    // Comes before the sale check, so the avatar gets the item on the tap that opens the purchase
    // window as well as on the first one.
    CallHandler();
    if (m_isBuyable && m_isSelected) {
        // The button may be gone by the time the purchase succeeds, so the callback holds a handle
        // and tests it before use.
        WindowManager::Show<AvatarCustomizationBuyableWindow>(
            [button = Handle<AvatarEditorItemButton>(this),
             buyable = ItemBuyable()](AvatarCustomizationBuyableWindow& window) {
                window.Setup(buyable, [button](Ptr<const AvatarCustomizationBuyable> bought) {
                    if (button) {
                        button->BuyablePurchaseSuccess(bought);
                    }
                });
            });
        return;
    }
    // The sub tab is told before the flag is set. Should it call Deselected on this very button
    // while it handles the tap, the button still ends up selected.
    TellSubTab();
    m_isSelected = true;
    if (m_isBuyable) {
        ShowSelection();
    }
}

void AvatarEditorItemButton::Deselected() {
    m_background->SetColor(m_orgColor);
    m_isSelected = false;
    if (m_isBuyable) {
        ShowSelection();
    }
}

void AvatarEditorItemButton::BuyablePurchaseSuccess(Ptr<const AvatarCustomizationBuyable>) {
    // The save data has already been changed here, so IsOwned is asked again. Once it is true,
    // m_isBuyable turns false and the premium background goes, while m_isSelected keeps its value.
    UpdateBuyableState();
}

void AvatarEditorPartButton::Describe(Type<AvatarEditorPartButton>& type) {
    type.Base<AvatarEditorItemButton>();
}

void AvatarEditorPartButton::Setup(Handle<AvatarEditorSubTab> subTab, Ptr<const AvatarPartScriptable> part,
                                   std::function<void(Ptr<const AvatarPart>)> handler) {
    m_avatarPartScriptable = part;
    // The base data supplies the Id for the sale and ownership lookups, the scriptable only the
    // picture. Both are stored before UpdateBuyableState needs them.
    m_avatarPart = part->m_baseData;
    m_buttonClickedAction = std::move(handler);
    SetupCommon(std::move(subTab));
    ContentLoader::SetSprite(part->m_menuSprite, m_previewSprite);
    UpdateBuyableState();
}

Ptr<const AvatarCustomizationBuyable> AvatarEditorPartButton::ItemBuyable() const {
    // Parts, hair styles and swatches each have an index of their own, so a part and a hair style
    // may both have Id 7 without being mixed up.
    return Lookup(AvatarCustomizationBuyable::avatarPartBuyables, m_avatarPart->Id);
}

bool AvatarEditorPartButton::IsOwned() const {
    return Holds(Unlocks().UnlockedAvatarParts, *m_avatarPart);
}

void AvatarEditorPartButton::TellSubTab() {
    m_subTab->AvatarPartTabButtonClicked(m_avatarPart);
}

void AvatarEditorHairButton::Describe(Type<AvatarEditorHairButton>& type) {
    type.Base<AvatarEditorItemButton>();
}

void AvatarEditorHairButton::Setup(Handle<AvatarEditorSubTab> subTab, Ptr<const AvatarHairStyle> hairStyle,
                                   std::function<void(Ptr<const AvatarHairStyle>)> handler) {
    m_hairStyle = hairStyle;
    m_buttonClickedAction = std::move(handler);
    SetupCommon(std::move(subTab));
    // A hair style without an asset keeps the preview it had; the rest of its setup goes on as
    // usual.
    if (const Ptr<const AvatarHairStyleScriptable> asset = AvatarHairStyleScriptable::Of(hairStyle)) {
        ContentLoader::SetSprite(asset->m_menuSprite, m_previewSprite);
    }
    UpdateBuyableState();
}

Ptr<const AvatarCustomizationBuyable> AvatarEditorHairButton::ItemBuyable() const {
    return Lookup(AvatarCustomizationBuyable::hairStyleBuyables, m_hairStyle->Id);
}

bool AvatarEditorHairButton::IsOwned() const {
    return Holds(Unlocks().UnlockedHairStyles, *m_hairStyle);
}

void AvatarEditorHairButton::TellSubTab() {
    m_subTab->HairStyleTabButtonClicked(m_hairStyle);
}

void AvatarEditorColorButton::Describe(Type<AvatarEditorColorButton>& type) {
    type.Base<AvatarEditorItemButton>();
}

void AvatarEditorColorButton::Setup(Handle<AvatarEditorSubTab> subTab, Ptr<const AvatarSwatch> swatch,
                                    std::function<void(Ptr<const AvatarSwatch>)> handler) {
    m_swatch = swatch;
    m_buttonClickedAction = std::move(handler);
    SetupCommon(std::move(subTab));
    const Ptr<const AvatarSwatchScriptable> asset = AvatarSwatchScriptable::Of(swatch);
    // A known kind of swatch colours the preview with its midtone and needs no sprite. A missing
    // asset or an unknown kind is logged and leaves the preview as it was, but the button still
    // gets its sale state below.
    if (asset && (As<SkinSwatchScriptable>(asset.Get()) || As<HairSwatchScriptable>(asset.Get()) ||
                  As<ClothesSwatchScriptable>(asset.Get()))) {
        m_previewSprite->SetColor(asset->m_mainTextureSetting.m_midtoneColor);
    } else {
        Log::Error(Format("Swatch {0} is not properly implemented!", swatch->Name));
    }
    UpdateBuyableState();
}

Ptr<const AvatarCustomizationBuyable> AvatarEditorColorButton::ItemBuyable() const {
    return Lookup(AvatarCustomizationBuyable::swatchBuyables, m_swatch->Id);
}

bool AvatarEditorColorButton::IsOwned() const {
    return Holds(Unlocks().UnlockedAvatarSwatches, *m_swatch);
}

void AvatarEditorColorButton::TellSubTab() {
    m_subTab->SwatchTabButtonClicked(m_swatch);
}

void AvatarCustomizationBuyableWindow::Describe(Type<AvatarCustomizationBuyableWindow>& type) {
    type.Base<BuyableWindow<>>()
        .Field("m_buyablePreview", &AvatarCustomizationBuyableWindow::m_buyablePreview)
        .Field("m_defaultSprite", &AvatarCustomizationBuyableWindow::m_defaultSprite);
}

std::string AvatarCustomizationBuyableWindow::HeadlineString() const {
    return PurchaseHeadline();
}

// The callback may be empty, as it is for a sample or a window opened by the base class, since it
// is tested before it is called.
void AvatarCustomizationBuyableWindow::Setup(Ptr<const AvatarCustomizationBuyable> buyable, SuccessCallback callback) {
    m_successPurchaseCallback = std::move(callback);
    SetBuyable(buyable);
    if (m_descriptionText) {
        m_descriptionText->Owner()->SetActive(false);
    }
    const Ptr<const AvatarPartBuyableScriptable> asset = AvatarPartBuyableScriptable::Of(buyable);
    // The default sprite and white stand unless a case below replaces one of them. A part or hair
    // style brings its own sprite and stays untinted; a swatch keeps the default sprite and
    // changes only the tint.
    SpriteReference sprite = m_defaultSprite;
    Color tint = Color::White;
    if (asset && buyable->customizationType == CustomizationBuyableType::HairStyle && asset->m_hairStyle) {
        sprite = asset->m_hairStyle->m_menuSprite;
    } else if (asset && buyable->customizationType == CustomizationBuyableType::AvatarPart && asset->m_avatarPart) {
        sprite = asset->m_avatarPart->m_menuSprite;
    } else if (asset && buyable->customizationType == CustomizationBuyableType::Swatch && asset->m_swatch) {
        tint = TintOf(*asset->m_swatch).value_or(Color::White);
    }
    // Set on every call, white included, so that a tint from an earlier swatch cannot stay on a
    // window that is set up again.
    m_buyablePreview->SetColor(tint);
    ContentLoader::SetSprite(sprite, m_buyablePreview);
}

void AvatarCustomizationBuyableWindow::SetupSample() {
    // Takes the first entry of the first index that has one. With no parts but two hair styles,
    // the first hair style is shown; with all three empty, the window is not set up.
    for (const AvatarCustomizationBuyable::Index* index :
         {&AvatarCustomizationBuyable::avatarPartBuyables, &AvatarCustomizationBuyable::hairStyleBuyables,
          &AvatarCustomizationBuyable::swatchBuyables}) {
        if (!index->empty()) {
            Setup(index->Values().front(), nullptr);
            return;
        }
    }
}

void AvatarCustomizationBuyableWindow::SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                                                Ptr<const Velmor::Buyable>) {
    // The second buyable is ignored, and no callback is passed because no editor button opened the
    // window this way.
    Setup(As<AvatarCustomizationBuyable>(buyable), nullptr);
}

void AvatarCustomizationBuyableWindow::PurchaseBuyableButton(Ptr<const AvatarCustomizationBuyable> buyable) {
    // Blocks input while the request is under way, so that a second tap cannot send the purchase
    // twice.
    EventSystemController::StartDisableInputTimer(RequestBlockSeconds);
    BuyableValidationWrapper::PurchaseAvatarPartBuyable(
        *buyable, [window = Handle<AvatarCustomizationBuyableWindow>(this), buyable](const auto&) {
            PlayerSave& save = SaveManager::SaveInstance();
            // This has to come before the callback below, which makes the button read the unlocks
            // again. It also runs when the window has been closed in the meantime, so the local
            // save does not depend on the window.
            AvatarCustomizationBuyableLogic::Purchase(buyable, Unlocks(), *ResourceSaveData::Instance().inventory,
                                                      *BuyableSaveData::Instance().buyableContainer,
                                                      *MissionSaveData::Instance().MissionContainer,
                                                      ClaimMissionRewardParameters(save));
            EventSystemController::ClearDisableInputTimer();
            if (window) {
                // The callback is copied out of the window first, so it stays valid even if the
                // call replaces the member or destroys the window's copy.
                if (const SuccessCallback callback = window->m_successPurchaseCallback) {
                    callback(window->Buyable());
                }
                window->AfterPurchaseLogicSuccess(buyable);
            }
        });
}

} // namespace Velmor
