// The records location as the settings and hartctl's --records name it.
#include <QRegularExpression>
#include <QUrl>

#include "RecordStore.h"

namespace {

const char kForms[] =
    "a file path, sqlite:PATH, postgresql://USER@HOST[:PORT]/DB, "
    "postgresql://USER@/DB?host=/socket/folder or none";

bool ParsePort(const QString& text, int& port) {
  bool ok = false;
  const int value = text.toInt(&ok);
  if (!ok || value < 1 || value > 65535 || text.startsWith(u'+')) return false;
  port = value;
  return true;
}

QString Decoded(const QString& text) {
  return QUrl::fromPercentEncoding(text.toUtf8());
}

// "postgresql://USER[:PASSWORD]@HOST[:PORT]/DB[?host=...&port=...]", after the scheme.
bool ParsePostgres(const QString& scheme, const QString& rest, RecordsLocation& loc, QString& why) {
  QString main = rest, query;
  if (const qsizetype q = rest.indexOf(u'?'); q >= 0) {
    main = rest.left(q);
    query = rest.mid(q + 1);
  }
  const qsizetype slash = main.indexOf(u'/');
  if (slash < 0 || slash == main.size() - 1) {
    why = QStringLiteral("no database name (%1://USER@HOST/DB)").arg(scheme);
    return false;
  }
  loc.database = Decoded(main.mid(slash + 1));
  const QString authority = main.left(slash);
  QString hostPort = authority, rawUser;
  if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0) {
    const QString userInfo = authority.left(at);
    hostPort = authority.mid(at + 1);
    const qsizetype colon = userInfo.indexOf(u':');
    rawUser = colon < 0 ? userInfo : userInfo.left(colon);
    loc.user = Decoded(rawUser);
    if (colon >= 0) loc.password = Decoded(userInfo.mid(colon + 1));
  }
  QString portText;
  if (hostPort.startsWith(u'[')) {  // an IPv6 address
    const qsizetype close = hostPort.indexOf(u']');
    if (close < 0) {
      why = QStringLiteral("'[' without ']' around the host address");
      return false;
    }
    loc.host = hostPort.mid(1, close - 1);
    const QString after = hostPort.mid(close + 1);
    if (!after.isEmpty() && !after.startsWith(u':')) {
      why = QStringLiteral("'%1' after the host address").arg(after);
      return false;
    }
    portText = after.mid(1);
    if (after.startsWith(u':') && portText.isEmpty()) portText = QStringLiteral("(nothing)");
  } else if (const qsizetype colon = hostPort.lastIndexOf(u':'); colon >= 0) {
    loc.host = Decoded(hostPort.left(colon));
    portText = hostPort.mid(colon + 1);
    if (portText.isEmpty()) portText = QStringLiteral("(nothing)");
  } else {
    loc.host = Decoded(hostPort);
  }
  for (const QString& pair : query.split(u'&', Qt::SkipEmptyParts)) {
    const qsizetype eq = pair.indexOf(u'=');
    const QString key = pair.left(eq), value = eq < 0 ? QString() : Decoded(pair.mid(eq + 1));
    if (key == QLatin1String("host") && !value.isEmpty()) {
      loc.host = value;
    } else if (key == QLatin1String("port")) {
      portText = value.isEmpty() ? QStringLiteral("(nothing)") : value;
    } else {
      why = QStringLiteral("unknown parameter '%1' (host= and port= are understood)").arg(pair);
      return false;
    }
  }
  if (!portText.isEmpty() && !ParsePort(portText, loc.port)) {
    why = QStringLiteral("port %1 is not a number from 1 to 65535").arg(portText);
    return false;
  }
  if (loc.host.isEmpty()) {
    why = QStringLiteral("no host (%1://USER@HOST/DB, or ?host=/socket/folder)").arg(scheme);
    return false;
  }
  loc.kind = RecordsLocation::Kind::PostgreSQL;
  if (!loc.password.isEmpty()) {
    // Messages show where the records go, never the password.
    loc.text = scheme + QStringLiteral("://") + rawUser + QStringLiteral(":***@") +
               rest.mid(rest.indexOf(u'@') + 1);
  }
  return true;
}

}  // namespace

bool ParseRecordsLocation(const QString& text, RecordsLocation& out, QString* error) {
  const QString given = text.trimmed();
  RecordsLocation loc;
  loc.text = given;
  QString why;
  static const QRegularExpression schemeForm(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]*)://"));
  if (given.isEmpty()) {
    loc.file = loc.text = QStringLiteral("Records.db");
  } else if (given.compare(QLatin1String("none"), Qt::CaseInsensitive) == 0) {
    loc.kind = RecordsLocation::Kind::None;
  } else if (given.startsWith(QLatin1String("sqlite:"), Qt::CaseInsensitive)) {
    loc.file = given.mid(7);
    if (loc.file.isEmpty()) why = QStringLiteral("sqlite: needs a file path after it");
  } else if (const auto match = schemeForm.match(given); match.hasMatch()) {
    const QString scheme = match.captured(1).toLower();
    if (scheme == QLatin1String("postgresql") || scheme == QLatin1String("postgres"))
      ParsePostgres(match.captured(1), given.mid(match.capturedLength()), loc, why);
    else
      why = QStringLiteral("%1:// is not a kind of database this program knows")
                .arg(match.captured(1));
  } else {
    loc.file = given;
  }
  if (why.isEmpty() && loc.kind == RecordsLocation::Kind::SQLite &&
      (loc.file.endsWith(u'/') || loc.file.endsWith(u'\\')))
    why = QStringLiteral("%1 names a folder, not a file").arg(loc.file);
  if (!why.isEmpty()) {
    if (error) *error = QStringLiteral("%1: %2 (use %3)").arg(given, why, QLatin1String(kForms));
    return false;
  }
  out = loc;
  return true;
}
