#pragma once

#include <functional>

#include "client/server/RequestCallback.h"
#include "engine/data/board/grid/GridTile.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/save/PlayerSave.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"

// What all offline clients share. One answers as the server would, by running the server's variant of a rule on a copy
// of the save. The answer is ready at once, and the dispatcher delivers it on its next pass.
namespace Velmor {

/// The copy of the save that one request works on, in the pieces that the rules take. The answer may keep its rows.
class ServerSave {
public:
    explicit ServerSave(PlayerSave& copy);

    // Each throws for a position without a tile, without an item, or with an item of another kind.
    static Ptr<const GridTile> Tile(Point position);
    template <class Kind = GridItem>
    Ref<Kind> ItemAt(Point position) const {
        return Cast<Kind>(board.At(Tile(position)));
    }

    GridTileSet LockedTiles() const;
    /// Gives the items, in their order, ids above every one that this run has seen.
    static const GridItemList& Numbered(const GridItemList& items);

    PlayerSave& save;
    GridSaveData& grid;
    GridTileItems& board;
    DiscoveryBook& book;
    Inventory& inventory;
    WorkManager& work;
    MissionContainer& missions;
    BuyableContainer& buyables;
    std::vector<Ref<UnlockedTrustCharacter>>& characters;
    const ClaimMissionRewardParameters claim;
};

namespace Offline {

inline constexpr ResponseStatus OK = ResponseStatus::OK;
inline constexpr ResponseStatus Refused = ResponseStatus::VALIDATIONERROR;

constexpr ResponseStatus OkIf(bool accepted) {
    return accepted ? OK : Refused;
}

/// State events are off meanwhile, and nothing of the copy is written back.
void WithCopy(const std::function<void(ServerSave&)>& work);
/// The same, but an exception is logged, and its message returned.
std::optional<std::string> TryWithCopy(const std::function<void(ServerSave&)>& work);

template <class T>
using Rule = std::function<T(ServerSave&)>;

template <class T>
T Refusal(std::string debugMessage) {
    T answer(Refused);
    answer.DebugMessage = std::move(debugMessage);
    return answer;
}

template <class T>
RequestTask Answer(const Reply<T>& success, const Reply<T>& error, std::type_identity_t<T> answer) {
    return CompletedTask(RequestCallback<T>::Create(success, error, MakeRef<T>(std::move(answer))));
}

/// For a request that the client has checked itself, and that leaves the server nothing to decide.
template <class T>
RequestTask Accept(const Reply<T>& success, const Reply<T>& error = {}) {
    return Answer(success, error, T(OK));
}

/// Answers what the rule makes of the copy. If the rule throws, so does this.
template <class T>
RequestTask Decide(const Reply<T>& success, const std::type_identity_t<Rule<T>>& rule, const Reply<T>& error = {}) {
    T answer;
    WithCopy([&](ServerSave& copy) { answer = rule(copy); });
    return Answer(success, error, std::move(answer));
}

/// For the requests that a touch sends, whose handler must not be cut short: a rule that throws refuses.
template <class T>
RequestTask DecideOrRefuse(const Reply<T>& success, const std::type_identity_t<Rule<T>>& rule,
                           const Reply<T>& error = {}) {
    T answer;
    const std::optional<std::string> failure = TryWithCopy([&](ServerSave& copy) { answer = rule(copy); });
    return Answer(success, error, failure ? Refusal<T>(*failure) : std::move(answer));
}

} // namespace Offline
} // namespace Velmor
