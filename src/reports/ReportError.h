#pragma once

#include <stdexcept>

namespace reports {

// A report that cannot be built: an unknown report, a missing template or
// staging table, a broken template. Its text is for the user.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace reports
