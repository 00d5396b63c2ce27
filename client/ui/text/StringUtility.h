#pragma once

#include <string>
#include <string_view>

/// Puts things about the player, such as "$playerName", into texts.
namespace Velmor::StringUtility {

inline constexpr const char* PLAYER_NAME = "playerName";

/// From now on "$" + key stands for the value, which is shown as it is, whatever tags it holds.
void SetArgument(std::string_view key, std::string_view value);
/// Comes after formatting, since a value may hold braces.
std::string ReplacePlaceHolders(std::string_view target);
/// Rich text that shows `text` letter for letter. For whatever a player has typed.
std::string EscapeTags(std::string_view text);

} // namespace Velmor::StringUtility
