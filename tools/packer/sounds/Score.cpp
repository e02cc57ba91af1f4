/*
 * Performs a tune from an ABC score and returns it as MP3 bytes. The score goes through abc2midi
 * and fluidsynth to raw floats, is levelled, trimmed and perhaps looped in memory, and then goes
 * through lame. The programs pass files to each other in a scratch directory, where each of them
 * runs, so they are given bare file names. Any failure is thrown with the score's path in front.
 */
#include "packer/sounds/Score.h"

#include <QProcess>
#include <QRegularExpression>
#include <cmath>
#include <stdexcept>

namespace packer {
namespace {

constexpr auto soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double defaultLoudness = -20;
/// Leaves room for the overshoot that MP3 coding adds.
constexpr double highestPeak = -1;
/// A recording that outlasts its loop by more than this has notes, not only their ring, beyond the loop's end.
constexpr double longestRingSeconds = 8;
// Far below any audible tune, so only a recording with practically nothing in it falls under it.
constexpr double silenceDecibels = -100;

/// A small, warm hall.
constexpr auto synthesiserSettings = "set synth.reverb.room-size 0.7\n"
                                     "set synth.reverb.damp 0.45\n"
                                     "set synth.reverb.width 0.9\n"
                                     "set synth.reverb.level 0.7\n";

} // namespace

Score::Score(Job& job, const Path& file) : file_(file), text_(QString::fromStdString(readFile(job.dependOn(file)))) {}

std::string Score::perform(int tune) const {
    Recording recording = synthesise(tune);
    finish(recording);
    return compress(recording);
}

Recording Score::synthesise(int tune) const {
    writeFile(scratchFile("score.abc"), text_.toStdString());
    writeFile(scratchFile("settings"), synthesiserSettings);
    // abc2midi succeeds whatever it finds, and only warns of a bar of the wrong length.
    const QString remarks = run("abc2midi", {"score.abc", QString::number(tune), "-o", "tune.mid"});
    if (remarks.contains("Error") || remarks.contains("Warning"))
        fail(remarks.trimmed().toStdString());
    // The raw file has no header, so the rate and the sample format asked for here must match what
    // `Recording` assumes.
    run("fluidsynth", {"-niq", "-f", "settings", "-r", QString::number(Recording::sampleRate), "-T", "raw", "-O",
                       "float", "-F", "tune.raw", soundFont, "tune.mid"});
    return Recording(readFile(scratchFile("tune.raw")));
}

void Score::finish(Recording& recording) const {
    // Comes first because setting the loudness divides by the loudest energy found.
    if (recording.peakDecibels() < silenceDecibels)
        fail("the tune is silent");
    const double loudness = directive("loudness").value_or(defaultLoudness);
    // Precedes the trimming, whose threshold is an absolute level: at another loudness the tail
    // would be cut elsewhere.
    recording.setLoudness(loudness);
    recording.trimTail();
    if (const auto loop = directive("loop")) {
        // The length may differ either way: for a loop of 60 s, a sound of 66 s passes, but 51 s
        // or 69 s fails. The lower limit also keeps the fold from getting a length of zero.
        if (*loop < 0.1 || std::abs(recording.seconds() - *loop) > longestRingSeconds)
            fail("%%loop does not match the tune, which sounds for " + std::to_string(recording.seconds()) + " s");
        recording.foldIntoLoop(*loop);
    }
    // Measured last, since folding the ring into the start adds samples together and can raise the
    // peak.
    if (recording.peakDecibels() > highestPeak)
        fail("the tune clips at its %%loudness");
}

std::string Score::compress(const Recording& recording) const {
    writeFile(scratchFile("tune.pcm"), recording.toPcm());
    // LAME notes its padding in the file's first frame, which lets a decoder return the exact length.
    run("lame", {"--quiet", "-r", "--little-endian", "-s", QString::number(Recording::sampleRate / 1000.0), "-V", "2",
                 "tune.pcm", "tune.mp3"});
    return readFile(scratchFile("tune.mp3"));
}

// Finds the first line that begins with the directive, so "%%loop 12.5" gives 12.5. Without such a
// line the result is empty and the caller decides what that means.
std::optional<double> Score::directive(const QString& name) const {
    const QRegularExpression line("^%%" + name + " +(-?[0-9.]+)", QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(text_);
    return match.hasMatch() ? std::optional(match.captured(1).toDouble()) : std::nullopt;
}

QString Score::run(const QString& program, const QStringList& arguments) const {
    QProcess process;
    process.setWorkingDirectory(scratch_.path());
    // Joins the error stream to the output, so that the remarks searched by `synthesise` and the
    // text of a failure hold both.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits without a time limit; false here means that the program did not start.
    if (!process.waitForFinished(-1))
        fail(program.toStdString() + " cannot be run");
    const QString output = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        fail(program.toStdString() + " failed: " + output.toStdString());
    return output;
}

void Score::fail(const std::string& text) const {
    throw std::runtime_error(file_.string() + ": " + text);
}

} // namespace packer
