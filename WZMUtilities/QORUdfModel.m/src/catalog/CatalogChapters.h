#pragma once

#include "catalog/QORICatalogChapter.h"
#include "templates/QORIUdfFactory.h"

/// The selectors of the kinds of template that a catalog has a chapter for.
inline const QORUnicodeString kTemplateChapter = "TemplateChapter";
inline const QORUnicodeString kSdgUdfChapter = "SdgUdfChapter";
inline const QORUnicodeString kPdgUdfChapter = "PdgUdfChapter";
inline const QORUnicodeString kDocTemplateChapter = "DocTemplateChapter";

inline const QORUnicodeString kNameKeyword = "Name";
inline const QORUnicodeString kInputsNumberKeyword = "Inputs number";
inline const QORUnicodeString kOutputsNumberKeyword = "Outputs number";
inline const QORUnicodeString kAllowExplodeKeyword = "Allow explode";

/// The templates of one kind in a container, in the order of their set; absent when there are none, or, for copy
/// templates, when the container has no set of them.
QOROptionalFeatures QORUdfListTemplatesByChapter(const QORUnicodeString& selector, const QORIContainer_var& container);

/// Ensures the root chapter and the chapter of each kind that `container` has, and files the templates below them.
/// Fails when the catalog has no root chapter and none can be made, or when a chapter or description cannot be made;
/// what was made so far stays, for the caller to remove.
QORResult QORUdfFillCatalogChapters(const QORIContainer_var& container, const QORIContainer_var& catalog,
                                    const QORUnicodeString& rootName);

/// Files the templates of one kind below their chapter: one chapter per number of inputs, one description each.
/// Fails when a chapter or a description cannot be made; what was made so far stays, for the caller to remove.
QORResult QORUdfFillTemplateDescription(const QORICatalogChapter_var& typeChapter, const QORIContainer_var& catalog,
                                        const QOROptionalFeatures& templates);

/// 0 when a chapter of that name is in the catalog, 1 otherwise.
int QORUdfFindCatalogChapter(const QORUnicodeString& name, const QORIContainer_var& catalog);

/// "Input " and the number: the keyword of an input.
QORUnicodeString QORUdfBuildDefaultInputName(int number);
