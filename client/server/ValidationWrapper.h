#pragma once

#include <functional>
#include <vector>

#include "client/frame/save/MockSave.h"
#include "client/server/RequestCallback.h"
#include "platform/scene/PerRun.h"

namespace Velmor {

/// A client that needs a T before it can work.
template <class T>
class IServiceClient {
public:
    virtual ~IServiceClient() = default;
    virtual void Initialize(T param) = 0;
};

/// What a view changes in the save before it sends a request, so that the screen shows the outcome at once.
using Prediction = std::function<void()>;

/// A request whose outcome the save already shows, as a wrapper's predicted operation gives it back to a view that
/// sends it later. It holds the save as it was before the prediction: the offline backend decides the request on that,
/// however late it is sent, so nothing counts twice. Copies are one request.
class PredictedRequest {
public:
    /// Sends the request; any further call, of this or a copy, sends nothing. Throws if no request reaches the
    /// dispatcher.
    void Send() const;

private:
    friend class ValidationWrapperBase;

    struct Pending {
        MockSaveSnapshot before;
        std::function<void()> send;
    };

    explicit PredictedRequest(Ref<Pending> pending) : m_pending(std::move(pending)) {}

    Ref<Pending> m_pending;
};

/// The wrappers' way to the dispatcher.
class ValidationWrapperBase {
public:
    /// For a view that shows an outcome before the server has decided it. It runs `predict`, which changes the save
    /// as the answer will, and then `send`, which calls the wrapper; a `predict` that returns false sends nothing. The
    /// offline backend decides that request on the save as it was before the prediction, so nothing counts twice.
    /// A wrapper whose operation is always predicted takes the prediction itself, so that no caller can forget this.
    ///
    ///     MergeGridValidation::PredictThenSend([&] { return Remove(item); },
    ///                                          [&] { MergeGridValidation::RemoveItemWithShovel(*item); });
    template <std::invocable Predict>
    static bool PredictThenSend(Predict&& predict, const std::function<void()>& send) {
        const MockSaveSnapshot before = SnapshotForPrediction();
        if constexpr (std::same_as<std::invoke_result_t<Predict>, bool>) {
            if (!predict()) {
                return false;
            }
        } else {
            predict();
        }
        SendPredicted(before, send);
        return true;
    }

protected:
    /// For a predicted operation whose request the view sends later: runs `predict` now, and gives back `send` with
    /// the save as it was before.
    [[nodiscard]] static PredictedRequest PredictForLater(const Prediction& predict, std::function<void()> send);

    static void Register(RequestTask task);
    static void ConstructDispatcher();

private:
    friend class PredictedRequest;

    static MockSaveSnapshot SnapshotForPrediction();
    /// Throws unless `send` has given the dispatcher a request, which is what the snapshot was for.
    static void SendPredicted(const MockSaveSnapshot& before, const std::function<void()>& send);

    static inline PerRun<int> s_registered;
};

/// The base of a feature's door to the server. Its operations turn game objects into a request, give that to the
/// installed client T, online or offline, and leave the answer to the dispatcher: no callback runs within the call.
template <class T>
class ValidationWrapper : protected ValidationWrapperBase {
public:
    using ValidationWrapperBase::PredictThenSend;

    template <std::derived_from<T> TClient>
    static void InitializeClient(Ref<TClient> alreadyInstancedClient = nullptr) {
        Install(alreadyInstancedClient ? alreadyInstancedClient : MakeRef<TClient>());
    }

    /// A client that is handed in is taken to be initialised.
    template <std::derived_from<T> TClient, class Param>
        requires std::derived_from<TClient, IServiceClient<Param>>
    static void InitializeClient(Param param, Ref<TClient> alreadyInstancedClient = nullptr) {
        const Ref<TClient> client = alreadyInstancedClient ? alreadyInstancedClient : MakeRef<TClient>();
        Install(client);
        if (!alreadyInstancedClient) {
            client->Initialize(std::move(param));
        }
    }

protected:
    static T& Client() {
        if (!*s_client) {
            ConstructDispatcher();
        }
        return **s_client;
    }

private:
    static void Install(Ref<T> client) {
        if (*s_client) {
            throw InvalidOperationException("T already exists!");
        }
        *s_client = std::move(client);
    }

    static inline PerRun<Ref<T>> s_client;
};

/// The clients of one backend, each of which installs itself from its own source file, as in
/// `const bool s_installed = OfflineInstalls::Add<IChestClient, ChestMockClient>();`. Args are what the backend gives
/// every client.
template <class... Args>
class ClientInstalls {
public:
    template <class TInterface, std::derived_from<TInterface> TClient>
    static bool Add() {
        List().push_back(
            [](const Args&... args) { ValidationWrapper<TInterface>::template InitializeClient<TClient>(args...); });
        return true;
    }

    static void InstallAll(const Args&... args) {
        for (const Install install : List()) {
            install(args...);
        }
    }

private:
    using Install = void (*)(const Args&...);

    /// Filled before the program starts, and only then.
    static std::vector<Install>& List() {
        static std::vector<Install> list;
        return list;
    }
};

} // namespace Velmor
