#pragma once

#include <vector>

#include "feature/QORISpecObject.h"

// The texts in which a template stores its inputs.
//
//   "UdfInputsRole"       two texts for each input: its tag, then its role
//   "UdfInputsRoleTable"  one text for each place that holds an input, as in "UdfInputSpec3-2#57": the input-holding
//                         attribute, the position in it (0 for a single value) and the tag
//   "UdfOrderedInputs"    one text for each input, in the presented order, that begins with its tag

/// One place that holds an input.
struct InputPlace {
    QORUnicodeString attribute;
    int position = 0;
};

/// The entry of the role table for a place. A null input leaves the tag out.
QORUnicodeString InputRoleTableEntry(const InputPlace& place, const QORBaseUnknown_var& input);

struct InputEntry {
    InputPlace place;
    QORTag tag = 0;
};

/// The entries of a role table that can be read, in its order.
std::vector<InputEntry> ReadInputRoleTable(const QORSpecAttribute& table);

/// The places of the input with that tag, in the order of the table.
std::vector<InputPlace> QORUdfReadInputRoleTable(QORTag tag, const QORSpecAttribute& table);

/// Gives a template a new input-holding attribute that designates `attribute`, and enters in the role table the
/// places where that holds one of `inputs`. Adds those inputs to `declared`; a face or edge that is there already
/// under another selection counts as that one.
void BuildInputRoleTable(const QORISpecObject_var& holder, const QORSpecAttribute& attribute,
                         const QORListValQORBaseUnknown_var& inputs, QORListValQORBaseUnknown_var& declared);

/// The tag that a text begins with; 0 when there is none.
QORTag TagIn(const QORUnicodeString& text);

/// The presented order of a template; the attribute is added when it is missing.
QORSpecAttribute OrderedInputsOf(const QORBaseUnknown_var& reference);

/// Writes the presented order from `inputs` unless there is one already.
void SeedOrderedInputs(const QORBaseUnknown_var& reference, const QORListValQORBaseUnknown_var& inputs);

/// What a ghost stands for, when it stands for anything; any other feature as it is.
QORISpecObject_var WithoutGhost(const QORISpecObject_var& feature);

/// The feature that a slave geometry serves; any other feature as it is.
QORISpecObject_var WithoutSlave(const QORISpecObject_var& feature);
