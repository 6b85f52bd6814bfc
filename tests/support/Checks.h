#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "document/QORDocumentServices.h"
#include "feature/QORIAlias.h"
#include "geometry/QORMath.h"
#include "view/QORINavigateObject.h"

/// Every link has its inverse and every inverse its link, nothing dangles, tags are unique, each feature has at most
/// one father, and the solids of each body are chained in its order.
testing::AssertionResult IsConsistent(const QORDocument_var& document);

/// The message of the framework error that `action` throws; "no error" when it throws none.
template <class Action>
std::string ErrorOf(Action action) {
    try {
        action();
        return "no error";
    } catch (const QORError& error) {
        return error.what();
    }
}

/// What a call had to give; throws, and so fails the test, when it gave nothing.
template <class T>
T Given(std::optional<T> value) {
    if (!value) throw std::logic_error{"nothing was given"};
    return std::move(*value);
}

template <class Interface>
std::vector<std::string> NamesOf(const QORList<QORHandle<Interface>>& objects) {
    std::vector<std::string> names;
    for (const auto& object : objects) names.push_back(QORAliasOf(object).Utf8());
    return names;
}

/// "Title [icon]" for each child that the tree shows under an object.
std::vector<std::string> ShownUnder(const QORINavigateObject_var& object);

MATCHER_P3(IsAt, x, y, z, "") { return (arg - QORMathPoint{1.0 * x, 1.0 * y, 1.0 * z}).Norm() < 1e-6; }
MATCHER_P(IsAt, point, "") { return (arg - point).Norm() < 1e-6; }

/// A folder that is deleted, with all in it, at the end of the scope.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

    /// Saves a document in the folder, closes it and opens it again.
    QORDocument_var Reopen(const QORDocument_var& document, const std::string& name = "reopened") const;

private:
    std::filesystem::path path_;
};

void PrintTo(QORResult result, std::ostream* stream);
void PrintTo(const QORMathVector& vector, std::ostream* stream);

template <class Interface>
void PrintTo(const QORHandle<Interface>& handle, std::ostream* stream) {
    *stream << (handle ? "<" + QORAliasOf(handle) + ">" : "null");
}
