#pragma once

#include "tools/drive/Driver.h"

// What a player would see on the screen of the current World.
namespace Velmor {

/// Whether a label that is shown has that text somewhere in it.
bool IsTextShown(std::string_view text);
/// Whether anything is shown of an object whose name, or the end of whose path, that is.
bool IsObjectShown(std::string_view name);

/// Why what is shown of the objects of those two names is not apart on the screen; empty if it is.
std::string OverlapOf(std::string_view one, std::string_view other);

/// At the `number`th label with that whole text, or else object of that name, that nothing covers.
Aim AimAt(std::string_view textOrName, int number = 1);
/// At a point of the world behind the interface, for a game's own kinds of place.
Aim AimAtWorld(Vector3 point);

/// Scripts and pictures count from the top left, and the game from the lower left. This turns either into the other.
Vector2 FlipOnScreen(Vector2 point);

/// The middles of the controls and colliders that a finger could reach.
std::vector<Vector2> TouchablePoints();

/// A line for each object that shows something: its name, components, place and text.
void PrintTree(std::ostream& output);

} // namespace Velmor
