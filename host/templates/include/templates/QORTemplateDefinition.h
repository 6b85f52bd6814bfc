#pragma once

#include "feature/QORIContainer.h"
#include "templates/QORIUdfFactory.h"

/// Defines a template as the host's definition dialog does. What that dialog would show as a refusal is thrown here
/// as a framework error.
class QORTemplateDefinition {
public:
    /// Each makes a template of the picked features and files it in its set. When it throws, nothing is left.
    static QORTemplateDefinition CopyTemplate(const QORUnicodeString& name, const QORListValQORISpecObject_var& picks);
    static QORTemplateDefinition UserFeature(const QORUnicodeString& name, const QORListValQORISpecObject_var& picks);

    explicit QORTemplateDefinition(QORIUdfFeature_var reference) : reference_{std::move(reference)} {}

    const QORIUdfFeature_var& Reference() const { return reference_; }

    /// Picks, verifies and writes the components.
    const QORTemplateDefinition& Define(const QORListValQORISpecObject_var& picks) const;
    /// Gives a role to the input that is `input`, a feature or a picked face or edge.
    const QORTemplateDefinition& NameInput(const QORBaseUnknown_var& input, const QORUnicodeString& role) const;
    /// Publishes a parameter of one of the picked features.
    const QORTemplateDefinition& Publish(const QORBaseUnknown_var& picked, const QORUnicodeString& role) const;

private:
    static QORTemplateDefinition DefineNew(const QORIUdfFeature_var& reference, QORUdfSetKind kind,
                                           const QORListValQORISpecObject_var& picks);

    QORIUdfFeature_var reference_;
};
