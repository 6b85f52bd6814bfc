#pragma once

#include <algorithm>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <unordered_set>
#include <utility>
#include <vector>

#include "runtime/QORError.h"

/// A list whose positions start at 1. Using a position outside it throws a framework error.
template <class T>
class QORList {
public:
    using value_type = T;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    QORList() = default;
    QORList(std::initializer_list<T> items) : items_{items} {}
    /// Converts item by item, so a handle that does not answer the new interface becomes null.
    template <std::convertible_to<T> Other>
    QORList(const QORList<Other>& other) : items_(other.begin(), other.end()) {}

    int Size() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    bool HasPosition(int position) const { return position >= 1 && position <= Size(); }

    T& operator[](int position) { return items_[IndexOf(position)]; }
    const T& operator[](int position) const { return items_[IndexOf(position)]; }
    const T& Last() const { return (*this)[Size()]; }

    /// The first position of `item`, or 0.
    int Locate(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }
    bool Contains(const T& item) const { return Locate(item) != 0; }

    void Append(T item) { items_.push_back(std::move(item)); }
    void AppendAll(QORList other) {
        items_.insert(end(), std::make_move_iterator(other.begin()), std::make_move_iterator(other.end()));
    }
    /// Puts `item` at `position`, which may be one past the last.
    void InsertAt(int position, T item) {
        const std::size_t index = position == Size() + 1 ? items_.size() : IndexOf(position);
        items_.insert(begin() + index, std::move(item));
    }

    void RemovePosition(int position) { items_.erase(begin() + IndexOf(position)); }
    /// Removes the first `item` and answers the position that it had, or 0.
    int RemoveValue(const T& item) {
        const int position = Locate(item);
        if (position != 0) RemovePosition(position);
        return position;
    }
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        std::erase_if(items_, predicate);
    }
    /// Keeps the first of equal items.
    void RemoveDuplicates() {
        std::unordered_set<T> seen;
        RemoveIf([&seen](const T& item) { return !seen.insert(item).second; });
    }
    void RemoveAll() { items_.clear(); }

    iterator begin() { return items_.begin(); }
    iterator end() { return items_.end(); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    friend bool operator==(const QORList& left, const QORList& right) { return left.items_ == right.items_; }

private:
    std::size_t IndexOf(int position) const {
        if (!HasPosition(position)) QORThrowOutOfRange(position, Size());
        return static_cast<std::size_t>(position - 1);
    }

    std::vector<T> items_;
};

using QORListValQORUnicodeString = QORList<QORUnicodeString>;
using QORRawCollint = QORList<int>;
using QOROptionalTexts = std::optional<QORListValQORUnicodeString>;

/// The list that a caller passed to be filled; made first when it is absent.
template <class T>
QORList<T>& QOREnsure(std::optional<QORList<T>>& list) {
    return list ? *list : list.emplace();
}

/// A list that may be absent, for reading: absent reads as empty.
template <class T>
QORList<T> QOROrEmpty(std::optional<QORList<T>> list) {
    return list ? std::move(*list) : QORList<T>{};
}
