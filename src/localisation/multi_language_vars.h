#pragma once

#include <QString>

#include "localisation/variable_registry.h"

// The string variables a language pack translates, each under the key it is
// stored with; saving follows enrolment order.
class TZunMultiLanguageVars : public TZunVariableRegistry<QString> {};
