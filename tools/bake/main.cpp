// kettlewick-bake turns content/ into the folder that the game reads. content/CMakeLists.txt runs it.

#include <future>
#include <map>
#include <span>

#include <fmt/format.h>

#include "core/Errors.h"
#include "core/Files.h"
#include "tools/bake/AtlasBaker.h"
#include "tools/bake/ContentFolder.h"
#include "tools/bake/FontBaker.h"
#include "tools/bake/ModelBaker.h"
#include "tools/bake/SoundBaker.h"

namespace Velmor {
namespace {

namespace fs = std::filesystem;

struct Options {
    fs::path sources;
    fs::path out;
    fs::path typeface;
    fs::path soundScript;
};

Options ReadOptions(std::span<char*> arguments) {
    const auto option = [&](std::string_view name) {
        for (size_t i = 1; i + 1 < arguments.size(); i += 2) {
            if (arguments[i] == name) {
                return fs::absolute(arguments[i + 1]);
            }
        }
        throw ArgumentException("usage: --sources DIR --out DIR --typeface FILE --sound-script FILE");
    };
    return {option("--sources"), option("--out"), option("--typeface"), option("--sound-script")};
}

void Bake(const Options& options) {
    const BakeCache cache(options.out.native() + "-cache");
    // The program holds all that it is built from, here and in the libraries, so a change to any of it makes what it
    // has baked stale.
    const Fingerprint baker = Fingerprint().With(ReadWholeFile("/proc/self/exe"));
    const fs::path baked = options.out / "baked";
    auto sounds = std::async(std::launch::async,
                             [&] { return BakeSounds(options.sources / "audio", options.soundScript, cache); });
    PublishPieces(BakeAtlases(options.sources / "art", cache, baker), baked / "atlases");
    PublishPieces(BakeModels(options.sources / "models", cache, baker), baked / "models");
    PublishPieces({BakeFont(options.typeface, cache, baker)}, baked / "font");
    PublishPieces(sounds.get(), baked / "audio");
    LinkUnbakedFolders(options.sources, options.out);
    cache.ForgetLongUnused();
}

} // namespace
} // namespace Velmor

int main(int argc, char** argv) {
    try {
        Velmor::Bake(Velmor::ReadOptions({argv, static_cast<size_t>(argc)}));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kettlewick-bake: {}\n", error.what());
        return 1;
    }
}
