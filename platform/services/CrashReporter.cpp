/*
 * Gathers keys and notes as the game runs and writes them to the log with each exception that is
 * reported while collection is on. Keys stay for later reports, whereas notes go out once and are
 * then emptied. Collection starts off, so nothing is logged until it is enabled.
 */
#include "platform/services/CrashReporter.h"

#include "core/Format.h"
#include "core/OrderedMap.h"
#include "platform/scene/Log.h"

namespace Velmor {
namespace {

class LocalCrashReporter final : public CrashReporter {
public:
    void SetCollectionEnabled(bool enabled) override { m_collecting = enabled; }
    void SetCustomKey(const std::string& key, const std::string& value) override { m_keys[key] = value; }
    // The user id is an ordinary key, so it shares the map with custom keys and a custom "userId"
    // would replace it.
    void SetUserId(const std::string& id) override { SetCustomKey("userId", id); }
    void Note(const std::string& line) override { m_notes += "\n    " + line; }

    void ReportException(const std::string& message) override {
        // Leaves before the notes are taken, so notes made while collection is off wait for the
        // first report after it is turned on.
        if (!m_collecting) {
            return;
        }
        std::string report = "Crash report: " + message;
        for (const auto& [key, value] : m_keys) {
            report += Format("\n    {0}: {1}", key, value);
        }
        // The exchange empties the notes in the same step that adds them, so no line goes with two
        // reports.
        Log::Info(report + std::exchange(m_notes, {}));
    }

private:
    bool m_collecting = false;
    OrderedMap<std::string, std::string> m_keys;
    std::string m_notes;
};

} // namespace

Ref<CrashReporter> CrashReporter::MakeLocal() {
    return MakeRef<LocalCrashReporter>();
}

} // namespace Velmor
