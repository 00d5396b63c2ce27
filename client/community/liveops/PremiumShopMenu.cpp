/*
 * Sells resource packs and trust packs from shop pages, and a single resource pack from a window
 * of its own. A tap goes to BuyableValidationWrapper first, and the purchase logic touches the
 * save only in the callback that answers. On the pages, the tab's hooks run around that logic: the
 * one before it can still read the old state, and the one after it shows the rewards flying. The
 * window calls AfterPurchaseLogicSuccess in that place instead. The containers that the logic
 * changes are shared through the save singletons.
 */
#include "client/community/liveops/PremiumShopMenu.h"

#include "client/characters/trust/TrustTokenReceivedWindow.h"
#include "client/community/AdRewardButton.h"
#include "client/designdata/board/DynamicItemScriptables.h"
#include "client/designdata/buyables/OfferBuyableScriptables.h"
#include "client/designdata/trust/TrustCharacterDataScriptable.h"
#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/time/Timer.h"
#include "client/frame/views/SpriteContainer.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/resources/ResourceBuyButton.h"
#include "client/ui/resources/RewardDisplays.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TextLocalizer.h"
#include "client/ui/text/TimeSpanExtensions.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/buyables/AdReward.h"
#include "engine/data/buyables/OfferBuyables.h"
#include "engine/data/buyables/RelicPackData.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/data/trust/TrustCharacterData.h"
#include "engine/logic/buyables/AdsLogic.h"
#include "engine/logic/buyables/OfferBuyableLogic.h"
#include "engine/logic/trust/RelicPacksLogic.h"
#include "engine/protocol/responses/BuyableResponses.h"
#include "engine/save/GridSaveData.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/buyables/RelicPackState.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/missions/MissionContainer.h"
#include "engine/state/resources/WorkManager.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

// Used by both the shop display and the window, which may be set up again with another offer, so
// each slot is switched on or off anew and nothing of the last offer stays visible.
void FillRewards(const std::vector<Handle<ResourceAmountTextDisplay>>& slots,
                 const std::vector<ResourceAmount>& rewards, const Handle<Label>& energyText, int energyRefill) {
    // The loop runs over the slots, not the rewards: with 4 slots and 2 rewards, slots 0 and 1 are
    // filled and slots 2 and 3 are hidden. Rewards beyond the last slot are not shown.
    for (int i = 0; i < CountOf(slots); ++i) {
        slots.at(i)->Owner()->SetActive(i < CountOf(rewards));
        if (i < CountOf(rewards)) {
            slots.at(i)->SetAmount(rewards.at(i));
        }
    }
    // A pack without a refill has 0 here, which hides the whole text rather than showing a zero.
    energyText->Owner()->SetActive(energyRefill > 0);
    energyText->SetText(Format("<sprite name=energy> {0}", energyRefill));
}

} // namespace

std::vector<std::pair<Ptr<const GridItemData>, int>> GroupedRewards(const RelicPackData& pack) {
    // A vector searched from the front, not a map, because the result has to keep the order of
    // first appearance. Rewards A, B, A give (A, 2), (B, 1).
    std::vector<std::pair<Ptr<const GridItemData>, int>> groups;
    for (const Ptr<const GridItemData> item : pack.rewards) {
        // Empty entries are dropped before the search, so every pointer in a group can be
        // dereferenced there.
        if (!item) {
            continue;
        }
        // Kinds are compared by Id, so two data objects with the same Id fall into one group,
        // which keeps the pointer that came first.
        const auto found = std::ranges::find_if(groups, [&](const auto& group) { return group.first->Id == item->Id; });
        if (found != groups.end()) {
            ++found->second;
        } else {
            groups.emplace_back(item, 1);
        }
    }
    return groups;
}

void ResourceBuyableDisplay::Describe(Type<ResourceBuyableDisplay>& type) {
    type.Base<BuyableDisplay<>>()
        .Field("m_rewardDisplays", &ResourceBuyableDisplay::m_rewardDisplays)
        .Field("m_energyRefillAmountText", &ResourceBuyableDisplay::m_energyRefillAmountText);
}

void ResourceBuyableDisplay::AfterSetup() {
    const Ptr<const ResourceBuyable> offer = Buyable();
    SetNameText(LocalizationExtensions::GetLocalizedName(*offer));
    FillRewards(m_rewardDisplays, offer->rewards, m_energyRefillAmountText, offer->energyRefillAmount);
}

