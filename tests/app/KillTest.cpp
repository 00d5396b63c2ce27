#include <random>

#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>

#include "client/frame/save/ClientSave.h"
#include "client/frame/save/SaveManager.h"
#include "client/shop/menus/ShopSave.h"
#include "core/Text.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/TimeWrapper.h"
#include "engine/data/buyables/ShopBuyables.h"
#include "engine/data/resources/CraftRecipe.h"
#include "engine/data/shop/ShopObjectData.h"
#include "engine/logic/shop/ShopBuyableLogic.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/PlayerSave.h"
#include "engine/save/ResourceSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/craft/CraftRecipeRecord.h"
#include "engine/state/craft/CraftSlot.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/player/PlayerData.h"
#include "engine/state/resources/Inventory.h"
#include "engine/state/shop/FurnitureInventory.h"
#include "engine/state/shop/ModuleGrid.h"
#include "engine/state/shop/ShopGrid.h"
#include "tests/app/RealProgramTest.h"

namespace Velmor {
namespace {

using namespace std::chrono_literals;

/// A write takes a millisecond of every second, so that chance alone would hardly ever hit one.
enum class Death {
    /// SIGKILL, at any time in the next seconds.
    AnyMoment,
    /// SIGKILL, as soon as one of the next few things has happened to a file.
    AtAFileOperation,
    /// The system ends the program when it has written a certain number of a file's bytes.
    InMidWrite,
};
BOOST_DESCRIBE_ENUM(Death, AnyMoment, AtAFileOperation, InMidWrite)

/// Hears of every file that is made, written to, renamed or removed in a folder.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder) : m_events(inotify_init1(IN_CLOEXEC)) {
        EXPECT_GE(inotify_add_watch(m_events, folder.c_str(), IN_CREATE | IN_MODIFY | IN_MOVED_TO | IN_DELETE), 0);
    }
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch() { close(m_events); }

    /// Gives up when the folder has been quiet for that long.
    void Await(int operations, std::chrono::milliseconds patience) const {
        pollfd ready{.fd = m_events, .events = POLLIN, .revents = 0};
        alignas(inotify_event) char buffer[4096];
        while (operations > 0 && poll(&ready, 1, static_cast<int>(patience.count())) > 0) {
            const ssize_t size = read(m_events, buffer, sizeof buffer);
            for (ssize_t at = 0; at < size; --operations) {
                at += static_cast<ssize_t>(sizeof(inotify_event) + reinterpret_cast<inotify_event*>(buffer + at)->len);
            }
        }
    }

private:
    int m_events;
};

/// What the crafts have done to a save. A start fills a slot and counts the craft, and its answer pays for it.
struct Crafts {
    int filledSlots = 0;
    int slots = 0;
    int crafted = 0;
    int herbs = 0;
    /// A slot waits for the server's answer to its start.
    bool isWaiting = false;
};

constexpr const char* Tea = "herbal_tea";

/// What tea is made of. The design data is that of the fixture's game that runs.
Ptr<const Resource> Herbs() {
    return CraftRecipe::instances[Tea]->craftRecipeCosts.front().resource;
}

Crafts CraftsOf(const PlayerSave& save) {
    Crafts crafts;
    for (const Ref<CraftSlot>& slot : save.craftSaveData->craftSlots) {
        ++crafts.slots;
        crafts.filledSlots += slot->Empty() ? 0 : 1;
        crafts.isWaiting = crafts.isWaiting || slot->completionTime == TimeWrapper::MaxValue;
    }
    for (const Ref<CraftRecipeRecord>& record : save.craftSaveData->recipeInventory->playerCraftRecipes) {
        crafts.crafted += record->timesCrafted;
    }
    crafts.herbs = save.resourceSaveData->inventory->GetAmount(Herbs());
    return crafts;
}

/// A change of the shop that a play makes over and over, from the shop's edit mode, as fast as the shop takes it.
enum class ShopChange {
    /// A bench is bought from the furniture menu, and set down where the shop finds room.
    Furniture,
    /// A nook is put beside the shop, and taken away again.
    Room,
};
BOOST_DESCRIBE_ENUM(ShopChange, Furniture, Room)

constexpr int Rounds = 40;

