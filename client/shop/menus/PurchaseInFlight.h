#pragma once

namespace Velmor {

/// Whether a purchase that a window sent is still waiting for its answer. A refusal or a dropped request calls no
/// callback back, so the wait also ends once the dispatcher holds no request any more.
class PurchaseInFlight {
public:
    void Start() { m_sent = true; }
    void End() { m_sent = false; }
    /// Ends the wait by itself once nothing is out.
    bool IsOut();

private:
    bool m_sent = false;
};

} // namespace Velmor
