#pragma once

#include <string>

#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"

/// Objects as files of the data folder, by their names without the suffix. A file is always replaced as a whole. A
/// write may go on after the call has returned: `World::Files().Flush()` waits for it.
namespace Velmor::JsonFileUtility {

constexpr const char* BSON_SUFFIX = ".dat";
constexpr const char* JSON_SUFFIX = "_json.txt";

/// The data folder, with a slash at its end.
std::string GetFilePath();

// Both throw if the file is missing or cannot be read.
std::string ReadBSON(const std::string& fileName);
std::string ReadJSON(const std::string& fileName);

void WriteBSON(const std::string& fileName, std::string bytes);
void WriteJSON(const std::string& fileName, std::string text);

/// Throws unless the object holds a field of the class, as every file that the game writes of one does: an empty
/// object, or one of another class, would read as a new one.
void RequireFieldOf(Node object, const TypeInfo& type);

/// Gives a file that could not be read a name beside it that no other file has, so that a new one can take its place
/// and nothing of the old is lost. Logs what it did and why. `file` is the name with its suffix.
void KeepDamaged(const std::string& file, const std::exception& failure);

template <class T>
Ref<T> LoadBSONFromDisk(const std::string& fileName,
                        const SerializerSettings& settings = JsonDefaultSettings::GetDefaultSettings()) {
    const Document document = ParseBson(ReadBSON(fileName));
    RequireFieldOf(document.Root(), TypeInfo::Of(typeid(T)));
    return FromNode<Ref<T>>(document.Root(), settings);
}

/// None for a file that says "null".
template <class T>
Ref<T> LoadJSONFromDisk(const std::string& fileName,
                        const SerializerSettings& settings = JsonDefaultSettings::GetDefaultSettings()) {
    const Document document = ParseJson(ReadJSON(fileName));
    if (!document.Root().IsNull()) {
        RequireFieldOf(document.Root(), TypeInfo::Of(typeid(T)));
    }
    return FromNode<Ref<T>>(document.Root(), settings);
}

template <class T>
void WriteBSONToDisk(const std::string& fileName, const Ref<T>& object,
                     const SerializerSettings& settings = JsonDefaultSettings::GetDefaultSettings()) {
    WriteBSON(fileName, ToBson(object, settings));
}

template <class T>
void WriteJSONToDisk(const std::string& fileName, const Ref<T>& object,
                     const SerializerSettings& settings = JsonDefaultSettings::GetDefaultSettings()) {
    WriteJSON(fileName, ToJson(object, settings, JsonLayout::Indented));
}

bool BSONExists(const std::string& fileName);
bool JSONExists(const std::string& fileName);
void DeleteBSONFromDisk(const std::string& fileName);
void DeleteJSONFromDisk(const std::string& fileName);

} // namespace Velmor::JsonFileUtility
