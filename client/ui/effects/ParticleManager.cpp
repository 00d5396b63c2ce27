/*
 * Plays particle effects from pools, one for each asset key. A request starts a routine that finds
 * or creates the pool, waits until its template has loaded, and plays an idle copy or a new one.
 * Update brings finished copies back under the manager, and the scene change that OnInit listens
 * for clears the pools. A pool's abandoned flag tells routines and loads still under way that the
 * pool has been given up.
 */
#include "client/ui/effects/ParticleManager.h"

#include "client/frame/assets/AssetCatalogueManager.h"
#include "client/frame/scenes/SceneLoader.h"
#include "core/Format.h"
#include "core/Lists.h"
#include "platform/assets/Authoring.h"
#include "platform/assets/Template.h"
#include "platform/scene/Log.h"
#include "platform/world/ParticleEmitter.h"

namespace Velmor {

void ParticleManager::Describe(Type<ParticleManager>& type) {
    type.Base<Component>()
        .Field("m_dustOffObjectRef", &ParticleManager::m_dustOffObjectRef)
        .Field("m_upgradeShopObjectRef", &ParticleManager::m_upgradeShopObjectRef)
        .Field("m_completeOrderRef", &ParticleManager::m_completeOrderRef);
}

void ParticleManager::PlayParticle(const AssetReference& reference, Vector3 position, Quaternion rotation,
                                   Handle<Transform> parent) {
    Request(reference, Placement{position, rotation}, std::move(parent));
}

void ParticleManager::PlayParticle(const AssetReference& reference, Handle<Transform> parent) {
    Request(reference, std::nullopt, std::move(parent));
}

void ParticleManager::ClearParticles() {
    // The cache is emptied before the loop, so a later request gets a fresh pool and not one that
    // is being torn down.
    for (const auto& [key, pool] : std::exchange(m_particleCache, {})) {
        pool->abandoned = true;
        for (const Handle<ParticleEmitter>& copy : pool->copies) {
            if (copy) {
                copy->Owner()->Destroy();
            }
        }
        AssetCatalogueManager::Release(pool->source);
    }
}

void ParticleManager::Request(const AssetReference& reference, std::optional<Placement> placement,
                              Handle<Transform> parent) {
    if (const Handle<ParticleManager>& manager = Instance(); manager && reference.IsValid()) {
        manager->StartRoutine(manager->PlayWhenLoaded(reference, placement, parent ? parent : manager->GetTransform()));
    }
}

void ParticleManager::OnInit() {
    SceneLoader::OnStartSceneChangePermanent->Add(this, &ParticleManager::ClearParticles);
}

void ParticleManager::Update() {
    for (const auto& [key, pool] : m_particleCache) {
        // Copies destroyed along with their parent leave empty handles, which must go before the
        // loop below uses them.
        std::erase_if(pool->copies, [](const Handle<ParticleEmitter>& copy) { return !copy; });
        // Under the manager, a finished copy outlives what it was played on.
        for (const Handle<ParticleEmitter>& copy : pool->copies) {
            if (copy->GetTransform()->Parent() != GetTransform() && !copy->IsPlaying()) {
                copy->GetTransform()->SetParent(GetTransform(), Keeping::LocalPlacement);
            }
        }
    }
}

Routine ParticleManager::PlayWhenLoaded(AssetReference reference, std::optional<Placement> placement,
                                        Handle<Transform> parent) {
    // Only the request that creates the pool starts the load; others for the same key wait on the
    // same pool. The local Ref keeps the pool alive if the cache drops it meanwhile.
    const auto [entry, isNew] = m_particleCache.try_emplace(reference.Key(), MakeRef<Pool>());
    const Ref<Pool> pool = entry->second;
    if (isNew) {
        LoadEffect(reference, pool);
    }
    co_await Until([&] { return pool->source || pool->abandoned; });
    if (!pool->abandoned && parent) {
        PlayFrom(*pool, placement, parent);
    }
}

Task<> ParticleManager::LoadEffect(AssetReference reference, Ref<Pool> pool) {
    try {
        pool->source = co_await AssetCatalogueManager::LoadAsync<Template>(reference);
        // ClearParticles had no source to release while the load was under way, so a template that
        // arrives too late is released here.
        if (pool->abandoned) {
            AssetCatalogueManager::Release(pool->source);
        }
    } catch (const Exception& error) {
        Log::Error(Format("ParticleManager | Could not load {0}: {1}", reference, error.what()));
        // If the pool was abandoned already, the key may now belong to a newer pool, which must
        // stay. Otherwise the entry is erased, so the next request tries to load again.
        if (!std::exchange(pool->abandoned, true)) {
            m_particleCache.erase(reference.Key());
        }
    }
}

void ParticleManager::PlayFrom(Pool& pool, const std::optional<Placement>& placement, Ptr<Transform> parent) {
    const Handle<ParticleEmitter> original = pool.source->Original()->Require<ParticleEmitter>();
    Handle<ParticleEmitter> copy =
        FirstOrDefault(pool.copies, [](const auto& each) { return each && !each->IsPlaying(); });
    if (!copy) {
        copy = pool.copies.emplace_back(Clone(original, parent));
    }
    copy->Owner()->SetActive(false);
    Transform& transform = *copy->GetTransform();
    transform.SetParent(parent, Keeping::LocalPlacement);
    if (placement) {
        transform.SetPosition(placement->position);
        transform.SetRotation(placement->rotation);
    } else {
        // A reused copy still has the placement of its last play, so the template's own is set
        // again.
        transform.SetLocalPosition(original->GetTransform()->LocalPosition());
        transform.SetLocalRotation(original->GetTransform()->LocalRotation());
    }
    copy->Owner()->SetActive(true);
    copy->Play();
}

} // namespace Velmor
