/*
 * Builds and refreshes one card of the discovery book, which shows the items of one merge type by
 * rank. Setup lists the items, gives each a view cloned from one of three templates, sets the
 * card's height from the number of rows and, for a character, loads the portrait. Later,
 * UpdateDisplay refreshes the views and reports whether one can be claimed, while HasUnredeemed
 * asks the book's state without touching the views.
 */
#include "client/merge/book/DiscoveryBookDisplay.h"

#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/merge/book/DiscoveryBookItem.h"
#include "client/merge/grid/Board.h"
#include "client/ui/layout/GridLayoutMaximiser.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "engine/data/board/features/DiscoveryBookData.h"
#include "engine/data/board/items/BuildingData.h"
#include "engine/data/board/items/ProducerData.h"
#include "engine/data/board/items/SpecialItemData.h"
#include "engine/data/board/items/TrustComponentData.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/DiscoveryBook.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/UiRect.h"

namespace Velmor {
namespace {

constexpr const char* UnknownName = "???";

Ptr<const TrustCharacterData> OwnerOf(Ptr<const GridItemData> keepsake) {
    // The final item has a type of its own and is tried first. Anything else is taken to be a
    // TrustCharacterComponentData, so this is only for items of character chains.
    const auto last = As<FinalTrustCharacterComponentData>(keepsake);
    return last ? last->trustCharacter : Cast<TrustCharacterComponentData>(keepsake)->trustCharacter;
}

/// Whether its reward puts the mark on the tab.
bool CallsForAttention(Ptr<const GridItemData> item) {
    // Both parts must match: a name like iron_m2 is excluded, while iron_m1 or stone_m2 passes
    // this test. Only HasUnredeemed asks this function; UpdateDisplay goes by the views alone.
    const bool isSecondMaterial =
        item->Name.ends_with("_m2") && Any(std::array{"herb", "paper", "iron"},
                                           [&](const char* material) { return HasSubstring(item->Name, material); });
    return !isSecondMaterial && !Is<FoundationData>(item) && !item->obstacle;
}

} // namespace

void DiscoveryBookDisplay::Describe(Type<DiscoveryBookDisplay>& type) {
    type.Base<Component>()
        .Field("m_itemTemplate", &DiscoveryBookDisplay::m_itemTemplate)
        .Field("m_finalItemTemplate", &DiscoveryBookDisplay::m_finalItemTemplate)
        .Field("m_ingredientTemplate", &DiscoveryBookDisplay::m_ingredientTemplate)
        .Field("m_itemGrid", &DiscoveryBookDisplay::m_itemGrid)
        .Field("m_layoutMaximiser", &DiscoveryBookDisplay::m_layoutMaximiser)
        .Field("m_mergeTypeNameHeader", &DiscoveryBookDisplay::m_mergeTypeNameHeader)
        .Field("m_baseHeight", &DiscoveryBookDisplay::m_baseHeight)
        .Field("m_heightIncreasePerRow", &DiscoveryBookDisplay::m_heightIncreasePerRow)
        .OptionalField("m_trustCharacterCover", &DiscoveryBookDisplay::m_trustCharacterCover)
        .OptionalField("m_trustCharacterPortrait", &DiscoveryBookDisplay::m_trustCharacterPortrait);
}

GridItemDataList DiscoveryBookDisplay::ListedItems(const std::string& mergeType) {
    GridItemDataList items =
        Where(GridItemData::mergeTypeGroupedGridItemData.at(mergeType), [](Ptr<const GridItemData> item) {
            return !DiscoveryBookData::instance->IsFiltered(item) && !item->discoveryBookBaseItem;
        });
    // The order matters to Setup, which takes the header from the first item and treats the last
    // one as the end of the chain.
    SortBy(items, &GridItemData::rank);
    return items;
}

void DiscoveryBookDisplay::Setup(const std::string& mergeType, DiscoveryBookTabType tabType) {
    m_mergeType = mergeType;
    m_tabType = tabType;
    m_gridItems = ListedItems(mergeType);
    // The list must not be empty, or at(0) throws; the tab makes no card for a type without listed
    // items.
    m_mergeTypeNameHeader->SetText(LocalizationExtensions::GetLocalizedMergeType(*m_gridItems.at(0)));
    for (const Ptr<const GridItemData> item : m_gridItems) {
        AddItem(item);
    }
    // Nothing follows the last item, so its arrow is hidden. This has to come after the loop,
    // because AddItem switches the arrow on for a ConsumableFarmData.
    if (tabType != DiscoveryBookTabType::Character) {
        m_instantiatedDiscoveryItems.At(m_gridItems.back())->m_nextArrow->SetActive(false);
    }
    // The items take indices 0 to n - 1, so n asks for a place behind them: index 6 for 6 items.
    // Either view may be null, since a chain need not have such an item.
    for (const Handle<DiscoveryBookItem>& view : {m_finalItem, m_materialItem}) {
        if (view) {
            view->GetTransform()->SetSiblingIndex(CountOf(m_gridItems));
        }
    }
    FitToItems();

    if (tabType == DiscoveryBookTabType::Character && m_trustCharacterPortrait) {
        m_trustCharacterPortrait->SetEnabled(true);
        ContentLoader::SetSprite(TrustCharacterDataScriptable::Of(OwnerOf(m_gridItems.front()))->m_portraitRef,
                                 m_trustCharacterPortrait, false);
        // Comes last because it may disable the portrait that was just enabled and replace the
        // header set above.
        UpdateTrustVisibility();
    }
}

void DiscoveryBookDisplay::AddItem(Ptr<const GridItemData> item) {
    const auto collectable = As<GridCollectableData>(item);
    // On the Currency tab a collectable is an ordinary entry with the plain template and an icon
    // text; on the other tabs it uses the ingredient template.
    const bool isIngredient = collectable && m_tabType != DiscoveryBookTabType::Currency;
    Handle<DiscoveryBookItem> view;
    if (IsFinalItem(item)) {
        view = m_finalItem = Clone(m_finalItemTemplate, m_itemGrid->GetTransform());
    } else if (isIngredient) {
        view = m_materialItem = Clone(m_ingredientTemplate, m_itemGrid->GetTransform());
    } else {
        view = Clone(m_itemTemplate, m_itemGrid->GetTransform());
    }
    view->Setup(item, false);

    if (collectable && !isIngredient) {
        view->SetIconText(*collectable);
    } else if (Is<ConsumableFarmData>(item) || Is<ScrapyardData>(item)) {
        view->SetWorkerIcon(true);
        // Of these two kinds, only ConsumableFarmData shows the arrow; for ScrapyardData it is
        // turned off.
        view->m_nextArrow->SetActive(Is<ConsumableFarmData>(item));
    } else if (Is<ProductionFarmData>(item)) {
        view->SetWorkerIcon(false);
    }
    m_instantiatedDiscoveryItems.Add(item, view);
}

void DiscoveryBookDisplay::FitToItems() {
    m_layoutMaximiser->SetSizes();
    // A part-filled row counts as a whole one: 7 items at 3 to a row give 2.33, rounded up to 3
    // rows. The casts keep the fraction, which integer division would drop before the rounding.
    const float rows =
        std::ceil(static_cast<float>(m_gridItems.size()) / static_cast<float>(m_itemGrid->ConstraintCount()));
    UiRect::Of(GetTransform())->SetPreferredHeight(m_baseHeight + m_heightIncreasePerRow * rows);
}

bool DiscoveryBookDisplay::IsFinalItem(Ptr<const GridItemData> item) const {
    // A MansionData is final on any tab, while an unmergeable item is final only on the Material
    // and Character tabs. Collectables are ruled out first, which leaves them to the ingredient
    // and plain templates in AddItem.
    const bool endsUnmergeable =
        m_tabType == DiscoveryBookTabType::Material || m_tabType == DiscoveryBookTabType::Character;
    return !Is<GridCollectableData>(item) && (Is<MansionData>(item) || (endsUnmergeable && !item->mergable));
}

void DiscoveryBookDisplay::UpdateTrustVisibility() {
    const Ptr<const TrustCharacterData> character = OwnerOf(m_gridItems.back());
    const Ptr<const TrustCharacterData> next = TrustCharacterData::GetNextUnlockableTrustCharacter(Board::Missions());
    const bool isUnlocked = UnlockedTrustCharacter::Find(TrustCharacterSaveData::Instance().unlockedTrustCharacters,
                                                         character->Id) != nullptr;
    // There are three cases. An unlocked character shows its portrait and the real name, the next
    // one to unlock shows its portrait under UnknownName, and any other gets the cover while the
    // header keeps its text. There may be no next character, hence the null test.
    const bool isKnown = isUnlocked || (next && next->Id == character->Id);
    if (isKnown) {
        m_mergeTypeNameHeader->SetText(isUnlocked ? LocalizationExtensions::GetLocalizedMergeType(*m_gridItems.front())
                                                  : UnknownName);
    }
    m_trustCharacterPortrait->SetEnabled(isKnown);
    m_trustCharacterCover->SetEnabled(!isKnown);
}

bool DiscoveryBookDisplay::UpdateDisplay() {
    // A character may have been unlocked since the card was last refreshed, so its visibility is
    // worked out afresh.
    if (m_tabType == DiscoveryBookTabType::Character) {
        UpdateTrustVisibility();
    }
    bool canClaim = false;
    for (const auto& [item, view] : m_instantiatedDiscoveryItems) {
        // The |= always evaluates its right side, so each view is refreshed even after one has
        // reported a claim; a short-circuiting || would leave the rest stale.
        canClaim |= view->UpdateItem();
    }
    return canClaim;
}

bool DiscoveryBookDisplay::HasUnredeemed() const {
    return Any(m_gridItems, [](Ptr<const GridItemData> item) {
        return CallsForAttention(item) &&
               Board::Book().GetDiscoveryStateForGridItem(item) == DiscoveryBookIndexState::Discovered;
    });
}

} // namespace Velmor
