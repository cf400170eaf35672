// The save run and the picture writer, without the main window.
#include "export/save_diagram.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "export/fakes.h"
#include "platform/services.h"

namespace ostrevan::exporting {
namespace {

using testing::FakeExporter;
using testing::FakeMessages;

const Color kPage = RGB(255, 255, 240);

TEST(SaveDrawing, WhereNothingIsDrawnThePictureShowsThePageBackground) {
    FakeExporter exporter;
    FakeMessages messages;
    int surfaceWidth = 0, surfaceHeight = 0;
    const bool written = SaveDrawing(kPictureWidth, kPictureHeight, kPage, [&](Graphics& g) {
        surfaceWidth = g.Width();
        surfaceHeight = g.Height();
        g.ForeColor = RGB(0, 0, 255);
        g.FillRect(10, 20, 30, 40);
    }, "\r");
    EXPECT_TRUE(written);
    EXPECT_EQ(surfaceWidth, 800);
    EXPECT_EQ(surfaceHeight, 700);
    ASSERT_EQ(exporter.pictures.size(), 1u);
    const QImage& p = exporter.pictures[0];
    EXPECT_EQ(p.size(), QSize(800, 700));
    EXPECT_EQ(p.pixelColor(25, 40), QColor(0, 0, 255));
    EXPECT_EQ(p.pixelColor(0, 0), QColor(255, 255, 240));
    EXPECT_EQ(p.pixelColor(799, 699), QColor(255, 255, 240));
    EXPECT_EQ(messages.shown, std::vector<std::string>{"Picture was saved"});
}

// Whatever goes wrong, one not-saved message with the reason, and never a
// "saved"; nothing reaches the caller.
TEST(SaveDrawing, FailuresEndInTheNotSavedMessage) {
    struct Case {
        const char* what;
        int width;
        std::function<void(Graphics&)> draw;
        std::function<ExportOutcome(const QImage&)> exportAs;
        const char* message;
        size_t exports;
    };
    const auto drawNothing = [](Graphics&) {};
    const auto writeFile = [](const QImage&) { return ExportOutcome{true, ""}; };
    const Case cases[] = {
        {"cancelled dialog", 800, drawNothing, [](const QImage&) { return ExportOutcome{false, ""}; },
         "Picture was not saved", 1},
        {"writer failure", 800, drawNothing,
         [](const QImage&) { return ExportOutcome{false, "/x/d.png cannot be written: Permission denied"}; },
         "Picture was not saved\r\r/x/d.png cannot be written: Permission denied", 1},
        {"exception from the export", 800, drawNothing,
         [](const QImage&) -> ExportOutcome { throw std::runtime_error("disk full"); },
         "Picture was not saved\r\rThe picture could not be written: disk full", 1},
        {"anything else thrown by the export", 800, drawNothing, [](const QImage&) -> ExportOutcome { throw 7; },
         "Picture was not saved\r\rThe picture could not be written.", 1},
        {"exception from the drawing", 800, [](Graphics&) { throw std::out_of_range("level 1021"); }, writeFile,
         "Picture was not saved\r\rThe diagram could not be drawn: level 1021", 0},
        {"picture that cannot be made", 0, [](Graphics&) { FAIL() << "drawn without a picture"; }, writeFile,
         "Picture was not saved\r\rThe picture could not be created.", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeExporter exporter;
        exporter.onExport = c.exportAs;
        FakeMessages messages;
        bool written = true;
        EXPECT_NO_THROW(written = SaveDrawing(c.width, kPictureHeight, kPage, c.draw, "\r"));
        EXPECT_FALSE(written);
        EXPECT_EQ(exporter.pictures.size(), c.exports);
        EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
    }
}

TEST(NotSavedMessage, ReasonFollowsABlankLine) {
    EXPECT_EQ(NotSavedMessage("", "\r"), "Picture was not saved");
    EXPECT_EQ(NotSavedMessage("Unknown format", "\r"), "Picture was not saved\r\rUnknown format");
}

TEST(PathWithFormatSuffix, OnlyNamesWithoutAnOfferedSuffixGetTheChosenOne) {
    struct Case {
        const char* path;
        const char* suffix;
        const char* expected;
    };
    const Case cases[] = {
        {"/tmp/diagram", "png", "/tmp/diagram.png"},
        {"/tmp/diagram", "bmp", "/tmp/diagram.bmp"},
        {"/tmp/diagram.png", "bmp", "/tmp/diagram.png"},
        {"/tmp/diagram.JPG", "png", "/tmp/diagram.JPG"},
        {"/tmp/diagram.jpeg", "png", "/tmp/diagram.jpeg"},
        {"/tmp/diagram.Bmp", "jpg", "/tmp/diagram.Bmp"},
        {"/tmp/diagram.v2", "png", "/tmp/diagram.v2.png"},
        {"/tmp/diagram.", "jpg", "/tmp/diagram.jpg"},
        {"/tmp/my.folder/diagram", "png", "/tmp/my.folder/diagram.png"},
        {"diagram", "jpg", "diagram.jpg"},
    };
    for (const Case& c : cases) EXPECT_EQ(PathWithFormatSuffix(c.path, c.suffix), c.expected) << c.path;
}

TEST(MessageBoxText, CarriageReturnsBreakLines) {
    EXPECT_EQ(MessageBoxText("Picture was not saved\r\rReason"), QString("Picture was not saved\n\nReason"));
    EXPECT_EQ(MessageBoxText("a\r\nb"), QString("a\nb"));
    EXPECT_EQ(MessageBoxText("Picture was saved"), QString("Picture was saved"));
    EXPECT_EQ(MessageBoxText("10.0ºC"), QString::fromUtf8("10.0ºC"));
}

class PictureWriter : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        picture.fill(qRgb(10, 200, 30));
    }
    std::string Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }
    static QByteArray Read(const std::string& path) {
        QFile f(QString::fromStdString(path));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void Write(const std::string& path, const QByteArray& bytes) {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QTemporaryDir dir;
    QImage picture{80, 70, QImage::Format_ARGB32_Premultiplied};
};

TEST_F(PictureWriter, FailuresSayWhyAndWriteNothing) {
    Write(Path("blocker"), "a file where a folder is asked for");
    struct Case {
        const char* name;
        const char* reasonHas;
    };
    const Case cases[] = {
        {"no/such/folder/diagram.png", "no/such/folder/diagram.png cannot be written"},
        {"blocker/diagram.png", "blocker/diagram.png cannot be written"},
        {"diagram.tiffy", "\"tiffy\" is not known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reason;
        EXPECT_FALSE(WritePicture(picture, Path(c.name), &reason));
        EXPECT_NE(reason.find(c.reasonHas), std::string::npos) << reason;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(c.name))));
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"blocker"});
}

