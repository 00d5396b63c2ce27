/*
 * Fills one page of the avatar editor with item buttons and decides which of them suit the avatar.
 * Setup stores the page's kind and the editor, makes the buttons, and ends with a visibility pass;
 * OnShow repeats the pass, since the avatar may have changed while the page was hidden. A button's
 * handler leads to an Apply call on PlayerAvatarEditorMB, whose m_avatarState the visibility pass
 * reads. The buttons made here sit in typed lists used for visibility, while m_buttons, filled
 * through AddButton, serves for deselecting.
 */
#include "client/characters/avatar/AvatarEditorSubTab.h"

#include "client/characters/avatar/AvatarEditorItemButtons.h"
#include "client/characters/avatar/AvatarTypeMenus.h"
#include "client/characters/avatar/PlayerAvatarEditorMB.h"
#include "client/designdata/avatar/AvatarPartScriptables.h"
#include "client/designdata/avatar/AvatarSwatchScriptables.h"
#include "core/Lists.h"
#include "engine/data/avatar/AvatarHairStyle.h"
#include "engine/data/avatar/AvatarPart.h"
#include "engine/data/avatar/AvatarSwatch.h"
#include "engine/data/buyables/AvatarCustomizationBuyable.h"
#include "engine/state/player/PlayerAvatar.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"

