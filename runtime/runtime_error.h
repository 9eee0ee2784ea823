// SPDX-License-Identifier: MIT
#pragma once

#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "runtime/messages.h"

// The computation is written for the x87 80-bit extended type; on a platform
// whose long double is narrower the report would print other digits.
static_assert(std::numeric_limits<long double>::digits == 64,
              "crackcheck needs the 80-bit extended long double (64-bit significand)");

namespace crackcheck {

// The one error type of the computation: conversion errors, floating-point
// errors, integer overflow and the refusals of inputs. It carries its message
// as an id and values (messages.h); what() is the command line's text.
class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(Message message)
      : std::runtime_error(CommandLineText(message)), message_(std::move(message)) {}
  // An error of a value typed into a field: `field` is the form's control
  // ("Edit8"), which the windows name by its label and give the focus. The
  // text is the same as without it.
  static RunTimeError OfField(Message message, std::string field) {
    RunTimeError error(std::move(message));
    error.field_ = std::move(field);
    return error;
  }
  const Message& message() const { return message_; }
  // The control whose text raised it; "" for an error of no one field.
  const std::string& field() const { return field_; }

 private:
  Message message_;
  std::string field_;
};

}  // namespace crackcheck
