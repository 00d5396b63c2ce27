#pragma once

#include "client/ui/text/LocalizationString.h"
#include "client/ui/text/TextArguments.h"
#include "platform/scene/Component.h"

namespace Velmor {

class Label;

/// Writes a text with arguments on a label, and remembers the text but not the arguments.
class TextWriter : public Component {
public:
    static void Describe(Type<TextWriter>& type);

    /// The text without its arguments.
    std::string Unformatted();
    void SetUnformatted(std::string text) { m_unformattedString = std::move(text); }

    template <class... Args>
    void UpdateText(const Args&... args) {
        Write(MakeTextArguments(args...));
    }

    /// The one on the same object, unless another is bound.
    Handle<Label> GetLabel() const;

protected:
    explicit TextWriter(bool updateOnStart) : m_updateOnStart(updateOnStart) {}

    void OnStart() override;

    /// The text while none has been set.
    virtual std::string InitialText() const = 0;
    void Write(const TextArguments& arguments);
    void Write(std::string text, const TextArguments& arguments);
    void Write(const LocalizationString& text, const TextArguments& arguments);

    std::string m_prefix;
    std::string m_suffix;

private:
    const std::string& Pattern();

    bool m_updateOnStart;
    /// Without arguments, a "{0}" is left out.
    bool m_addFirstNullArgument = false;
    Handle<Label> m_text;
    std::string m_unformattedString;
};

} // namespace Velmor
