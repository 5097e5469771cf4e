#pragma once
// Worksheet d1, かっこを使った式: three whole numbers and one pair of
// brackets a row, a op (b op c) on rows 0-7 and (a op b) op c on rows 8-9.
// The rules are in d1_rules.h.

#include "worksheet/kind.h"

KindEntry D1Kind();
