#pragma once

#include "document/QORDocument.h"
#include "view/QORPathElement.h"

/// An object that the user can make the one being edited: a part or a product.
class QORIUIActivate : public QORInterface {};

/// An object that has a dialog in which the user edits it.
class QORIEdit : public QORInterface {};

/// A document that the user is working on. The newest living editor is the current one; without any, the
/// application runs in batch.
class QORFrmEditor {
public:
    /// The document's first root is the object being edited, at first.
    explicit QORFrmEditor(const QORDocument_var& document);
    QORFrmEditor(const QORFrmEditor&) = delete;
    QORFrmEditor& operator=(const QORFrmEditor&) = delete;
    ~QORFrmEditor();

    static QORFrmEditor* GetCurrentEditor();
    /// Whether any editor is working on a document.
    static bool IsOpen(const QORDocument_var& document);

    const QORDocument_var& GetDocument() const { return document_; }
    const QORPathElement& GetUIActiveObject() const { return active_; }
    void SetUIActiveObject(QORPathElement path) { active_ = std::move(path); }

    /// Puts a window in front. It stays open as long as the editor.
    void OpenWindow(const QORBaseUnknown_var& window);
    const QORListValQORBaseUnknown_var& GetWindows() const { return windows_; }

private:
    QORDocument_var document_;
    QORPathElement active_;
    QORListValQORBaseUnknown_var windows_;
};

/// The windows of the application.
class QORFrmLayout {
public:
    /// The window in front; null when there is none.
    static QORBaseUnknown_var GetCurrentWindow();
    static void SetCurrentWindow(QORBaseUnknown_var window);
};
