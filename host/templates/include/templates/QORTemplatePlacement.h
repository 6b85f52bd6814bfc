#pragma once

#include "knowledge/QORICkeParm.h"
#include "templates/QORUdfInstantiateAdapter.h"
#include "templates/QORUdfInstantiationError.h"

/// Places a template as the host's instantiation dialog does. What that dialog would show as a refusal is thrown here
/// as a framework error. A placement that is not finished leaves nothing behind.
///
/// A template has one instantiation, which every holder shares: while one placement of a template is under way,
/// another is refused.
class QORTemplatePlacement {
public:
    /// Given a part, places at its current feature; given a feature in one, inside that body or set or after that
    /// feature; given an assembly, in a new part.
    QORTemplatePlacement(const QORBaseUnknown_var& reference, const QORPathElement& where);
    QORTemplatePlacement(const QORBaseUnknown_var& reference, const QORBaseUnknown_var& where)
        : QORTemplatePlacement{reference, QORPathOf(where)} {}
    QORTemplatePlacement(const QORTemplatePlacement&) = delete;
    QORTemplatePlacement& operator=(const QORTemplatePlacement&) = delete;
    ~QORTemplatePlacement();

    /// Of several inputs that share `role`, sets the next that has no new input yet, and refuses once all have one.
    /// The input of a role of its own may be set again.
    QORTemplatePlacement& SetInput(const QORUnicodeString& role, const QORPathElement& pick);
    QORTemplatePlacement& SetInput(const QORUnicodeString& role, const QORBaseUnknown_var& input) {
        return SetInput(role, QORPathOf(input));
    }
    QORTemplatePlacement& SetParameter(const QORUnicodeString& role, const QORCkeValue& value);

    /// Answers the new features: the copies of the components, or the one user feature. Refuses, and changes nothing,
    /// while an input has no new one.
    QORListValQORISpecObject_var Finish(const QORUnicodeString& name = {});

private:
    /// Marks an instantiation as in use by a placement, from its start to its end.
    class Claim {
    public:
        explicit Claim(const QORHandle<QORUdfInstantiateAdapter>& instantiate);
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim() { Release(); }
        void Release();

    private:
        const QORUdfInstantiateAdapter* claimed_ = nullptr;
    };

    QORListValQORUnicodeString InputRoles() const;
    void Require(QORResult result) const;

    QORUdfInstantiationError error_;
    QORHandle<QORUdfInstantiateAdapter> instantiate_;
    Claim claim_;
    QORBaseUnknown_var destination_;
};
