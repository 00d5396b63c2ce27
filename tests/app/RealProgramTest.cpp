/*
 * Couples two games: the fixture's, which runs in this process, and the program, which runs as a
 * child in a window. The fixture's game makes a save and works out where things lie, and a thread
 * of clicks then plays the program at those points. Files are copied between the two folders, and
 * each copy is made with the fixture's game stopped or just saved. The usual order is WriteSave,
 * RunAndTap, AwaitEnd, LoadItsFiles.
 */
#include "tests/app/RealProgramTest.h"

#include "client/frame/save/SaveManager.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridTileManager.h"
#include "core/Text.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/base/StateEvent.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/board/items/GridItem.h"
#include "engine/state/resources/Inventory.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* Coin = "gold_1";
constexpr int SilverPerCoin = 5;
/// What the program makes of the test's display. Its window has the shape of the fixture's screen.
constexpr float WindowHeight = 640;

// One factor serves both axes because the shapes agree: a screen 1280 high gives 640 / 1280 = 0.5.
Vector2 InWindow(Vector2 onScreen) {
    return FlipOnScreen(onScreen) * WindowHeight / World::Screen().size.ToVector().y;
}

/// It does nothing until the program has opened its window.
void Click(Vector2 point) {
    // "%1" is the first window that the search found, and the point counts from that window's
    // corner.
    ChildProcess({"xdotool", "search", "--name", "Kettlewick", "mousemove", "--window", "%1",
                  std::to_string(RoundToInt(point.x)), std::to_string(RoundToInt(point.y)), "click", "1"},
                 "/dev/null")
        .Wait();
}

int SilverOf(const PlayerSave& save) {
    return save.resourceSaveData->inventory->GetAmount(Resource::instances["silver"]);
}

GridItemList CoinsOnBoard() {
    return Where(ItemsOn(Board::Items()), [](const Ref<GridItem>& item) { return item->componentData->Name == Coin; });
}

void FillBoardWithCoins() {
    const ScopedValue unannounced(CallEventState::CallEvents, false);
    // Counted up before use, so the coins get 1'000'001 and onwards, each its own.
    int64_t id = 1'000'000;
    for (const Ptr<const GridTile> tile : GridTile::instances.Values()) {
        if (!Board::IsLocked(tile) && !Board::Items().GetOr(tile)) {
            const Ref<GridItem> coin =
                GridItemData::instances[Coin]->InstantiateNew(Board::Items(), {tile}, Board::Missions(), nullptr);
            coin->Id = ++id;
            coin->PutOn(Board::Items());
        }
    }
}

// A missing file gives the smallest time instead of throwing, so its first write counts as a
// change.
fs::file_time_type LastWritten(const fs::path& file) {
    std::error_code missing;
    return fs::last_write_time(file, missing);
}

} // namespace

RealProgramTest::RealProgramTest() {
    clock.Set(DateTime::Utc(1970, 1, 1).AddSeconds(static_cast<double>(std::time(nullptr))));
    Launch();
    RunUntil([] { return AimAt("StartButton").point.has_value(); });
    m_startButton = InWindow(AimAt("StartButton").point.value());
    KillGame();
}

void RealProgramTest::Run(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {KETTLEWICK_PROGRAM, "--data", scratch.Path()});
    program.emplace(std::move(arguments), scratch / "printed");
}

void RealProgramTest::RunAndTap(std::vector<Vector2> points) {
    const fs::path save = dataFolder / "kw.dat";
    // Read before the start, or a quick first write would be taken for the old state.
    const fs::file_time_type before = LastWritten(save);
    Run();
    // The thread outlives this call, so it holds copies of all it uses.
    m_player =
        std::jthread([save, before, start = m_startButton, points = std::move(points)](const std::stop_token& stop) {
            for (size_t turn = 0; !stop.stop_requested(); ++turn) {
                if (LastWritten(save) == before) {
                    Click(start);
                } else if (!points.empty()) {
                    // `turn` also counts the clicks on the start button: if the save changes at
                    // turn 5, three points begin with 5 % 3 = 2, the last.
                    Click(points.at(turn % points.size()));
                }
                std::this_thread::sleep_for(400ms);
            }
        });
}

std::optional<int> RealProgramTest::AwaitEnd() {
    // Stops and joins the clicking thread before the wait.
    m_player = {};
    return program->Wait();
}

std::string RealProgramTest::PrintedComplaints() const {
    const std::string printed = Printed();
    std::string complaints;
    for (const std::string_view line : Split(printed, '\n')) {
        if (!line.empty() && !line.starts_with("info: ")) {
            complaints.append(line) += '\n';
        }
    }
    return complaints;
}

void RealProgramTest::AwaitThat(const std::function<bool()>& condition) {
    // The condition is tried before the program is looked at, so a program that has met it and
    // ended still passes. The limit is two minutes.
    for (const auto end = std::chrono::steady_clock::now() + 2min; !condition(); std::this_thread::sleep_for(50ms)) {
        if (!program->IsRunning() || std::chrono::steady_clock::now() > end) {
            throw InvalidOperationException("What the test waits for has not happened. The program said: " + Printed());
        }
    }
}

void RealProgramTest::LoadItsFiles() {
    KillGame();
    for (const char* name : {"kw.dat", "kw_client.dat", "playersettings_json.txt"}) {
        // A file that the program does not have must be missing here too, not left from an earlier
        // load.
        files.Remove(name);
        if (fs::exists(dataFolder / name)) {
            files.Write(name, scratch.Read(dataFolder / name));
        }
    }
    StartGame();
    coins.clear();
    for (const Ref<GridItem>& coin : CoinsOnBoard()) {
        const Aim aim = AimAtWorld(GridTileManager::PointToVec3(coin->MainGridTile()->position));
        // Covers just the coins that can be tapped, so `coins` may be shorter than what AllSilver
        // counts.
        if (aim.point && !Board::IsLocked(coin->MainGridTile())) {
            coins.push_back(InWindow(*aim.point));
        }
    }
}

void RealProgramTest::WriteSaveWithCoins() {
    WriteSave(FillBoardWithCoins);
}

void RealProgramTest::WriteSave(const std::function<void()>& arrange) {
    KillGame();
    // Without a save the game starts as a new player's.
    files.Remove("kw.dat");
    StartGame();
    arrange();
    SaveManager::Save();
    scratch.Write(dataFolder / "kw.dat", files.Read("kw.dat").value());
    LoadItsFiles();
}

Vector2 RealProgramTest::InProgram(std::string_view textOrName) {
    RunUntil([&] { return AimAt(textOrName).point.has_value(); });
    return InWindow(AimAt(textOrName).point.value());
}

int RealProgramTest::AllSilver() {
    // A coin picked up moves 5 from the second term to the first: 100 + 12 * 5 and 105 + 11 * 5
    // are both 160.
    return Silver() + CountOf(CoinsOnBoard()) * SilverPerCoin;
}

int RealProgramTest::Silver() {
    return SilverOf(SaveManager::SaveInstance());
}

int RealProgramTest::SilverOnDisk() const {
    const auto save = FromBson<Ref<PlayerSave>>(scratch.Read(dataFolder / "kw.dat"),
                                                JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings());
    save->Init();
    return SilverOf(*save);
}

} // namespace Velmor
