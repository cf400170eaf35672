#include "platform/pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <map>

namespace ostrevan {

namespace {

// The resource to open: on a screen of a higher device pixel ratio the picture's
// "@2x" file when one is delivered ("logo@2x.png" beside "logo.png").
QString PictureFile(const std::string& name) {
    const QString plain = QStringLiteral(":/") + QString::fromStdString(name);
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    if (ratio <= 1.0) return plain;
    const int slash = plain.lastIndexOf(QLatin1Char('/'));
    int dot = plain.lastIndexOf(QLatin1Char('.'));
    if (dot <= slash) dot = plain.size();
    const QString sharp = QString(plain).insert(dot, QStringLiteral("@2x"));
    return QFile::exists(sharp) ? sharp : plain;
}

}  // namespace

QImage OpenPicture(const std::string& name) {
    // The reader gives an "@2x" file that ratio, so it is drawn at the same
    // logical size, at the screen's resolution.
    const QString file = PictureFile(name);
    static std::map<QString, QImage> cache;
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    QImage image(file);
    if (!image.isNull()) cache.emplace(file, image);
    return image;
}

QImage NewPicture(int width, int height) {
    QImage image(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

}  // namespace ostrevan
