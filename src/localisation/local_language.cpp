#include "localisation/local_language.h"

#include <array>

namespace {

struct TLanguageRow {
  QLocale::Language language;
  QLocale::Territory territory;
  qint32 id;
};

// The first row of a language is its main country: a locale of another
// country falls back to it.
constexpr std::array kLanguageRows{
    TLanguageRow{QLocale::English, QLocale::UnitedStates, 1033},
    TLanguageRow{QLocale::English, QLocale::UnitedKingdom, 2057},
    TLanguageRow{QLocale::English, QLocale::Australia, 3081},
    TLanguageRow{QLocale::English, QLocale::Canada, 4105},
    TLanguageRow{QLocale::English, QLocale::NewZealand, 5129},
    TLanguageRow{QLocale::English, QLocale::Ireland, 6153},
    TLanguageRow{QLocale::Chinese, QLocale::China, 2052},
    TLanguageRow{QLocale::Chinese, QLocale::Taiwan, 1028},
    TLanguageRow{QLocale::Chinese, QLocale::HongKong, 3076},
    TLanguageRow{QLocale::Chinese, QLocale::Singapore, 4100},
    TLanguageRow{QLocale::Chinese, QLocale::Macao, 5124},
    TLanguageRow{QLocale::German, QLocale::Germany, 1031},
    TLanguageRow{QLocale::German, QLocale::Switzerland, 2055},
    TLanguageRow{QLocale::German, QLocale::Austria, 3079},
    TLanguageRow{QLocale::German, QLocale::Luxembourg, 4103},
    TLanguageRow{QLocale::German, QLocale::Liechtenstein, 5127},
    TLanguageRow{QLocale::French, QLocale::France, 1036},
    TLanguageRow{QLocale::French, QLocale::Belgium, 2060},
    TLanguageRow{QLocale::French, QLocale::Canada, 3084},
    TLanguageRow{QLocale::French, QLocale::Switzerland, 4108},
    TLanguageRow{QLocale::Spanish, QLocale::Spain, 3082},
    TLanguageRow{QLocale::Spanish, QLocale::Mexico, 2058},
    TLanguageRow{QLocale::Italian, QLocale::Italy, 1040},
    TLanguageRow{QLocale::Italian, QLocale::Switzerland, 2064},
    TLanguageRow{QLocale::Portuguese, QLocale::Brazil, 1046},
    TLanguageRow{QLocale::Portuguese, QLocale::Portugal, 2070},
    TLanguageRow{QLocale::Dutch, QLocale::Netherlands, 1043},
    TLanguageRow{QLocale::Dutch, QLocale::Belgium, 2067},
    TLanguageRow{QLocale::Japanese, QLocale::Japan, 1041},
    TLanguageRow{QLocale::Korean, QLocale::SouthKorea, 1042},
    TLanguageRow{QLocale::Russian, QLocale::Russia, 1049},
    TLanguageRow{QLocale::Polish, QLocale::Poland, 1045},
    TLanguageRow{QLocale::Czech, QLocale::CzechRepublic, 1029},
    TLanguageRow{QLocale::Danish, QLocale::Denmark, 1030},
    TLanguageRow{QLocale::Greek, QLocale::Greece, 1032},
    TLanguageRow{QLocale::Finnish, QLocale::Finland, 1035},
    TLanguageRow{QLocale::Hungarian, QLocale::Hungary, 1038},
    TLanguageRow{QLocale::NorwegianBokmal, QLocale::Norway, 1044},
    TLanguageRow{QLocale::Swedish, QLocale::Sweden, 1053},
    TLanguageRow{QLocale::Turkish, QLocale::Turkey, 1055},
    TLanguageRow{QLocale::Ukrainian, QLocale::Ukraine, 1058},
    TLanguageRow{QLocale::Arabic, QLocale::SaudiArabia, 1025},
    TLanguageRow{QLocale::Hebrew, QLocale::Israel, 1037},
    TLanguageRow{QLocale::Thai, QLocale::Thailand, 1054},
    TLanguageRow{QLocale::Vietnamese, QLocale::Vietnam, 1066},
    TLanguageRow{QLocale::Indonesian, QLocale::Indonesia, 1057},
};

}  // namespace

qint32 WindowsLanguageIdOf(const QLocale& ALocale) {
  const QLocale::Language language = ALocale.language();
  if (language == QLocale::C) return 1033;
  QLocale::Territory territory = ALocale.territory();
  // Chinese without a country still says which script it writes.
  if (language == QLocale::Chinese && territory == QLocale::AnyTerritory &&
      ALocale.script() == QLocale::TraditionalHanScript) {
    territory = QLocale::Taiwan;
  }
  qint32 main = 0;
  for (const TLanguageRow& row : kLanguageRows) {
    if (row.language != language) continue;
    if (row.territory == territory) return row.id;
    if (main == 0) main = row.id;
  }
  return main;
}

qint32 SystemLanguageID() {
  return WindowsLanguageIdOf(QLocale::system());
}
