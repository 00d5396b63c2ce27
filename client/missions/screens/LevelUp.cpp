/*
 * Shows the player's level and experience on the HUD, and announces each level gained in a window
 * that lists what the level pays and opens. The level-up event queues a screen, which looks up the
 * rewards and unlocks of that level in the design data and hands them to one display. That display
 * fills ready-made rows of entries by position and hides the entries left over. The continue
 * button stays hidden from setup until a delay after the screen shows, and the back button obeys
 * the same delay. The reward grid at the end uses the same row filling for rewards that come from
 * elsewhere.
 */
#include "client/missions/screens/LevelUp.h"

#include "client/designdata/ResourceScriptable.h"
#include "client/designdata/shop/ShopObjectScriptables.h"
#include "client/frame/assets/ContentLoader.h"
#include "client/merge/energy/MergeEnergyDisplay.h"
#include "client/merge/grid/Board.h"
#include "client/missions/MissionCutscenes.h"
#include "client/ui/effects/FlyingRewardManager.h"
#include "client/ui/hud/MainUIHelper.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/text/LocalizationExtensions.h"
#include "client/ui/text/TooltipLocalizations.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "client/ui/windows/BackButtonBehaviour.h"
#include "client/ui/windows/QueueInfo.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "engine/data/board/items/GridItemData.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/player/PlayerLevelData.h"
#include "engine/data/resources/Resource.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/state/player/PlayerData.h"
#include "platform/assets/Authoring.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/controls/Button.h"

