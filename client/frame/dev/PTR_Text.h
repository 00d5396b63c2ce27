#pragma once

#include "platform/scene/Component.h"

namespace Velmor {

class Label;

/// Marks a build that talks to the development servers.
class PTR_Text final : public Component {
public:
    static void Describe(Type<PTR_Text>& type);

private:
    void OnStart() override;

    Handle<Label> m_text;
};

} // namespace Velmor
