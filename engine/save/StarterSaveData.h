#pragma once

namespace Velmor {

class PlayerSave;

/// What a new player starts with, built from the design data. Every step fills only what the save still lacks, except
/// that the level is always set to 1.
namespace StarterSaveData {

void SetStarterPlayerData(PlayerSave& playerSave);
void SetPlayerAvatarData(PlayerSave& playerSave);

} // namespace StarterSaveData

} // namespace Velmor
