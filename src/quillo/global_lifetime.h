#pragma once

// Owns the program-wide objects of quillo/globals for the life of the
// program: creates them in their order and releases them in reverse.
// main() makes one.
class TGlobalObjects {
 public:
  TGlobalObjects();
  ~TGlobalObjects();
  TGlobalObjects(const TGlobalObjects&) = delete;
  TGlobalObjects& operator=(const TGlobalObjects&) = delete;
};
