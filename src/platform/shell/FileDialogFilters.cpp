#include "platform/shell/FileDialogFilters.h"

namespace platform {

namespace {

// The patterns of a pair, as Qt separates them.
QString qtPatterns(const QString& patterns) {
  QStringList out;
  for (const QString& part : patterns.split(';', Qt::SkipEmptyParts)) {
    const QString pattern = part.trimmed();
    if (pattern.isEmpty()) continue;
    out << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
  }
  return out.join(' ');
}

// The description without the patterns it may show at its end ("video files (*.avi)"): Qt
// would take them for the pair's own, and they are shown again with those.
QString plainDescription(const QString& description) {
  const QString text = description.trimmed();
  const qsizetype open = text.lastIndexOf('(');
  if (!text.endsWith(')') || open < 0 || !text.mid(open).contains('*')) return text;
  return text.left(open).trimmed();
}

}  // namespace

QStringList FileDialogNameFilters(const QString& filter) {
  const QStringList parts = filter.split('|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = qtPatterns(parts[i + 1]);
    if (patterns.isEmpty()) continue;
    const QString description = plainDescription(parts[i]);
    filters << (description.isEmpty() ? patterns : description + " (" + patterns + ")");
  }
  return filters;
}

}  // namespace platform
