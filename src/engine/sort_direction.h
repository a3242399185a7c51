#pragma once

// zsdINC puts the smallest key first, zsdDEC the largest.
enum TZunSortDirection : int {
  zsdINC = 0,
  zsdDEC = 1,
};
