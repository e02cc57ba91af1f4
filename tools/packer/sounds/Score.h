#pragma once

#include "packer/Job.h"
#include "packer/sounds/Recording.h"

#include <QStringList>
#include <QTemporaryDir>
#include <optional>
#include <string>

namespace packer {

/// A file of tunes in ABC notation. The lines `%%loudness DECIBELS` and `%%loop SECONDS` say how they are finished.
class Score {
public:
    Score(Job& job, const Path& file);

    /// The tune with that `X:` number, as MP3. Throws `std::runtime_error`.
    std::string perform(int tune) const;

private:
    Recording synthesise(int tune) const;
    void finish(Recording& recording) const;
    std::string compress(const Recording& recording) const;

    std::optional<double> directive(const QString& name) const;
    /// Runs a program in the scratch folder and returns what it printed.
    QString run(const QString& program, const QStringList& arguments) const;
    Path scratchFile(const char* name) const { return scratch_.filePath(name).toStdString(); }
    [[noreturn]] void fail(const std::string& text) const;

    Path file_;
    QString text_;
    QTemporaryDir scratch_;
};

} // namespace packer
