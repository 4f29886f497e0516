#pragma once

#include <stdexcept>

namespace quellborian {

/// A file or storage error. what() is a sentence for the user that names the problem and the file.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A running Quellborian is writing the file. It is untouched, so the program can go on.
class FileInUse : public Failure {
public:
    using Failure::Failure;
};

}  // namespace quellborian
