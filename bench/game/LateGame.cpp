/*
 * Sets up a Driver on a disk file store and starts it. The public constructor begins 72 hours
 * after the default start, which Prepare keeps, so a save that Prepare makes lies in the past of
 * the game later opened on it.
 */
#include "bench/game/LateGame.h"

#include <iostream>

#include "core/Format.h"
#include "platform/services/files/DiskFileStore.h"
#include "tools/plays/KettlewickGame.h"

namespace Velmor {

LateGame::LateGame(const std::filesystem::path& content, const std::filesystem::path& data)
    : LateGame(data,
               {.size = Screen, .start = DriveOptions().start.AddHours(72), .content = content, .audible = true}) {}

LateGame::LateGame(const std::filesystem::path& data, DriveOptions options)
    : m_files(std::make_unique<DiskFileStore>(data)),
      m_driver(KettlewickGame(), std::move(options), m_files, std::cerr) {
    m_driver.Start();
}

void LateGame::Prepare(const std::filesystem::path& content, const std::filesystem::path& data, int items) {
    LateGame game(data, {.content = content});
    game->Do(Format("late save {0}", items));
    game->Do("start");
    game->Stop();
}

} // namespace Velmor
