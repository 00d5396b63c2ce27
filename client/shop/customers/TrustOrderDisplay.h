#pragma once

#include <functional>

#include "client/shop/customers/OrderDisplay.h"
#include "engine/state/trust/TrustOrders.h"

namespace Velmor {

class Canvas;
class Image;
class TextLocalizer;

/// The cards of an order in several parts: one for the current sub-order and, while the customer is selected, a row
/// for the others.
template <typename Chain>
class SubOrderCards : public Component {
public:
    void MarkSelected(bool selected);
    /// -1 for a sub-order that is not in the chain.
    void SetSubOrder(const Ref<BaseOrder>& subOrder);
    /// None when the index is outside the chain.
    Ref<BaseOrder> CurrentSubOrder() const;
    int SubOrderIndex() const { return m_subOrderIndex; }
    const Handle<OrderDisplay>& CurrentCard() const { return m_currentSubOrderDisplay; }
    const Ref<Chain>& Bound() const { return m_chain; }

protected:
    static void DescribeCards(auto& type);
    void SetupCards(const std::function<void(int)>& arrowButtonAction,
                    const std::function<void(Handle<OrderDisplay>)>& displayClickAction, const Handle<Camera>& camera);
    void Bind(const Ref<Chain>& chain);
    void UpdateDisplays();
    virtual void OnSelected(bool /*selected*/) {}

    Handle<Canvas> m_canvas;
    Handle<OrderDisplay> m_currentSubOrderDisplay;
    std::vector<Handle<OrderDisplay>> m_inactiveSubOrderDisplays;
    Color m_highlightedTextMaterial;
    bool m_customerSelected = false;
    Ref<Chain> m_chain;
    int m_subOrderIndex = 0;
};

/// The card of a trust customer, with the time that its order has left.
class TrustOrderDisplay final : public SubOrderCards<ActiveTrustOrder> {
public:
    static void Describe(Type<TrustOrderDisplay>& type);

    void Setup(const std::function<void(int)>& arrowButtonAction,
               const std::function<void(Handle<OrderDisplay>)>& displayClickAction, const Handle<Camera>& camera);
    void SetTrustOrder(const Ref<ActiveTrustOrder>& trustOrder);
    const Ref<ActiveTrustOrder>& TrustOrder() const { return m_chain; }

private:
    void Update() override;
    void OnDestroy() override;
    void OnSelected(bool selected) override;
    void UpdateTimeout();

    Handle<SceneObject> m_timeOutImage;
    Handle<TextLocalizer> m_timeoutText;
    bool m_subscribed = false;
};

/// The card of a story customer.
class StoryChainDisplay final : public SubOrderCards<ActiveStoryChain> {
public:
    static void Describe(Type<StoryChainDisplay>& type);

    void Setup(const std::function<void(int)>& arrowButtonAction,
               const std::function<void(Handle<OrderDisplay>)>& displayClickAction, const Handle<Camera>& camera);
    void SetStoryChain(const Ref<ActiveStoryChain>& storyChain);
    const Ref<ActiveStoryChain>& StoryChain() const { return m_chain; }
};

} // namespace Velmor
