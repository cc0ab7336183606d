// How the windows report exceptions. No exception may cross Qt's event loop:
// every slot and event handler that runs our logic catches at its edge and
// reports the program's way:
//
//   suojaa("pknflt", [&] { ... });   // "Error oob pknflt" / "Error noe pknflt"
//
// An index out of range (std::out_of_range, as vector::at throws) is "oob";
// a missing object (NilObjectException, std::bad_optional_access,
// std::bad_function_call, std::bad_weak_ptr, std::bad_any_cast) is "noe";
// any other kind goes to DBCModule::HandleException: its kind and place to
// standard error and a message box.
#pragma once

#include <QString>

#include <exception>
#include <stdexcept>

// A missing object where one was required.
class NilObjectException : public std::runtime_error
{
  public:
    NilObjectException() : std::runtime_error("NilObjectException") {}
};

// "Error oob <paikka>", "Error noe <paikka>" or empty for other exceptions.
// The builder's routines write theirs in lower case (pienella true).
QString virheTeksti(std::exception_ptr e, const QString& paikka, bool pienella = false);

// Shows virheTeksti in a message box; other kinds go to HandleException.
void naytaVirhe(std::exception_ptr e, const QString& paikka, bool pienella = false);

template <class F> void suojaa(const char* paikka, F&& f)
{
    try {
        f();
    } catch (...) {
        naytaVirhe(std::current_exception(), QString::fromLatin1(paikka));
    }
}

// Contract checks.
class RequireException : public std::logic_error
{
  public:
    RequireException() : std::logic_error("RequireException") {}
};
class EnsureException : public std::logic_error
{
  public:
    EnsureException() : std::logic_error("EnsureException") {}
};
class CheckException : public std::logic_error
{
  public:
    CheckException() : std::logic_error("CheckException") {}
};

namespace DBCModule
{
// Console logging: off for the whole run unless a caller turns it on.
extern bool LogExceptionsToConsole;

void Require(bool ehto);
void Ensure(bool ehto);
// The name under which the log shows an exception.
QString ExceptionName(std::exception_ptr e);
// Logs (when console logging is on) and raises e again; never returns.
[[noreturn]] void LogException(std::exception_ptr e, const QString& paikka);
// Ends e's travel: writes its kind and place to standard error and tells
// the user in a message box. Used by the windows' File > Close handlers.
void HandleException(std::exception_ptr e, const QString& paikka);
// One line to the console (standard error).
void TellConsole(const QString& viesti);
} // namespace DBCModule
