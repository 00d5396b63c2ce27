#pragma once

#include <functional>

#include "core/Enums.h"
#include "platform/scene/Transform.h"

namespace Velmor {

class Button;
class Label;
struct SaveMetadata;

/// Whose save: that of the account being played, or of the one that the platform account belongs to.
enum class AccountResolutionSaveType { None, Current, Remote };
BOOST_DESCRIBE_ENUM(AccountResolutionSaveType, None, Current, Remote)

/// A panel that sums up one save, and reports a tap on it.
class SaveMetadataDisplay final : public Component {
public:
    static void Describe(Type<SaveMetadataDisplay>& type);

    void SetMetadata(const SaveMetadata& metadata, AccountResolutionSaveType type);
    void SetSelectedAction(std::function<void(AccountResolutionSaveType)> action);

    Handle<Button> SelectedButton;

private:
    void OnStart() override;
    void OnSelected() const;

    Handle<Label> m_playerIdText;
    Handle<Label> m_nameText;
    Handle<Label> m_playerLevelText;
    Handle<Label> m_accountCreationText;
    Handle<Label> m_lastLoginText;
    Handle<Label> m_saveRowVersionText;
    AccountResolutionSaveType m_saveType = AccountResolutionSaveType::None;
    std::function<void(AccountResolutionSaveType)> m_selectedCallback;
};

} // namespace Velmor
