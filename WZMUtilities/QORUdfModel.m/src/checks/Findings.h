#pragma once

#include "Messages.h"
#include "feature/QORISpecObject.h"
#include "templates/QORUdfServices.h"

/// The problems that one check finds, one on each line.
class Findings {
public:
    void Add(const QORUnicodeString& line) { lines_ += "    " + line + "\n"; }
    void AddAbout(const QORBaseUnknown_var& object, const QORMessage& problem) {
        Add(" (" + GetUdfSpecDisplayName(object) + ") " + problem());
    }
    void AddIrreplaceable(const QORSpecAttribute& attribute, const QORBaseUnknown_var& input) {
        Add(GetUdfSpecDisplayName(attribute.GetOwner()) + " (" + attribute.GetName() + ")" + msg::kErrorReplace1() +
            GetUdfSpecDisplayName(input));
    }

    /// Appends the header and the lines to `report`, and fails, when there are any.
    QORResult ReportUnder(const QORMessage& header, QORUnicodeString& report) const {
        if (!lines_.IsEmpty()) report += header() + lines_;
        return OkOrFail(lines_.IsEmpty());
    }

private:
    QORUnicodeString lines_;
};
