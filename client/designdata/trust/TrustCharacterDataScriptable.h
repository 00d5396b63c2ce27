#pragma once

#include "client/designdata/shop/CraftRecipeScriptable.h"
#include "engine/data/trust/TrustCharacterData.h"

namespace Velmor {

class MissionDescriptionScriptable;
class StoryChainData;
class TrustCharacterDataScriptable;
class UnlockedTrustCharacter;

/// The story that a character tells at one trust level.
struct StoryChainScriptable {
    static void Describe(Type<StoryChainScriptable>& type);

    /// `orderInList` is 0 for the first level.
    Ref<StoryChainData> CreateStoryChain(Ptr<const TrustCharacterData> trustCharacter, int orderInList) const;

    std::vector<CraftedItemAmountScriptable> m_subOrders;
    AssetReference m_startCutscene;
    AssetReference m_endCutscene;
};

struct TrustLevelDependencyScriptable {
    static void Describe(Type<TrustLevelDependencyScriptable>& type);

    Ptr<const TrustCharacterDataScriptable> m_trustCharacter;
    int m_levelRequired = 0;
};

struct TrustLevelRequirementScriptable {
    static void Describe(Type<TrustLevelRequirementScriptable>& type);

    TrustLevelRequirement AsBaseData() const;

    int m_requiredExperience = 0;
    StoryChainScriptable m_storyChain;
    std::vector<TrustLevelDependencyScriptable> m_trustLevelDependencies;
};

/// A neighbour, with pictures and answers. It also registers a story chain for each trust level.
class TrustCharacterDataScriptable final : public ScriptableOf<TrustCharacterData, TrustCharacterDataScriptable> {
public:
    static void Describe(Type<TrustCharacterDataScriptable>& type);

    // What it takes to leave that level, or the character's present one. The top level has none, and throws.
    static const TrustLevelRequirementScriptable& GetLevelRequirementScriptable(
        Ptr<const TrustCharacterData> trustCharacterData, int level);
    static const TrustLevelRequirementScriptable& GetLevelRequirementScriptable(
        const UnlockedTrustCharacter& unlockedTrustCharacter);

    // These throw if the character has no such response.
    AssetReference GetRandomCompleteResponse() const;
    AssetReference GetRandomNeutralResponse() const;
    AssetReference GetRandomFailResponse() const;

    void ClearInitialized() override;
    void MapScriptableReferencesToBaseData() override;

    std::vector<TrustLevelRequirementScriptable> m_levelRequirements;
    Ptr<const MissionDescriptionScriptable> m_unlockWithMission;
    /// Its target becomes this character.
    TemplateReference m_modelRef;
    SpriteReference m_portraitRef;
    SpriteReference m_tokenRef;
    SpriteReference m_speakerBoxRef;
    std::vector<AssetReference> m_orderResponseCompletes;
    std::vector<AssetReference> m_orderResponseNeutrals;
    std::vector<AssetReference> m_orderResponseFails;

private:
    void CustomInit() override;
};

class TrustCharacterUnlockPathScriptable final
    : public ScriptableOf<TrustCharacterUnlockPath, TrustCharacterUnlockPathScriptable> {
public:
    static void Describe(Type<TrustCharacterUnlockPathScriptable>& type);

    std::vector<Ptr<const TrustCharacterDataScriptable>> m_trustCharacterUnlockPath;
};

} // namespace Velmor
