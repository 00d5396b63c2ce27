#include "tools/plays/GameVerbs.h"

#include <ostream>

#include "client/designdata/BaseDataScriptableCollection.h"
#include "client/frame/input/EventSystemController.h"
#include "client/frame/save/ClientSave.h"
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/frame/settings/PlayerSettings.h"
#include "client/frame/start/StartMenu.h"
#include "client/frame/state/CustomStates.h"
#include "client/frame/state/StateManager.h"
#include "client/missions/tutorials/MergeMapTutorialManager.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/ui/pointer/OnMouseBehaviour.h"
#include "client/ui/windows/WindowManager.h"
#include "core/Text.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/data/missions/MissionDescription.h"
#include "engine/save/PlayerSave.h"
#include "platform/scene/World.h"
#include "platform/services/CommunityService.h"
#include "platform/services/files/FileStore.h"
#include "platform/world/TouchCameraController.h"
#include "tools/bot/Bot.h"
#include "tools/bot/FirstHour.h"
#include "tools/bot/LateSave.h"
#include "tools/drive/Sight.h"

namespace Velmor {
namespace {

std::string WhatHoldsInput() {
    if (EventSystemController::EventSystemIsEnabled()) {
        return "Input is blocked";
    }
    const Handle<TouchCameraController> camera = World::Find<TouchCameraController>();
    const bool isHeld = TouchCameraController::BlockInput() || TouchCameraController::IsObjectDragged();
    return isHeld || (camera && !camera->IsEnabled()) ? "The camera cannot be moved" : "";
}

/// A tutorial that starts with the game is either under way, showing its step, or has passed.
std::string WhatTutorialIsComing() {
    if (WindowManager::DoesQueueContainType({"MergeMapTutorial"}) || OnMouseBehaviour::BlockAllMouseBehaviours()) {
        return "A tutorial is on its way";
    }
    const bool showsStep = MergeMapTutorialManager::Instance() && MergeMapTutorialManager::Instance()->m_elements &&
                           MergeMapTutorialManager::Instance()->m_elements->IsActiveSelf();
    return MergeMapTutorialManager::HasActiveTutorial() && !showsStep ? "A tutorial is between its steps" : "";
}

void Start(Driver& driver, PlayLine&) {
    driver.Do("tap \"StartButton\"");
    driver.Await([]() -> std::string {
        if (StartMenu::Instance()) {
            return Format("Start-up is at step {0}", static_cast<int>(StartMenu::CurrentInitializationStep()));
        }
        return SceneLoader::LoaderState() == SceneLoaderState::Idle ? "" : "The first scene is still loading";
    });
    driver.RunFrames();
    driver.Await(WhatTutorialIsComing);
    // A tutorial keeps the camera to itself.
    driver.Await([] {
        const std::string held = WhatHoldsInput();
        const bool tutorial = MergeMapTutorialManager::HasActiveTutorial() || ShopTutorialManager::HasActiveTutorial();
        return tutorial && held != "Input is blocked" ? std::string() : held;
    });
}

void TakeLateSave(Driver& driver, PlayLine& line) {
    const int items = line.Number();
    driver.Stop();
    BaseDataScriptableCollection::LoadAndInitialize(driver.Options().content / "design");
    driver.Files().Write(
        Format("{0}{1}", SaveManager::SAVE_FILE_NAME, JsonFileUtility::BSON_SUFFIX),
        ToBson(MakeLateSave(driver.GetClock(), items), JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings()));
    PlayerSave::UnloadInstances();
    BaseDataScriptableCollection::Unload();
    driver.Start();
}

/// A save halfway through the game, as the bot leaves it when it has lifted the first mist.
void TakeMiddleSave(Driver& driver, PlayLine&) {
    driver.Stop();
    BaseDataScriptableCollection::LoadAndInitialize(driver.Options().content / "design");
    const Ref<PlayerSave> save = BoardPlayer::NewSave();
    Bot bot(save, driver.GetClock());
    if (!bot.PlayUntil(MissionDescription::instances["lift_rirarid_mist"], TimeSpan::FromHours(24))) {
        throw PlayFailure("The bot did not get as far as the first mist");
    }
    driver.Files().Write(Format("{0}{1}", SaveManager::SAVE_FILE_NAME, JsonFileUtility::BSON_SUFFIX),
                         ToBson(save, JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings()));
    PlayerSave::UnloadInstances();
    BaseDataScriptableCollection::Unload();
    driver.Start();
}

/// The rules bot carries on from the save that the game has written, as a newcomer who plays steadily without gems, up
/// to the first hour's goals; then the game starts again on the bot's save.
void PlayFirstHour(Driver& driver, PlayLine& line) {
    const TimeSpan limit = line.Accept("within") ? line.Duration() : TimeSpan::FromHours(2);
    const TimeSpan played = driver.GetClock().UtcNow() - driver.Options().start;
    const SerializerSettings settings = JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
    const std::string written = ToBson(Keep(&SaveManager::SaveInstance()), settings);
    driver.Stop();
    BaseDataScriptableCollection::LoadAndInitialize(driver.Options().content / "design");
    PlayerSave::UnloadInstances();
    const Ref<PlayerSave> save = FromNode<Ref<PlayerSave>>(ParseBson(written).Root(), settings);
    save->Init();
    save->allianceData->LinkAlliance();
    Bot bot(save, driver.GetClock());
    FirstHour hour(bot, played);
    const bool isDone = hour.Play(limit);
    driver.Output() << Format("played the first hour: {0}\n", hour.Summary());
    driver.Files().Write(Format("{0}{1}", SaveManager::SAVE_FILE_NAME, JsonFileUtility::BSON_SUFFIX),
                         ToBson(save, settings));
    PlayerSave::UnloadInstances();
    BaseDataScriptableCollection::Unload();
    if (!isDone) {
        throw PlayFailure(
            Format("The first hour's goals were not all reached within {0}, or a wait was too long", AsClock(limit)));
    }
    driver.Start();
}

/// An empty name is no window.
void AwaitWindow(Driver& driver, const std::string& name) {
    driver.Await([&]() -> std::string {
        const Handle<Window> window = WindowManager::GetCurrentWindow();
        if (WindowManager::IsLoadingWindow()) {
            return "A window is still loading";
        }
        if ((window ? window->ClassName() : "") == name) {
            return "";
        }
        return window ? Format("The window on top is {0}", window->ClassName()) : "No window is open";
    });
}

/// The game must get there by the back key alone, and then take touches again.
void BackOut(Driver& driver, PlayLine&) {
    constexpr int MostPresses = 20;
    for (int press = 0; press < MostPresses; ++press) {
        driver.Do("wait 2s");
        // The close-up on a wall, and a customer's panel, hold the camera until the back key leaves them.
        if (!WindowManager::IsShowing() && !StateManager::HasState(CustomStates::MERGE_DELETE_MODE) &&
            !StateManager::HasState("EDITING_WALLPAPER") && !StateManager::HasState("CustomerCanvas")) {
            return driver.Await(WhatHoldsInput);
        }
        driver.Do("back");
    }
    throw PlayFailure("The back key does not lead out");
}

/// From the shop, the back key out of edit mode and the HUD's way back; from the city, straight back; on the board,
/// nothing.
void BackToBoard(Driver& driver, PlayLine&) {
    // The avatar editor leads back to the shop, leaving the avatar as it was.
    if (SceneLoader::CurrentSceneName() == SceneLoader::AVATAREDITOR_SCENE) {
        if (AimAt("CloseEditor").point) {
            driver.Do("tap \"CloseEditor\"");
        }
        driver.Do("tap \"Reject\"");
        driver.Do("expect scene ShopScene");
    }
    if (SceneLoader::CurrentSceneName() == SceneLoader::SHOP_SCENE) {
        constexpr int MostPresses = 10;
        for (int press = 0; press < MostPresses && StateManager::HasState("ShopGridManagerMB"); ++press) {
            driver.Do("back");
            driver.Do("wait 2s");
        }
        driver.Do("tap \"BoardButton\"");
    } else if (SceneLoader::CurrentSceneName() == SceneLoader::CITY_SCENE) {
        driver.Do("travel to MergeMapScene");
    }
    driver.Do("expect scene MergeMapScene");
}

/// Goes to the scene, unless the game is there already, as its travel buttons would.
void TravelTo(Driver& driver, PlayLine& line) {
    const std::string scene = line.Word();
    if (SceneLoader::CurrentSceneName() != scene) {
        SceneLoader::LoadScene(AssetReference(scene));
    }
    driver.Do("expect scene " + scene);
    driver.Await(WhatHoldsInput);
}

std::string TextOf(Node node) {
    return node.IsString() ? std::string(node.AsString()) : PrintJson(node, JsonLayout::Compact);
}

/// A step is the name of a member, the index of an element, or "field=value" for the first element that has it.
std::optional<Node> Follow(Node node, std::string_view step) {
    const std::vector<std::string_view> sides = Split(step, '=');
    if (sides.size() != 2 || !node.IsArray()) {
        return node.FindPath(Format("/{0}", step));
    }
    for (const Node element : node) {
        const std::optional<Node> field = element.IsObject() ? element.Find(sides[0]) : std::nullopt;
        if (field && TextOf(*field) == sides[1]) {
            return element;
        }
    }
    return std::nullopt;
}

/// What lies at that path of the document, as text. A last step "count" counts a list.
std::optional<std::string> ReadPath(const Document& document, std::string_view path) {
    std::optional<Node> node = document.Root();
    for (const std::string_view step : Split(path, '/')) {
        if (step == "count" && node->IsArray()) {
            return std::to_string(node->Size());
        }
        if (!step.empty() && !(node = Follow(*node, step))) {
            return std::nullopt;
        }
    }
    return TextOf(*node);
}

/// The same in the save that is being played.
std::optional<std::string> ReadSave(std::string_view path) {
    if (!SaveManager::Loaded()) {
        return std::nullopt;
    }
    return ReadPath(
        ToDocument(SaveManager::SaveInstance(), JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings()), path);
}

/// The same in the save that stays on the device.
std::optional<std::string> ReadClientSave(std::string_view path) {
    if (SaveManager::ClientSaveInstanceIsNull()) {
        return std::nullopt;
    }
    return ReadPath(ToDocument(SaveManager::ClientSaveInstance()), path);
}

/// The same in what the community service's stand-in keeps.
std::optional<std::string> ReadCommunity(std::string_view path) {
    const std::optional<std::string> stored = World::Files().Read(CommunityService::LocalFile);
    return stored ? ReadPath(ParseJson(*stored), path) : std::nullopt;
}

/// The same in the player's settings file, as it lies on the device.
std::optional<std::string> ReadSettings(std::string_view path) {
    const std::optional<std::string> stored =
        World::Files().Read(PlayerSettings::FILE_NAME + std::string(JsonFileUtility::JSON_SUFFIX));
    return stored ? ReadPath(ParseJson(*stored), path) : std::nullopt;
}

bool Holds(const std::string& actual, const std::string& relation, const std::string& expected) {
    if (relation == "==" || relation == "!=") {
        return (actual == expected) == (relation == "==");
    }
    if (relation == ">=" || relation == "<=") {
        const double excess = Parse<double>(actual) - Parse<double>(expected);
        return relation == ">=" ? excess >= 0 : excess <= 0;
    }
    throw PlayFailure("Expected ==, !=, >= or <=");
}

void ExpectIn(Driver& driver, PlayLine& line, std::optional<std::string> (*read)(std::string_view)) {
    const std::string path = line.Word();
    std::string expected = line.Word();
    const std::string relation = line.AtEnd() ? "==" : std::exchange(expected, line.Word());
    driver.Await([&]() -> std::string {
        const std::optional<std::string> actual = read(path);
        if (!actual) {
            return "There is nothing at " + path;
        }
        return Holds(*actual, relation, expected) ? "" : "It is " + *actual;
    });
}

void ExpectSave(Driver& driver, PlayLine& line) {
    ExpectIn(driver, line, ReadSave);
}

void PrintSave(Driver& driver, PlayLine& line) {
    driver.Output() << ReadSave(line.AtEnd() ? "" : line.Word()).value_or("(nothing)") << '\n';
}

} // namespace

void AddGameVerbs(DriveGame& game) {
    game.verbs["start"] = Start;
    game.verbs["back out"] = BackOut;
    game.verbs["back to board"] = BackToBoard;
    game.verbs["travel to"] = TravelTo;
    game.verbs["late save"] = TakeLateSave;
    game.verbs["middle save"] = TakeMiddleSave;
    game.verbs["play first hour"] = PlayFirstHour;
    game.verbs["expect window"] = [](Driver& driver, PlayLine& line) { AwaitWindow(driver, line.Word()); };
    game.verbs["expect no window"] = [](Driver& driver, PlayLine&) { AwaitWindow(driver, ""); };
    game.verbs["expect save"] = ExpectSave;
    game.verbs["expect client save"] = [](Driver& driver, PlayLine& line) { ExpectIn(driver, line, ReadClientSave); };
    game.verbs["expect settings"] = [](Driver& driver, PlayLine& line) { ExpectIn(driver, line, ReadSettings); };
    game.verbs["expect community"] = [](Driver& driver, PlayLine& line) { ExpectIn(driver, line, ReadCommunity); };
    game.verbs["print save"] = PrintSave;
}

} // namespace Velmor
