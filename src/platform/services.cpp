#include "platform/services.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>

#include "platform/controls.h"

namespace ostrevan {

namespace {

class QtMessageService : public MessageService {
public:
    void Show(const std::string& text) override {
        QString s = ToQString(text);
        s.replace(QChar('\r'), QChar('\n'));
        QMessageBox::information(QApplication::activeWindow(), QApplication::applicationName(), s);
    }
};

class QtPictureExporter : public PictureExporter {
public:
    bool Export(const QImage& picture) override {
        const QString path = QFileDialog::getSaveFileName(
            QApplication::activeWindow(), QStringLiteral("Save Diagram"), QStringLiteral("diagram.png"),
            QStringLiteral("PNG image (*.png);;BMP image (*.bmp);;JPEG image (*.jpg *.jpeg)"));
        if (path.isEmpty()) return false;
        return WritePicture(picture, ToStdString(path));
    }
};

MessageService* messageOverride = nullptr;
PictureExporter* exporterOverride = nullptr;

}  // namespace

MessageService& Messages() {
    static QtMessageService qtService;
    return messageOverride ? *messageOverride : qtService;
}

PictureExporter& Exporter() {
    static QtPictureExporter qtExporter;
    return exporterOverride ? *exporterOverride : qtExporter;
}

void SetMessageService(MessageService* service) { messageOverride = service; }
void SetPictureExporter(PictureExporter* exporter) { exporterOverride = exporter; }

void MsgBox(const std::string& text) { Messages().Show(text); }

bool WritePicture(const QImage& picture, const std::string& path) {
    const QString file = ToQString(path);
    QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
    if (format.isEmpty()) format = "png";
    if (format == "jpeg") format = "jpg";
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&out, format);
    // Formats without an alpha channel get the picture on white.
    QImage image = picture;
    if (format == "jpg" || format == "bmp") {
        image = QImage(picture.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    if (!writer.write(image)) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

}  // namespace ostrevan
