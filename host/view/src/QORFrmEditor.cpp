/*
 * Tracks the living editors in order of construction, the last being the current one, and a single
 * current window that they all share. Opening a window makes it current, and destroying an editor
 * clears it only if it was one of that editor's own.
 */
#include "view/QORFrmEditor.h"

namespace {

std::vector<QORFrmEditor*> editors;

QORBaseUnknown_var& CurrentWindow() {
    static QORBaseUnknown_var window;
    return window;
}

}  // namespace

QORFrmEditor::QORFrmEditor(const QORDocument_var& document) : document_{document} {
    // Lists count from 1, so the first root is read only after the check for an empty list.
    if (const auto roots = document->GetRoots(); !roots.IsEmpty()) active_ = QORPathOf(roots[1]);
    editors.push_back(this);
}

QORFrmEditor::~QORFrmEditor() {
    if (windows_.Contains(CurrentWindow())) CurrentWindow() = nullptr;
    std::erase(editors, this);
}

void QORFrmEditor::OpenWindow(const QORBaseUnknown_var& window) {
    windows_.Append(window);
    CurrentWindow() = window;
}

QORFrmEditor* QORFrmEditor::GetCurrentEditor() { return editors.empty() ? nullptr : editors.back(); }

bool QORFrmEditor::IsOpen(const QORDocument_var& document) {
    return std::ranges::any_of(editors, [&](const QORFrmEditor* editor) { return editor->document_ == document; });
}

QORBaseUnknown_var QORFrmLayout::GetCurrentWindow() { return CurrentWindow(); }

void QORFrmLayout::SetCurrentWindow(QORBaseUnknown_var window) { CurrentWindow() = std::move(window); }
