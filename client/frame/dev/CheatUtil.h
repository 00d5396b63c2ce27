#pragma once

/// The places where the offline backend would let a developer shorten a timer that has just been started. They do
/// nothing.
namespace Velmor::CheatUtil {

void LowHarvestableTime(const auto& /*harvestable*/) {}
void LowMansionHarvestTime(const auto& /*mansion*/) {}
void LowBuildableTime(const auto& /*buildable*/) {}
void LowCraftTime(const auto& /*craftslot*/) {}

} // namespace Velmor::CheatUtil
