#pragma once

#include <string>

#include "core/Pointers.h"

namespace Velmor {

/// A hosted service that collects crashes and handled exceptions.
class CrashReporter {
public:
    /// Sends nothing anywhere. While collection is on, it writes each report to the log, with its keys.
    static Ref<CrashReporter> MakeLocal();

    virtual ~CrashReporter() = default;

    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// Goes with every later report.
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    /// A line for the diary that goes with the next report. A service may keep none.
    virtual void Note(const std::string& /*line*/) {}
    virtual void SetUserId(const std::string& id) = 0;
    virtual void ReportException(const std::string& message) = 0;
};

} // namespace Velmor
