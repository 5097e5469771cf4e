#pragma once
// f1 on the row page: quantity, its unit, the target unit in brackets, the
// answer bracket and the answer on ten rows. Its rules are in f1_rules.h.

#include "worksheet/kind.h"

KindEntry F1Kind();
