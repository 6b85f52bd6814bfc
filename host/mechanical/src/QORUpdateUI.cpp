/*
 * Updates a list of elements, gathers their errors for one dialog, and finds the mechanical tool
 * that holds a feature.
 */
#include "mechanical/QORUpdateUI.h"

#include "mechanical/QORIBasicTool.h"
#include "view/QORApplicationFrame.h"

void QORUpdateUI::Run() {
    errors_ = {};
    for (const auto& element : elements_) {
        try {
            // Null elements are skipped, and a failing one does not stop the rest.
            if (element) element->Update();
        } catch (const QORError& error) {
            errors_ += error.GetNLSMessage() + "\n";
        }
    }
}

void QORUpdateUI::CreateReport(Report mode) const {
    if (errors_.IsEmpty()) return;
    QORDlgNotify{mode == Report::Preview ? QORDlgNotify::Style::Warning : QORDlgNotify::Style::Error, {}, errors_}
        .DisplayBlocked();
}

QORISpecObject_var QORMuiShapeBodyServices::GetShapeBodyFather(QORISpecObject_var feature) {
    while (feature && !feature.Answers<QORIMechanicalTool>()) feature = feature->GetFather();
    return feature;
}
