/*
 * Defines Welt's constructor and destructor where the types its smart pointers own are complete,
 * and the saturating conversion to 32 bits.
 */
#include "Welt.h"

#include <cmath>
#include <limits>

#include "../objects/uFigur.h"
#include "../objects/uGegner.h"
#include "../objects/uMap.h"
#include "../objects/uNichtLebende.h"

Welt::Welt() = default;
Welt::~Welt() = default;

std::int32_t Trunc32(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0L) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0L) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}
