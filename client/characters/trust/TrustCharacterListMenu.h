#pragma once

#include "client/ui/lists/OrganizedMenu.h"
#include "engine/state/trust/UnlockedTrustCharacter.h"

namespace Velmor {

class Button;
class Image;
class Label;

/// One neighbour of the list: their portrait, name and trust level, or a locked face for one not yet met.
class TrustCharacterCard final : public MenuItemDisplay<Ptr<const TrustCharacterData>> {
public:
    static void Describe(Type<TrustCharacterCard>& type);

    std::string ObjectNameSuffix() const override;
    bool Unlocked() const { return m_characterSave != nullptr; }
    const Handle<Button>& MenuButton() const { return m_trustMenuButton; }

private:
    void SetItemInternal(const Ptr<const TrustCharacterData>& item) override;
    void OnDestroy() override;

    Handle<Image> m_characterPortrait;
    Handle<Label> m_characterName;
    Handle<Image> m_token;
    Handle<Label> m_levelIndicator;
    Handle<SceneObject> m_lockedCharacterOverlay;
    Handle<Button> m_trustMenuButton;
    Handle<SceneObject> m_notifImg;
    Ptr<const TrustCharacterData> m_targetCharacter;
    Ref<UnlockedTrustCharacter> m_characterSave;
};

/// Every neighbour of the island: those the player has met first, then the rest, each group in the order of its Ids.
class TrustCharacterListMenu final : public OrganizedMenu<Ptr<const TrustCharacterData>> {
public:
    static void Describe(Type<TrustCharacterListMenu>& type);

    /// The card of this character is pointed at once the list is built.
    void SetTarget(Ptr<const TrustCharacterData> target) { m_targetCharacter = target; }
    int IDSortParameter(const Ptr<const TrustCharacterData>& characterData) const;
    std::string AlphabeticSortParameter(const Ptr<const TrustCharacterData>& characterData) const;

private:
    void OnShow() override;
    void SetupFilterGroups() override {}
    void SetupSortOptions() override;
    void AfterDisplaysUpdated() override;
    void DisplayClicked(Display& display, const Display::ClickArguments& arguments) override;

    bool IsUnlocked(const TrustCharacterData& character) const;

    UnlockedTrustCharacters m_unlockedTrustCharacters;
    Ptr<const TrustCharacterData> m_targetCharacter;
};

} // namespace Velmor