void ResourceBuyableDisplay::ResourceBuyButtonClicked() {
    if (m_purchasePending) {
        return;
    }
    // Set before the request goes out: the callback clears the flag, and setting it afterwards
    // would lock the button again if the answer came at once.
    m_purchasePending = true;
    const Ptr<const ResourceBuyable> offer = Buyable();
    // The offer is captured along with the display, so the logic below books the pack that was
    // sent for validation and does not ask the display for it again.
    BuyableValidationWrapper::PurchaseResourceBuyable(
        *offer, [self = Keep(this), offer](const PurchaseBuyableServerResponse&) {
            self->m_purchasePending = false;
            // Either hook may be unset, and the purchase goes through without it.
            if (const auto before = self->m_beforeLogicCallback) {
                before(*self);
            }
            PlayerSave& save = SaveManager::SaveInstance();
            ResourceBuyableLogic::Purchase(
                offer, *ResourceSaveData::Instance().inventory, *ResourceSaveData::Instance().workManager,
                *BuyableSaveData::Instance().buyableContainer, *MissionSaveData::Instance().MissionContainer,
                ClaimMissionRewardParameters(save));
            if (const auto after = self->m_afterLogicCallback) {
                after(*self);
            }
        });
    // A refused purchase answers nobody, so the next tap is let through after a while.
    StartRoutine([](Handle<ResourceBuyableDisplay> display) -> Routine {
        co_await Seconds(5);
        // The display may be gone after the wait, so the handle is tested before the flag is
        // touched.
        if (display) {
            display->m_purchasePending = false;
        }
    }(this));
}

namespace {

/// Resources fly from the middle of the screen to their counters, and energy to its own.
void ShowResourceRewards(const ResourceBuyable& offer) {
    for (const ResourceAmount& reward : offer.rewards) {
        // The flight waits for its target to be active, as the counter may be hidden when the
        // purchase is answered.
        FlyingRewardManager::ShowReward(*reward.resource, nullptr, reward.amount, {.waitForTargetToBeActive = true});
    }
    if (offer.energyRefillAmount > 0) {
        const Handle<MainUIHelper> hud = MainUIHelper::Instance();
        // The number passed is RandomAmount, not the refill, so the flight does not tell how much
        // energy was gained. Without a HUD there is no target to name, and nullptr is passed.
        FlyingRewardManager::ShowReward(SpriteContainer::Instance()->m_energySprite, nullptr,
                                        FlyingRewardManager::RandomAmount,
                                        {.target = hud ? hud->m_mergeEnergyDisplay : nullptr});
    }
}

} // namespace

void ResourceBuyableWindow::Describe(Type<ResourceBuyableWindow>& type) {
    type.Base<BuyableWindow<>>()
        .Field("m_displayParent", &ResourceBuyableWindow::m_displayParent)
        .Field("m_rewardDisplays", &ResourceBuyableWindow::m_rewardDisplays)
        .Field("m_energyRefillAmountText", &ResourceBuyableWindow::m_energyRefillAmountText);
}

void ResourceBuyableWindow::SetupSample() {
    // The pack with the most to show: several rewards and an energy refill.
    Ptr<const ResourceBuyable> sample;
    for (const Ptr<const ResourceBuyableScriptable>& asset : ResourceBuyableScriptable::Instances.Values()) {
        const Ptr<const ResourceBuyable> offer = asset->m_baseData;
        // The first pack is taken whatever it holds, and a later one replaces it only with
        // strictly more rewards, so a tie keeps the earlier. With counts 2, 3, 3 the second pack
        // is chosen.
        if (!sample || CountOf(offer->rewards) > CountOf(sample->rewards)) {
            sample = offer;
        }
    }
    // With no packs loaded there is nothing to show, and the window is left as it is.
    if (sample) {
        SetupWithBuyable(sample);
    }
}

