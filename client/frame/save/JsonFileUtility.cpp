/*
 * Turns names without a suffix into files of the store, and passes reads, writes, checks and
 * removals on to it. On loading, the header's templates parse what the read functions return and
 * call RequireFieldOf before they build an object. The BSON reads and writes log size and path,
 * while the JSON ones log nothing here.
 */
#include "client/frame/save/JsonFileUtility.h"

#include "core/Format.h"
#include "platform/scene/Log.h"
#include "platform/scene/World.h"
#include "platform/services/files/FileStore.h"

namespace Velmor::JsonFileUtility {
namespace {

float Kilobytes(const std::string& bytes) {
    // Counts 1000 bytes to the kilobyte, so 2500 bytes show as 2.5.
    return static_cast<float>(bytes.size()) / 1000;
}

std::string ReadFile(const std::string& name) {
    std::optional<std::string> bytes = World::Files().Read(name);
    // Only a missing result throws; an empty file would pass as an empty string.
    if (!bytes) {
        throw IOException(Format("Could not find file {0}{1}.", GetFilePath(), name));
    }
    // The move is spelled out because returning the optional's content would otherwise copy the
    // whole file.
    return std::move(*bytes);
}

} // namespace

std::string GetFilePath() {
    return World::Files().Folder() + "/";
}

std::string ReadBSON(const std::string& fileName) {
    std::string bytes = ReadFile(fileName + BSON_SUFFIX);
    Log::Info(Format("Loading from disk: {0}kB", Kilobytes(bytes)));
    Log::Info("Path: " + GetFilePath() + fileName + BSON_SUFFIX);
    return bytes;
}

std::string ReadJSON(const std::string& fileName) {
    return ReadFile(fileName + JSON_SUFFIX);
}

void WriteBSON(const std::string& fileName, std::string bytes) {
    const std::string name = fileName + BSON_SUFFIX;
    // Logged before the write, which moves the bytes away.
    Log::Info(Format("Writing to disk: {0}kB at Path: {1}", Kilobytes(bytes), GetFilePath() + name));
    try {
        World::Files().Write(name, std::move(bytes));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        // Passed on so that the caller knows of it. Writes that fail after the call has returned
        // do not come here; AutoSave collects those from the store.
        throw;
    }
}

void WriteJSON(const std::string& fileName, std::string text) {
    World::Files().Write(fileName + JSON_SUFFIX, std::move(text));
}

// One known key is enough, even among unknown ones: an object with only m_tips passes for
// ClientGuideSaveData. An array or a null has no members to look at and ends at the throw.
void RequireFieldOf(Node object, const TypeInfo& type) {
    if (object.IsObject()) {
        for (const Node member : object.Members()) {
            if (type.FindField(member.Key())) {
                return;
            }
        }
    }
    throw JsonException(Format("It holds no {0}.", type.Name()));
}

void KeepDamaged(const std::string& file, const std::exception& failure) {
    World::Files().KeepDamaged(file, failure);
}

bool BSONExists(const std::string& fileName) {
    return World::Files().Exists(fileName + BSON_SUFFIX);
}

bool JSONExists(const std::string& fileName) {
    return World::Files().Exists(fileName + JSON_SUFFIX);
}

void DeleteBSONFromDisk(const std::string& fileName) {
    World::Files().Remove(fileName + BSON_SUFFIX);
}

void DeleteJSONFromDisk(const std::string& fileName) {
    World::Files().Remove(fileName + JSON_SUFFIX);
}

} // namespace Velmor::JsonFileUtility
