#pragma once

#include "packer/Files.h"

#include <set>
#include <string>
#include <vector>

namespace packer {

/// One run of the packer: where the content lies, which files the result depends on, and what was wrong with them.
class Job {
public:
    Job(Path contentFolder, Path generatedFolder)
        : contentFolder_(std::move(contentFolder)), generatedFolder_(std::move(generatedFolder)) {}

    Path contentPath(const Path& relative) const { return contentFolder_ / relative; }
    /// Where one step of the build leaves a file for a later one.
    Path generatedPath(const Path& relative) const { return generatedFolder_ / relative; }

    /// Notes that the result must be made again when `file` changes, and returns the file.
    Path dependOn(const Path& file);
    /// The dependencies as one rule in Make's syntax.
    std::string dependencyRule(const Path& output) const;

    /// Notes a fault in a source. The work goes on, so that one run reports every fault.
    void fault(const Path& file, const std::string& text);
    const std::vector<std::string>& faults() const { return faults_; }

private:
    Path contentFolder_;
    Path generatedFolder_;
    std::set<Path> dependencies_;
    std::vector<std::string> faults_;
};

} // namespace packer
