// The real program on an X desktop opens the lab at start when its command
// line names a lab setup: `kolidar SETUP.json` and `kolidar --setup LINK`
// show the lab beside the main window, and the same setup by file and by
// link shows the very same lab, pixel for pixel; another setup does not.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

#include "tests/desktop/x_desktop.h"

namespace {

// Not a preset: three balls, odd numbers.
const char* const kSetup =
    R"({"kolidar": 1, "e": 0.73, "walls": true, "dimensions": 2, "balls": [
  {"m": 1.1, "r": 0.1, "x": 0.30000000000000004, "y": 1.7, "vx": 2.5, "vy": -0.1},
  {"m": 3.3, "r": 0.25, "x": 2.9, "y": 0.6, "vx": -1, "vy": 1},
  {"m": 0.1, "r": 0.05, "x": 3.5, "y": 1.9, "vx": 9, "vy": 0}]})";
const char* const kOtherSetup =
    R"({"kolidar": 1, "e": 1, "walls": true, "balls": [
  {"m": 2, "x": 1, "y": 1, "vx": 1, "vy": 0}, {"m": 1, "x": 3, "y": 1.2, "vx": 0, "vy": 0}]})";

struct Opened {
    QRect main, lab;
    QByteArray labPixels;
};

std::optional<Opened> Open(const QStringList& arguments) {
    XDesktop desktop({1920, 1080});
    EXPECT_EQ(desktop.failure().toStdString(), "");
    desktop.start(KOLIDAR_PROGRAM, QStringList{QStringLiteral("--lang"), QStringLiteral("pl")} + arguments);
    const auto lab = desktop.framedWindow(QStringLiteral("Laboratorium"));
    const auto main = desktop.framedWindow(QStringLiteral("Kolidar 2D"));
    if (!main || !lab) return std::nullopt;
    return Opened{main->outer(), lab->outer(), desktop.pixels(*lab)};
}

QString Written(const QTemporaryDir& dir, const char* name, const char* text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(LabAtStart, AFileOrALinkOpensTheLabBesideTheMainWindowWithTheSameSetup) {
    QTemporaryDir dir;
    const std::optional<Opened> byFile = Open({Written(dir, "lekcja.json", kSetup)});
    ASSERT_TRUE(byFile.has_value());
    EXPECT_FALSE(byFile->lab.intersects(byFile->main)) << "beside, not over, the main window";
    // The link as the page makes it: base64url of the file, no padding.
    const QByteArray encoded =
        QByteArray(kSetup).toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    const std::optional<Opened> byLink =
        Open({QStringLiteral("--setup"),
              QStringLiteral("https://example.org/kolidar/#lab=1.") + QString::fromLatin1(encoded)});
    ASSERT_TRUE(byLink.has_value());
    EXPECT_EQ(byLink->lab, byFile->lab);
    EXPECT_TRUE(byLink->labPixels == byFile->labPixels) << "the same lab by link as by file";
    const std::optional<Opened> other = Open({Written(dir, "inna.json", kOtherSetup)});
    ASSERT_TRUE(other.has_value());
    EXPECT_FALSE(other->labPixels == byFile->labPixels) << "another setup shows another lab";
}

}  // namespace
