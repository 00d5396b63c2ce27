#pragma once

namespace Velmor {

/// How far start-up has come. The player sees the number, and quotes it when something goes wrong.
enum class StartMenuStep {
    NONE = 0,
    InitPlayerSettings = 1,
    CommunityServiceInit = 2,
    HostedServicesInit = 3,
    GetAuthTokenAsync = 4,
    SetupAssetCatalogue = 5,
    LoadStateManager = 6,
    InitContentLoader = 7,
    LoadingEssentialFromCatalogue = 8,
    LoadAndInitializeBaseData = 9,
    AuthLoginAuto = 10,
    AuthPlayGames = 11,
    LoginAuthPlayGames = 12,
    AuthGameCenter = 13,
    LoginAuthGameCenter = 14,
    LoginAuthAnonymous = 15,
    LoginAuthAnonymousRETRY = 16,
    ServerLogin = 17,
    SetSaveFromLoginResponse = 18,
    LoadLiveDataFromDisk = 19,
    LoadClientSaveFromDisk = 20,
    LoadSaveFromDisk = 21,
    GetPlayerSaveFromServer = 22,
    SetPlayerSaveFromServer = 23,
    LoadDefaultScene = 24,
    AdsController = 98,
    ProviderAuthenticationFallback = 99,
};

} // namespace Velmor
