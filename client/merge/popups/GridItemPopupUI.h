#pragma once

#include <functional>

#include "core/time/DateTime.h"
#include "engine/base/TimeWrapper.h"
#include "platform/scene/Component.h"

namespace Velmor {

class GridItemUI_MansionLevelIndicator;
class InstantWorker;
class Label;
class SpriteRenderer;
class WorldButton;

/// The small card that a tap opens above an item. Its owner fills it, and says what its button and its closing do.
class GridItemPopupUI : public Component {
public:
    static void Describe(Type<GridItemPopupUI>& type);

    // For the holder.
    void Show();
    void Hide();

    /// The steps that are left, this one included.
    void SetProgress(int harvestStep, int maxHarvestSteps);
    void UpdateSegmentedBar(float currentCharges, float totalCharges);
    void UpdateFillBar(float fillAmount);

    Handle<WorldButton> m_worldButton;
    /// Only a mansion's popups have one.
    Handle<GridItemUI_MansionLevelIndicator> m_levelIndicator;
    // Neither runs after the owning view has gone.
    std::function<void()> m_clickAction;
    std::function<void()> m_hideAction;

protected:
    virtual void ShowInternal() {}
    virtual void HideInternal() {}

    Handle<Label> m_timeText;

private:
    void OnButtonReleased();

    Handle<SpriteRenderer> m_progressBarRenderer;
};

class GridItemPopupUI_HouseBuild final : public GridItemPopupUI {
public:
    static void Describe(Type<GridItemPopupUI_HouseBuild>& type);

    void SetTime(float timeInMinutes);
};

class GridItemPopupUI_InstantWorkerProgress final : public GridItemPopupUI {
public:
    static void Describe(Type<GridItemPopupUI_InstantWorkerProgress>& type);

    void SetProgress(const InstantWorker& instantWorker);
    void SetTime(const InstantWorker& instantWorker);
};

/// Offers a harvest, for energy and time.
class GridItemPopupUI_Harvest : public GridItemPopupUI {
public:
    static void Describe(Type<GridItemPopupUI_Harvest>& type);

    virtual void SetTime(float timeInMinutes);
    void SetEnergy(int energyCost);

private:
    /// What the button says when the harvest costs nothing.
    virtual std::string FreeText() const;

    Handle<Label> m_energyText;
};

class GridItemPopupUI_ScrapyardProgress final : public GridItemPopupUI_Harvest {
public:
    static void Describe(Type<GridItemPopupUI_ScrapyardProgress>& type);

    /// A harvest of a moment shows no time.
    void SetTime(float timeInMinutes) override;
};

class GridItemPopupUI_CFWorker final : public GridItemPopupUI_Harvest {
public:
    static void Describe(Type<GridItemPopupUI_CFWorker>& type);

private:
    std::string FreeText() const override;
};

class GridItemPopupUI_MansionProgress final : public GridItemPopupUI_Harvest {
public:
    static void Describe(Type<GridItemPopupUI_MansionProgress>& type);

private:
    std::string FreeText() const override;
};

/// Counts down to a producer's next harvest, and closes when that has come.
class GridItemPopupUI_Refresh : public GridItemPopupUI {
public:
    static void Describe(Type<GridItemPopupUI_Refresh>& type);

    void SetTime(DateTime completionTime);
    void SetButtonText(const std::string& text);
    void SetPrice(int gems);
    bool IsComplete() const { return m_completionTime < TimeWrapper::UtcNow(); }

private:
    void ShowInternal() override;
    void HideInternal() override;
    void TimerTick();

    Handle<Label> m_buttonText;
    DateTime m_completionTime = TimeWrapper::MaxValue;
};

class GridItemPopupUI_PFRefresh final : public GridItemPopupUI_Refresh {
public:
    static void Describe(Type<GridItemPopupUI_PFRefresh>& type);
};

class GridItemPopupUI_MansionRefresh final : public GridItemPopupUI_Refresh {
public:
    static void Describe(Type<GridItemPopupUI_MansionRefresh>& type);
};

} // namespace Velmor
