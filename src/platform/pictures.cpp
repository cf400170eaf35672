#include "platform/pictures.h"

#include <QString>
#include <map>

namespace ostrevan {

QImage OpenPicture(const std::string& name) {
    static std::map<std::string, QImage> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    QImage image(QStringLiteral(":/") + QString::fromStdString(name));
    if (!image.isNull()) cache.emplace(name, image);
    return image;
}

QImage NewPicture(int width, int height) {
    QImage image(width > 0 ? width : 1, height > 0 ? height : 1, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

}  // namespace ostrevan