std::string PlayOf(ShopChange change) {
    std::string play = "start\ntap \"ShopButton\"\nexpect scene ShopScene\ntap \"EditButton\"\n";
    if (change == ShopChange::Room) {
        play += "tap \"RoomsButton\"\n";
    }
    for (int round = 0; round < Rounds; ++round) {
        play += change == ShopChange::Furniture
                    ? "tap \"FurnitureButton\"\ntap \"Decorations\"\ntap \"Waiting Bench\"\ntap \"Buy\"\nwait 1s\n"
                    : "tap \"Menu\"\ntap \"ShopModuleCard nook\"\ntap \"Buy\"\nwait 1s\n"
                      "tap \"PlacedModule 5,0\"\ntap \"Remove\"\nwait 1s\n";
    }
    // The kill comes long before the end.
    return play + "wait 1h\n";
}

Ptr<const Resource> FloorTiles() {
    return Resource::instances["floortile"];
}

Ptr<const ShopObjectData> Bench() {
    return ShopObjectData::instances["SO_Bench"];
}

Ptr<const ShopObjectBuyable> BenchOffer() {
    for (const Ptr<const Buyable> buyable : Buyable::instances.Values()) {
        if (const auto offer = As<ShopObjectBuyable>(buyable); offer && offer->shopObjectData == Bench()) {
            return offer;
        }
    }
    throw InvalidOperationException("No offer sells a bench");
}

/// What the shop's changes have done to a save.
struct Shop {
    int silver = 0;
    int floorTiles = 0;
    int benches = 0;
    int rooms = 0;
};

Shop ShopOf(const PlayerSave& save) {
    const Inventory& purse = *save.resourceSaveData->inventory;
    Shop shop{.silver = purse.GetAmount(Resource::instances["silver"]),
              .floorTiles = purse.GetAmount(FloorTiles()),
              .rooms = static_cast<int>(save.shopGridSaveData->ShopGrid->moduleGrid->attachedModules.size())};
    for (const Ref<ShopObjectRecord>& record : save.shopGridSaveData->furnitureInventory->furnitureCountDict.Values()) {
        shop.benches += record->baseObject == Bench() ? record->BoughtFurniture : 0;
    }
    return shop;
}

int Setting(const char* variable, int otherwise) {
    const char* value = std::getenv(variable);
    return value ? std::stoi(value) : otherwise;
}

class KillTest : public RealProgramTest {
protected:
    int Draw(int min, int max) { return min + static_cast<int>(m_chance() % static_cast<unsigned>(max - min + 1)); }

    /// Gives the signal that ends the program. `isStarting`: it has not yet written anything.
    int Inflict(Death death, bool isStarting) {
        const std::chrono::seconds patience = isStarting ? 60s : 10s;
        const FolderWatch watch(dataFolder);
        switch (death) {
            case Death::AnyMoment:
                watch.Await(isStarting ? 1 : 0, patience);
                std::this_thread::sleep_for(std::chrono::milliseconds(Draw(0, 1500)));
                break;
            case Death::AtAFileOperation:
                // Three to a file. A start writes five files, and a move one.
                watch.Await(Draw(1, isStarting ? 15 : 6), patience);
                break;
            case Death::InMidWrite:
                SetLimit(RLIMIT_CORE, 0);
                SetLimit(RLIMIT_FSIZE,
                         Draw(1, static_cast<int>(std::filesystem::file_size(dataFolder / "kw.dat")) / 2));
                program->Wait();
                return SIGXFSZ;
        }
        program->Signal(SIGKILL);
        return SIGKILL;
    }

    /// What the program printed, less the warning of a guide that the board turns away: the saves here have the
    /// board's tutorial passed and its first errand open.
    std::string PrintedBesidesTheTurnedAwayGuide() const {
        return ReplaceAll(PrintedComplaints(), "warning: Has already completed tutorial: board_tutorial\n", "");
    }

    Crafts CraftsOnDisk() const { return CraftsOf(*SaveOnDisk()); }
    Shop ShopOnDisk() const { return ShopOf(*SaveOnDisk()); }

