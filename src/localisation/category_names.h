#pragma once

#include <QString>

// The string variable that holds the name of the application-file category
// with that id (0 to 10), or null for any other id. Callers keep the
// variable, not its text, so the name follows a change of language.
const QString* AppCategoryNameVar(int id);
