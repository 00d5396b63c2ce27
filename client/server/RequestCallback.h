#pragma once

#include <functional>
#include <typeinfo>

#include "client/server/RowVersionRaise.h"
#include "core/Object.h"
#include "platform/scene/Task.h"

namespace Velmor {

/// What a caller wants done with an answer. It may be empty.
template <class T>
using Reply = std::function<void(const T&)>;

template <class T = void>
class RequestCallback;

/// The outcome of one request: its answer, and the caller's callbacks that wait for it.
template <>
class RequestCallback<void> {
public:
    virtual ~RequestCallback() = default;

    virtual void InvokeSuccessCallBack() const = 0;
    virtual void InvokeErrorCallBack() const = 0;
    virtual bool HasErrorCallback() const = 0;
    virtual const std::type_info& GetResponseType() const = 0;
    /// None if the answer is no TResponse, as a plain value never is.
    template <class TResponse>
    Ref<TResponse> GetResponse() const {
        return As<TResponse>(ResponseObject());
    }

    /// Whether the answer was handled as a success. The request queue waits for it.
    Task<bool> RequestCallbackHandlingSuccessStatus() const { return m_taskComplectionSource.GetTask(); }
    void SetRequestCallbackSuccess() const { m_taskComplectionSource.SetResult(true); }
    void SetRequestCallbackFailed() const { m_taskComplectionSource.SetResult(false); }

    RowVersionRaise rowVersionRaise;

private:
    virtual Ref<Object> ResponseObject() const = 0;

    TaskSource<bool> m_taskComplectionSource;
};

/// What every operation of a service client returns. It gives none if the queue has skipped the request.
using RequestTask = Task<Ref<RequestCallback<>>>;

/// The outcome of a request that is answered with a T: an envelope, or a plain value such as a time.
template <class T>
class RequestCallback final : public RequestCallback<> {
public:
    RequestCallback(Reply<T> successCallback, Reply<T> errorCallback, Ref<T> response)
        : m_sucessCallback(std::move(successCallback)),
          m_errorCallback(std::move(errorCallback)),
          m_response(std::move(response)) {}

    static Ref<RequestCallback> CreateExplicit(Reply<T> successCallback, Reply<T> errorCallBack, Ref<T> response) {
        return MakeRef<RequestCallback>(std::move(successCallback), std::move(errorCallBack), std::move(response));
    }
    static Ref<RequestCallback> CreateExplicit(Reply<T> successCallback, Ref<T> response) {
        return CreateExplicit(std::move(successCallback), {}, std::move(response));
    }
    static Ref<RequestCallback<>> Create(Reply<T> successCallback, Reply<T> errorCallBack, Ref<T> response) {
        return CreateExplicit(std::move(successCallback), std::move(errorCallBack), std::move(response));
    }
    static Ref<RequestCallback<>> Create(Reply<T> successCallback, Ref<T> response) {
        return CreateExplicit(std::move(successCallback), std::move(response));
    }

    void InvokeSuccessCallBack() const override { Invoke(m_sucessCallback); }
    void InvokeErrorCallBack() const override { Invoke(m_errorCallback); }
    bool HasErrorCallback() const override { return static_cast<bool>(m_errorCallback); }
    const std::type_info& GetResponseType() const override { return typeid(T); }
    using RequestCallback<>::GetResponse;
    const Ref<T>& GetResponse() const { return m_response; }

private:
    void Invoke(const Reply<T>& callback) const {
        if (callback) {
            callback(*m_response);
        }
    }
    Ref<Object> ResponseObject() const override {
        if constexpr (std::derived_from<T, Object>) {
            return m_response;
        } else {
            return nullptr;
        }
    }

    Reply<T> m_sucessCallback;
    Reply<T> m_errorCallback;
    Ref<T> m_response;
};

} // namespace Velmor
