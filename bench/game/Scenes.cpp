/*
 * Takes the game through its scenes and times the changes between them and the frames of a story
 * scene. Travel and the story helpers steer the game by driver commands and wait until a scene is
 * ready, so that the story's timed frames start from a settled state. The story is ended outside
 * the timed part.
 */
#include "bench/game/Scenes.h"

#include <GLES3/gl3.h>

#include "bench/game/Measuring.h"
#include "client/characters/cutscenes/CutsceneCharacterController.h"
#include "client/characters/cutscenes/CutsceneManager.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/world/Display.h"

namespace Velmor {
namespace {

constexpr int RoundTrips = 10;
constexpr int CutsceneFrames = 600;
constexpr int FramesInEachScene = 30;

/// A story in which one neighbour talks while the other listens beside them.
constexpr const char* TwoSpeakers = "Clip_Lvl2_Start";

void Travel(LateGame& game, std::string_view scene) {
    game->Do(Format("travel to {0}", scene));
}

/// Until the first line shows, with both speakers come into their slots.
void StartTwoSpeakerScene(LateGame& game) {
    CutsceneManager::PlayCutscene(TwoSpeakers);
    game->Do("expect text \"Clip says he's building lucky cats\"");
    // The line can show before the speakers are ready. A slot counts once it has appeared and has
    // its model.
    game->Await([] {
        const size_t speakers = std::ranges::count_if(
            World::FindAll<CutsceneCharacterController>(),
            [](const Handle<CutsceneCharacterController>& slot) { return slot->Appeared && slot->Model(); });
        return speakers == 2 ? "" : Format("{0} speakers are in their slots", speakers);
    });
}

void EndScene(LateGame& game) {
    game->Do("tap \"Skip\"");
    game->Do("expect no text \"Clip says he's building lucky cats\"");
}

} // namespace

std::vector<double> SceneChangeMilliseconds(LateGame& game, Renderer& renderer) {
    const auto drawFrame = [&] {
        renderer.Show(Display::Current().Record());
        // Waits until the frame is really drawn, so the wall time includes the graphics card's
        // work.
        glFinish();
    };
    std::vector<double> samples;
    for (int trip = 0; trip < RoundTrips; ++trip) {
        // One sample is a whole round trip: two scene changes and two drawn frames.
        samples.push_back(WallMilliseconds([&] {
            Travel(game, "ShopScene");
            drawFrame();
            Travel(game, "MergeMapScene");
            drawFrame();
        }));
    }
    return samples;
}

std::vector<double> CutsceneFrameCpuMilliseconds(LateGame& game) {
    StartTwoSpeakerScene(game);
    std::vector<double> samples;
    for (int frame = 0; frame < CutsceneFrames; ++frame) {
        samples.push_back(CpuMilliseconds([&] {
            game->RunFrames();
            Display::Current().Record();
        }));
    }
    EndScene(game);
    return samples;
}

// Calls `draw` 30 times in each of three scenes and in the story, 120 times in all. Nothing here
// runs the game between two calls, so `draw` must do that itself if the scene is to move.
void VisitEveryScene(LateGame& game, const std::function<void()>& draw) {
    const auto stay = [&] {
        for (int frame = 0; frame < FramesInEachScene; ++frame) {
            draw();
        }
    };
    // The board comes last, as the story starts from it and the caller gets the game back there.
    for (const char* scene : {"ShopScene", "CityScene", "MergeMapScene"}) {
        Travel(game, scene);
        stay();
    }
    StartTwoSpeakerScene(game);
    stay();
    EndScene(game);
}

} // namespace Velmor
