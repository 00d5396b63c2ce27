// The shop tutorial's first customer: found or let in, walked to the counter, sold to and seen out.
#include "client/characters/models/CharacterModelController.h"
#include "client/characters/models/CustomerModelController.h"
#include "client/designdata/shop/CustomerPresetScriptable.h"
#include "client/designdata/shop/CustomerScriptables.h"
#include "client/missions/tutorials/ShopTutorial.h"
#include "client/missions/tutorials/ShopTutorialManager.h"
#include "client/server/wrappers/ShopValidation.h"
#include "client/shop/customers/BaseCustomerMB.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/ShopPlayerAvatarMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "client/shop/furniture/TilePlaceableControllerMB.h"
#include "client/shop/grid/ShopGridManagerMB.h"
#include "client/shop/grid/ShopGridTile.h"
#include "client/ui/camera/TargetCamera.h"
#include "client/ui/sound/SoundManager.h"
#include "engine/base/TimeWrapper.h"
#include "engine/logic/customers/CustomerLogic.h"
#include "engine/protocol/responses/CustomerResponses.h"
#include "engine/save/CraftSaveData.h"
#include "engine/save/CustomerSaveData.h"
#include "engine/save/SaveSections.h"
#include "engine/state/craft/RecipeInventory.h"
#include "engine/state/customers/CustomerManager.h"
#include "engine/state/missions/ClaimMissionRewardParameters.h"
#include "engine/state/shop/ShopGrid.h"
#include "platform/assets/Instantiate.h"
#include "platform/math/Random.h"
#include "platform/world/Camera.h"

