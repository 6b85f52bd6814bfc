#pragma once

#include "feature/QORISpecObject.h"

/// An update that the user asked for: its errors are gathered for a report instead of being thrown.
class QORUpdateUI {
public:
    enum class Report { Preview = 1, Final = 3 };

    void AddElement(const QORISpecObject_var& feature) { elements_.Append(feature); }
    void Run();
    /// Shows what failed, if anything: as a warning after a preview, else as an error.
    void CreateReport(Report mode) const;

private:
    QORListValQORISpecObject_var elements_;
    QORUnicodeString errors_;
};

class QORMuiShapeBodyServices {
public:
    /// The body that a feature is, or lies in; null when there is none.
    static QORISpecObject_var GetShapeBodyFather(QORISpecObject_var feature);
};
