#pragma once

#include <vector>

#include "document/QORDocument.h"

/// One item of an attribute.
struct LinkPlace {
    QORSpecAttribute attribute;
    int position = 0;
};

/// The ordinary links from a feature into a document. Those of a list come from its last position to its first, so
/// that cutting one leaves the places of the others as they are.
std::vector<LinkPlace> LinksInto(const QORDocument_var& document, const QORBaseUnknown_var& object);

/// Takes a link away. A relation keeps an empty place for it, since its terms count by position.
void Cut(const LinkPlace& link);
