#pragma once

#include <string>

#include "document/QORDocument.h"

/// The features of a document with their types, names and links, one on each line. Two snapshots are equal when the
/// document has the same features and links.
std::string SnapshotOf(const QORDocument_var& document);
