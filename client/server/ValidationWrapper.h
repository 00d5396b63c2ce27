#pragma once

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

/// The wrappers' way to the dispatcher.
class ValidationWrapperBase {
protected:
    static void Register(RequestTask task);
    static void ConstructDispatcher();
};

/// The base of a feature's door to the server. Its operations turn game objects into a request, give that to the
/// installed client T, online or offline, and leave the answer to the dispatcher: no callback runs within the call.
template <class T>
class ValidationWrapper : protected ValidationWrapperBase {
public:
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

} // namespace Velmor
