#pragma once

#include "client/ui/windows/tabs/Tab.h"

namespace Velmor {

class TrustCharacterData;

/// The page of a neighbour's cutscenes. It has nothing to show yet.
class TrustCharacterCutsceneTab final : public Tab {
public:
    static void Describe(Type<TrustCharacterCutsceneTab>& type);

    void Setup(Ptr<const TrustCharacterData> trustCharacter) { m_trustCharacter = trustCharacter; }
    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

private:
    void OnShow(bool) override {}
    void OnHide() override {}

    Ptr<const TrustCharacterData> m_trustCharacter;
};

/// The page of a neighbour's lore. It has nothing to show yet.
class TrustCharacterLoreTab final : public Tab {
public:
    static void Describe(Type<TrustCharacterLoreTab>& type);

    void Setup(Ptr<const TrustCharacterData> trustCharacter) { m_trustCharacter = trustCharacter; }
    bool IsUnlocked() const override { return true; }
    bool HasNotification() const override { return false; }

private:
    void OnShow(bool) override {}
    void OnHide() override {}

    Ptr<const TrustCharacterData> m_trustCharacter;
};

} // namespace Velmor
