#pragma once
// Worksheet d2's page: ten four-number expressions in five row layouts, by
// where their brackets stand; row 4 has a second bracket pair, the single
// labels Akakko and Bkakko. The rules are in d2_rules.h.

#include "worksheet/kind.h"

KindEntry D2Kind();
