#pragma once

#include <optional>

#include "document/QORDocument.h"
#include "view/QORPixelImage.h"

/// The types that a keyword may have.
inline const QORUnicodeString kStringKeyword = "String";
inline const QORUnicodeString kIntegerKeyword = "Integer";
inline const QORUnicodeString kRealKeyword = "Real";
inline const QORUnicodeString kBooleanKeyword = "Boolean";

class QORICatalogChapter;
class QORICatalogDescription;
using QORICatalogChapter_var = QORHandle<QORICatalogChapter>;
using QORICatalogDescription_var = QORHandle<QORICatalogDescription>;
using QORListValQORICatalogChapter_var = QORList<QORICatalogChapter_var>;
using QORListValQORICatalogDescription_var = QORList<QORICatalogDescription_var>;

struct QORCatalogKeyword {
    QORUnicodeString name;
    QORUnicodeString type;
    friend bool operator==(const QORCatalogKeyword&, const QORCatalogKeyword&) = default;
};

/// Makes and finds the chapters of a catalog. The main container of a catalog document answers it.
class QORICatalogChapterFactory : public QORInterface {
public:
    /// An end chapter describes the objects of the catalog; any other describes chapters. Fails for an empty name or
    /// one that a chapter has already.
    virtual QORResult CreateChapter(const QORUnicodeString& name, bool endChapter, QORICatalogChapter_var& chapter) = 0;
    /// The first chapter that was made, from which the others are reached. Fails when there is none.
    virtual QORResult GetRootChapter(QORICatalogChapter_var& chapter) = 0;
    virtual QORResult GetChapter(const QORUnicodeString& name, QORICatalogChapter_var& chapter) = 0;
    /// All chapters, in the order in which they were made.
    virtual QORListValQORICatalogChapter_var ListChapters() = 0;
};
using QORICatalogChapterFactory_var = QORHandle<QORICatalogChapterFactory>;

/// A chapter: its keywords, which its descriptions give values for, and its descriptions.
class QORICatalogChapter : public QORInterface {
public:
    virtual QORUnicodeString GetChapterName() = 0;
    virtual bool IsEndChapter() = 0;

    virtual QORResult SetIconName(const QORUnicodeString& name) = 0;
    virtual QORResult GetIconName(QORUnicodeString& name) = 0;

    /// Fails for a keyword that the chapter has, and for a type that is not one of those above.
    virtual QORResult AddKeyword(const QORUnicodeString& name, const QORUnicodeString& type) = 0;
    virtual QORList<QORCatalogKeyword> ListKeywords() = 0;

    virtual QORListValQORICatalogDescription_var ListDescriptions() = 0;
    virtual QORResult AddDescription(QORICatalogDescription_var& description) = 0;

    /// Refreshes every description from what it describes, as `QORICatalogDescription::Synchronize` does.
    virtual QORResult Synchronize() = 0;
};

/// One entry of a chapter: the object that it describes, its name, its preview and its keyword values.
class QORICatalogDescription : public QORInterface {
public:
    virtual QORICatalogChapter_var GetChapter() = 0;

    virtual QORUnicodeString GetName() = 0;
    virtual QORResult SetName(const QORUnicodeString& name) = 0;

    /// A chapter of the same catalog, or a feature of another document, which must have a file.
    virtual QORResult SetObject(const QORILinkableObject_var& object) = 0;
    /// Opens the object's document when it is not open. Fails when there is no object or it is gone.
    virtual QORResult GetObject(QORBaseUnknown_var& object) = 0;
    /// The file of the object's document when the object was set; empty for none.
    virtual QORUnicodeString GetDocumentName() = 0;

    virtual QORResult SetPreview(const QORPixelImage& image) = 0;
    /// Absent when there is none.
    virtual QORResult GetPreview(std::optional<QORPixelImage>& image) = 0;

    /// Each fails for a keyword that the chapter does not have, or has with another type.
    virtual QORResult SetStringValue(const QORUnicodeString& keyword, const QORUnicodeString& value) = 0;
    virtual QORResult SetIntegerValue(const QORUnicodeString& keyword, int value) = 0;
    virtual QORResult SetRealValue(const QORUnicodeString& keyword, double value) = 0;
    virtual QORResult SetBooleanValue(const QORUnicodeString& keyword, bool value) = 0;
    /// Fails for a keyword without value.
    virtual QORResult GetStringValue(const QORUnicodeString& keyword, QORUnicodeString& value) = 0;
    virtual QORResult GetIntegerValue(const QORUnicodeString& keyword, int& value) = 0;

    /// Takes the name, the preview and a value for each keyword of the chapter from the object's
    /// `QORICatalogSynchronize`; what it does not give stays as it was. Fails when the object is gone or answers none.
    virtual QORResult Synchronize() = 0;
};

/// What the object of a description tells its description when the catalog refreshes it. A value that an object does
/// not give answers a failure.
class QORICatalogSynchronize : public QORInterface {
public:
    virtual QORResult GetDescriptionName(QORUnicodeString& name) = 0;
    virtual QORResult GetDescriptionPreview(std::optional<QORPixelImage>& image) = 0;
    virtual QORResult GetKeywordStringValue(const QORUnicodeString& keyword, QORUnicodeString& value) = 0;
    virtual QORResult GetKeywordRealValue(const QORUnicodeString& keyword, double& value) = 0;
    virtual QORResult GetKeywordBooleanValue(const QORUnicodeString& keyword, bool& value) = 0;
    virtual QORResult GetKeywordIntegerValue(const QORUnicodeString& keyword, int& value) = 0;
};
using QORICatalogSynchronize_var = QORHandle<QORICatalogSynchronize>;
