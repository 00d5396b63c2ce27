#pragma once

namespace Velmor {

/// What becomes of a customer after the player has acted on it, as the panel tells the director.
struct CustomerActionOutcome {
    /// The customer is done: a regular one walks out, and the server hears that a trust or story visit has ended.
    bool customerFinished = false;
    /// Done because the player sent it away, which has no sound of a sale.
    bool wasRejected = false;
    /// The panel lets the customer go, even if it stays.
    bool deselect = false;
    /// The panel goes on to the nearest other customer instead of closing, unless a window is on its way.
    bool selectClosestCustomer = false;
};

} // namespace Velmor
