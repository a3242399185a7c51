#pragma once

class TAppConfigs;
class TAppMultiLangs;

// Start-up choice of the language pack: makes sure "Langs" exists in the
// program folder, lists its packs, chooses the one the configuration names
// (else the user's language, else the first pack) and stores the chosen id
// back (65535 when none is current). True when a pack with its string file
// is current. Attaches the configuration to the manager. Never throws.
bool LoadAppLanguage(TAppMultiLangs& ALanguages, TAppConfigs& AConfigs);
// The same with AppLanguages and the configuration attached to it; false when
// none is attached.
bool LoadAppLanguage();
