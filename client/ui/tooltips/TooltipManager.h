#pragma once

#include "client/frame/Singleton.h"
#include "client/ui/tooltips/PositionTooltip.h"

namespace Velmor {

/// The corners of a rectangle, by index.
namespace Corner {
inline constexpr int BottomLeft = 0;
inline constexpr int TopLeft = 1;
inline constexpr int TopRight = 2;
inline constexpr int BottomRight = 3;
} // namespace Corner

inline constexpr float DefaultTooltipSeconds = 2;

/// How a tooltip at a position is shown.
struct PositionTooltipOptions {
    PivotPreset pivot = PivotPreset::BottomLeft;
    std::optional<Vector2> size = std::nullopt;
    float duration = DefaultTooltipSeconds;
    std::optional<Color> textColor = std::nullopt;
    bool showBackground = true;
};

/// Shows the player short messages, in four boxes. Until it is loaded, nothing is shown.
class TooltipManager final : public SingletonComponent<TooltipManager> {
public:
    static void Describe(Type<TooltipManager>& type);

    /// About the game as a whole.
    static void GlobalMessage(std::string_view message, std::optional<Color> textColor = std::nullopt,
                              float duration = DefaultTooltipSeconds, bool showBackground = true);
    /// Over a menu.
    static void MenuMessage(std::string_view message, std::optional<Color> textColor = std::nullopt,
                            float duration = DefaultTooltipSeconds, bool showBackground = true);
    static void ImageMessage(const AssetReference& sprite, std::string_view message, float time = DefaultTooltipSeconds,
                             bool showBackground = true);
    /// Shows a copy of the original in the global box, and gives that copy.
    static Handle<SceneObject> Object(Ptr<SceneObject> original, float duration = DefaultTooltipSeconds,
                                      bool showBackground = true);

    // What is shown at a position disappears with any change of the global states.
    static void PositionMessage(std::string_view message, Vector2 screenPosition,
                                const PositionTooltipOptions& options = {});
    static void PositionMessage(std::string_view message, const UiRect& rect, int corner,
                                const PositionTooltipOptions& options = {});
    static Handle<SceneObject> PositionObject(Ptr<SceneObject> original, Vector2 screenPosition,
                                              const PositionTooltipOptions& options = {});
    static Handle<SceneObject> PositionObject(Ptr<SceneObject> original, const UiRect& rect, int corner,
                                              const PositionTooltipOptions& options = {});
    static void HidePositionTooltip();

    Handle<Tooltip> m_globalTooltip;
    Handle<Tooltip> m_menuTooltip;
    Handle<PositionTooltip> m_positionTooltip;
    Handle<ImageTooltip> m_imageTooltip;

private:
    void OnInit() override;
    void OnStateChanged();
};

enum class TooltipType { Global, Position };
enum class TooltipContent { Text, Template };

/// Describes one request for a tooltip.
struct TooltipInfo {
    TooltipType m_type = TooltipType::Global;
    TooltipContent m_content = TooltipContent::Text;
    std::string m_message;
    Handle<SceneObject> m_template;
    float m_duration = DefaultTooltipSeconds;
    bool m_showBackground = true;
    Color m_textColor = Color::Clear;
    Vector2 m_position;
    Handle<UiRect> m_rectTransform;
    int m_corner = -1;
    Vector2 m_size;
    Vector2 m_preferredPivot{0, 1};
};

} // namespace Velmor
