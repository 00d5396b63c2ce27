#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"
#include "engine/protocol/BaseResponse.h"

namespace Velmor {

class PlayerSave;

/// Who has logged in, and their save.
struct PlayerLoginResponse final : BaseResponse {
    static void Describe(Type<PlayerLoginResponse>& type);

    using BaseResponse::BaseResponse;
    PlayerLoginResponse(ResponseStatus status, int playerId, DateTime currentServerTime,
                        std::optional<std::string> playerName, Ref<PlayerSave> playerSave, bool playerIdClaimUpdated,
                        std::optional<std::string> getSocialToken, DateTime accountCreationTime)
        : BaseResponse(status),
          PlayerId(playerId),
          currentServerTime(currentServerTime),
          playerName(std::move(playerName)),
          playerSave(std::move(playerSave)),
          playerIdClaimUpdated(playerIdClaimUpdated),
          getSocialToken(std::move(getSocialToken)),
          accountCreationTime(accountCreationTime) {}

    int PlayerId = 0;
    DateTime currentServerTime;
    std::optional<std::string> playerName;
    /// Without one, the client loads or makes its own.
    Ref<PlayerSave> playerSave;
    /// The server has changed the player id in the sign-in.
    bool playerIdClaimUpdated = false;
    /// The identity for the community service.
    std::optional<std::string> getSocialToken;
    /// Obsolete.
    std::vector<int> newMissions;
    DateTime accountCreationTime;
};

/// The save as the server holds it.
struct PlayerSaveResponse final : BaseResponse {
    static void Describe(Type<PlayerSaveResponse>& type);

    using BaseResponse::BaseResponse;
    PlayerSaveResponse(ResponseStatus status, Ref<PlayerSave> playerSave)
        : BaseResponse(status), playerSave(std::move(playerSave)) {}

    Ref<PlayerSave> playerSave;
};

/// The stored and the cached save as indented JSON, for people to read. The client does not ask for it.
struct ReadPlayerSaveResponse final : BaseResponse {
    static void Describe(Type<ReadPlayerSaveResponse>& type);

    using BaseResponse::BaseResponse;
    ReadPlayerSaveResponse(ResponseStatus status, const Ref<PlayerSave>& save, const Ref<PlayerSave>& cachedSave);

    std::string cachedPlayerSave;
    std::string playerSave;
};

/// Enough of a save to tell it from another.
struct SaveMetadata {
    static void Describe(Type<SaveMetadata>& type);

    int playerId = 0;
    std::string name;
    int playerLevel = 0;
    DateTime accountCreation;
    DateTime lastLogin;
    int64_t saveRowVersion = 0;
};

/// The summary of the save on the server.
struct SaveMetadataResponse final : BaseResponse {
    static void Describe(Type<SaveMetadataResponse>& type);

    using BaseResponse::BaseResponse;
    SaveMetadataResponse(ResponseStatus status, std::optional<SaveMetadata> metadata)
        : BaseResponse(status), metadata(std::move(metadata)) {}

    std::optional<SaveMetadata> metadata;
};

/// A new player's id. The client does not ask for it.
struct PlayerInitializationResponse final : BaseResponse {
    static void Describe(Type<PlayerInitializationResponse>& type);

    using BaseResponse::BaseResponse;
    PlayerInitializationResponse(ResponseStatus status, int playerId) : BaseResponse(status), playerId(playerId) {}

    int playerId = 0;
};

/// A player's or an alliance's name as the server accepted it.
struct StringResponse final : BaseResponse {
    static void Describe(Type<StringResponse>& type);

    using BaseResponse::BaseResponse;
    StringResponse(ResponseStatus status, std::string trimmedName)
        : BaseResponse(status), trimmedName(std::move(trimmedName)) {}

    std::string trimmedName;
};

/// The code to type on the second device, and until when it is valid.
struct StartLinkAccountResponse final : BaseResponse {
    static void Describe(Type<StartLinkAccountResponse>& type);

    using BaseResponse::BaseResponse;
    StartLinkAccountResponse(ResponseStatus status, DateTime maxAge, std::string verificationCode)
        : BaseResponse(status), MaxAge(maxAge), VerificationCode(std::move(verificationCode)) {}

    DateTime MaxAge;
    std::string VerificationCode;
};

/// The sign-in token of the linked account. It must never reach the log.
struct CompleteLinkAccountResponse final : BaseResponse {
    static void Describe(Type<CompleteLinkAccountResponse>& type);

    using BaseResponse::BaseResponse;
    CompleteLinkAccountResponse(ResponseStatus status, std::string token)
        : BaseResponse(status), Token(std::move(token)) {}

    std::string Token;
};

} // namespace Velmor
