#pragma once

/// The values of a material that views write. A material knows them by their names.
namespace Velmor::ShaderProperties {

inline constexpr const char* TotalSegments = "_TotalSegments";
inline constexpr const char* VisibleSegments = "_VisibleSegments";
inline constexpr const char* FillAmount = "_FillAmount";
inline constexpr const char* BaseColor = "_BaseColor";

} // namespace Velmor::ShaderProperties
