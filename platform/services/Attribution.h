#pragma once

#include <string>

#include "core/Pointers.h"

namespace Velmor {

/// Hears what the attribution service has found out about an install.
class AttributionListener {
public:
    virtual ~AttributionListener() = default;

    virtual void OnConversionDataSuccess(const std::string& data) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& data) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

/// An outside service that tells where installs come from. Events go nowhere until it is started.
class Attribution {
public:
    /// Sends nothing anywhere. Once started, it writes the events to the log.
    static Ref<Attribution> MakeLocal();

    virtual ~Attribution() = default;

    virtual void SetDebugLogging(bool on) = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void Start(const std::string& developerKey, Ref<AttributionListener> listener) = 0;
    virtual void SendEvent(const std::string& name) = 0;
    virtual void SetUninstallToken(const std::string& pushToken) = 0;
    virtual void WriteLog(const std::string& name, const std::string& text) = 0;
};

} // namespace Velmor
