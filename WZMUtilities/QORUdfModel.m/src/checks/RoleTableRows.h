#pragma once

#include <vector>

#include "feature/QORISpecObject.h"

/// An entry of a role table that may be damaged, with its place in the table.
struct RoleTableRow {
    int index = 0;
    QORUnicodeString name;
    int position = 0;
    /// Empty when the entry has none.
    QORUnicodeString tag;
};

std::vector<RoleTableRow> RowsOf(const QORSpecAttribute& table);
/// Removes the first entry for an input attribute, and answers whether there was one.
bool RemoveFirstRow(const QORSpecAttribute& table, const QORUnicodeString& name);

/// The attributes of a user feature that are meant to hold its inputs.
QORSpecAttributes InputAttributesOf(const QORISpecObject_var& feature);
