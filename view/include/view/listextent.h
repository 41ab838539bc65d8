// SPDX-License-Identifier: GPL-3.0-or-later
// The scrollable width of the catalogue list.
#pragma once

#include <QFont>

#include "catalogue/cataloguelist.h"

namespace sorvanto {

// The width in pixels of the widest line in font (TAB, marker and path
// included, no tab expansion) plus 2; 2 for an empty list.
int horizontalExtent(const CatalogueList& list, const QFont& font);

}  // namespace sorvanto
