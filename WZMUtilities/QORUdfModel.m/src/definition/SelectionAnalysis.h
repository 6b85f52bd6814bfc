#pragma once

#include <vector>

#include "templates/QORIUdfExternalView.h"

inline constexpr std::string_view kRuleBaseComponent = "QORLQEGenericRuleBaseComponent";

/// One value of one attribute of a component that leads out of the components.
struct ExternalReference {
    QORUdfAttributes attribute;
    int position = 0;
    QORISpecObject_var element;
};

/// Asks the features of a selection what is copied with them, and what they take from outside.
class SelectionAnalysis {
public:
    /// The selection must not be empty.
    explicit SelectionAnalysis(const QORListValQORISpecObject_var& selection);

    const QORListValQORISpecObject_var& Components() const { return found_.components; }

    /// Makes components of the faces and edges whose support is itself taken from outside, so that they follow it.
    void AdoptSubElementsOfInputs();

    enum class Slaves { ResolvedInSingleValues, ResolvedEverywhere };
    /// In the order of the components and their attributes. Ghosts are replaced by what they stand for.
    std::vector<ExternalReference> ExternalReferences(Slaves slaves) const;

private:
    QORSpecAttributes ExternalAttributes() const;

    QORIUdfExternalView_var first_;
    QORUdfDuplicateComponents found_;
    std::optional<QORSpecAttributes> attributes_;
};
