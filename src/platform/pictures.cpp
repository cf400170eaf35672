#include "platform/pictures.h"

#include <QGuiApplication>
#include <QIcon>  // qt_findAtNxFile, the "@2x" lookup of QIcon
#include <QString>
#include <map>

namespace ostrevan {

QImage OpenPicture(const std::string& name) {
    // On a screen of a higher device pixel ratio Qt picks the picture's "@2x" file
    // when one is delivered; the reader gives it that ratio, so it is drawn at the
    // same logical size, at the screen's resolution.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString file = qt_findAtNxFile(QStringLiteral(":/") + QString::fromStdString(name), ratio);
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
