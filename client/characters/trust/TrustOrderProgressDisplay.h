#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class ActiveTrustOrder;
class Image;
class Label;

/// The bar of a trust order on the shop's customer panel: how many of its sub-orders are delivered, with a marker for
/// each one still to come, and the tokens that each delivery earns flying to the counter.
class TrustOrderProgressDisplay final : public Component {
public:
    static void Describe(Type<TrustOrderProgressDisplay>& type);

    /// `firstUpdate` when the panel is filled anew: then nothing flies.
    void UpdateElements(Ref<ActiveTrustOrder> trustOrder, bool firstUpdate);
    void UpdateTrustTokenAmount();

private:
    int Delivered() const;

    Handle<Image> m_trustTokenImg;
    Handle<Label> m_trustTokenAmountText;
    Handle<Image> m_trustCustomerCompletionFillBar;
    std::vector<Handle<SceneObject>> m_tokenThresholds;
    std::vector<Handle<Image>> m_smallTrustTokenImages;
    int m_previousOrdersFinished = -1;
    Ref<ActiveTrustOrder> m_trustOrder;
};

} // namespace Velmor
