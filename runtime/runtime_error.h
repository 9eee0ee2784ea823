// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <stdexcept>
#include <string>

// The computation is written for the x87 80-bit extended type; on a platform
// whose long double is narrower the report would print other digits.
static_assert(std::numeric_limits<long double>::digits == 64,
              "crackcheck needs the 80-bit extended long double (64-bit significand)");

namespace crackcheck {

// The one error type of the computation: conversion errors, floating-point
// errors and integer overflow. It carries the message exactly as the user sees it.
class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(const std::string& message) : std::runtime_error(message) {}
};

namespace messages {
inline constexpr const char* kDivByZero = "Floating point division by zero";
inline constexpr const char* kInvalidOp = "Invalid floating point operation";
inline constexpr const char* kFloatOverflow = "Floating point overflow";
inline constexpr const char* kIntOverflow = "Integer overflow";
}  // namespace messages

}  // namespace crackcheck
