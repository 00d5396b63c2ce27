/*
 * Proves that the design check notices mistakes which the loader lets pass. It works on a private
 * copy of the shipped design data, which must first come out without a problem. Then one small
 * edit at a time is written, the data is loaded and checked again, and the expected complaint has
 * to appear before the file is put back.
 */
#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/designdata/check/DesignCheck.h"
#include "core/Lists.h"
#include "core/Text.h"
#include "tests/support/Scratch.h"
#include "tests/support/engine/RulesTest.h"

namespace Velmor {
namespace {

/// One careless edit of the shipped design data, which still loads.
struct Slip {
    // Path below the design folder of the scratch copy.
    std::string file;
    // Has to occur in the file as written, blanks included; every occurrence is replaced.
    std::string from;
    std::string to;
    // A part of the expected message is enough, so other wording around it may change.
    std::string complaint;
};

class DesignCheckTest : public RulesTest {
protected:
    DesignCheckTest() {
        std::filesystem::copy(KETTLEWICK_SOURCE_DIR "/content/design", scratch / "design",
                              std::filesystem::copy_options::recursive);
    }
    // The loaded collection is global and would otherwise reach into the next test. This body runs
    // before the scratch folder is destroyed, as members go after it.
    ~DesignCheckTest() override { BaseDataScriptableCollection::Unload(); }

    // Loads from disk at each call, which is how an edit made since the last call takes effect.
    // The check looks at the loaded data and not at the files, so an edit has to survive loading
    // to be judged here.
    std::vector<std::string> Problems() const {
        BaseDataScriptableCollection::LoadAndInitialize(scratch / "design");
        return Select(DesignCheck::Run(), &ContentProblem::ToString);
    }

    ScratchFolder scratch;
};

TEST_F(DesignCheckTest, FindsWhatWouldFailInPlay) {
    // Without a clean start a complaint found below might come from the data itself and not from
    // the edit.
    ASSERT_THAT(Problems(), testing::IsEmpty());

    const std::vector<Slip> slips{
        {"shop/settings.json", R"("HaggleData": {)", R"("note": {)", R"(needs the settings "HaggleData")"},
        {"offers/market.json", "Buyable refresh_buyable", "Buyable refresh", R"(the buyable "refresh_buyable")"},
        {"board/treasures.json", R"(114, "rank": 4, "mergable": false)", R"(114, "rank": 4, "mergeMaxRank": 5)",
         "gem_4 merges, but no item follows"},
        {"board/wilds.json", R"("obstacleSprite": "obstacle_overlay")", R"("note": "")",
         "tree_1 needs an obstacleSprite"},
        {"board/wilds.json", R"(["3: timber_1", )", "[", "tree_1 needs harvestDatas for 1 charges"},
        {"board/buildings.json", "[4, 4, 3]", "[4, 4]", "cottage_manor needs an entry for each level"},
        {"board/buildings.json", R"("mergeMaxRank": 6)", R"("mergeMaxRank": 7)", "tower_foundation takes no house"},
        {"board/keepsakes.json", R"(393, "rank": 3)", R"(393, "rank": 5)", "no keepsake of its rank for Clip_TCD"},
        {"board/island.json", R"("signpost": "14,21")", R"("signpost": "16,22")", "16,22 on closed ground"},
        {"board/island.json", R"("tower_foundation": "8,13")", R"("tower_foundation": "8,12")", "8,12 across a coast"},
        {"board/island.json", R"("unlockedByCloud": true)", R"("unlockedByCloud": false)", "never becomes accessible"},
        {"missions/opening.json", R"("after": "open_chest")", R"("after": "chop_wood")", "first_merge can never start"},
        {"missions/daily.json", R"(WorkshopMissionCount": 1)", R"(WorkshopMissionCount": 9)", "draws 9 of only 3"},
        {"shop/neighbours.json", R"("Ring", "tier": 1)", R"("Ring", "tier": 4)", "a recipe makes in slot 2"},
        {"shop/settings.json", "[0, 2, 5, 10]", "[0, 2, 5]", "4 entries in trustOrderTokenChain"},
        {"shop/settings.json", "[6, 9, 12, 16, 20]", "[6, 9]", "SO_Bookshelf_U1 reaches level 4"},
        {"shop/furniture.json", R"("level": 1)", R"("level": 0)", "SO_Cauldron_U1 at level 0"},
        {"resources.json", R"("subType": "Ring")", R"("subType": "Ring, Tome")",
         "daisy_ring needs exactly one subType"},
        {"city.json", R"(Capacity": 20000)", R"(Capacity": 0)", "Bank has no room for silver"},
        {"avatar.json", R"("id": 54)", R"("id": 55)", "No new game can be started"},
        {"offers/market.json", R"("silver 0")", R"("floortile 0")", "free_chest needs a price"},
    };
    for (const Slip& slip : slips) {
        SCOPED_TRACE(slip.complaint);
        const std::string file = "design/" + slip.file;
        const std::string sound = scratch.Read(file);
        // When the design data moves on and a pattern no longer occurs, this stops the test, since
        // an edit that changes nothing proves nothing.
        ASSERT_TRUE(HasSubstring(sound, slip.from));
        scratch.Write(file, ReplaceAll(sound, slip.from, slip.to));

        // One edit may bring several complaints, so the expected one only has to be among them.
        EXPECT_THAT(Problems(), testing::Contains(testing::HasSubstr(slip.complaint)));
        // Put back before the next edit, which may touch the same file and must be judged alone.
        scratch.Write(file, sound);
    }
}

} // namespace
} // namespace Velmor
