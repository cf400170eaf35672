#include "platform/services.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <exception>

#include <unistd.h>

#include "platform/controls.h"

namespace ostrevan {

namespace {

class QtMessageService : public MessageService {
public:
    void Show(const std::string& text) override {
        QMessageBox box(QMessageBox::Information, QApplication::applicationName(), MessageBoxText(text),
                        QMessageBox::Ok, QApplication::activeWindow());
        // A file name or a reason from the system is shown as it is, never as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
};

const char* SuffixOfFilter(const QString& filter) {
    if (filter.contains(QLatin1String("*.bmp"))) return "bmp";
    if (filter.contains(QLatin1String("*.jpg"))) return "jpg";
    return "png";
}

class QtPictureExporter : public PictureExporter {
public:
    ExportOutcome Export(const QImage& picture) override {
        ExportOutcome outcome;
        try {
            QFileDialog dialog(QApplication::activeWindow(), QStringLiteral("Save Diagram"), QString(),
                               QStringLiteral("PNG image (*.png);;BMP image (*.bmp);;JPEG image (*.jpg *.jpeg)"));
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.selectFile(QStringLiteral("diagram.png"));
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return outcome;
            const QString path = dialog.selectedFiles().constFirst();
            const QString file =
                ToQString(PathWithFormatSuffix(ToStdString(path), SuffixOfFilter(dialog.selectedNameFilter())));
            // A name without a picture suffix gets the chosen format's. The dialog only
            // asked about the name as typed, so ask before that other file is replaced.
            if (file != path && QFileInfo::exists(file)) {
                QMessageBox ask(QMessageBox::Question, QStringLiteral("Save Diagram"),
                                QFileInfo(file).fileName() + QStringLiteral(" already exists. Replace it?"),
                                QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
                ask.setDefaultButton(QMessageBox::No);
                ask.setTextFormat(Qt::PlainText);  // a file name is never markup
                if (ask.exec() != QMessageBox::Yes) return outcome;
            }
            outcome.written = WritePicture(picture, ToStdString(file), &outcome.reason);
        } catch (const std::exception& e) {
            outcome = {false, e.what()};
        } catch (...) {
            outcome = {false, "The picture could not be written."};
        }
        return outcome;
    }
};

// Writes all of `bytes`; empty when done, else the system's reason. When only
// part fits, Qt returns the short count without a reason, which comes with the
// next write: so the rest is offered again.
QString WriteAll(QFileDevice& out, const QByteArray& bytes) {
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = out.write(bytes.constData() + done, bytes.size() - done);
        if (n > 0) {
            done += n;
            continue;
        }
        // The file keeps the system's reason from the failed write; errno is the
        // fallback, as Qt's own work since may have changed it.
        const int err = errno;
        if (out.error() != QFileDevice::NoError && !out.errorString().isEmpty()) return out.errorString();
        return err != 0 ? QString::fromLocal8Bit(std::strerror(err)) : out.errorString();
    }
    return QString();
}

// The reason a file was refused, without its name: the message names it first.
// Qt's own sentence for an existing file it may not write ("Existing file … is not
// writable") names it again, so the system's reason stands in for it.
QString ReasonWithoutName(const QString& why, const QString& file) {
    if (file.isEmpty() || !why.contains(file)) return why;
    errno = 0;
    if (::access(QFile::encodeName(file).constData(), W_OK) != 0 && errno != 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    return QString(why).remove(file).simplified();
}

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

bool WritePicture(const QImage& picture, const std::string& path, std::string* reason) {
    auto fail = [reason](const QString& why) {
        if (reason) *reason = ToStdString(why);
        return false;
    };
    const QString file = ToQString(path);
    QByteArray format = QFileInfo(file).suffix().toLower().toLatin1();
    if (format.isEmpty()) format = "png";
    if (format == "jpeg") format = "jpg";
    if (!QImageWriter::supportedImageFormats().contains(format))
        return fail(QStringLiteral("The format \"%1\" is not known; save as PNG, BMP or JPEG.")
                        .arg(QString::fromLatin1(format)));
    if (picture.isNull()) return fail(QStringLiteral("There is no picture to write."));
    // Formats without an alpha channel get the picture on white.
    QImage image = picture;
    if (format == "jpg" || format == "bmp") {
        image = QImage(picture.size(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.drawImage(0, 0, picture);
    }
    // Encoded in memory first: an encoder writing to a refused file says only
    // "Unknown error", while our own writes keep the system's reason.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        return fail(QStringLiteral("The picture could not be written as %1: %2")
                        .arg(QString::fromLatin1(format).toUpper(), writer.errorString()));
    const QString shown = QDir::toNativeSeparators(file);
    auto cannotWrite = [&](const QString& why) {
        return fail(QStringLiteral("%1 cannot be written: %2").arg(shown, ReasonWithoutName(why, file)));
    };
    // Unbuffered, so that a refusal comes with the write rather than silently at commit.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return cannotWrite(out.errorString());
    const QString refused = WriteAll(out, bytes);
    if (!refused.isEmpty()) {
        out.cancelWriting();
        return cannotWrite(refused);
    }
    if (!out.commit()) {
        const QString why = ReasonWithoutName(out.errorString(), file);
        return fail(QStringLiteral("%1 could not be completed: %2").arg(shown, why));
    }
    return true;
}

std::string PathWithFormatSuffix(const std::string& path, const std::string& suffix) {
    const size_t slash = path.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t dot = path.find_last_of('.');
    if (dot != std::string::npos && dot >= nameStart) {
        std::string own = path.substr(dot + 1);
        for (char& c : own) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (own == "png" || own == "bmp" || own == "jpg" || own == "jpeg") return path;
        // "diagram." takes the suffix without a second dot.
        if (own.empty()) return path + suffix;
    }
    return path + "." + suffix;
}

QString MessageBoxText(const std::string& text) {
    QString s = ToQString(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QChar('\r'), QChar('\n'));
    return s;
}

}  // namespace ostrevan
