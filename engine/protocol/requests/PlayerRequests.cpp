/*
 * Describes the login, account link and tutorial requests to the type system, the base part first
 * and the named fields after it.
 */
#include "engine/protocol/requests/PlayerRequests.h"

#include "core/Type.h"
#include "engine/save/TutorialSaveData.h"

namespace Velmor {

void PlayerLoginData::Describe(Type<PlayerLoginData>& type) {
    type.Base<BaseValidationData>()
        .Field("EngineVersion", &PlayerLoginData::EngineVersion)
        .Field("firstTimeName", &PlayerLoginData::firstTimeName)
        .Field("newlyStartedApp", &PlayerLoginData::newlyStartedApp)
        .Field("android", &PlayerLoginData::android)
        .Field("ios", &PlayerLoginData::ios);
}

void LinkAccountValidationData::Describe(Type<LinkAccountValidationData>& type) {
    type.Base<BaseValidationData>()
        .Field("PlayerId", &LinkAccountValidationData::PlayerId)
        .Field("VerificationCode", &LinkAccountValidationData::VerificationCode);
}

// Registers the base alone, so the two private collections stay unknown to the type system.
void TutorialValidationData::Describe(Type<TutorialValidationData>& type) {
    type.Base<BaseValidationData>();
}

// Fills its own two collections from those of the save, which it only reads.
TutorialValidationData::TutorialValidationData(const TutorialSaveData& tutorials)
    : completedTutorials(tutorials.completedTutorials), completedTutorialSteps(tutorials.completedTutorialSteps) {}

} // namespace Velmor
