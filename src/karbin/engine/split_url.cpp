#include "karbin/engine/split_url.h"

TZunUrlParts SplitUrl(const QString& AUrl) {
  static const QString kScheme = QStringLiteral("http://");
  // Only a leading scheme is dropped: cutting seven characters whenever the
  // text merely contains the scheme somewhere would mangle the host.
  const QString rest = AUrl.startsWith(kScheme, Qt::CaseInsensitive) ? AUrl.mid(kScheme.size()) : AUrl;
  const qsizetype slash = rest.indexOf(QLatin1Char('/'));
  if (slash < 0) return {QString(), rest};
  return {rest.left(slash), rest.mid(slash)};
}