void ResourceBuyableWindow::SetupWithBuyableInternal(Ptr<const Velmor::Buyable> buyable,
                                                     Ptr<const Velmor::Buyable> /*secondaryBuyable*/) {
    const Ptr<const ResourceBuyable> offer = Cast<ResourceBuyable>(buyable);
    SetBuyable(offer);
    // The artwork of the last offer goes before the null test, so a buyable that yields no
    // resource pack does not leave the old picture standing.
    if (m_displayInstance) {
        m_displayInstance->Destroy();
        m_displayInstance = nullptr;
    }
    if (!offer) {
        return;
    }
    const auto& assets = ResourceBuyableScriptable::Instances;
    // The artwork is optional. A pack without an asset or a valid template is shown by its rewards
    // alone.
    if (assets.ContainsKey(offer->Id) && assets[offer->Id]->m_windowDisplayTemplate.IsValid()) {
        const Task<Handle<SceneObject>> load =
            AssetCatalogueManager::InstantiateAsync(assets[offer->Id]->m_windowDisplayTemplate, m_displayParent);
        // The window is set up before it is shown, so the wait runs on the input gate, which lasts.
        EventSystemController::Instance()->StartRoutine(
            [](Handle<ResourceBuyableWindow> window, int number, Task<Handle<SceneObject>> loading) -> Routine {
                co_await loading.Completion();
                // A failed load counts as no artwork, and the window stays usable without it.
                const Handle<SceneObject> loaded = loading.Error() ? nullptr : loading.Result();
                // The routine holds the number its load was given. If load 1 ends after load 2 has
                // begun, 1 no longer equals 2 and its object is destroyed; the same happens when
                // the window is gone, since nobody else would own the object.
                if (window && window->m_displayLoads == number) {
                    window->m_displayInstance = loaded;
                } else if (loaded) {
                    loaded->Destroy();
                }
            }(this, ++m_displayLoads, load));
    }
    // Runs at once and does not wait for the artwork.
    FillRewards(m_rewardDisplays, offer->rewards, m_energyRefillAmountText, offer->energyRefillAmount);
}

void ResourceBuyableWindow::PurchaseBuyableButton(Ptr<const ResourceBuyable> buyable) {
    // Input as a whole is held back here, where the displays use a pending flag. The answer lifts
    // the block early.
    EventSystemController::StartDisableInputTimer(5);
    BuyableValidationWrapper::PurchaseResourceBuyable(
        *buyable, [self = Keep(this), buyable](const PurchaseBuyableServerResponse&) {
            EventSystemController::ClearDisableInputTimer();
            PlayerSave& save = SaveManager::SaveInstance();
            ResourceBuyableLogic::Purchase(
                buyable, *ResourceSaveData::Instance().inventory, *ResourceSaveData::Instance().workManager,
                *BuyableSaveData::Instance().buyableContainer, *MissionSaveData::Instance().MissionContainer,
                ClaimMissionRewardParameters(save));
            self->AfterPurchaseLogicSuccess(buyable);
        });
}

// Reached only from the purchase callback, once the logic has booked the pack.
void ResourceBuyableWindow::AfterPurchaseLogicSuccess(Ptr<const ResourceBuyable> buyable) {
    ShowResourceRewards(*buyable);
    FinishPurchase(buyable);
}

void ResourceBuyableTab::Describe(Type<ResourceBuyableTab>& type) {
    type.Base<BuyableTab<>>();
}

// Shares its flight with the window, so a pack looks the same wherever it is bought.
void ResourceBuyableTab::AfterLogicCallback(Display& display) {
    ShowResourceRewards(*display.Buyable());
}

void TrustPackBuyableDisplay::Describe(Type<TrustPackBuyableDisplay>& type) {
    type.Base<BuyableDisplay<>>()
        .Field("m_trustTokenImg", &TrustPackBuyableDisplay::m_trustTokenImg)
        .Field("m_tokenAmountText", &TrustPackBuyableDisplay::m_tokenAmountText)
        .Field("m_rewardDisplays", &TrustPackBuyableDisplay::m_rewardDisplays);
}

void TrustPackBuyableDisplay::AfterSetup() {
    const Ptr<const TrustPackBuyable> offer = Buyable();
    SetNameText(LocalizationExtensions::GetLocalizedName(*offer));
    // The sprite taken here is given back in OnDestroy.
    ContentLoader::SetSprite(TrustCharacterDataScriptable::Of(offer->character)->m_tokenRef, m_trustTokenImg);
    m_tokenAmountText->SetText(Format("x{0}", offer->tokenAmount));
    const int slots = CountOf(m_rewardDisplays);
    const int rewards = CountOf(offer->rewards);
    for (int i = 0; i < rewards; ++i) {
        // With 3 slots and 5 rewards, three are filled, then the error is logged once and the loop
        // ends. The hiding loop below starts at 5 and does nothing.
        if (i >= slots) {
            Log::Error(Format(NotEnoughDisplays, slots, rewards));
            break;
        }
        m_rewardDisplays.at(i)->Owner()->SetActive(true);
        m_rewardDisplays.at(i)->SetAmount(offer->rewards.at(i));
    }
    // Hides what the offer leaves over: with 4 slots and 2 rewards, slots 2 and 3.
    for (int i = rewards; i < slots; ++i) {
        m_rewardDisplays.at(i)->Owner()->SetActive(false);
    }
}

