#pragma once

#include <optional>

#include "client/merge/overlays/GridItemUI.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"

namespace Velmor {

class InstantWorker;
class Label;
class SpriteRenderer;

/// A view with a collect bubble, whose picture others may have made stale.
class IUICollectNotif {
public:
    virtual void RefreshCollectNotifSprite() = 0;

protected:
    ~IUICollectNotif() = default;
};

// A bar is a sprite whose material cuts it.
void ShowSegments(SpriteRenderer& bar, float visible, float total);
void ShowFill(SpriteRenderer& bar, float fill);

/// The harvests that a producer has left.
class GridItemUI_ChargeBar final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_ChargeBar>& type);

    void SetCharges(int currentCharges, int totalCharges);
    void SetFill(float fill) { ShowFill(*m_chargeSprite, fill); }

private:
    Handle<SpriteRenderer> m_chargeSprite;
    Handle<Label> m_chargeText;
};

/// The bubble that shows what waits to be collected.
class GridItemUI_CollectNotif final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_CollectNotif>& type);

    void Show() override;
    /// None keeps the picture.
    void SetSprite(const std::optional<AssetReference>& sprite);
    /// For things that have found no room.
    void SetErrorBubble(const std::optional<AssetReference>& sprite);

private:
    void OnDestroy() override;

    Handle<SpriteRenderer> m_icon;
    Handle<SpriteRenderer> m_collectBubble;
    Color m_errorColor{1, 0, 0, 1};
};

/// Marks a building that waits for a worker.
class GridItemUI_BuildNotif final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_BuildNotif>& type);

    void FadeSprite(SpriteRenderer& sprite) const;
    void RemoveFade(SpriteRenderer& sprite) const;

private:
    Ref<Material> m_notBuiltMaterial;
    Ref<Material> m_normalGridItemMaterial;
};

/// What is left on a collectable.
class GridItemUI_AmountBubble final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_AmountBubble>& type);

    void SetAmount(int amount);

private:
    Handle<Label> m_amountText;
};

/// The work that an instant worker has left in it.
class GridItemUI_InstantWorkerProgress final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_InstantWorkerProgress>& type);

    static float ShareLeft(const InstantWorker& instantWorker);
    static std::string TimeLeftText(const InstantWorker& instantWorker);

    void UpdateUI(const InstantWorker& instantWorker);

private:
    Handle<SpriteRenderer> m_progressBar;
    Handle<Label> m_timeLeftText;
};

/// The undergrowth that marks an item as an obstacle.
class GridItemUI_Obstacle final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_Obstacle>& type);

    AssetReference SpriteReference() const;

    Handle<SpriteRenderer> m_obstacleSprite;

private:
    void OnStart() override;
    void OnDestroy() override;
};

} // namespace Velmor
