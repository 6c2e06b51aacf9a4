#pragma once
// Table places are whole twips; a computed place is rounded halves to even.
#include "core/Rounding.h"

inline int RoundToInt(double value) { return static_cast<int>(RoundHalfEven(value)); }
