#pragma once

#include <array>

// The extension entries a new options object starts with, in the order the
// extension scan tries them. Checked entries are also marked as defaults.
struct TBuiltinExt {
  const char16_t* text;
  bool checked;
};

inline constexpr std::array<TBuiltinExt, 42> kBuiltinExts{{
    // Checked.
    {u".@@@", true},
    {u".---", true},
    {u".$db", true},
    {u".$$$", true},
    {u".?$?", true},
    {u".??$", true},
    {u".??~", true},
    {u".?~?", true},
    {u".^", true},
    {u".___", true},
    {u".temp", true},
    {u".tmp", true},
    // Not checked.
    {u"._dd", false},
    {u"._detmp", false},
    {u"._mp", false},
    {u".~*", false},
    {u".aps", false},
    {u".bak", false},
    {u".chk", false},
    {u".db$", false},
    {u".diz", false},
    {u".dmp", false},
    {u".err", false},
    {u".ftg", false},
    {u".fts", false},
    {u".fnd", false},
    {u".gid", false},
    {u".ilk", false},
    {u".log", false},
    {u".log?", false},
    {u".ncb", false},
    {u".nch", false},
    {u".old", false},
    {u".pch", false},
    {u".prv", false},
    {u".sik", false},
    {u".syd", false},
    {u".wbk", false},
    {u"log.txt", false},
    {u"imagedb.aid", false},
    {u"mscreate.dir", false},
    {u"thumbs.db", false},
}};
