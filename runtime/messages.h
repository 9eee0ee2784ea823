// SPDX-License-Identifier: MIT
// The program's messages of refusal and failure as values: an id and what the
// message names (the field, the limit, the value typed, the file, the
// operating system's reason). The core raises them and never words them; one
// table (runtime/message_table.cpp) words each id twice: for the command line,
// in the texts it has always printed, and for the windows and the book, in
// Chinese.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace crackcheck {

enum class MessageId : uint16_t {
  // The computation's run-time errors (runtime/arith.cpp, runtime/convert.cpp).
  DivisionByZero,
  InvalidOperation,
  FloatOverflow,
  IntegerOverflow,
  NotAnInteger,  // the text typed
  NotAFloat,     // the text typed
  // A typed crack width limit at or below 0: the established report's words,
  // and the clause editions'.
  LimitNotPositive,
  ClauseLimitNotPositive,
  // The clause editions' refusals of a member's inputs (checks/).
  WebWidth,
  Height,
  AsRange,
  AsCompRange,
  TopFlangeWidth,
  TopFlangeHeight,
  BottomFlangeWidth,
  BottomFlangeHeight,
  FlangeDepth,
  SteelDistances,
  AxialForce,      // the force's symbol, Nk or Nq
  NegativeMoment,  // the moment's symbol, Mk or Mq
  Moment,          // the moment's symbol
  Length,
  SteelGrade,
  CraneNotFlexural,
  MeshNotFlexural,
  MeshEdition,
  MeshNotBeam,
  MeshCover,     // the cover cs in mm
  CraneNotBeam,  // the edition's note on the crane factor ("第 7.1.2 条注 1")
  // The deflection check's inputs.
  Span,
  CompressionSteelArea,
  MqNegative,
  MqAboveMk,
  Coefficient,
  Camber,
  Support,
  DeflectionLimit,
  ConcreteEc,
  // Bounds no member of a building reaches, which keep the sheet, the book's
  // drawing and the memory they take within reason.
  StripWidth,      // b as typed, the widest strip
  BarsBySpacing,   // the group's command-line name, its Chinese name, the group, the bars, b, the most bars
  CamberAbove,     // the camber, the largest camber
  IdTooLong,       // the identifier's characters, the most
  SpacingAboveWidth,  // the group's command-line name, its Chinese name, the group, b
  // A typed ωlim above 0 that no double holds as a normal number.
  LimitTooSmall,
  LimitTooLarge,
  // The established report's verdict on a negative ωmax: the width as the
  // status bar shows it ("-1.095").
  NegativeCrackWidth,
  // The capacity check's inputs.
  DesignMomentMissing,
  DesignMoment,
  ConcreteFc,
  SteelFyPrime,
  DesignForceMissing,
  DesignForce,
  DesignMomentNegative,
  M1Ratio,
  CapacityRectangularOnly,  // the section type's item
  SlendernessAboveTable,    // l0 / b
  CompressionBarsAndArea,
  // Bar groups as read from the form (design/): the group's name, the text.
  BarGroupText,
  // Bars by spacing: the group's name and the group (Φ12@150) first.
  SpacingEdition,      // then the edition's item and the editions that take them
  SpacingNotPositive,  //
  SpacingDiameter,     // then the diameter and the list of diameters
  // An input named by its command-line name (design/inputs.cpp): the reason
  // after "load-case: ".
  NotOneOf,                 // the value, the accepted values
  NotABarGroup,             // the value, the most bars in a group, the diameters
  SurfaceContradictsGrade,  // the surface, the grade, its bars' surface, the edition's word and item
  PlainBars,
  RibbedBars,
  MeshNotInEdition,        // the edition's word and item
  MeshNotForKind,          // the kind's word and item
  MeshCoverOption,         // the cover as typed, the option that holds it (--cover or --c)
  CraneNotForKind,         // the kind's word and item
  DeflectionNotInEdition,  // the edition's word and item
  CapacityNotInEdition,    // the edition's word and item
  CapacityNotInBending,    // the load case's word and item
  SymmetricNotInEdition,   // the edition's word and item
  SymmetricNotInCompression,  // the load case's word and item
  KindNotInEdition,        // the edition's word and item
  CoverAndConcreteCover,   //
  ConcreteCoverInEdition,  // the edition's word and item
  MemberTypeNotInEdition,  // the edition's word and item
  // The materials an edition refuses (GB/T 50010-2010 (2024 edition) 4.2.1
  // and 4.1.2), raised by the input and by the compute: the grade, the
  // edition's item and English name, then the lowest grade and the article
  // (the steel's grade last where the concrete is refused for it).
  SteelNoLongerUsed,          // the grade, the item, the English name, the article
  ConcreteBelowLowest,        // the concrete, the item, the English name, the lowest grade, the article
  ConcreteBelowLowestWith500,  // the same, then the steel grade
  // The actions combined by GB 55001-2021 (design/inputs.cpp, checks/combination.cpp).
  CombinedAndActions,        // the combined value's option, the action's option
  ActionNeedsInput,          // the input given, the input it needs
  NegativePermanentAlone,    // MGk as typed
  PsiOutOfRange,             // the ψ's symbol, the value
  // Member files (design/member_file.cpp); the file is its path in quotes or
  // the StandardInput message.
  StandardInput,
  CannotRead,      // the file, the operating system's reason
  FileTooLarge,    // the file, the most bytes
  NotJson,         // the file, the line, the column, the parser's reason
  NotAnObject,     // the file
  NoFormat,        // the file
  OtherFormat,     // the file, the format found
  NoVersion,       // the file
  OtherVersion,    // the file, the version found, the version read
  UnknownKey,      // the file, the key
  ExpectedString,  // the file, the key
  ExpectedNumber,  // the file, the key
  FileInput,       // the file, the input's name, the reason (a message above)
  // Project files (a project's members in one file).
  ProjectMember,         // the file, the member's place (1-based)
  ProjectFileTooLarge,   // the file, the most bytes
  ProjectOtherFormat,    // the file, the format found
  ExpectedArray,         // the file, the key
  ExpectedObject,        // the file, the key
  TooManyMembers,        // the file, the members, the most
  MemberIdUsed,          // the identifier another member of the project has
  // A value a window's field holds: the field's label as the window shows it
  // ("弯矩值MK"), the reason (a message above).
  FieldValue,
  // The fonts the documents are set in (book/pdf_font.cpp).
  FontUnreadable,  // the path, the operating system's reason or FontOverLimit, the Debian package
  FontOverLimit,
  FontHoldsNoFace,  // the path
  FontNotSubset,    // the path
  // The command line's usage errors (cli/): an option is named without its
  // dashes, a value as it was typed (echoed).
  UnexpectedArgument,       // the argument
  UnknownOption,            // the option
  TakesNoValue,             // the option
  NeedsValue,               // the option
  OptionNotUtf8,            // the option
  FileNameEmpty,            // the option
  FolderNameEmpty,          // the option
  StandardInputTaken,       //
  NotAnEncoding,            // the option, the value
  SuggestCount,             // the value
  OptionInput,              // the option, the reason (a message)
  SaveMemberWithBatch,      //
  SaveMemberToOutput,       //
  BookWithOthers,           //
  ReportDirNeedsBatch,      //
  OverwriteNeedsReportDir,  //
  BomNeedsBatch,            //
  BomWithJson,              //
  BomWithGbk,               //
  InputEncodingNeedsBatch,  //
  BookSuffix,               // the path, the suffixes ("a .docx nor a .pdf")
  BookIsMemberFile,         // the path
  ReportDirNotEmpty,        // the folder
  ReportDirInUse,           // the folder
  // A batch file's usage errors: the line, then what is wrong with it.
  BatchLine,          // the line, the reason (a message below or an option's)
  NoHeaderLine,       // the file shown
  Utf16Batch,         // the file shown
  ColumnTwice,        // the column
  UnknownColumn,      // the column
  FieldNotGbk,        // the column
  FieldNotUtf8,       // the column
  FieldCount,         // the fields, the header's
  RecordTooLong,      // the most bytes
  UnterminatedQuote,  //
  TextAfterQuote,     //
  QuoteInUnquoted,    //

