#pragma once

#include "feature/QORISpecObject.h"

/// A way of copying.
class QORFormat {
public:
    /// The features themselves, with their links.
    static constexpr std::string_view kLinked = "QORPrtCont";
    /// The features themselves, without the links that they can do without.
    static constexpr std::string_view kBreakLink = "QORSpecBreakLink";
    /// Only their results: following the source, and isolated from it.
    static constexpr std::string_view kResult = "QORPrtResult";
    static constexpr std::string_view kResultWithoutLink = "QORPrtResultWithOutLink";

    /// Null when there is no such format. There is one object for each, so formats compare by address.
    static const QORFormat* GetRegisteredFormat(std::string_view name);

    std::string_view GetName() const { return name_; }
    bool IsResult() const { return name_ == kResult || name_ == kResultWithoutLink; }

private:
    constexpr explicit QORFormat(std::string_view name) : name_{name} {}

    std::string_view name_;
};
using QORListPtrQORFormat = QORList<const QORFormat*>;

/// Features that were set aside to be pasted.
class QORClipboardContent {
public:
    explicit QORClipboardContent(QORListValQORISpecObject_var features = {}) : features_{std::move(features)} {}

    /// Those that still exist, without the ones that lie below another.
    QORListValQORISpecObject_var BoundaryExtract() const;

private:
    QORListValQORISpecObject_var features_;
};

/// The application's clipboard: one content for each format.
class QORClipboard {
public:
    static QORClipboardContent Get(const QORFormat& format);
    static void Set(const QORFormat& format, QORClipboardContent content);
};