void TrustPackBuyableDisplay::ResourceBuyButtonClicked() {
    if (m_purchasePending) {
        return;
    }
    m_purchasePending = true;
    const Ptr<const TrustPackBuyable> offer = Buyable();
    BuyableValidationWrapper::PurchaseTrustPackBuyable(*offer, [self = Keep(this),
                                                                offer](const PurchaseBuyableServerResponse&) {
        self->m_purchasePending = false;
        // Has to stay ahead of Purchase, because the tab's hook reads the character's progress as
        // it was before the tokens.
        if (const auto before = self->m_beforeLogicCallback) {
            before(*self);
        }
        PlayerSave& save = SaveManager::SaveInstance();
        // Takes the unlocked characters where a resource pack passes the work manager, as this
        // pack pays out tokens too.
        TrustPackBuyableLogic::Purchase(
            offer, *ResourceSaveData::Instance().inventory, TrustCharacterSaveData::Instance().unlockedTrustCharacters,
            *BuyableSaveData::Instance().buyableContainer, *MissionSaveData::Instance().MissionContainer,
            ClaimMissionRewardParameters(save));
        if (const auto after = self->m_afterLogicCallback) {
            after(*self);
        }
    });
    // A refused purchase answers nobody, so the next tap is let through after a while.
    StartRoutine([](Handle<TrustPackBuyableDisplay> display) -> Routine {
        co_await Seconds(5);
        if (display) {
            display->m_purchasePending = false;
        }
    }(this));
}

void TrustPackBuyableDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_trustTokenImg);
}

void TrustPackBuyableTab::Describe(Type<TrustPackBuyableTab>& type) {
    type.Base<BuyableTab<>>().OptionalField("m_missionUnlockRequirement",
                                            &TrustPackBuyableTab::m_missionUnlockRequirement);
}

bool TrustPackBuyableTab::IsUnlocked() const {
    // The requirement is an optional field; without one the page is open from the start.
    return !m_missionUnlockRequirement ||
           MissionSaveData::Instance().MissionContainer->IsMissionCompleted(m_missionUnlockRequirement);
}

bool TrustPackBuyableTab::CanDisplayBuyable(Ptr<const TrustPackBuyable> buyable) const {
    return TrustPackBuyableLogic::IsTrustPackAvailable(buyable,
                                                       TrustCharacterSaveData::Instance().unlockedTrustCharacters);
}

void TrustPackBuyableTab::BeforeLogicCallback(Display& display) {
    const Ptr<const TrustPackBuyable> offer = display.Buyable();
    const Ref<UnlockedTrustCharacter> character =
        UnlockedTrustCharacter::Find(TrustCharacterSaveData::Instance().unlockedTrustCharacters, offer->character->Id);
    // Only the token window is skipped for a character who is not in the list. The hook cannot
    // stop the purchase, which goes on after it returns.
    if (!character) {
        return;
    }
    // The window opens after the purchase has added the tokens, so the progress is taken now.
    const int oldTokenAmount = character->trustProgress;
    // Everything the window needs is captured by value, as it is set up later. If progress is 40
    // and the pack holds 10 tokens, Setup gets 40 and 10, even though the character has moved on
    // by then.
    WindowManager::QueueWindow<TrustTokenReceivedWindow>(
        [character, oldTokenAmount, tokens = offer->tokenAmount](TrustTokenReceivedWindow& window) {
            window.Setup(character, oldTokenAmount, tokens);
        },
        {.priority = QueueInfo::GetPriority<TrustTokenReceivedWindow>()});
}

// Only the resources fly; the tokens have their own window, queued in BeforeLogicCallback.
void TrustPackBuyableTab::AfterLogicCallback(Display& display) {
    for (const ResourceAmount& reward : display.Buyable()->rewards) {
        FlyingRewardManager::ShowReward(*reward.resource, nullptr, reward.amount, {.waitForTargetToBeActive = true});
    }
}

// SetupMenu returns these four tabs as gem, relic pack, gold, trust pack. A further tab needs an
// entry here and a place in that list.
void PremiumShopMenu::Describe(Type<PremiumShopMenu>& type) {
    type.Base<TabMenu>()
        .Field("m_gemTab", &PremiumShopMenu::m_gemTab)
        .Field("m_relicPackTab", &PremiumShopMenu::m_relicPackTab)
        .Field("m_goldTab", &PremiumShopMenu::m_goldTab)
        .Field("m_trustPackTab", &PremiumShopMenu::m_trustPackTab);
}

} // namespace Velmor
