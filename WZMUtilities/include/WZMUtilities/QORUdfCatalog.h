#pragma once

#include "WZMUtilities/Export.h"
#include "feature/QORIContainer.h"

/// Whether `SaveInCatalog` starts a new catalog at the path, over any file there, or extends the one there.
enum class QORCatalogOpening { Open = 0, Create = 1 };
/// Whether `SaveInCatalog` saves the catalog that it filled, or only fills it and closes it.
enum class QORCatalogSaving { Save = 0, DontSave = 1 };

/// Files the copy templates, user features and document templates of `container` in the catalog at `path`: below
/// the root chapter one chapter per kind of template, below those one per number of inputs, and there one description
/// per template with its keyword values. A catalog that is extended keeps what it has and gains only what it lacks.
///
/// Fails when the catalog cannot be opened, created, filled or saved; a catalog file is then left as it was. A
/// catalog that was open already stays open; any other is closed.
ExportedByWZMUtilities QORResult SaveInCatalog(const QORUnicodeString& path, const QORIContainer_var& container,
                                               QORCatalogOpening opening, const QORUnicodeString& rootName,
                                               QORCatalogSaving saving = QORCatalogSaving::Save);
