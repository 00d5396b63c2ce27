#pragma once

#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Image;
class Label;
class TrustCharacterData;

/// Opens the list of neighbours. Its dot says that one of them can begin the story of their trust level.
class TrustCharacterListButton final : public Component {
public:
    static void Describe(Type<TrustCharacterListButton>& type);

    /// The button's click; leads the player to the character that was targeted, once.
    void ShowTrustCharacterList();
    static void ShowTrustCharacterListInternal(Ptr<const TrustCharacterData> target);
    /// True when no story is under way and some neighbour could begin one.
    static bool AnyStoryChainCanStart();

    Handle<Button> m_button;
    /// Set by whoever leads the player here, and taken by the next click.
    Ptr<const TrustCharacterData> m_targetCharacter;

private:
    void OnWake() override;
    void OnDestroy() override;
    void Tick();

    Handle<Image> m_notifImg;
};

} // namespace Velmor
