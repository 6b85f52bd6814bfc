#include "view/QORFrmEditor.h"

namespace {

std::vector<QORFrmEditor*> editors;

}  // namespace

QORFrmEditor::QORFrmEditor(const QORDocument_var& document) : document_{document} {
    if (const auto roots = document->GetRoots(); !roots.IsEmpty()) active_ = QORPathOf(roots[1]);
    editors.push_back(this);
}

QORFrmEditor::~QORFrmEditor() { std::erase(editors, this); }

QORFrmEditor* QORFrmEditor::GetCurrentEditor() { return editors.empty() ? nullptr : editors.back(); }