  Count  // not a message: the number of ids
};

struct Message;

// One value a message names: a text shown as it is (a field's symbol, a
// number, a path), an operating system's reason ("No space left on device"),
// which the windows' form words in Chinese, or a message of its own (a reason,
// the file), worded in the same language as the message around it.
struct MessageArg {
  enum class Kind : uint8_t { Text, Reason, Message };
  MessageArg(std::string value) : kind(Kind::Text), text(std::move(value)) {}
  MessageArg(const char* value) : kind(Kind::Text), text(value) {}
  MessageArg(Message value);
  static MessageArg Reason(std::string reason);

  Kind kind;
  std::string text;
  std::shared_ptr<const Message> message;
};

struct Message {
  // Throws std::logic_error when `values` are not as many as the id's forms name.
  Message(MessageId which, std::vector<MessageArg> values = {});

  MessageId id;
  std::vector<MessageArg> args;
};

// The two forms of a message: %1 … %9 stand for its values, %% for a percent
// sign. `keptByEstablished`: the established report's window shows the
// command line's form (its conversion messages, as the founding program
// wrote them).
struct MessageForms {
  MessageId id;
  int args;  // the number of values
  const char* commandLine;
  const char* window;
  bool keptByEstablished = false;
};

// The table's row of an id.
const MessageForms& FormsOf(MessageId id);

// The command line's words: the batch summary's error column, --json's error
// fields, standard error.
std::string CommandLineText(const Message& message);

// The windows' and the book's words, in Chinese; with `established`, the
// established report's conversion messages stay as that report wrote them.
std::string WindowText(const Message& message, bool established);

// An operating system's reason ("No space left on device", "Access denied")
// in Chinese; one the table does not know is kept in parentheses after a
// general Chinese phrase.
std::string SystemReason(const std::string& reason);

}  // namespace crackcheck
