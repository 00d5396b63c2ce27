/*
 * Bakes every tune below a folder, several at once, by running the script as a program of its own
 * for each and keeping the result as a piece of the cache.
 */
#include "tools/bake/SoundBaker.h"

#include <cstdlib>

#include "core/Files.h"
#include "tools/bake/Chores.h"

namespace Velmor {

namespace fs = std::filesystem;

std::vector<fs::path> BakeSounds(const fs::path& audioFolder, const fs::path& script, const BakeCache& cache) {
    const char* soundFont = std::getenv("KETTLEWICK_SOUNDFONT");
    // Shared by all tunes, so a new script or sound font setting changes every fingerprint. Only
    // the variable's text counts, not the contents of what it names.
    const Fingerprint recipe = Fingerprint().With(ReadWholeFile(script)).With(soundFont ? soundFont : "");
    const std::vector<fs::path> tunes = FilesBelow(audioFolder, ".abc");
    std::vector<fs::path> pieces(tunes.size());
    ForEachInParallel(tunes.size(), [&](size_t i) {
        const fs::path& tune = tunes[i];
        // The script tells music from effects by the folder, so the path is an ingredient too.
        const Fingerprint fingerprint =
            recipe.With(tune.lexically_relative(audioFolder).native()).With(ReadWholeFile(tune));
        pieces[i] = cache.Piece(fingerprint, [&](const fs::path& folder) {
            // The script gets the tune and the file to write: hill.abc becomes hill.ogg.
            RunProgram({script, tune, folder / tune.filename().replace_extension(".ogg")});
        });
    });
    return pieces;
}

} // namespace Velmor
