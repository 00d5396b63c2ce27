#pragma once

#include <string_view>
#include <vector>

#include "client/server/RequestCallback.h"
#include "engine/protocol/BaseResponse.h"
#include "engine/protocol/BaseValidationData.h"

namespace Velmor {

/// Where an operation of the game server is posted, and what its answer must hold.
class Endpoint {
public:
    enum class RowVersion { Raise, Keep };

    Endpoint(const char* path) : m_path(path) {} // NOLINT(google-explicit-constructor): a path is an endpoint

    /// For an action that the server does not count in the save's row version.
    Endpoint& KeepingRowVersion() {
        m_rowVersion = RowVersion::Keep;
        return *this;
    }
    /// Members that an OK answer must carry, and not as null. An answer without one is a refusal.
    Endpoint& Requiring(std::vector<std::string_view> members) {
        m_required = std::move(members);
        return *this;
    }

    const char* Path() const { return m_path; }
    bool RaisesRowVersion() const { return m_rowVersion == RowVersion::Raise; }
    const std::vector<std::string_view>& Required() const { return m_required; }

private:
    const char* m_path;
    RowVersion m_rowVersion = RowVersion::Raise;
    std::vector<std::string_view> m_required;
};

/// How to make and read one class of answer envelope.
struct EnvelopeClass {
    template <std::derived_from<BaseResponse> T>
    static EnvelopeClass Of();

    Ref<BaseResponse> (*create)();
    /// Throws for what is no T.
    Ref<BaseResponse> (*parse)(std::string_view json);
};

/// One call of an endpoint, with all that its answer needs, whatever the classes of its record and answer.
struct EndpointCall {
    Endpoint endpoint;
    Ref<BaseValidationData> record;
    EnvelopeClass envelope;
    /// The caller's callbacks, around the answer that `envelope` made.
    std::function<Ref<RequestCallback<>>(const Ref<BaseResponse>& answer)> complete;
};

/// The base of the feature interfaces. An operation that is an endpoint and nothing more says so in its body, which
/// is all that the generic online client needs: `return Post("MergeMap/OpenChest", data, success);`. An offline client
/// overrides each operation with its decision.
class ServiceClient {
public:
    virtual ~ServiceClient() = default;

protected:
    /// A game action. When its turn comes it is stamped and posted; then its envelope is read.
    template <std::derived_from<BaseResponse> T>
    RequestTask Post(Endpoint endpoint, Ref<BaseValidationData> record, const Reply<T>& success,
                     const Reply<T>& error = {}) {
        return Serve({std::move(endpoint), std::move(record), EnvelopeClass::Of<T>(),
                      [success, error](const Ref<BaseResponse>& answer) {
                          return RequestCallback<T>::Create(success, error, Cast<T>(answer));
                      }});
    }

    /// A game action that has nothing to say but its stamp.
    template <std::derived_from<BaseResponse> T>
    RequestTask Post(Endpoint endpoint, const Reply<T>& success) {
        return Post(std::move(endpoint), MakeRef<BaseValidationData>(), success);
    }

    /// The online clients send the call; any other client that leaves an operation to it throws.
    virtual RequestTask Serve(EndpointCall call);
};

} // namespace Velmor
