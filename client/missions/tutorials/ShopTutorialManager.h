#pragma once

#include "client/frame/state/StateBehaviour.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "core/Event.h"
#include "core/OrderedMap.h"
#include "platform/assets/AssetReference.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Routine.h"

namespace Velmor {

class BaseCustomer;
class BaseCustomerMB;
class Button;
class CustomerManagerMB;
class CustomerMB;
class CustomerPresetScriptable;
class Label;
class MainFloorShopObjectScriptable;
class ShopGridManagerMB;
class TilePlaceableMB;

/// Leads a new player through the shop: a run-down piece of furniture is made new by one press, and a first customer
/// walks in, shows an order and is sold to. Each finished step is saved, so a tutorial that was cut short resumes after
/// its last finished step.
class ShopTutorialManager final : public StateBehaviour {
public:
    static void Describe(Type<ShopTutorialManager>& type);

    /// None outside the shop.
    static const Handle<ShopTutorialManager>& Instance() { return *s_instance; }
    static bool HasActiveTutorial();
    /// Waits for the shop, then queues the start behind the windows.
    static void QueueTutorial(Ptr<const ShopTutorial> shopTutorial);

    /// A refused start is logged; one that is refused as switched off or finished is also reported as finished.
    void QueueTutorialInternal(Ptr<const ShopTutorial> tutorial);
    void StartTutorialManual(Ptr<const ShopTutorial> tutorial, bool ignoreCompletion);
    const ShopTutorialStep* CurrentStep() const;
    int StepIndex() const { return m_stepIndex; }
    /// The stand-in of an upgrade step's furniture, once it has loaded.
    Handle<SceneObject> FakeObjectFor(Ptr<const MainFloorShopObjectScriptable> design) const;
    /// The customer that the tutorial serves, while it is in the shop.
    const Handle<BaseCustomerMB>& TutorialCustomer() const { return m_customer; }

    /// Once for every tutorial that ends, and once for every start refused as switched off or finished.
    static inline PerRun<Event<>> OnTutorialFinished;

    Handle<ShopGridManagerMB> m_shopGridManagerMB;
    Handle<CustomerManagerMB> m_customerManagerMB;
    Handle<Label> m_helpText;
    Handle<Transform> m_fakeUpgradeParent;
    Handle<Button> m_fakeUpgradeButton;
    Handle<Transform> m_customerSellParent;
    Handle<Button> m_customerSellButton;
    float m_objectCameraDistance = -0.5f;
    float m_cameraSpeed = 50;
    float m_customerCameraDistance = -0.2f;
    Ptr<const CustomerPresetScriptable> m_firstCustomerPreset;
    AssetReference m_buttonClickSound;
    AssetReference m_clickOnCustomerSound;

private:
    static Routine WaitForManager(Ptr<const ShopTutorial> shopTutorial);

    void OnWake() override;
    void OnDestroy() override;

    /// Whether the start is refused; logs why.
    bool Refuses(const ShopTutorial& tutorial, bool checkCompletion) const;
    void LoadFakeObjects(const ShopTutorial& tutorial);
    Routine LoadFakeObject(Ptr<const MainFloorShopObjectScriptable> design, AssetReference fake);
    Handle<TilePlaceableMB> FindPlacedObject(const MainFloorShopObjectScriptable& design) const;
    /// Shows the real piece again and takes its stand-in away.
    void RestoreFurniture(const ShopTutorialStep& step);
    bool IsRestored(Ptr<const MainFloorShopObjectScriptable> design) const;
    void StartInternal(Ptr<const ShopTutorial> tutorial);
    Routine RunStep(int index);
    Routine Upgrade(ShopTutorialStep step);
    /// The dust and the upgrade's animation, on the real piece and on its stand-in.
    static void PlayUpgrade(Vector3 position, const Handle<TilePlaceableMB>& placed, const Handle<SceneObject>& fake);
    void SwapInRealFurniture(Ptr<const MainFloorShopObjectScriptable> design, const Handle<TilePlaceableMB>& placed,
                             const Handle<SceneObject>& fake);
    Routine ServeCustomer(ShopTutorialStep step);
    /// Sets the customer that walked in, once its figure has loaded; none when there can be none.
    Routine BringCustomerIn(Ref<Handle<BaseCustomerMB>> arrived);
    void ListenToCustomer(const Handle<BaseCustomerMB>& customer);
    void DressCustomer(const Handle<BaseCustomerMB>& customer) const;
    Routine WalkToCounter(Handle<BaseCustomerMB> customer);
    Routine Sell(ShopTutorialStep step, Handle<BaseCustomerMB> customer);
    void SeeCustomerOut(const Handle<BaseCustomerMB>& customer);
    /// The first customer in the save, or one that the server lets in now; none when there can be none.
    Routine FindCustomer(Ref<Ref<BaseCustomer>> found);
    void CustomerClicked();
    Routine WaitForRaycastButtonClick(Handle<Button> button);
    Routine WaitForCamera();
    void ShowHelpText(const ShopTutorialStep& step);
    void HideHelpText();
    void EndStep();
    Routine NextStepLater();
    void EndTutorial();
    void LogStep(const std::string& message, bool error = false) const;

    Ptr<const ShopTutorial> m_tutorial;
    int m_stepIndex = -1;
    OrderedMap<Ptr<const MainFloorShopObjectScriptable>, Handle<SceneObject>> m_fakeStartShopObjects;
    /// The designs whose stand-in could not be made.
    std::vector<Ptr<const MainFloorShopObjectScriptable>> m_failedFakeObjects;
    /// The designs whose step was passed over: a stand-in that arrives for them is taken away at once.
    std::vector<Ptr<const MainFloorShopObjectScriptable>> m_restoredFakeObjects;
    Handle<BaseCustomerMB> m_customer;

    static inline PerRun<Handle<ShopTutorialManager>> s_instance;
};

} // namespace Velmor
