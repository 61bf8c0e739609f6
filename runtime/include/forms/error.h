// The run time's error: a number and a description, thrown by any operation that fails.
#pragma once

#include <forms/values.h>

namespace forms {

// The language of the run time's own messages (the error message, the no-display line).
enum class Language { Default, Italian };

// Error numbers the run time raises.
namespace errors {
inline constexpr int OutOfMemory = 7;
inline constexpr int Overflow = 6;
inline constexpr int TypeMismatch = 13;
inline constexpr int InvalidProcedureCall = 5;
inline constexpr int InvalidPropertyValue = 380;
inline constexpr int CannotCreateObject = 429;
inline constexpr int MemberNotFound = 438;
inline constexpr int WrongArgumentCount = 450;
inline constexpr int Internal = 51;
}  // namespace errors

class Error {
  public:
    // An error with the catalogue's description of `number` in the default language.
    explicit Error(int number);
    // An error whose description adds a detail to the catalogue's text.
    Error(int number, String detail);

    int number() const { return number_; }
    // The description shown to the user, in `language`.
    String description(Language language) const;

  private:
    int number_;
    String detail_;
};

}  // namespace forms