namespace Velmor {
namespace {

const CatalogueText<> Refill{"General", "general_refill"};
const CatalogueText<int, int> ExperienceOfLevel{"Missions", "level_experience"};
constexpr float TooltipSeconds = 2;
constexpr float ContinueDelaySeconds = 1;
constexpr int RefillIcons = 20;
/// Bottom right, in the order bottom left, top left, top right, bottom right.
constexpr int BottomRightCorner = 3;

// The trailing space keeps the picture apart from the text that callers append: "energy" gives
// "<sprite name=energy> ", followed by the refill word.
std::string SpriteTag(std::string_view name) {
    return Format("<sprite name={0}> ", name);
}

// Pairs entries and rewards by index, so the number of entries limits what is drawn. With three
// entries and two rewards, entries 0 and 1 are filled and entry 2 is hidden. A null list hides the
// whole row, just as an empty one does. The call to SetReward picks its overload by the reward
// type.
template <class Entry, class Reward>
void ShowEntries(const std::vector<Handle<Entry>>& entries, const std::vector<Reward>* rewards) {
    for (int index = 0; index < CountOf(entries); ++index) {
        const bool shown = rewards && index < CountOf(*rewards);
        entries[index]->Owner()->SetActive(shown);
        if (shown) {
            entries[index]->SetReward((*rewards)[index]);
        }
    }
}

// Works like ShowEntries, but the list is a reference, so an empty list is the way to hide the
// row.
template <class Entry>
void ShowUnlocks(const std::vector<Handle<Entry>>& entries, const std::vector<Ptr<const ShopObjectData>>& objects) {
    for (int index = 0; index < CountOf(entries); ++index) {
        const bool shown = index < CountOf(objects);
        entries[index]->Owner()->SetActive(shown);
        if (shown) {
            entries[index]->SetUnlock(objects[index]);
        }
    }
}

// The level-up handler is a static function with no component behind it, so this object is what
// the subscription is registered under.
PerRun<Ref<Object>> s_listener;

} // namespace

void PlayerLevelDisplay::Describe(Type<PlayerLevelDisplay>& type) {
    type.Base<Component>()
        .Field("m_levelText", &PlayerLevelDisplay::m_levelText)
        .Field("m_expFillImage", &PlayerLevelDisplay::m_expFillImage)
        .Operation("OnDisplayClicked", &PlayerLevelDisplay::OnDisplayClicked);
}

// The event reports later changes only, so the badge is drawn once here with the current values.
void PlayerLevelDisplay::OnStart() {
    PlayerData::OnExperienceChanged.Add(this, &PlayerLevelDisplay::UpdateDisplay);
    UpdateDisplay();
}

// The event outlives the badge, so the subscription must go before the badge does, or the next
// change would call a destroyed component.
void PlayerLevelDisplay::OnDestroy() {
    PlayerData::OnExperienceChanged.RemoveAll(this);
}

// The list is indexed by the current level, and that entry holds the cost of the next one. With 10
// entries, levels 0 to 9 have a cost and level 10 counts as the highest. At 30 experience out of
// 120 the ring is filled to 0.25.
float PlayerLevelDisplay::ExperienceFill() {
    const PlayerData& player = PlayerData::Instance();
    const std::vector<PlayerLevelStep>& levels = PlayerLevelData::instance->levels;
    // This also keeps the index below in range, as at() throws beyond the end.
    if (player.playerLevel >= CountOf(levels)) {
        return 1;
    }
    const int needed = levels.at(static_cast<size_t>(player.playerLevel)).NextLevelExperience;
    // A cost of zero would divide by zero, so it counts as full. The clamp keeps the ring within
    // its range when progress exceeds the cost.
    return needed > 0 ? std::clamp(static_cast<float>(player.experienceProgress) / static_cast<float>(needed), 0.f, 1.f)
                      : 1;
}

void PlayerLevelDisplay::UpdateDisplay() const {
    m_levelText->SetText(Format("{0}", PlayerData::Instance().playerLevel));
    m_expFillImage->SetFillAmount(ExperienceFill());
}

// Uses the same bound as ExperienceFill, so the text for the highest level appears exactly when
// the ring is full for want of a next level. Only the chosen branch is evaluated, which keeps at()
// from running past the list.
void PlayerLevelDisplay::OnDisplayClicked() {
    const PlayerData& player = PlayerData::Instance();
    const std::vector<PlayerLevelStep>& levels = PlayerLevelData::instance->levels;
    const std::string text =
        player.playerLevel >= CountOf(levels)
            ? TooltipLocalizations::MaxLevelReached()
            : ExperienceOfLevel(player.experienceProgress,
                                levels.at(static_cast<size_t>(player.playerLevel)).NextLevelExperience);
    // The message hangs from its own top left corner at the label's bottom right, so it opens away
    // from the number and leaves it readable.
    TooltipManager::PositionMessage(text, *UiRect::Of(m_levelText->GetTransform()), BottomRightCorner,
                                    {.pivot = PivotPreset::TopLeft, .duration = TooltipSeconds});
}

void LevelUpRewardDisplay::Describe(Type<LevelUpRewardDisplay>& type) {
    type.Base<Component>()
        .Field("m_amountText", &LevelUpRewardDisplay::m_amountText)
        .OptionalField("m_image", &LevelUpRewardDisplay::m_image)
        .OptionalField("m_energySpriteRef", &LevelUpRewardDisplay::m_energySpriteRef);
}

// The image is an optional field, so an entry without one skips the switch.
void LevelUpRewardDisplay::ShowPicture(bool shown) const {
    if (m_image) {
        m_image->Owner()->SetActive(shown);
    }
}

// Hides the picture first, since the same entry may have shown a board item before. The amount
// follows the inline sprite, and with a HUD present the reward also flies off from this entry's
// place.
void LevelUpRewardDisplay::SetReward(const ResourceAmount& reward) {
    ShowPicture(false);
    m_amountText->SetText(SpriteTag(reward.resource->Name) + Format("{0}", reward.amount));
    if (MainUIHelper::Instance()) {
        // The entry may be filled before its window is on screen, so the flight is asked to wait
        // for an active target.
        FlyingRewardManager::ShowReward(*reward.resource, GetTransform(), reward.amount,
                                        {.waitForTargetToBeActive = true});
    }
}

// Turns the picture back on, because the resource and refill variants switch it off. Three pieces
// read "x3".
void LevelUpRewardDisplay::SetReward(const GridItemAmount& reward) {
    ShowPicture(true);
    ContentLoader::SetSprite(Board::IconOf(*reward.gridItemData), m_image);
    m_amountText->SetText(Format("x{0}", reward.amount));
}

// The amount is ignored: the label carries the localized refill word instead of a number, and the
// flight uses a fixed count of icons.
void LevelUpRewardDisplay::SetEnergyReward(int) {
    ShowPicture(false);
    m_amountText->SetText(SpriteTag("energy") + Refill());
    // Without a HUD there is no counter to fly to.
    if (MainUIHelper::Instance()) {
        MergeEnergyDisplay::FlyToHud(m_energySpriteRef, GetTransform(), RefillIcons);
    }
}

std::string LevelUpRewardDisplay::Text() const {
    return m_amountText->Text();
}

// Gives back the sprite that the board item variant may have loaded into the image.
void LevelUpRewardDisplay::OnDestroy() {
    if (m_image) {
        ContentLoader::ReleaseSprite(m_image);
    }
}

void LevelUpUnlockDisplay::Describe(Type<LevelUpUnlockDisplay>& type) {
    type.Base<Component>()
        .Field("m_image", &LevelUpUnlockDisplay::m_image)
        .OptionalField("m_nameText", &LevelUpUnlockDisplay::m_nameText);
}

// The object is read right away for its id and name, so it must not be null. It is also kept in a
// public field, so that others can tell what this entry shows.
void LevelUpUnlockDisplay::SetUnlock(Ptr<const ShopObjectData> shopObject) {
    ShopObjectDataUnlock = shopObject;
    // An object without a picture of its own keeps the template's.
    if (const auto asset = IShopObjectDataScriptable::Instances.TryGetValue(shopObject->Id);
        asset && (*asset)->GetDisplaySpriteRef().IsValid()) {
        ContentLoader::SetSprite((*asset)->GetDisplaySpriteRef(), m_image);
    }
    if (m_nameText) {
        m_nameText->SetText(LocalizationExtensions::GetLocalizedShopObject(*shopObject));
    }
}

// Keeps its own copy of the definition. The image is left as the template has it, and the text is
// fixed because a level announces at most one slot.
void LevelUpUnlockDisplay::SetUnlock(const CraftSlotDefinition& craftSlot) {
    CraftSlotDefinitionUnlock = craftSlot;
    if (m_nameText) {
        m_nameText->SetText("x1");
    }
}

void LevelUpUnlockDisplay::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

void LevelUpDisplay::Describe(Type<LevelUpDisplay>& type) {
    type.Base<Component>()
        .Field("m_rewardDisplays", &LevelUpDisplay::m_rewardDisplays)
        .Field("m_gridItemDisplays", &LevelUpDisplay::m_gridItemDisplays)
        .Field("m_mergeEnergyDisplay", &LevelUpDisplay::m_mergeEnergyDisplay)
        .Field("m_purchasableObjectsDisplays", &LevelUpDisplay::m_purchasableObjectsDisplays)
        .Field("m_upgradesDisplays", &LevelUpDisplay::m_upgradesDisplays)
        .OptionalField("m_craftSlotDisplay", &LevelUpDisplay::m_craftSlotDisplay)
        .Field("m_unlockParent", &LevelUpDisplay::m_unlockParent);
}

void LevelUpDisplay::Setup(Ptr<const LevelUpReward> levelUpRewards,
                           const std::vector<Ptr<const ShopObjectData>>& upgrades,
                           const std::vector<Ptr<const ShopObjectData>>& purchasableObjects,
                           const std::optional<CraftSlotDefinition>& craftSlotDef) {
    SetupRewards(levelUpRewards);
    SetupUnlocks(upgrades, purchasableObjects, craftSlotDef);
}

void LevelUpDisplay::SetupRewards(Ptr<const LevelUpReward> reward) {
    // The refill comes with every level, so it is shown before the reward is even checked for
    // null.
    GiveRefill();
    // Both branches of the choice below are lasting objects, so the reference binds without a copy
    // and stays valid for the whole method.
    static const LevelUpReward none;
    const LevelUpReward& shown = reward ? *reward : none;
    ShowEntries(m_rewardDisplays, &shown.ResourceRewards);
    std::vector<GridItemAmount> items;
    // The reward names an item once for each piece, while an entry shows an item with its count.
    // The list A, B, A becomes A x2 and B x1, in order of first appearance.
    for (const Ptr<const GridItemData>& item : shown.GridItemRewards) {
        const auto counted =
            std::ranges::find_if(items, [&](const GridItemAmount& entry) { return entry.gridItemData == item; });
        if (counted == items.end()) {
            items.push_back({item, 1});
        } else {
            ++counted->amount;
        }
    }
    ShowEntries(m_gridItemDisplays, &items);
}

void LevelUpDisplay::SetupUnlocks(const std::vector<Ptr<const ShopObjectData>>& upgrades,
                                  const std::vector<Ptr<const ShopObjectData>>& purchasableObjects,
                                  const std::optional<CraftSlotDefinition>& craftSlotDef) {
    // The whole section disappears when the level opens nothing, so that no heading stands over
    // empty rows.
    m_unlockParent->SetActive(!upgrades.empty() || !purchasableObjects.empty() || craftSlotDef.has_value());
    ShowUnlocks(m_upgradesDisplays, upgrades);
    ShowUnlocks(m_purchasableObjectsDisplays, purchasableObjects);
    if (m_craftSlotDisplay) {
        m_craftSlotDisplay->Owner()->SetActive(craftSlotDef.has_value());
        if (craftSlotDef) {
            m_craftSlotDisplay->SetUnlock(*craftSlotDef);
        }
    }
}

void LevelUpDisplay::GiveRefill() {
    m_mergeEnergyDisplay->Owner()->SetActive(true);
    // The value has no effect, as SetEnergyReward does not read its amount.
    m_mergeEnergyDisplay->SetEnergyReward(0);
}

void LevelUpScreen::Describe(Type<LevelUpScreen>& type) {
    type.Base<Window>()
        .Field("m_levelSubHeader", &LevelUpScreen::m_levelSubHeader)
        .Field("m_continueButton", &LevelUpScreen::m_continueButton)
        .Field("m_levelUpDisplay", &LevelUpScreen::m_levelUpDisplay);
}

// The listener must exist before it is handed to the event. MissionAnnouncements calls this a
// single time in a run, after the first scene has loaded.
void LevelUpScreen::Listen() {
    *s_listener = MakeRef<Object>();
    PlayerData::OnLevelUp.Add(s_listener->Get(), PlayerData_OnLevelUp);
}

void LevelUpScreen::PlayerData_OnLevelUp(int currentLevel) {
    // The level is negated so that a lower level gets the higher priority: after a jump from 4 to
    // 6, level 5 queues with -5 and goes before level 6 with -6. The level is captured by value,
    // since the setup may run after this handler has returned.
    WindowManager::QueueWindow<LevelUpScreen>(
        [currentLevel](LevelUpScreen& screen) { screen.Setup(currentLevel); },
        {.priority = QueueInfo::GetPriority<LevelUpScreen>(-currentLevel), .waitForManagerToHide = false});
}

// A level without a reward of its own gives null, which LevelUpDisplay accepts.
Ptr<const LevelUpReward> LevelUpScreen::SetupRewards(int level) {
    return FirstOrDefault(LevelUpReward::instances.Values(),
                          [level](const Ptr<const LevelUpReward>& reward) { return reward->Level == level; });
}

// Scans all shop objects for those whose requirements name exactly this level, not a lower one. An
// object can land in both lists, once for its purchase and once for its upgrade. A requirement of
// 3 and 7 announces the object at both levels.
LevelUpScreen::Unlocks LevelUpScreen::SetupUnlocks(int level) {
    Unlocks unlocks;
    for (const Ptr<const ShopObjectData>& object : ShopObjectData::instances.Values()) {
        // The cast gives null for other kinds of shop object, and those have no upgrade to look at
        // here.
        if (const Ptr<const MainFloorShopObject> mainFloor = dynamic_cast<const MainFloorShopObject*>(object.Get());
            mainFloor && mainFloor->upgradeBuyableGold) {
            for (const int required : mainFloor->upgradeBuyableGold->playerLevelRequirement) {
                if (required == level) {
                    unlocks.upgrades.push_back(object);
                }
            }
        }
        for (const int required : object->playerLevelRequirement) {
            if (required == level) {
                unlocks.purchasableObjects.push_back(object);
            }
        }
    }
    if (CraftData::instance) {
        for (const CraftSlotDefinition& slot : CraftData::instance->craftSlotDefinitions) {
            if (slot.playerLevelNeeded == level) {
                unlocks.craftSlot = slot;
                // The display has a single craft entry, so the first matching slot ends the
                // search.
                break;
            }
        }
    }
    return unlocks;
}

// Keeps the level for ShowElements, which writes the header once the screen shows. The button is
// hidden here so that a screen cannot be dismissed before its delay has run.
void LevelUpScreen::Setup(int level) {
    m_level = level;
    const Unlocks unlocks = SetupUnlocks(level);
    m_levelUpDisplay->Setup(SetupRewards(level), unlocks.upgrades, unlocks.purchasableObjects, unlocks.craftSlot);
    m_continueButton->Owner()->SetActive(false);
}

// Puts the screen at once into the state that ShowElements reaches after its delay.
void LevelUpScreen::SetupSample() {
    Setup(2);
    m_levelSubHeader->SetText("2");
    m_continueButton->Owner()->SetActive(true);
}

void LevelUpScreen::OnWake() {
    BackButtonBehaviour::OnBackButtonClicked->Add(this, &LevelUpScreen::OnBackButtonClicked);
}

void LevelUpScreen::OnDestroy() {
    BackButtonBehaviour::OnBackButtonClicked->RemoveAll(this);
}

// The subscription lasts from waking to destruction, so a hidden screen hears the button too and
// must ignore it. The check on the continue button makes back wait as long as a tap would, and a
// running cutscene also blocks it.
void LevelUpScreen::OnBackButtonClicked() {
    if (Owner()->IsActiveInHierarchy() && !MissionCutscenes::IsPlaying() && m_continueButton->Owner()->IsActiveSelf()) {
        Hide();
    }
}

void LevelUpScreen::OnShow() {
    StartRoutine(ShowElements());
}

void LevelUpScreen::OnHide() {}

Routine LevelUpScreen::ShowElements() {
    m_levelSubHeader->SetText(Format("{0}", m_level));
    co_await Seconds(ContinueDelaySeconds);
    m_continueButton->Owner()->SetActive(true);
}

void GridRewardDisplayItem::Describe(Type<GridRewardDisplayItem>& type) {
    type.Base<Component>()
        .Field("m_amountText", &GridRewardDisplayItem::m_amountText)
        .Field("m_resImage", &GridRewardDisplayItem::m_resImage)
        .Field("m_giImage", &GridRewardDisplayItem::m_giImage);
}

// A resource and a board item use separate images here, unlike in LevelUpRewardDisplay, and each
// overload fills its own.
void GridRewardDisplayItem::SetReward(const ResourceAmount& reward) const {
    ContentLoader::SetSprite(ResourceScriptable::Instances[*reward.resource]->m_spriteRef, m_resImage);
    m_amountText->SetText(Format("{0}", reward.amount));
}

void GridRewardDisplayItem::SetReward(const GridItemAmount& reward) const {
    ContentLoader::SetSprite(Board::IconOf(*reward.gridItemData), m_giImage);
    m_amountText->SetText(Format("x{0}", reward.amount));
}

// Releases both images, whichever overload filled them.
void GridRewardDisplayItem::OnDestroy() {
    ContentLoader::ReleaseSprite(m_resImage);
    ContentLoader::ReleaseSprite(m_giImage);
}

void GridRewardDisplay::Describe(Type<GridRewardDisplay>& type) {
    type.Base<Component>()
        .Field("m_rewardDisplays", &GridRewardDisplay::m_rewardDisplays)
        .Field("m_gridItemDisplays", &GridRewardDisplay::m_gridItemDisplays);
}

void GridRewardDisplay::Setup(GridRewardHolder rewards) {
    m_gridRewardHolder = std::move(rewards);
    // Reads the member, because the parameter has been moved from and no longer holds the lists.
    SetupRewards(m_gridRewardHolder);
}

// A list that is absent becomes a null pointer, which hides its row. The others are passed by
// address, without a copy.
void GridRewardDisplay::SetupRewards(const GridRewardHolder& rewards) const {
    ShowEntries(m_rewardDisplays, rewards.ResourceRewards ? &*rewards.ResourceRewards : nullptr);
    ShowEntries(m_gridItemDisplays, rewards.GridItemRewards ? &*rewards.GridItemRewards : nullptr);
}

} // namespace Velmor
