/*
 * Brings a singleton to life from nothing but the name of its class: the name finds the type, then
 * the template, then the component on it. A manager is instantiated and kept across scenes, while
 * a settings asset is used straight from its template. Either way the instance is set before Init
 * is awaited, so Init can already reach it.
 */
#include "client/frame/Singleton.h"

#include "client/frame/assets/AssetCatalogueManager.h"
#include "core/Format.h"
#include "core/TypeInfo.h"
#include "platform/assets/Template.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

Handle<Component> ComponentOfClass(const SceneObject& object, const TypeInfo& type) {
    for (const Ref<Component>& component : object.Components()) {
        if (component->GetType().IsA(type)) {
            return component;
        }
    }
    throw InvalidOperationException(Format("The template {0} has no component of that class", type.Name()));
}

} // namespace

Task<> Singleton::Load(std::string className) {
    const Ptr<const TypeInfo> type = TypeInfo::Find(className);
    if (!type) {
        throw KeyNotFoundException(Format("There is no class {0}", className));
    }
    // The base class is tested on a temporary object, so the constructor also runs for an object
    // that never becomes the instance.
    const bool isManager = !Is<SettingsAsset>(type->Create());

    Handle<SceneObject> object;
    if (isManager) {
        object = co_await AssetCatalogueManager::InstantiateAsync(className);
        object->KeepAcrossScenes();
        object->SetName("[S] " + className);
    } else {
        object = (co_await AssetCatalogueManager::LoadAsync<Template>(className))->Original();
    }

    const Ptr<Singleton> singleton = Cast<Singleton>(ComponentOfClass(*object, *type).Get());
    singleton->BecomeInstance();
    co_await singleton->Init();
    if (isManager) {
        singleton->OnInit();
    }
}

bool Detail::AdoptLazySingleton(Component& component, Ptr<Component> existing) {
    // A component that is already the instance passes, so adopting it again does not destroy it.
    if (existing && existing != &component) {
        Log::Warning(Velmor::Format("Attempted to set {0}instance more than once", component.ClassName()));
        component.Owner()->Destroy();
        return false;
    }
    component.Owner()->KeepAcrossScenes();
    return true;
}

} // namespace Velmor
