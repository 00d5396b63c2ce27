#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Velmor {

/// The root of everything the game throws. The frame loop logs it and goes on.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The operation does not suit the state that its object is in.
class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentNullException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

class IndexOutOfRangeException : public Exception {
public:
    using Exception::Exception;
};

class KeyNotFoundException : public Exception {
public:
    using Exception::Exception;
};

/// An empty pointer, optional or handle was followed.
class NullReferenceException : public Exception {
public:
    using Exception::Exception;
};

class InvalidCastException : public Exception {
public:
    using Exception::Exception;
};

/// A text is not in the form that its reader expects.
class FormatException : public Exception {
public:
    using Exception::Exception;
};

class NotSupportedException : public Exception {
public:
    using Exception::Exception;
};

class NotImplementedException : public Exception {
public:
    using Exception::Exception;
};

class IOException : public Exception {
public:
    using Exception::Exception;
};

/// Several errors at once, as a group of tasks reports them.
class AggregateException : public Exception {
public:
    explicit AggregateException(std::vector<std::exception_ptr> errors)
        : Exception("One or more errors occurred."), m_errors(std::move(errors)) {}

    const std::vector<std::exception_ptr>& InnerExceptions() const { return m_errors; }

private:
    std::vector<std::exception_ptr> m_errors;
};

[[noreturn]] void ThrowNullReference(const std::type_info& type);
[[noreturn]] void ThrowInvalidCast(const std::type_info& from, const std::type_info& to);

/// A C++ type's name without namespaces, for messages.
std::string SimpleName(const std::type_info& type);

} // namespace Velmor