TEST_F(PictureWriter, AFailedWriteLeavesTheExistingFileAsItWas) {
    const std::string path = Path("kept.jpg");
    Write(path, "the earlier file");
    // Wider than any JPEG can be: the encoder refuses it after the file was opened.
    QImage tooWide(70000, 2, QImage::Format_RGB32);
    tooWide.fill(Qt::gray);
    std::string reason;
    EXPECT_FALSE(WritePicture(tooWide, path, &reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(Read(path), QByteArray("the earlier file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"kept.jpg"});  // no temporary left

    // A successful write replaces it whole.
    EXPECT_TRUE(WritePicture(picture, path, &reason));
    EXPECT_EQ(QImageReader(QString::fromStdString(path)).size(), QSize(80, 70));
}

// Takes away this process's right to write what its permissions forbid, while it
// lives: root writes every file, so root takes nobody's user and group meanwhile,
// the real ones too (which is what a check of access goes by), keeping root's to
// come back. Root's supplementary groups stay; the files and folders written here
// give their group no write either.
class WithoutRootsRights {
public:
    WithoutRootsRights() : wasRoot_(geteuid() == 0) {
        if (wasRoot_) dropped_ = setresgid(65534, 65534, 0) == 0 && setresuid(65534, 65534, 0) == 0;
    }
    ~WithoutRootsRights() {
        if (!wasRoot_) return;
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0) std::abort();
    }
    bool Applied() const { return !wasRoot_ || dropped_; }

private:
    bool wasRoot_;
    bool dropped_ = false;
};

// A refused file is named once, at the start; the reason after it is the
// system's, not Qt's own sentence naming the file a second time, and for a new
// file it is the real one: the folder's refusal, not that the file is missing.
TEST_F(PictureWriter, ARefusedFileIsNamedOnceWithTheSystemsReason) {
    const std::string readOnly = Path("read-only.png");
    Write(readOnly, "the earlier file");
    ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(readOnly), QFile::ReadOwner | QFile::ReadGroup |
                                                                          QFile::ReadOther));
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(Path("folder.png"))));
    // Anyone may look into the folder; only the owner may write in it.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup |
                                                      QFile::ExeGroup));
    struct Case {
        const char* name;
        bool withoutRootsRights;
        std::string reason;
    };
    // Those that need no change of user first, so that they run wherever root cannot drop its rights.
    const Case cases[] = {
        {"folder.png", false, "Filename refers to a directory"},
        {"missing/new.png", false, std::strerror(ENOENT)},
        {"read-only.png", true, std::strerror(EACCES)},
        {"new.png", true, std::strerror(EACCES)},
    };
    bool skipped = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        std::string reason;
        std::optional<WithoutRootsRights> rights;
        if (c.withoutRootsRights && !rights.emplace().Applied()) {
            skipped = true;
            continue;
        }
        const bool written = WritePicture(picture, path, &reason);
        rights.reset();
        EXPECT_FALSE(written);
        EXPECT_EQ(reason, path + " cannot be written: " + c.reason);
    }
    EXPECT_EQ(Read(readOnly), QByteArray("the earlier file"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{"folder.png", "read-only.png"}));
    if (skipped) GTEST_SKIP() << "root cannot act as nobody here: the refusals by permission were not tried";
}

