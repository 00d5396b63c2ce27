/*
 * Fills in a reward, keeps it hidden until its sprite has loaded, then plays its move and colour
 * tweens together and destroys its object some time later. StartFloating does the setup, Rise
 * follows from the load, and OnDestroy releases the sprite.
 */
#include "client/ui/effects/FloatingReward.h"

#include "client/frame/assets/ContentLoader.h"
#include "client/ui/tweens/AnchoredMoveTween.h"
#include "client/ui/tweens/UIColorTween.h"
#include "platform/assets/Assets.h"
#include "platform/assets/Authoring.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Velmor {
namespace {

constexpr float SecondsUntilDestroyed = 3;

} // namespace

void FloatingReward::Describe(Type<FloatingReward>& type) {
    type.Base<Component>()
        .Field("m_parent", &FloatingReward::m_parent)
        .Field("m_rectTransform", &FloatingReward::m_rectTransform)
        .Field("m_image", &FloatingReward::m_image)
        .Field("m_text", &FloatingReward::m_text)
        .Field("m_moveTween", &FloatingReward::m_moveTween)
        .Field("m_moveDistance", &FloatingReward::m_moveDistance)
        .Field("m_imageColorTween", &FloatingReward::m_imageColorTween)
        .Field("m_textColorTween", &FloatingReward::m_textColorTween);
}

void FloatingReward::StartFloating(Vector2 position, const AssetReference& spriteRef, std::string_view text,
                                   float duration) {
    m_parent->SetActive(false);
    // The timed Destroy is in Rise, so a reward whose sprite does not exist is removed here
    // instead of staying hidden.
    if (!Assets::Has(spriteRef.Key(), AssetKind::Sprite)) {
        return Owner()->Destroy();
    }
    m_rectTransform->SetAnchoredPosition(position);
    m_moveTween->m_minVal = position;
    m_moveTween->m_maxVal = position + m_moveDistance;
    m_moveTween->m_duration = m_imageColorTween->m_duration = m_textColorTween->m_duration = duration;
    m_text->Owner()->SetActive(!text.empty());
    m_text->SetText(text);
    ContentLoader::SetSprite(spriteRef, m_image, false, [self = Handle<FloatingReward>(this)] {
        // The load may finish after the object is gone, hence a handle and not a bare this.
        if (self) {
            self->Rise();
        }
    });
}

void FloatingReward::OnDestroy() {
    ContentLoader::ReleaseSprite(m_image);
}

void FloatingReward::Rise() {
    m_parent->SetActive(true);
    m_moveTween->Play();
    m_imageColorTween->Play();
    m_textColorTween->Play();
    // With a duration of 2 s the object goes after 5 s, which leaves the tweens time to finish.
    Owner()->Destroy(m_moveTween->m_duration + SecondsUntilDestroyed);
}

} // namespace Velmor
