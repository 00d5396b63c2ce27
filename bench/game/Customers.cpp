#include "bench/game/Customers.h"

#include <nlohmann/json.hpp>

#include "bench/game/Measuring.h"
#include "client/shop/customers/CustomerManagerMB.h"
#include "client/shop/customers/panel/CustomerCanvas.h"
#include "core/Files.h"
#include "core/Format.h"
#include "platform/scene/World.h"
#include "platform/world/Display.h"

namespace Velmor {
namespace {

constexpr int CustomerFrames = 1'000;
constexpr size_t Walkers = 6;
/// The walkers, and the one at the panel.
constexpr size_t Customers = Walkers + 1;
/// New customers come one by one, up to a minute apart.
constexpr TimeSpan Arrivals = TimeSpan::FromMinutes(10);
/// The least that each walker covers while it is timed, in some 16 seconds: those that the others stand in the way of
/// cover less than half of what the rest do.
constexpr float MetresWalked = 2;

Handle<CustomerManagerMB> Director() {
    const std::vector<Handle<CustomerManagerMB>> directors = World::FindAll<CustomerManagerMB>();
    if (directors.empty()) {
        throw PlayFailure("The shop has no customer director");
    }
    return directors.front();
}

/// Every customer but the one at the panel, that has come in and stands on its tile.
std::vector<Handle<CustomerMB>> Walkable(const CustomerManagerMB& director) {
    std::vector<Handle<CustomerMB>> customers;
    for (const Handle<CustomerMB>& customer : director.CustomerMBs()) {
        if (customer && customer != director.GetCustomerCanvas()->CustomerMB() && customer->HasBeenSetup() &&
            customer->TilePoint()) {
            customers.push_back(customer);
        }
    }
    return customers;
}

/// To where another stands and back, by the same walk that brings customers in.
void WalkThereAndBack(const Handle<CustomerMB>& customer, Vector3 there, Vector3 home) {
    customer->Move(customer->GetTransform()->Position(), {there, home}, nullptr);
}

} // namespace

void MakeBusyShopContent(const std::filesystem::path& folder) {
    const std::filesystem::path settingsFile = folder / "design/shop/settings.json";
    nlohmann::ordered_json settings = nlohmann::ordered_json::parse(ReadWholeFile(settingsFile));
    for (nlohmann::ordered_json& row : settings.at("CustomerData").at("sizeConvert")) {
        row["customerAmount"] = std::max(row.at("customerAmount").get<int>(), static_cast<int>(Customers));
    }
    WriteWholeFile(settingsFile, settings.dump(2));
}

std::vector<double> CustomerFrameCpuMilliseconds(LateGame& game) {
    game->Do("pass mission customers_come");
    game->Do("travel to ShopScene");
    const Handle<CustomerManagerMB> director = Director();
    game->SetPatience(Arrivals);
    game->Await([&] {
        const size_t standing = Walkable(*director).size();
        return standing >= Customers ? "" : Format("{0} customers stand in the shop", standing);
    });
    game->SetPatience(TimeSpan::FromSeconds(15));
    game->Do("tap \"BaseCustomer/Holder\"");
    game->Do("expect object \"Surcharge\"");

    std::vector<Handle<CustomerMB>> walkers = Walkable(*director);
    walkers.resize(Walkers);
    std::vector<Vector3> homes;
    for (const Handle<CustomerMB>& walker : walkers) {
        homes.push_back(walker->GetTransform()->Position());
    }
    std::vector<double> samples;
    std::vector<float> walked(Walkers);
    for (int frame = 0; frame < CustomerFrames; ++frame) {
        std::vector<Vector3> before;
        for (size_t index = 0; index < Walkers; ++index) {
            const Handle<CustomerMB>& walker = walkers[index];
            before.push_back(walker->GetTransform()->Position());
            if (!walker->ShouldBeWalking && !walker->IsWalking) {
                WalkThereAndBack(walker, homes[(index + Walkers / 2) % Walkers], homes[index]);
            }
            if (!walker->ShouldBeWalking) {
                throw PlayFailure("A customer stopped walking while it was timed");
            }
        }
        samples.push_back(CpuMilliseconds([&] {
            game->RunFrames();
            Display::Current().Record();
        }));
        if (!director->GetCustomerCanvas()->CustomerMB()) {
            throw PlayFailure("The customer's panel closed while it was timed");
        }
        for (size_t walker = 0; walker < Walkers; ++walker) {
            walked[walker] += glm::distance(before[walker], walkers[walker]->GetTransform()->Position());
        }
    }
    if (std::ranges::min(walked) < MetresWalked) {
        throw PlayFailure(Format("A customer walked only {0} m", std::ranges::min(walked)));
    }
    return samples;
}

} // namespace Velmor
