#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/Pointers.h"

namespace Velmor {

class Button;
class GridCollectableData;
class MissionDescription;
class Resource;

/// What the finder's helps for the board, the shop and the city have in common.
namespace MissionHelpFinder::Detail {

void Message(const std::string& text);

Ptr<const Resource> TargetResource(const MissionDescription& md);
bool IsNamed(const MissionDescription& md, std::initializer_list<std::string_view> names);
/// The first design item that gives the resource when it is collected.
Ptr<const GridCollectableData> CollectableGiving(const Resource& resource);

void PromptHudButton(const Handle<Button>& button);
void NotImplemented();

} // namespace MissionHelpFinder::Detail

} // namespace Velmor
