#pragma once

namespace Velmor {

class GridItemSpeedupBuyableScriptable;
class IGemSpeedUp;

/// The owner of a timer that gems can finish.
class IGemSpeedUpMB {
public:
    /// The window has found that the gems suffice.
    virtual void PurchaseGemSpeedup(IGemSpeedUp& gemSpeedUp, const GridItemSpeedupBuyableScriptable& buyable) = 0;
    virtual void FreeSpeedUp() = 0;

protected:
    ~IGemSpeedUpMB() = default;
};

/// The owner of a timer that a video shortens.
class IAdSpeedUpMB {
public:
    /// The time has been taken off already.
    virtual void AfterAdSpeedUp() = 0;
    virtual void FreeSpeedUp() = 0;

protected:
    ~IAdSpeedUpMB() = default;
};

} // namespace Velmor
