/*
 * Binds the answers about login, saves and account linking to their serialised keys, and turns
 * saves into text for the answer that people read. Apart from SaveMetadata, each type first takes
 * in the fields of BaseResponse. A key is spelled like its member, capitals included, so renaming
 * a member in code must leave the string as it is.
 */
#include "engine/protocol/responses/PlayerResponses.h"

#include "core/Type.h"
#include "core/serial/Serializer.h"
#include "engine/base/JsonDefaultSettings.h"
#include "engine/save/PlayerSave.h"

namespace Velmor {

// newMissions is still named here, though the constructor with a payload takes no value for it, so
// an answer built that way holds an empty list.
void PlayerLoginResponse::Describe(Type<PlayerLoginResponse>& type) {
    type.Base<BaseResponse>()
        .Field("PlayerId", &PlayerLoginResponse::PlayerId)
        .Field("currentServerTime", &PlayerLoginResponse::currentServerTime)
        .Field("playerName", &PlayerLoginResponse::playerName)
        .Field("playerSave", &PlayerLoginResponse::playerSave)
        .Field("playerIdClaimUpdated", &PlayerLoginResponse::playerIdClaimUpdated)
        .Field("getSocialToken", &PlayerLoginResponse::getSocialToken)
        .Field("newMissions", &PlayerLoginResponse::newMissions)
        .Field("accountCreationTime", &PlayerLoginResponse::accountCreationTime);
}

void PlayerSaveResponse::Describe(Type<PlayerSaveResponse>& type) {
    type.Base<BaseResponse>().Field("playerSave", &PlayerSaveResponse::playerSave);
}

void ReadPlayerSaveResponse::Describe(Type<ReadPlayerSaveResponse>& type) {
    type.Base<BaseResponse>()
        .Field("cachedPlayerSave", &ReadPlayerSaveResponse::cachedPlayerSave)
        .Field("playerSave", &ReadPlayerSaveResponse::playerSave);
}

// The parameters have the same type and come in the opposite order to the fields: save fills
// playerSave and cachedSave fills cachedPlayerSave, and swapped arguments would still compile.
// Both saves become text at construction, so later changes to them do not show in the answer, and
// the receiver gets JSON inside a string, not a nested object.
ReadPlayerSaveResponse::ReadPlayerSaveResponse(ResponseStatus status, const Ref<PlayerSave>& save,
                                               const Ref<PlayerSave>& cachedSave)
    : BaseResponse(status),
      cachedPlayerSave(ToJson(cachedSave, JsonDefaultSettings::GetDefaultSettings(), JsonLayout::Indented)),
      playerSave(ToJson(save, JsonDefaultSettings::GetDefaultSettings(), JsonLayout::Indented)) {}

// There is no Base call because this is a part within SaveMetadataResponse, not an answer with a
// status of its own.
void SaveMetadata::Describe(Type<SaveMetadata>& type) {
    type.Field("playerId", &SaveMetadata::playerId)
        .Field("name", &SaveMetadata::name)
        .Field("playerLevel", &SaveMetadata::playerLevel)
        .Field("accountCreation", &SaveMetadata::accountCreation)
        .Field("lastLogin", &SaveMetadata::lastLogin)
        .Field("saveRowVersion", &SaveMetadata::saveRowVersion);
}

void SaveMetadataResponse::Describe(Type<SaveMetadataResponse>& type) {
    type.Base<BaseResponse>().Field("metadata", &SaveMetadataResponse::metadata);
}

// The key starts with a small letter here but with a capital in PlayerLoginResponse; keep the two
// as they are.
void PlayerInitializationResponse::Describe(Type<PlayerInitializationResponse>& type) {
    type.Base<BaseResponse>().Field("playerId", &PlayerInitializationResponse::playerId);
}

void StringResponse::Describe(Type<StringResponse>& type) {
    type.Base<BaseResponse>().Field("trimmedName", &StringResponse::trimmedName);
}

void StartLinkAccountResponse::Describe(Type<StartLinkAccountResponse>& type) {
    type.Base<BaseResponse>()
        .Field("MaxAge", &StartLinkAccountResponse::MaxAge)
        .Field("VerificationCode", &StartLinkAccountResponse::VerificationCode);
}

void CompleteLinkAccountResponse::Describe(Type<CompleteLinkAccountResponse>& type) {
    type.Base<BaseResponse>().Field("Token", &CompleteLinkAccountResponse::Token);
}

} // namespace Velmor
