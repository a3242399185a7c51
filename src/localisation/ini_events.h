#pragma once

#include <functional>

class TZunIniFile;

// Raised with an open language or font file; the result is the handler's
// verdict on loading or saving it.
using THandlingIniEvent = std::function<bool(TZunIniFile& AIniFile)>;
// Raised after a language pack has been made current.
using TLoadedIniEvent = std::function<void()>;
