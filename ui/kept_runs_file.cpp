#include "ui/kept_runs_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Far above the largest store the program writes (control::kMostKeptRuns
// short lines): a larger file is not read in at all.
constexpr qint64 kMostBytes = 1 << 20;

}  // namespace

QString KeptRunsFile::DefaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/runs.txt");
}

KeptRunsFile::Read KeptRunsFile::ReadRuns() {
    Read read;
    QFile file(path_);
    if (!file.exists()) return read;
    std::optional<control::ParsedRuns> parsed;
    if (file.size() <= kMostBytes && file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.read(kMostBytes + 1);
        file.close();
        parsed = control::ParseRuns(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    }
    if (parsed && !parsed->problem) {
        read.runs = std::move(parsed->runs);
        kept_ = control::SerializeRuns(control::RunsFrom(read.runs));
        return read;
    }
    read.unreadable = true;
    // Kept aside for whoever wants to look at it; the next run starts a new file.
    const QString aside = path_ + QStringLiteral(".damaged");
    QFile::remove(aside);
    QFile::rename(path_, aside);
    return read;
}

std::optional<QString> KeptRunsFile::Keep(const std::string& text) {
    if (kept_ == text) return std::nullopt;
    // Should the folder not be made, the file's opening says why.
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        return file.errorString();
    }
    kept_ = text;
    return std::nullopt;
}
