#pragma once

// The one failure a calculation raises. A Calculate handler shows its error text for any cause;
// the cause is there for the tests and the fuzz targets.

#include <exception>

namespace grimhollow {

class CalculationError : public std::exception {
public:
    enum class Cause { NotANumber, Overflow, FloatingFault };

    explicit CalculationError(Cause cause) noexcept : cause_(cause) {}
    Cause cause() const noexcept { return cause_; }
    const char* what() const noexcept override;

private:
    Cause cause_;
};

} // namespace grimhollow