namespace Velmor {
namespace {

// Plays the customer step as a chain of routines: ServeCustomer brings a customer in, walks it to
// the counter, sells to it and sends it out, each stage awaited before the next. The customer's
// state comes from the save or from a server request, and its figure is a clone of the customer
// manager's template. A tap on the figure reaches CustomerClicked, which activates
// m_customerSellParent, and Sell polls that object's active flag. The figure can vanish during a
// wait, so ServeCustomer tests its handle again after the walk and after the sale.
constexpr float SellCameraTilt = 30;

int FloorTiles() {
    return static_cast<int>(SaveData<ShopGridSaveData>::Instance().ShopGrid->moduleGrid->availableTiles.size());
}

// Tests for an empty list first, because front() on an empty container is undefined.
Ref<BaseCustomer> FirstActiveCustomer() {
    const auto& active = CustomerSaveData::Instance().customerManager->activeCustomers;
    return active.empty() ? nullptr : active.front();
}

} // namespace

// Hands its result back through the shared reference, which stays null if no customer may be
// created or the answer brings none. BringCustomerIn takes null as the end of the attempt.
Routine ShopTutorialManager::FindCustomer(Ref<Ref<BaseCustomer>> found) {
    Ref<BaseCustomer>& customer = *found;
    customer = FirstActiveCustomer();
    if (customer) {
        co_return;
    }
    // Read once, so that the check, the request and the applied answer all work with the same
    // moment.
    const DateTime now = TimeWrapper::UtcNow();
    const Ref<CustomerManager> customerManager = CustomerSaveData::Instance().customerManager;
    // Besides the customer rules, at least one recipe record is needed; with 0 records no request
    // is sent.
    if (!CustomerLogic::CanCreateCustomers(*customerManager, FloorTiles(), now) ||
        CraftSaveData::Instance().recipeInventory->GetRecordsCount() <= 0) {
        co_return;
    }
    const Ref<bool> answered = MakeRef<bool>(false);
    const Ref<Ref<BaseCustomer>> created = MakeRef<Ref<BaseCustomer>>();
    // The callback holds its shared values by copy, so they stay valid even if this routine has
    // ended before the answer comes.
    CustomerValidationWrapper::CreateCustomers(
        now, [answered, created, customerManager, now](const CreateCustomersResponse& response) {
            // An answer without customers applies nothing but still sets the flag below, which
            // ends the wait with no customer.
            if (!response.CreatedCustomers.empty()) {
                const std::vector<Ref<BaseCustomer>> applied = CustomerLogic::CreateQueuedCustomersClient(
                    *customerManager, response.CreatedCustomers, FloorTiles(), now);
                if (!applied.empty()) {
                    *created = applied.front();
                }
            }
            *answered = true;
        });
    // Looks again right after the request, so a customer that is active by now is taken without
    // waiting for the answer.
    customer = FirstActiveCustomer();
    while (!customer && !*answered) {
        co_await NextFrame();
    }
    // Falls back on the customer built from the answer, which is null if none could be applied.
    if (!customer) {
        customer = *created;
    }
}

// Activating the sell parent is the signal that ends the first wait in Sell. Further taps set the
// same flag again and only repeat the sound.
void ShopTutorialManager::CustomerClicked() {
    SoundManager::Play(m_clickOnCustomerSound);
    m_customerSellParent->Owner()->SetActive(true);
}

// Takes the step by value, so the routine keeps its own copy across its waits.
Routine ShopTutorialManager::ServeCustomer(ShopTutorialStep step) {
    const Ref<Handle<BaseCustomerMB>> arrived = MakeRef<Handle<BaseCustomerMB>>();
    co_await BringCustomerIn(arrived);
    const Handle<BaseCustomerMB> customer = *arrived;
    if (!customer) {
        LogStep("Could not generate any customers, exiting ShopTutorial", true);
        co_return;
    }
    // Set only once the figure has loaded, so TutorialCustomer() does not give out a half-made
    // one.
    m_customer = customer;
    co_await WalkToCounter(customer);
    // The handle is empty if the figure was destroyed on the way, and Sell uses it at once without
    // a test.
    if (!customer) {
        co_return;
    }
    co_await Sell(step, customer);
    if (!customer) {
        co_return;
    }
    SeeCustomerOut(customer);
    // The customer is already walking out here; the step waits for the camera, not for the
    // customer to leave.
    if (const Handle<TargetCamera>& camera = TargetCamera::Instance()) {
        camera->BackToCameraController(false, 0, -1);
        co_await WaitForCamera();
    }
}

// Writes its result on the last line, so every early exit leaves the caller with none.
Routine ShopTutorialManager::BringCustomerIn(Ref<Handle<BaseCustomerMB>> arrived) {
    const Ref<Ref<BaseCustomer>> found = MakeRef<Ref<BaseCustomer>>();
    co_await FindCustomer(found);
    const Ref<BaseCustomer> state = *found;
    if (!state || !m_customerManagerMB || !m_customerManagerMB->CustomerTemplate()) {
        co_return;
    }
    const CustomerManagerMB& director = *m_customerManagerMB;
    const Handle<BaseCustomerMB> customer =
        Clone(director.CustomerTemplate(), GetTransform().Get(),
              Placement{director.EntryPoints().m_shopDoor->Position(), Quaternion(1, 0, 0, 0)});
    customer->Owner()->SetActive(true);
    customer->SetCustomer(state, nullptr);
    const Ref<bool> loaded = MakeRef<bool>(false);
    customer->SetCharacter(director.BaseCustomerRef(), nullptr,
                           [loaded](Handle<CharacterModelController> /*model*/) { *loaded = true; });
    // Also ends when the figure is destroyed, since waiting for the flag alone could then last
    // forever.
    co_await While([loaded, customer] { return customer && !*loaded; });
    // The flag only says that the callback ran. Without a model controller the later steps could
    // not turn the customer's head, so the clone is removed.
    if (!customer || !customer->ModelController) {
        if (customer) {
            customer->DestroyCustomer();
        }
        co_return;
    }
    ListenToCustomer(customer);
    DressCustomer(customer);
    *arrived = customer;
}

// A tap on the customer and a tap on its order display do the same thing; the change callback is
// left empty on purpose of having nothing to update here.
void ShopTutorialManager::ListenToCustomer(const Handle<BaseCustomerMB>& customer) {
    // The customer keeps these callbacks, so they hold a handle that is tested on each tap instead
    // of a bare pointer to the manager.
    const Handle<ShopTutorialManager> self = this;
    const auto clicked = [self] {
        if (self) {
            self->CustomerClicked();
        }
    };
    const Handle<Camera> camera =
        TargetCamera::Instance() ? TargetCamera::Instance()->GetCamera() : m_customerManagerMB->CustomerCamera();
    customer->SetupCallbacks([clicked](Handle<CustomerMB> /*tapped*/) { clicked(); }, [](int /*change*/) {},
                             [clicked](Handle<OrderDisplay> /*display*/) { clicked(); }, camera);
}

// The preset set on the manager wins; otherwise a random one from the first customer data is used.
// With neither, the model stays as it was loaded.
void ShopTutorialManager::DressCustomer(const Handle<BaseCustomerMB>& customer) const {
    Ptr<const CustomerPresetScriptable> preset = m_firstCustomerPreset;
    if (!preset && CustomerDataScriptable::First() && !CustomerDataScriptable::First()->m_customerPresets.empty()) {
        const auto& presets = CustomerDataScriptable::First()->m_customerPresets;
        // With 3 presets this calls Range(0, 3) while the valid indexes are 0 to 2, so it relies
        // on the upper bound being left out.
        preset = presets[Random::Range(0, static_cast<int>(presets.size()))];
    }
    if (const Handle<CustomerModelController> model = As<CustomerModelController>(customer->ModelController);
        model && preset) {
        model->SetPreset(preset);
    }
}

// If the counter has no free tile, the target becomes the shop door. Both waypoints are then the
// same point, and the customer, placed at that door, stays there.
Routine ShopTutorialManager::WalkToCounter(Handle<BaseCustomerMB> customer) {
    const CustomerManagerMB& director = *m_customerManagerMB;
    const auto [point, tile] = director.GetFreeTileAtShopCounter();
    const Vector3 counterPosition =
        tile ? tile->GetTransform()->Position() : director.EntryPoints().m_shopDoor->Position();
    // The walk starts only after the camera has arrived, so its beginning is in view.
    if (const Handle<TargetCamera>& targetCamera = TargetCamera::Instance()) {
        targetCamera->MoveToTargetAndAttach(customer->GetTransform(), {.targetDistance = m_customerCameraDistance,
                                                                       .speed = m_cameraSpeed,
                                                                       .saveCurrentValues = true,
                                                                       .useFasterSpeed = false});
        co_await WaitForCamera();
    }
    const Ref<bool> walked = MakeRef<bool>(false);
    customer->Move(customer->GetTransform()->Position(),
                   {director.EntryPoints().m_shopDoor->Position(), counterPosition}, [walked] { *walked = true; });
    // Ends on arrival, on the figure's destruction, or when the customer should no longer be
    // walking, which covers a walk that stops without calling back.
    co_await While([customer, walked] { return customer && !*walked && customer->ShouldBeWalking; });
    if (!customer) {
        co_return;
    }
    if (const Handle<ShopPlayerAvatarMB>& avatar = director.PlayerAvatar()) {
        customer->ModelController->UpdateLookAtPosition(avatar->GetTransform()->Position());
    }
}

// Waits for two inputs in turn: a tap on the customer, then a press of the sell button.
Routine ShopTutorialManager::Sell(ShopTutorialStep step, Handle<BaseCustomerMB> customer) {
    customer->m_whiteListedWhenStatesAreInvalid = true;
    customer->SetOrderDisplayActive(true);
    ShowHelpText(step);
    // The tap callbacks were set before the walk, so a tap made on the way has already activated
    // the parent and this wait passes at once.
    co_await While([this] { return !m_customerSellParent->Owner()->IsActiveSelf(); });

    const Handle<TargetCamera>& targetCamera = TargetCamera::Instance();
    if (targetCamera) {
        targetCamera->MoveToTargetAndAttach(customer->GetTransform(), {.targetDistance = m_objectCameraDistance,
                                                                       .speed = m_cameraSpeed,
                                                                       .saveCurrentValues = false,
                                                                       .useFasterSpeed = false,
                                                                       .tilt = SellCameraTilt});
        // The look-at position is fixed at the camera's place of this moment, while the neck gets
        // the transform itself, which SeeCustomerOut clears again.
        customer->ModelController->UpdateLookAtPosition(targetCamera->GetTransform()->Position());
        customer->ModelController->SetNeckLookAt(targetCamera->GetTransform());
    }
    customer->SetOrderDisplayActive(false);
    HideHelpText();
    co_await WaitForRaycastButtonClick(m_customerSellButton);

    // Must be inactive again before another sale, or the first wait of that sale would pass
    // without a tap.
    m_customerSellParent->Owner()->SetActive(false);
    // The sale is the panel's own, so the first one is made as every later one is.
    const Handle<CustomerCanvas>& panel = m_customerManagerMB ? m_customerManagerMB->GetCustomerCanvas() : nullptr;
    // A failed sale is only logged: a customer that still exists is marked as finished and leaves,
    // so the tutorial goes on.
    if (!panel || !customer || !panel->Sell(customer)) {
        LogStep("The first customer could not be served", true);
    }
    if (!customer) {
        co_return;
    }
    customer->MarkAsFinished(false);
    co_await Seconds(step.m_waitAfterCompleteOrderSeconds);
}

// Needs a live customer, which ServeCustomer has just tested. It starts the walk out and returns
// without waiting for its end.
void ShopTutorialManager::SeeCustomerOut(const Handle<BaseCustomerMB>& customer) {
    customer->ModelController->SetNeckLookAt(nullptr);
    // Detached before the walk starts, so the camera does not follow the customer out.
    if (const Handle<TargetCamera>& targetCamera = TargetCamera::Instance()) {
        targetCamera->DetachFromTarget(false);
    }
    const CustomerPoints& exit = m_customerManagerMB->ExitPoints();
    customer->Move(customer->GetTransform()->Position(),
                   {exit.m_shopDoor->Position(), exit.m_roadTurn->Position(), exit.m_mainPoint->Position()},
                   [customer] {
                       if (customer) {
                           customer->DestroyCustomer();
                       }
                   });
    // Cleared while the figure is still walking; the callback above keeps its own handle to
    // destroy it at the end.
    m_customer = nullptr;
}

} // namespace Velmor
