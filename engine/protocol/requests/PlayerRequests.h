#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/protocol/BaseValidationData.h"
#include "engine/protocol/EngineVersion.h"

namespace Velmor {

class TutorialSaveData;

/// The login. It is sent at once, and does not raise the save's row version.
struct PlayerLoginData final : BaseValidationData {
    static void Describe(Type<PlayerLoginData>& type);

    PlayerLoginData() = default;
    PlayerLoginData(std::optional<Velmor::EngineVersion> engineVersion, std::optional<std::string> firstTimeName,
                    bool newlyStartedApp, bool android, bool ios)
        : EngineVersion(engineVersion),
          firstTimeName(std::move(firstTimeName)),
          newlyStartedApp(newlyStartedApp),
          android(android),
          ios(ios) {}

    std::optional<Velmor::EngineVersion> EngineVersion;
    /// Only while the player has no id.
    std::optional<std::string> firstTimeName;
    bool newlyStartedApp = false;
    bool android = false;
    bool ios = false;
};

/// Completes an account link on the second device. It is sent without the sign-in token.
struct LinkAccountValidationData final : BaseValidationData {
    static void Describe(Type<LinkAccountValidationData>& type);

    LinkAccountValidationData() = default;
    LinkAccountValidationData(int playerId, std::string verificationCode)
        : PlayerId(playerId), VerificationCode(std::move(verificationCode)) {}

    int PlayerId = 0;
    std::string VerificationCode;
};

/// The progress in the tutorials. Only its envelope is written, and the client does not send it.
struct TutorialValidationData final : BaseValidationData {
    static void Describe(Type<TutorialValidationData>& type);

    TutorialValidationData() = default;
    explicit TutorialValidationData(const TutorialSaveData& tutorials);

private:
    std::vector<std::string> completedTutorials;
    OrderedMap<std::string, int> completedTutorialSteps;
};

} // namespace Velmor
