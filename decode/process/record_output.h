#pragma once
// Everything the decode command writes to standard output, numbers and errors, text and JSON,
// goes through this one buffer of bounded size, a record at a time (a number's text, a JSON
// line). It is written out when it is full, or after every record on a terminal, so memory
// stays flat whatever the input; into a pipe only as many whole records as it has room for. A
// termination lets the write under way finish its record and starts no other; a failed write is
// kept as the output's failure, after which nothing more is written, for the command to end the run
// with.
#include <cstddef>
#include <string>
#include <vector>

namespace trevo {

class RecordOutput {
 public:
  RecordOutput(int fd, bool every_record);
  RecordOutput(const RecordOutput&) = delete;
  RecordOutput& operator=(const RecordOutput&) = delete;

  // Where the record under way is appended.
  std::string& Buffer() { return buffer_; }
  // The record appended since the last call is whole: it may go out.
  void EndRecord();
  // Writes every whole record; at the end of the run, and before a message that must follow
  // them.
  void Flush();
  // Drops what was appended since the last whole record.
  void DropUnfinished();
  // The errno of the write that failed (EIO for one that wrote nothing), or 0.
  int Failure() const { return failure_; }

 private:
  void WriteOut();
  std::size_t WholeRecordsFitting(std::size_t done, std::size_t end) const;
  std::size_t NextRecordEnd(std::size_t done) const;
  bool WaitForPipeRoom(std::size_t need);

  int fd_;
  bool every_record_;
  bool pipe_;  // written a whole record at a time, as room comes
  int failure_ = 0;
  std::string buffer_;
  // Where each whole record in the buffer ends, so that a termination cuts on one.
  std::vector<std::size_t> record_ends_;
};

}  // namespace trevo