// Lowers this process's file-size limit while it lives, the way a quota or a
// full disk refuses a write: with an error (EFBIG) rather than the signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit lower = saved_;
        lower.rlim_cur = std::min(bytes, saved_.rlim_max);
        ignoredBefore_ = std::signal(SIGXFSZ, SIG_IGN);
        applied_ = setrlimit(RLIMIT_FSIZE, &lower) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, ignoredBefore_);
    }
    bool Applied() const { return applied_; }

private:
    rlimit saved_{};
    void (*ignoredBefore_)(int) = SIG_DFL;
    bool applied_ = false;
};

// Noise, so that no format packs it into a few bytes.
QImage NoisyPicture() {
    QImage noisy(200, 200, QImage::Format_ARGB32_Premultiplied);
    quint32 seed = 12345;
    for (int y = 0; y < noisy.height(); ++y)
        for (int x = 0; x < noisy.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noisy.setPixel(x, y, 0xff000000u | (seed >> 8));
        }
    return noisy;
}

// The system refuses part way (a short write, then the error) or at the first
// byte; either way the message carries its reason and no file is half written.
TEST_F(PictureWriter, ARefusedWriteGivesTheSystemsReasonAndKeepsWhatWasThere) {
    struct Case {
        const char* name;
        rlim_t limit;
        const char* before;  // an existing file's content, or none
    };
    const Case cases[] = {
        {"partly.png", 1000, nullptr},
        {"nothing.png", 0, nullptr},
        {"kept.bmp", 1000, "the earlier file"},
        {"kept.jpg", 0, "the earlier file"},
    };
    const QImage noisy = NoisyPicture();
    const std::string tooLarge = std::strerror(EFBIG);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.name);
        if (c.before) Write(path, c.before);
        std::string reason;
        bool written = true;
        {
            FileSizeLimit limit(c.limit);
            ASSERT_TRUE(limit.Applied());
            written = WritePicture(noisy, path, &reason);
        }
        EXPECT_FALSE(written);
        EXPECT_NE(reason.find(c.name), std::string::npos) << reason;
        EXPECT_NE(reason.find(tooLarge), std::string::npos) << reason;
        EXPECT_EQ(reason.find("Unknown error"), std::string::npos) << reason;
        if (c.before)
            EXPECT_EQ(Read(path), QByteArray(c.before));
        else
            EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    }
    // No temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"kept.bmp", "kept.jpg"}));

    // Without the limit the same picture is written.
    EXPECT_TRUE(WritePicture(noisy, Path("partly.png")));
    EXPECT_EQ(QImageReader(QString::fromStdString(Path("partly.png"))).size(), QSize(200, 200));
}

}  // namespace
}  // namespace ostrevan::exporting
