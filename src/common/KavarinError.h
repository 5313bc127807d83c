#pragma once
// The one error type of the model and the computation: a number, the
// program's name as source, and a description.
#include <cstdint>
#include <stdexcept>
#include <string>

namespace kv {

class KavarinError : public std::runtime_error {
public:
    KavarinError(int32_t number, std::string description);
    int32_t Number() const { return number_; }
    const std::string& Description() const { return description_; }
    const std::string& Source() const { return source_; }

private:
    int32_t number_;
    std::string description_;
    std::string source_;
};

// Raises KavarinError with the given number and description; never returns.
[[noreturn]] void RaiseError(int32_t number, const std::string& description);

// Error numbers shared by the model and the computation.
namespace err {
constexpr int32_t AccessorFailure = 30000;
constexpr int32_t NoPlots = 30001;
constexpr int32_t PlotWithoutTrees = 30002;
constexpr int32_t ValueOutOfRange = 30003;
constexpr int32_t SpeciesNotGiven = 30004;
constexpr int32_t SpeciesNotInCatalogue = 30005;
constexpr int32_t BadCrownClass = 30006;
constexpr int32_t TreeDimensionOutOfRange = 30007;
constexpr int32_t AdditionalSpeciesFile = 30008;
constexpr int32_t PlotWithoutIdentifier = 30009;
constexpr int32_t EmptySpeciesCatalogue = 30010;
constexpr int32_t NotARegularFile = 30011;  // a named pipe, socket, device or folder given as a file
constexpr int32_t StoppedByUser = 9999;

// Numbers of the runtime's own failures, kept where the program reports them.
constexpr int32_t InvalidArgument = 5;        // "Invalid procedure call or argument"
constexpr int32_t Overflow = 6;               // "Overflow"
constexpr int32_t SubscriptOutOfRange = 9;    // "Subscript out of range"
constexpr int32_t DivisionByZero = 11;        // "Division by zero"
constexpr int32_t TypeMismatch = 13;          // "Type mismatch"
constexpr int32_t FileNotFound = 53;          // "File not found"
constexpr int32_t InputPastEndOfFile = 62;    // "Input past end of file"
constexpr int32_t FileAccess = 75;            // "Path/File access error"
constexpr int32_t BadFileFormat = 321;        // "Invalid file format"
constexpr int32_t DuplicateKey = 457;
}  // namespace err

}  // namespace kv
