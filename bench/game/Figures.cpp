/*
 * Measures the board of a late game: a save's round trip, merges, the allocations of an idle
 * frame, and a long drag. The game is steered by driver commands between the timed parts, while
 * the timed work calls into the game directly or runs its frames. Two figures are ratios against a
 * plainer way to do similar work, taken in alternation with ours so that a change in the machine's
 * speed touches both. The merge and drag figures also check that the game did what was timed, and
 * throw if it did not.
 */
#include "bench/game/Figures.h"

#include <nlohmann/json.hpp>

#include "bench/game/BareLoop.h"
#include "bench/game/Measuring.h"
#include "client/frame/save/SaveManager.h"
#include "client/merge/grid/Board.h"
#include "client/merge/grid/GridItemManager.h"
#include "client/merge/grid/GridTileManager.h"
#include "client/merge/items/GridItemMB.h"
#include "client/merge/touch/Drop.h"
#include "client/merge/touch/GridItemMBController.h"
#include "core/serial/Codec.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/data/board/grid/Point.h"
#include "engine/save/PlayerSave.h"
#include "platform/desktop/WindowHost.h"
#include "platform/host/Host.h"
#include "platform/host/HostEvent.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/world/Display.h"
#include "tests/support/measuring/AllocationCounter.h"

namespace Velmor {
namespace {

constexpr int RoundTrips = 100;
constexpr int Merges = 300;
constexpr int IdleFrames = 300;
constexpr int DragFrames = 1'000;
constexpr int DrawnFrames = 60;

/// Three herbs in a row, in the middle of the board, with none beside them.
constexpr Point HerbToDrag{21, 20};
constexpr Point HerbToMeet{20, 20};

// The cleared tiles are one at each end of the row and three along each side; the diagonal corners
// stay as they are.
void LayOutHerbs(LateGame& game) {
    game->Do("clear 18,20 22,20 19,19 20,19 21,19 19,21 20,21 21,21");
    game->Do("place herb_m1 at 19,20 20,20 21,20");
}

// Goes from point to tile to item to view on each call, so the same point gives the herb_m1 before
// a merge and the herb_m2 after it.
Handle<GridItemMB> ViewAt(Point point) {
    return GridItemManager::Instance()->FindGridItemMB(Board::Items().At(GridTile::GetTile(point)));
}

/// One frame of ours, up to where the graphics driver takes over.
const DrawList& RecordFrame(LateGame& game) {
    game->RunFrames();
    return Display::Current().Record();
}

// Moves the finger a twentieth of a radian along an ellipse in each frame, so a round takes about
// 126 frames. On the 540 by 960 screen the middle is 270,480 and the radii are 162 and 288, so
// frame 0 touches 432,480 and the finger never leaves the screen.
const DrawList& RecordDragFrame(LateGame& game, int frame) {
    const float angle = static_cast<float>(frame) / 20;
    const Vector2 middle = LateGame::Screen.ToVector() / 2.0f;
    game->Touch(HostEvent::Kind::PointerMove, middle + middle * Vector2(std::cos(angle), std::sin(angle)) * 0.6f);
    return RecordFrame(game);
}

// The window's context is made current before the clock starts, so the switch is not counted.
// Without glFinish the time would cover little more than queueing the commands.
double DrawnMilliseconds(Host& window, const std::function<void()>& draw) {
    window.UseGraphics();
    return WallMilliseconds([&] {
        draw();
        glFinish();
    });
}

double WholeFrameOverBareLoop(LateGame& game) {
    WindowHost ourWindow("", LateGame::Screen);
    Renderer renderer(ourWindow, World::ContentFolder());
    WindowHost bareWindow("", LateGame::Screen);
    // The bare loop creates its GL objects in its constructor, so its window's context must be
    // current by then.
    bareWindow.UseGraphics();
    const BareLoop bareLoop(RecordFrame(game));

    std::vector<double> ours;
    std::vector<double> bare;
    for (int frame = 0; frame < DrawnFrames; ++frame) {
        // Our time includes running and recording the game's frame, while the bare loop draws one
        // recorded frame over and over.
        ours.push_back(DrawnMilliseconds(ourWindow, [&] { renderer.Show(RecordDragFrame(game, frame)); }));
        bare.push_back(DrawnMilliseconds(bareWindow, [&] {
            bareLoop.Draw();
            bareWindow.Present();
        }));
    }
    return Median(ours) / Median(bare);
}

} // namespace

double SaveRoundTripRatio() {
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
    const Ref<PlayerSave> save = Keep(&SaveManager::SaveInstance());
    // The library's document comes from our own BSON, so both sides work on the same content.
    const nlohmann::json document = nlohmann::json::from_bson(ToBson(save, settings));

    std::vector<double> ours;
    std::vector<double> theirs;
    for (int trip = 0; trip < RoundTrips; ++trip) {
        ours.push_back(CpuMilliseconds([&] { FromBson<Ref<PlayerSave>>(ToBson(save, settings), settings); }));
        theirs.push_back(
            CpuMilliseconds([&] { std::ignore = nlohmann::json::from_bson(nlohmann::json::to_bson(document)); }));
    }
    // Below 1 means that ours is the faster.
    return Median(ours) / Median(theirs);
}

std::vector<double> MergeMilliseconds(LateGame& game) {
    std::vector<double> samples;
    for (int merge = 0; merge < Merges; ++merge) {
        LayOutHerbs(game);
        samples.push_back(CpuMilliseconds([] {
            // The drop is resolved directly, not through touches, so no frame and no input
            // handling is in the sample.
            Drop(*GridItemManager::Instance(), *ViewAt(HerbToDrag)).Resolve(GridTileManager::PointToVec3(HerbToMeet));
            SaveManager::OnBeforeOfflineSave->Raise();
        }));
        // Checked before another frame runs, so the timed calls alone must have turned the three
        // herbs into the next one.
        if (ViewAt(HerbToMeet)->m_gridItem->componentData->Name != "herb_m2") {
            throw PlayFailure("The merge was not applied while it was timed");
        }
        game->Do("wait 500ms");
    }
    return samples;
}

double IdleFrameAllocations(LateGame& game) {
    game->Do("wait 10s");
    const std::function<void()> frame = [&] { RecordFrame(game); };
    std::vector<double> samples;
    for (int count = 0; count < IdleFrames; ++count) {
        samples.push_back(static_cast<double>(CountAllocations(frame)));
    }
    // The median leaves out the odd frame that allocates more than usual.
    return Median(samples);
}

DragFigures DragOverBoard(LateGame& game) {
    LayOutHerbs(game);
    for (const char* line : {"wheel -30", "wait 1s", "look at 20,20", "press tile 21,20", "wait 500ms"}) {
        game->Do(line);
    }
    // Found while the herb's tile still leads to its view, and kept for the check at the end.
    const Handle<GridItemMB> dragged = ViewAt(HerbToDrag);

    DragFigures figures;
    for (int frame = 0; frame < DragFrames; ++frame) {
        figures.cpuMilliseconds.push_back(CpuMilliseconds([&] {
            figures.mostDrawCalls = std::max(figures.mostDrawCalls, RecordDragFrame(game, frame).DrawCallCount());
        }));
    }
    figures.overBareLoop = WholeFrameOverBareLoop(game);
    // The finger is not lifted in either loop. A drag that had ended on the way would have filled
    // the samples with frames of a resting board.
    if (!dragged->m_controller->IsDragging()) {
        throw PlayFailure("The finger was not dragging an item");
    }
    return figures;
}

} // namespace Velmor
