#pragma once

#include <QString>
#include <optional>
#include <utility>

// The outcome of an operation that either works or fails for a reason worth telling. Shaped
// like std::expected<void, QString> (which the C++20 library lacks), so it can give way to it.
class [[nodiscard]] Result {
 public:
  Result() = default;
  static Result Failure(QString reason) {
    Result result;
    result.error_ = std::move(reason);
    return result;
  }

  bool has_value() const { return !error_.has_value(); }
  explicit operator bool() const { return has_value(); }
  // The reason of a failure; empty on success.
  QString error() const { return error_.value_or(QString()); }

 private:
  std::optional<QString> error_;
};
