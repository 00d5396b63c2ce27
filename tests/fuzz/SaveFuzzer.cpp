#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/save/PlayerSave.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/fuzz/ShippedRules.h"

namespace Velmor {
namespace {

SerializerSettings Settings() {
    return JsonDefaultSettings::GetDefaultAndLiveDataCompressedSettings();
}

/// A file is BSON, but JSON survives the fuzzer's changes far more often, and so leads deeper into the save.
Ref<PlayerSave> TryRead(std::string_view input) {
    try {
        return FromNode<Ref<PlayerSave>>((input.ends_with('\0') ? ParseBson(input) : ParseJson(input)).Root(),
                                         Settings());
    } catch (const JsonException&) {
        return nullptr;
    }
}

std::optional<std::string> TryWrite(const Ref<PlayerSave>& save) {
    try {
        return ToBson(save, Settings());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

/// Whatever is let in, and then written over the player's file, has to load again.
void Fuzz(std::string_view input) {
    const ShippedRules rules;
    const Ref<PlayerSave> save = TryRead(input);
    if (!save || !ShippedRules::TryInstall(save)) {
        return;
    }
    if (const std::optional<std::string> file = TryWrite(save)) {
        PlayerSave::UnloadInstances();
        FromBson<Ref<PlayerSave>>(*file, Settings())->Init();
    }
}

} // namespace Velmor