    /// Throws unless the client-only save that the program left reads whole. There is none before its first write.
    void ReadTheClientSave() const {
        if (const std::filesystem::path file = dataFolder / "kw_client.dat"; std::filesystem::exists(file)) {
            FromBson<Ref<ClientSave>>(scratch.Read(file), JsonDefaultSettings::GetDefaultSettings());
        }
    }

private:
    Ref<PlayerSave> SaveOnDisk() const {
        const auto save = FromBson<Ref<PlayerSave>>(scratch.Read(dataFolder / "kw.dat"),
                                                    JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
        save->Init();
        return save;
    }

    void SetLimit(decltype(RLIMIT_CORE) resource, rlim_t most) const {
        const rlimit limit{most, most};
        EXPECT_EQ(prlimit(program->Id(), resource, &limit, nullptr), 0);
    }

    std::mt19937 m_chance{static_cast<unsigned>(Setting("KETTLEWICK_KILL_SEED", 1))};
};

// Six rounds bring each death once in play and once in start-up. KETTLEWICK_KILL_ROUNDS asks for more.
TEST_F(KillTest, WheneverTheProgramDiesTheNextStartLoadsAWholeSave) {
    constexpr size_t EnoughCoins = 12;
    int allSilver = 0;
    for (int round = 0; round < Setting("KETTLEWICK_KILL_ROUNDS", 6) && !HasFailure(); ++round) {
        const Death death = EnumValues<Death>[round % 3];
        const bool inPlay = round % 2 == 0;
        SCOPED_TRACE(Format("round {0}: {1}, in {2}", round, death, inPlay ? "play" : "start-up"));
        if (inPlay && coins.size() < EnoughCoins) {
            WriteSaveWithCoins();
            allSilver = AllSilver();
            ASSERT_GE(coins.size(), EnoughCoins);
        }

        RunAndPlay();
        int saved = Silver();
        if (inPlay) {
            AwaitThat([&] { return (saved = SilverOnDisk()) > Silver(); });
        }
        const int signal = Inflict(death, !inPlay);
        EXPECT_EQ(AwaitEnd(), 128 + signal);
        EXPECT_EQ(PrintedBesidesTheTurnedAwayGuide(), "");
        EXPECT_NO_THROW(ReadTheClientSave());

        LoadItsFiles();
        EXPECT_THAT(complaints, testing::IsEmpty());
        EXPECT_GE(Silver(), saved) << "What was saved is lost";
        EXPECT_EQ(AllSilver(), allSilver) << "It is another game, or half a move was saved";
    }
}

// The player starts crafts from the crafting menu as fast as it takes them, and buys a slot when they are full.
TEST_F(KillTest, AKillWhileACraftOrASlotPurchaseIsOutLeavesAWholeSaveWithNoSlotWaiting) {
    for (const Death death : EnumValues<Death>) {
        SCOPED_TRACE(Format("{0}", death));
        WriteSave([] {
            const Ptr<const CraftRecipe> tea = CraftRecipe::instances[Tea];
            PlayerSave& save = SaveManager::SaveInstance();
            // From level 2 a slot is sold for silver.
            save.playerData->playerLevel = 3;
            RecipeInventory& recipes = *save.craftSaveData->recipeInventory;
            if (!recipes.GetRecord(tea)) {
                recipes.AddCraftRecipeRecord(MakeRef<CraftRecipeRecord>(tea));
            }
            Inventory& inventory = *ResourceSaveData::Instance().inventory;
            inventory.AddResource(ResourceAmount(Herbs(), 90));
            inventory.AddResource(ResourceAmount(Resource::instances["silver"], 5'000));
        });
        const Crafts before = CraftsOf(SaveManager::SaveInstance());
        // Found in the fixture's own game: the menu, its tab, the start, and the offer of a slot that a start opens
        // when the slots are full.
        std::vector<Vector2> taps{InProgram("CraftButton")};
        TapOn("CraftButton");
        taps.push_back(InProgram("Alchemy"));
        TapOn("Alchemy");
        const std::string start = Format("CraftingMenuCard {0}/Craft", Tea);
        taps.push_back(InProgram(start));
        for (int free = before.slots - before.filledSlots; free >= 0; --free) {
            AwaitInput();
            TapOn(start);
        }
        // The offer takes a moment to open, and a tap elsewhere closes it.
        const Vector2 buy = InProgram("BuyNormal");
        taps.insert(taps.end(), {buy, buy, buy});

        RunAndTap(taps);
        Crafts saved;
        AwaitThat([&] { return (saved = CraftsOnDisk()).crafted > before.crafted; });
        const int signal = Inflict(death, false);
        EXPECT_EQ(AwaitEnd(), 128 + signal);
        EXPECT_EQ(PrintedBesidesTheTurnedAwayGuide(), "");

        const Crafts onDisk = CraftsOnDisk();
        EXPECT_FALSE(onDisk.isWaiting) << "A start was saved without its answer";
        EXPECT_NO_THROW(ReadTheClientSave());
        LoadItsFiles();
        EXPECT_THAT(complaints, testing::IsEmpty());
        const Crafts after = CraftsOf(SaveManager::SaveInstance());
        EXPECT_FALSE(after.isWaiting);
        EXPECT_GE(after.crafted, saved.crafted) << "What was saved is lost";
        EXPECT_EQ(after.filledSlots - before.filledSlots, after.crafted - before.crafted) << "Half a start was saved";
        EXPECT_LT(after.herbs, before.herbs) << "The starts were not paid for";
    }
}

// The shop is played by a script, in the program that plays scripts on the same files and the same saves as players'.
TEST_F(KillTest, AKillWhileAShopChangeIsOutLeavesAWholeSaveWhosePiecesArePaidFor) {
    for (const ShopChange change : EnumValues<ShopChange>) {
        for (const Death death : EnumValues<Death>) {
            SCOPED_TRACE(Format("{0}, {1}", change, death));
            WriteSave([] {
                Inventory& inventory = *ResourceSaveData::Instance().inventory;
                inventory.AddResource(ResourceAmount(Resource::instances["silver"], 50'000));
                inventory.AddResource(ResourceAmount(FloorTiles(), 20));
            });
            const Shop before = ShopOf(SaveManager::SaveInstance());
            // What the silver is after each purchase of a bench, as the shop's answer applies it. Its price may rise.
            std::vector<int> silverAfter{before.silver};
            while (change == ShopChange::Furniture && silverAfter.size() <= Rounds) {
                ASSERT_TRUE(ShopObjectBuyableLogic::Purchase(BenchOffer(), ShopSave::Purse(), ShopSave::Furniture(),
                                                             ShopSave::PlayerLevel(), ShopSave::TownHallLevel(),
                                                             PlayerData::Instance(), ShopSave::Purchases(),
                                                             ShopSave::Missions(), ShopSave::RewardParameters()));
                silverAfter.push_back(Silver());
            }
            scratch.Write("shop.play", PlayOf(change));
            program.emplace(std::vector<std::string>{KETTLEWICK_DRIVE, (scratch / "shop.play").string(), "--data",
                                                     dataFolder.string()},
                            scratch / "printed");

            AwaitThat([&] {
                const Shop saved = ShopOnDisk();
                return saved.benches > before.benches || saved.rooms > before.rooms;
            });
            const int signal = Inflict(death, false);
            EXPECT_EQ(AwaitEnd(), 128 + signal) << Printed();
            const Shop onDisk = ShopOnDisk();
            EXPECT_NO_THROW(ReadTheClientSave());

            LoadItsFiles();
            EXPECT_THAT(complaints, testing::IsEmpty());
            const Shop after = ShopOf(SaveManager::SaveInstance());
            EXPECT_GE(after.benches, onDisk.benches) << "What was saved is lost";
            EXPECT_EQ(after.rooms, onDisk.rooms) << "What was saved is lost";
            const int bought = after.benches - before.benches;
            ASSERT_GE(bought, 0);
            ASSERT_LE(bought, Rounds);
            EXPECT_EQ(after.silver, change == ShopChange::Furniture ? silverAfter.at(bought) : before.silver)
                << "A bench was saved without its price, or its price without it";
            // A nook takes four.
            EXPECT_EQ(before.floorTiles - after.floorTiles, 4 * (after.rooms - before.rooms))
                << "A room was saved without its tiles, or its tiles without it";
        }
    }
}

} // namespace
} // namespace Velmor
