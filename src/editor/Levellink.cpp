#include "Levellink.h"

#include <QByteArray>
#include <QUrl>
#include <QUrlQuery>

namespace {
constexpr auto kBase64url = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
}

QString LevelLink(const QString& seite, const std::string& leveltext) {
  // qCompress puts the length in front of the zlib stream; the page wants the stream alone.
  const QByteArray zlib = qCompress(QByteArray::fromStdString(leveltext), 9).mid(4);
  return seite + QStringLiteral("?level=") + QString::fromLatin1(zlib.toBase64(kBase64url));
}

std::string LevelAusLink(const QString& link) {
  const QString wert = QUrlQuery(QUrl(link)).queryItemValue(QStringLiteral("level"));
  if (wert.isEmpty()) return {};
  const QByteArray zlib = QByteArray::fromBase64(wert.toLatin1(), kBase64url);
  // The length qUncompress expects in front; it only needs to be large enough.
  const QByteArray mitLaenge = QByteArray::fromHex("7fffffff") + zlib;
  return qUncompress(mitLaenge).toStdString();
}
