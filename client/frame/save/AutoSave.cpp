/*
 * Writes the save repeatedly during play and deals with the writes that fail. Host events, server
 * answers and loaded scenes push the end of an active period ahead, and while it lasts the
 * Routines phase writes whenever the interval has passed. Failures reported later by the file
 * store and those thrown at once both end in OnFailure.
 */
#include "client/frame/save/AutoSave.h"

#include "client/frame/KettlewickConfigurationScriptable.h"
#include "client/frame/save/JsonFileUtility.h"
#include "client/frame/save/SaveManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "client/server/ValidationRequestCallbackHandler.h"
#include "client/ui/text/CatalogueText.h"
#include "client/ui/tooltips/TooltipManager.h"
#include "core/Type.h"
#include "platform/scene/FrameTime.h"
#include "platform/scene/Log.h"
#include "platform/services/files/FileStore.h"

namespace Velmor {
namespace {

const CatalogueText<> SaveFailed{"NonGameplay", "tooltip_saveFailed"};
constexpr float SaveFailedSeconds = 6;

std::string PlayerSaveFile() {
    return std::string(SaveManager::SAVE_FILE_NAME) + JsonFileUtility::BSON_SUFFIX;
}

} // namespace

void AutoSave::Describe(Type<AutoSave>& type) {
    type.Base<WorldSystem>();
}

AutoSave::AutoSave() {
    ValidationRequestCallbackHandler::OnAnswerArrived->Add(this, &AutoSave::NoteActivity);
    SceneLoader::OnSceneLoadedPermanent->Add(this, &AutoSave::NoteActivity);
}

void AutoSave::OnHostEvent(const HostEvent&) {
    NoteActivity();
}

void AutoSave::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Routines) {
        return;
    }
    // Failures come before the due check, because they extend the active period and so allow a
    // retry in this same frame.
    for (const FileFailure& failure : World::Files().TakeFailures()) {
        OnFailure(failure.name, failure.message);
    }
    if (IsDue()) {
        Write();
    }
}

void AutoSave::NoteActivity() {
    // Activity at second 100 keeps the writes going until second 110, however little happens in
    // between.
    m_activeUntil = FrameTime::Monotonic() + Aftermath;
}

bool AutoSave::IsDue() const {
    const double now = FrameTime::Monotonic();
    // The switch is off once the player has asked for the save to be cleared.
    return now >= m_nextWrite && now < m_activeUntil && SaveManager::Loaded() && SceneLoader::SaveOnFocusLost() &&
           !Configuration().IsOnline();
}

void AutoSave::Write() {
    // Set before the attempt, so that a write that throws also waits a full interval instead of
    // being repeated every frame.
    m_nextWrite = FrameTime::Monotonic() + Interval;
    try {
        SaveManager::SaveChanges();
    } catch (const std::exception& error) {
        OnFailure(PlayerSaveFile(), error.what());
    }
}

void AutoSave::OnFailure(const std::string& file, const std::string& message) {
    SaveManager::ForgetLastWrite(file);
    NoteActivity();

    const double now = FrameTime::Monotonic();
    // try_emplace leaves a known file's time alone, and the exchange then renews it even for a
    // failure that stays silent. Failures at seconds 0, 1 and 2 are therefore logged once, and the
    // next message needs a gap of at least 10 seconds.
    const auto [last, isFirst] = m_lastFailures.try_emplace(file, now);
    const double previous = std::exchange(last->second, now);
    if (!isFirst && now - previous < Aftermath) {
        return;
    }
    Log::Error("Could not save: " + message);
    if (file == PlayerSaveFile() && SaveManager::Loaded()) {
        TooltipManager::GlobalMessage(SaveFailed(), std::nullopt, SaveFailedSeconds);
    }
}

} // namespace Velmor
