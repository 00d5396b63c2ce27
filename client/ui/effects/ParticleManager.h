#pragma once

#include <map>

#include "client/frame/Singleton.h"
#include "platform/assets/AssetReference.h"
#include "platform/assets/Instantiate.h"

namespace Velmor {

class ParticleEmitter;

/// Plays one-shot particle effects: templates with an emitter at their root. Each is loaded once for a scene, and a
/// copy that has finished is used again.
class ParticleManager final : public SingletonComponent<ParticleManager> {
public:
    static void Describe(Type<ParticleManager>& type);

    // Both do nothing until the manager is loaded, or for an empty reference.
    /// At that place in the world.
    static void PlayParticle(const AssetReference& reference, Vector3 position,
                             Quaternion rotation = Quaternion(1, 0, 0, 0), Handle<Transform> parent = nullptr);
    /// Where the template stands, relative to the parent.
    static void PlayParticle(const AssetReference& reference, Handle<Transform> parent);

    void ClearParticles();

    AssetReferenceT<Template> m_dustOffObjectRef;
    AssetReferenceT<Template> m_upgradeShopObjectRef;
    AssetReferenceT<Template> m_completeOrderRef;

private:
    struct Pool {
        /// None while it loads.
        Ptr<const Template> source;
        std::vector<Handle<ParticleEmitter>> copies;
        bool abandoned = false;
    };

    static void Request(const AssetReference& reference, std::optional<Placement> placement, Handle<Transform> parent);

    void OnInit() override;
    void Update() override;

    Routine PlayWhenLoaded(AssetReference reference, std::optional<Placement> placement, Handle<Transform> parent);
    Task<> LoadEffect(AssetReference reference, Ref<Pool> pool);
    static void PlayFrom(Pool& pool, const std::optional<Placement>& placement, Ptr<Transform> parent);

    std::map<std::string, Ref<Pool>> m_particleCache;
};

} // namespace Velmor
