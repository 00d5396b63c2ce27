#pragma once

#include "client/missions/guide/OnMouseBehaviourSearchFilter.h"

namespace Velmor {

class TilePlaceableControllerMB;
class TilePlaceableMB;

/// Finds a placed piece of furniture by the design name of its object, for guides and prompts that point at it. The
/// index is not used: the first such piece, in the order the views were made, answers.
class ShopGridManagerSearchFilter final : public OnMouseBehaviourSearchFilter {
public:
    static void Describe(Type<ShopGridManagerSearchFilter>& type);

    bool CanGetMouseBehaviour(std::string_view query, int index) override;
    bool CanStillUseMouseBehaviour(std::string_view query, int index,
                                   const Handle<OnMouseBehaviour>& onMouseBehaviour) override;
    Found GetMouseBehaviour(std::string_view query, int index) override;

    /// None when no piece of that name stands in the shop.
    Handle<TilePlaceableMB> GetTilePlaceable(int index, std::string_view query) const;

private:
    Handle<TilePlaceableControllerMB> m_target;
};

} // namespace Velmor
