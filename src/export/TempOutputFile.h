#pragma once

#include <QString>

// The file an export writes into: a temporary file beside the target, renamed over the
// target only when everything was written, so a failed or cancelled export leaves neither a
// half-written clip nor a damaged older file of that name. One thread.
class TempOutputFile {
 public:
  explicit TempOutputFile(const QString& target);
  ~TempOutputFile();  // removes the temporary file unless it was committed
  TempOutputFile(const TempOutputFile&) = delete;
  TempOutputFile& operator=(const TempOutputFile&) = delete;

  // Creates the temporary file (empty). False with *error when the folder is missing or not
  // writable.
  bool Create(QString* error);
  QString TempPath() const { return tempPath_; }
  QString Target() const { return target_; }

  // Replaces the target with the temporary file.
  bool Commit(QString* error);
  // Removes the temporary file now.
  void Discard();

 private:
  QString target_;
  QString tempPath_;
  bool committed_ = false;
};
