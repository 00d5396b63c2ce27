#pragma once

#include <functional>
#include <string>

#include "engine/protocol/BaseResponse.h"

namespace Velmor {

class PlayerSave;
struct BaseValidationData;
struct ClickGridItemValidationData;
struct DragGridItemValidationData;
struct PlayerLoginData;

/// The one player of the loopback server, and the rules that it runs for them. Their save is kept as text, so it shares
/// nothing with the game's, and is made when it is first needed.
class ServerAccount {
public:
    static constexpr int PlayerId = 7;
    static constexpr int AllianceId = 70;

    /// A copy of the stored save, which is not current.
    Ref<PlayerSave> Save();
    /// Changes the stored save behind the client's back.
    void Edit(const std::function<void(PlayerSave&)>& change);
    void Reset() { m_storedSave.clear(); }

    Ref<BaseResponse> Login(const PlayerLoginData& request);
    Ref<BaseResponse> GetSave();
    Ref<BaseResponse> Move(const DragGridItemValidationData& request);
    Ref<BaseResponse> Merge(const DragGridItemValidationData& request);
    Ref<BaseResponse> OpenChest(const ClickGridItemValidationData& request);

    std::string playerName = "Guest";

private:
    /// Gives no answer to refuse.
    using Rule = std::function<Ref<BaseResponse>(PlayerSave&)>;

    /// Runs the rule if the request was made against the stored save, and stores the outcome as the next row version.
    Ref<BaseResponse> Act(const BaseValidationData& request, const Rule& rule);
    Ref<PlayerSave> NewSave() const;
    void Store(const Ref<PlayerSave>& save);

    std::string m_storedSave;
};

} // namespace Velmor
