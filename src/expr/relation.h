// The six relations shared by the numeric and text comparison families.
#pragma once

enum class Relation { None, Eq, Ne, Lt, Gt, Le, Ge };

// True when a three-way comparison result (<0, 0, >0) satisfies the relation.
inline bool holds(Relation r, int order) {
  switch (r) {
    case Relation::Eq: return order == 0;
    case Relation::Ne: return order != 0;
    case Relation::Lt: return order < 0;
    case Relation::Gt: return order > 0;
    case Relation::Le: return order <= 0;
    case Relation::Ge: return order >= 0;
    case Relation::None: break;
  }
  return false;
}
