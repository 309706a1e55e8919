// The file the runs list is kept in between sessions, in the user's data
// folder (on Linux ~/.local/share/Kolidar/runs.txt, after XDG_DATA_HOME),
// in the format of control/run_store.h.  Written whole through a file
// beside it that replaces it only once complete, so that a crash or a full
// disk never leaves half a list.
#pragma once

#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "control/run_store.h"

class KeptRunsFile {
public:
    // runs.txt in QStandardPaths::AppDataLocation; empty where the system
    // names no such folder.
    static QString DefaultPath();

    explicit KeptRunsFile(QString path) : path_(std::move(path)) {}
    const QString& path() const { return path_; }

    struct Read {
        std::vector<control::RunSettings> runs;
        // The file is there but could not be read or was refused; it is
        // then kept aside as runs.txt.damaged (replacing an older one), and
        // the list starts empty.
        bool unreadable = false;
    };
    // No file yet is an empty list, and no fault.
    Read ReadRuns();
    // Writes `text` unless it is what the file already holds; the system's
    // reason when that failed.
    std::optional<QString> Keep(const std::string& text);

private:
    QString path_;
    std::optional<std::string> kept_;  // what the file holds, as far as known
};
