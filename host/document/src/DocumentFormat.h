#pragma once

#include <functional>

#include "document/QORDocument.h"

// The format is described in docs/file-format.md.

/// The text of `document`, for the file `file`: paths of linked documents are relative to that file's folder.
std::string WriteDocument(const QORDocument& document, const std::filesystem::path& file);

/// Fills the document that `makeEmpty` gives for the type and identity in `text`. Errors name `file`.
void ReadDocument(const std::string& text, const std::filesystem::path& file,
                  const std::function<QORDocument_var(std::string_view type, std::string identity)>& makeEmpty);
