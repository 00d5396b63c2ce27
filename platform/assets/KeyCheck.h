#pragma once

#include "core/serial/Document.h"
#include "platform/assets/AssetReference.h"

namespace Velmor {

/// As the context of a Reader, it is shown every key of an asset or a text that is read, and reports those that lead
/// nowhere.
class KeyCheck {
public:
    void CheckAssetKey(Node key, AssetKind kind);
    void CheckTextKey(Node key);

protected:
    ~KeyCheck() = default;

private:
    virtual bool IsTextKey(std::string_view key) const = 0;
    virtual void ReportKey(Node key, std::string message) = 0;
};

} // namespace Velmor
