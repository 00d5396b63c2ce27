/*
 * Refuses every sign-in and hands out an empty code, calling back before the request itself
 * returns, so a caller must have its own state ready first.
 */
#include "platform/services/GameServices.h"

namespace Velmor {
namespace {

class NoGameServices final : public GameServices {
public:
    void Authenticate(std::function<void(bool)> answer) override { answer(false); }
    void SetDebugLogging(bool) override {}
    bool IsAuthenticated() const override { return false; }
    void RequestAuthCode(std::function<void(const std::string&)> answer) override { answer({}); }
};

} // namespace

Ref<GameServices> GameServices::MakeLocal() {
    return MakeRef<NoGameServices>();
}

} // namespace Velmor
