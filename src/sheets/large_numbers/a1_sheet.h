#pragma once
// Worksheet a1: rows 0 to 4 show a number in digits to be read in kanji, rows
// 5 to 9 a kanji reading to be written in digits. The numbers live in the
// run-long digit table (a1_rules.h); the labels only show them.

#include "worksheet/kind.h"

KindEntry A1Kind();
