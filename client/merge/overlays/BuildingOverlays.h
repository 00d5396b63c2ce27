#pragma once

#include <vector>

#include "client/merge/overlays/GridItemUI.h"
#include "platform/animation/Curve.h"
#include "platform/assets/AssetReference.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"

namespace Velmor {

class SpriteRenderer;
class WorldButton;

/// The houses that stand on a foundation, and the places that wait for one.
class GridItemUI_Foundation final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_Foundation>& type);

    /// Before the first house has come, a faded one shows what is wanted.
    void SetHouses(int step, const AssetReference& sprite);
    /// The houses and the places.
    std::vector<Handle<SpriteRenderer>> Renderers() const;

    Handle<WorldButton> m_infoButton;

private:
    void OnDestroy() override;

    std::vector<Handle<SpriteRenderer>> m_houseRenderers;
    std::vector<Handle<SpriteRenderer>> m_slotRenderers;
    Color m_normalColor{1, 1, 1, 1};
    Color m_fadedColor{1, 1, 1, 0.5f};
};

class GridItemUI_LevelStar final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_LevelStar>& type);

    void SetFill(float fill);

private:
    Handle<SpriteRenderer> m_fillStar;
};

/// A mansion's level, and how far it is toward the next.
class GridItemUI_MansionLevelIndicator final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_MansionLevelIndicator>& type);

    void UpdateStars();

private:
    void OnStart() override { UpdateStars(); }

    Curve m_fillCurve{Ease::Linear};
    Handle<SceneObject> m_starHolder;
    std::vector<Handle<GridItemUI_LevelStar>> m_levelStars;
};

class GridItemUI_MansionInfoButton final : public GridItemUI {
public:
    static void Describe(Type<GridItemUI_MansionInfoButton>& type);

    void OpenMansionInfoWindow();

private:
    void OnWake() override;

    Handle<WorldButton> m_worldButton;
};

} // namespace Velmor