namespace Velmor {
namespace {

using namespace AvatarEditorTabStateExtension;

// An empty list means that the item suits every animal, not none.
bool Fits(const std::vector<AnimalPreset>& presets, AnimalPreset animal) {
    return presets.empty() || Contains(presets, animal);
}

// A starter item is always offered. Another needs an entry in the buyables index and a page that
// does not hide such items, so one that is neither a starter nor buyable never gets a button.
bool Offered(bool startUnlocked, const AvatarCustomizationBuyable::Index& index, int id, bool hideNonStarterItems) {
    return startUnlocked || (!hideNonStarterItems && index.contains(id));
}

/// The body shape that a garment of this page must have, if any.
std::optional<BodyType> ShapeNeeded(AvatarEditorSubTabState state, const PlayerAvatar& avatar) {
    // Shoes go by the leg type, like trousers and skirts. An empty result means that the shape is
    // not tested at all.
    switch (state) {
        case AvatarEditorSubTabState::ClothesLegsPants:
        case AvatarEditorSubTabState::ClothesLegsSkirts:
        case AvatarEditorSubTabState::ClothesFeetShoes: return avatar.legType;
        case AvatarEditorSubTabState::ClothesTorsoShirts:
        case AvatarEditorSubTabState::ClothesTorsoJackets: return avatar.torsoType;
        default: return std::nullopt;
    }
}

} // namespace

void AvatarEditorSubTab::Describe(Type<AvatarEditorSubTab>& type) {
    // The templates are optional because a page uses one of them at most: parts, colours and hair
    // styles each have their own, and some pages make no buttons.
    type.Base<Tab>()
        .OptionalField("m_buttonTemplate", &AvatarEditorSubTab::m_buttonTemplate)
        .OptionalField("m_buttonColorTemplate", &AvatarEditorSubTab::m_buttonColorTemplate)
        .OptionalField("m_buttonHairTemplate", &AvatarEditorSubTab::m_buttonHairTemplate)
        .OptionalField("m_buttonSpawnTransform", &AvatarEditorSubTab::m_buttonSpawnTransform)
        .OptionalField("m_avatarTypeMenu", &AvatarEditorSubTab::m_avatarTypeMenu)
        .OptionalField("m_animalTypeMenu", &AvatarEditorSubTab::m_animalTypeMenu)
        .Field("m_hideNonStarterItems", &AvatarEditorSubTab::m_hideNonStarterItems);
}

void AvatarEditorSubTab::Setup(Handle<AvatarEditorSubMenu> menu, AvatarEditorSubTabState state,
                               Handle<PlayerAvatarEditorMB> builder) {
    // The kind must be set before SetupAvatarParts, which chooses by it what to list, and the
    // editor before UpdateButtonsVisibility, which does nothing without one.
    m_subTabType = state;
    m_avatarEditor = std::move(builder);
    // The button lists are appended to and not cleared, so Setup is meant to run once for a page.
    SetupAvatarParts();
    if (m_avatarTypeMenu) {
        m_avatarTypeMenu->Setup(menu, m_avatarEditor);
    }
    if (m_animalTypeMenu) {
        m_animalTypeMenu->Setup(menu, m_avatarEditor);
    }
    UpdateButtonsVisibility();
}

void AvatarEditorSubTab::OnShow(bool) {
    UpdateButtonsVisibility();
}

void AvatarEditorSubTab::SetupAvatarParts() {
    if (m_subTabType == AvatarEditorSubTabState::BodyType) {
        return;
    }
    // The button handlers outlive this call, so each captures its own copy of this handle.
    const Handle<AvatarEditorSubTab> self(this);
    // This must come before the part test: IsPartTypeTab is true for HairMain as well, but its
    // items are AvatarHairStyle records with their own index of buyables.
    if (m_subTabType == AvatarEditorSubTabState::HairMain) {
        for (const Ptr<const AvatarHairStyle>& style : AvatarHairStyle::instances.Values()) {
            if (!Offered(style->startUnlocked, AvatarCustomizationBuyable::hairStyleBuyables, style->Id,
                         m_hideNonStarterItems)) {
                continue;
            }
            const Handle<AvatarEditorHairButton> button = Clone(m_buttonHairTemplate, m_buttonSpawnTransform);
            button->Setup(self, style, [self](Ptr<const AvatarHairStyle> chosen) { self->AvatarHairSet(chosen); });
            m_instantiatedHairButtons.push_back(button);
        }
    } else if (IsPartTypeTab(m_subTabType)) {
        const auto parts = AvatarPart::CustomizationTypeIndexedAvatarParts.Find(AvatarTabToPartType(m_subTabType));
        // A part type with no entry gives an empty list, and so a page without buttons. The list
        // is a temporary that lives until the loop ends.
        for (const Ptr<const AvatarPart>& part : parts ? *parts : std::vector<Ptr<const AvatarPart>>()) {
            if (!Offered(part->startUnlocked, AvatarCustomizationBuyable::avatarPartBuyables, part->Id,
                         m_hideNonStarterItems)) {
                continue;
            }
            const Ptr<const AvatarPartScriptable> asset = AvatarPartScriptable::Of(part);
            const Handle<AvatarEditorPartButton> button = Clone(m_buttonTemplate, m_buttonSpawnTransform);
            // The handler uses the captured asset and ignores the part it is given, because the
            // default swatch is found on the asset.
            button->Setup(self, asset, [self, asset](Ptr<const AvatarPart>) { self->AvatarPartSet(asset); });
            m_instantiatedPartButtons.push_back(button);
        }
    } else if (IsColorTab(m_subTabType)) {
        // AvatarTabToSwatch throws for a page without colours, so it may be called only after the
        // IsColorTab test.
        const Swatch kind = AvatarTabToSwatch(m_subTabType);
        for (const Ptr<const AvatarSwatch>& swatch : AvatarSwatch::instances.Values()) {
            // Hair swatches are taken whatever their sub type and narrowed later by targetPart.
            // For the others both must match: ClothesLegsColor takes Clothes swatches of sub type
            // ClothesLegs and no other clothes.
            const bool ofKind = swatch->swatchType == kind.swatchType &&
                                (kind.swatchType == SwatchType::Hair || swatch->swatchSubType == kind.swatchSubType);
            if (!ofKind || !Offered(swatch->startUnlocked, AvatarCustomizationBuyable::swatchBuyables, swatch->Id,
                                    m_hideNonStarterItems)) {
                continue;
            }
            std::function<void(Ptr<const AvatarSwatch>)> handler;
            switch (swatch->swatchType) {
                case SwatchType::Skin:
                    handler = [self](Ptr<const AvatarSwatch> chosen) { self->AvatarSwatchSkinSet(chosen); };
                    break;
                case SwatchType::Hair:
                    handler = [self](Ptr<const AvatarSwatch> chosen) { self->AvatarSwatchHairSet(chosen); };
                    break;
                // The swatch already matches the page's kind, which is skin, hair or clothes, so
                // what is left here is clothes.
                default:
                    handler = [self](Ptr<const AvatarSwatch> chosen) { self->AvatarClothesSwatchSet(chosen); };
                    break;
            }
            const Handle<AvatarEditorColorButton> button = Clone(m_buttonColorTemplate, m_buttonSpawnTransform);
            button->Setup(self, swatch, std::move(handler));
            m_instantiatedSwatchButtons.push_back(button);
        }
    }
}

void AvatarEditorSubTab::UpdateButtonsVisibility() {
    // The page can be shown before Setup has given it an editor.
    if (!m_avatarEditor) {
        return;
    }
    const PlayerAvatar& avatar = *m_avatarEditor->m_avatarState;
    const AvatarPartType partType = AvatarTabToPartType(m_subTabType);
    const AvatarSuperTabState superTab = ToSuperType(m_subTabType);
    // Hair pages are kept out, and HairBangs and HairMain then reach the default case below, so
    // their buttons are not filtered by animal or shape.
    if (IsPartTypeTab(m_subTabType) && superTab != AvatarSuperTabState::Hair) {
        const std::optional<BodyType> shape = ShapeNeeded(m_subTabType, avatar);
        for (const Handle<AvatarEditorPartButton>& button : m_instantiatedPartButtons) {
            const AvatarPart& part = *static_cast<const AvatarPart*>(button->Item());
            // A part of Undefined shape fits any body. A shoe with a set shape shows only if that
            // equals the avatar's legType, while wings, for which no shape is needed, go by the
            // animal alone.
            const bool shapeFits = !shape || part.bodyShape == BodyType::Undefined || part.bodyShape == *shape;
            button->Owner()->SetActive(Fits(part.applicableAnimalPresets, avatar.animalType) && shapeFits);
        }
        return;
    }
    std::function<bool(const AvatarSwatch&)> shows;
    switch (m_subTabType) {
        case AvatarEditorSubTabState::ClothesTorsoColor:
        case AvatarEditorSubTabState::ClothesLegsColor:
        case AvatarEditorSubTabState::ClothesFeetColor: {
            const Ptr<const ChosenAvatarPart> chosen = avatar.chosenParts.Find(partType);
            // -1 stands for nothing worn, which hides every colour. With part 12 worn, the
            // swatches whose targetPart is 12 are shown.
            const int partId = chosen && chosen->avatarPart ? chosen->avatarPart->Id : -1;
            shows = [partId](const AvatarSwatch& swatch) { return partId >= 0 && swatch.targetPart == partId; };
            break;
        }
        case AvatarEditorSubTabState::HairMainColor: {
            // The hair style is held in its own field, not in chosenParts, so targetPart is
            // compared with a style's Id here.
            const int styleId = avatar.hair ? avatar.hair->Id : -1;
            shows = [styleId](const AvatarSwatch& swatch) { return styleId >= 0 && swatch.targetPart == styleId; };
            break;
        }
        case AvatarEditorSubTabState::HairBangsColor:
            // Its part type is none, which no avatar wears.
            shows = [](const AvatarSwatch&) { return false; };
            break;
        case AvatarEditorSubTabState::RaceSkinColor:
            shows = [animal = avatar.animalType](const AvatarSwatch& swatch) {
                return Fits(swatch.applicableAnimalPresets, animal);
            };
            break;
        // The remaining pages have no colour buttons to filter, so what they show is left alone.
        default: return;
    }
    for (const Handle<AvatarEditorColorButton>& button : m_instantiatedSwatchButtons) {
        button->Owner()->SetActive(shows(*static_cast<const AvatarSwatch*>(button->Item())));
    }
}

void AvatarEditorSubTab::AddButton(Handle<AvatarEditorItemButton> button) {
    m_buttons.push_back(std::move(button));
}

// Kind is the button class that belongs to the item's type, so choosing a swatch leaves part and
// hair buttons as they are. Items are compared by address: the chosen item must be the very object
// its button holds, or that button is deselected too.
template <class T>
void AvatarEditorSubTab::DeselectOthers(Ptr<const T> item) {
    using Kind = std::conditional_t<
        std::is_same_v<T, AvatarPart>, AvatarEditorPartButton,
        std::conditional_t<std::is_same_v<T, AvatarHairStyle>, AvatarEditorHairButton, AvatarEditorColorButton>>;
    for (const Handle<AvatarEditorItemButton>& button : m_buttons) {
        if (button && As<Kind>(button.Get()) && button->Item() != item.Get()) {
            button->Deselected();
        }
    }
}

void AvatarEditorSubTab::AvatarPartTabButtonClicked(Ptr<const AvatarPart> part) {
    DeselectOthers(part);
}

void AvatarEditorSubTab::HairStyleTabButtonClicked(Ptr<const AvatarHairStyle> hairStyle) {
    DeselectOthers(hairStyle);
}

void AvatarEditorSubTab::SwatchTabButtonClicked(Ptr<const AvatarSwatch> swatch) {
    DeselectOthers(swatch);
}

void AvatarEditorSubTab::AvatarPartSet(Ptr<const AvatarPartScriptable> part) {
    // A part without a default swatch is applied with a null one.
    const Ptr<const AvatarSwatch> swatch = part->m_defaultSwatch ? part->m_defaultSwatch->m_baseData : nullptr;
    m_avatarEditor->ApplyAvatarPart(part->m_baseData, swatch, true);
}

void AvatarEditorSubTab::AvatarHairSet(Ptr<const AvatarHairStyle> hairStyle) {
    m_avatarEditor->ApplyHairStyle(hairStyle, nullptr, true);
}

void AvatarEditorSubTab::AvatarSwatchSkinSet(Ptr<const AvatarSwatch> swatch) {
    m_avatarEditor->ApplySkinSwatch(swatch);
}

void AvatarEditorSubTab::AvatarSwatchHairSet(Ptr<const AvatarSwatch> swatch) {
    m_avatarEditor->ApplyHairSwatch(swatch, true);
}

void AvatarEditorSubTab::AvatarClothesSwatchSet(Ptr<const AvatarSwatch> swatch) {
    m_avatarEditor->ApplyClothesSwatch(swatch, true);
}

} // namespace Velmor
