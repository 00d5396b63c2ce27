#pragma once

#include "core/serial/Codec.h"

/// The two ways in which the game writes JSON. The converters are no part of them: each is the Codec of its type.
namespace Velmor::JsonDefaultSettings {

inline void AddDefaultSettings(SerializerSettings& settings) {
    settings.library = "KettlewickEngine";
}

/// For requests, answers and every local file but the player's save.
inline SerializerSettings GetDefaultSettings() {
    SerializerSettings settings;
    AddDefaultSettings(settings);
    return settings;
}

/// For the player's save and its copies, which hold live data by Id.
inline SerializerSettings GetDefaultAndLiveDataCompressedSettings() {
    SerializerSettings settings = GetDefaultSettings();
    settings.sharedById = true;
    return settings;
}

} // namespace Velmor::JsonDefaultSettings
