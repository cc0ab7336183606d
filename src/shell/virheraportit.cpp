/*
 * Turns a caught exception into what the user and the error log see. naytaVirhe() asks
 * virheTeksti() for a short text, which exists for the oob and noe kinds; an empty text sends the
 * exception to DBCModule::HandleException(), which writes to standard error and shows a general
 * message. LogExceptionsToConsole decides which function writes the kind and place, and how the
 * message is worded.
 */
#include "shell/virheraportit.h"

#include "shell/dialogit.h"

#include <any>
#include <cstdio>
#include <functional>
#include <memory>
#include <new>
#include <optional>

namespace
{
enum class Laji { Oob, Noe, Muu };

// An exception_ptr does not tell its type, so it is thrown again and sorted by the catch clauses.
// e must not be null; virheTeksti() checks that first. Other logic errors, such as
// std::length_error, come out as Muu.
Laji luokittele(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const std::out_of_range&) {
        return Laji::Oob;
    } catch (const NilObjectException&) {
        return Laji::Noe;
    } catch (const std::bad_optional_access&) {
        return Laji::Noe;
    } catch (const std::bad_function_call&) {
        return Laji::Noe;
    } catch (const std::bad_weak_ptr&) {
        return Laji::Noe;
    } catch (const std::bad_any_cast&) {
        return Laji::Noe;
    } catch (...) {
        return Laji::Muu;
    }
}
} // namespace

QString virheTeksti(std::exception_ptr e, const QString& paikka, bool pienella)
{
    if (!e)
        return {};
    QString alku;
    switch (luokittele(e)) {
    case Laji::Oob:
        alku = QStringLiteral("Error oob ");
        break;
    case Laji::Noe:
        alku = QStringLiteral("Error noe ");
        break;
    case Laji::Muu:
        // Empty is the sign by which naytaVirhe() picks HandleException().
        return {};
    }
    // Only the prefix is lowered, the place keeps its case: "Error oob " and "Abc" give "error oob
    // Abc".
    if (pienella)
        alku = alku.toLower();
    return alku + paikka;
}

void naytaVirhe(std::exception_ptr e, const QString& paikka, bool pienella)
{
    if (!e)
        return;
    const QString teksti = virheTeksti(e, paikka, pienella);
    try {
        // Any other kind (running out of memory, a logic error) is not
        // swallowed: its kind goes to the error log and the user is told.
        if (teksti.isEmpty())
            DBCModule::HandleException(e, paikka);
        else
            dialogit::naytaViesti(teksti);
    } catch (...) {
        // Reporting must never throw on into Qt.
    }
}

namespace DBCModule
{
bool LogExceptionsToConsole = false;

// The exceptions of both contract checks fall under Muu in luokittele(), so naytaVirhe() reports
// them through HandleException().
void Require(bool ehto)
{
    if (!ehto)
        throw RequireException();
}

void Ensure(bool ehto)
{
    if (!ehto)
        throw EnsureException();
}

// Sorts more coarsely than luokittele(): a std::bad_optional_access that reaches HandleException()
// directly, as from File > Close, is logged as RuntimeException.
QString ExceptionName(std::exception_ptr e)
{
    try {
        std::rethrow_exception(e);
    } catch (const NilObjectException&) {
        return QStringLiteral("NilObjectException");
    } catch (const std::out_of_range&) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const RequireException&) {
        return QStringLiteral("RequireException");
    } catch (const EnsureException&) {
        return QStringLiteral("EnsureException");
    } catch (const CheckException&) {
        return QStringLiteral("Assertion Exception");
    } catch (const std::bad_alloc&) {
        return QStringLiteral("OutOfMemoryException");
    } catch (...) {
        return QStringLiteral("RuntimeException");
    }
}

void TellConsole(const QString& viesti)
{
    std::fprintf(stderr, "%s\n", viesti.toLocal8Bit().constData());
    std::fflush(stderr);
}

void LogException(std::exception_ptr e, const QString& paikka)
{
    if (LogExceptionsToConsole) {
        TellConsole(QStringLiteral("Exception type: ") + ExceptionName(e));
        TellConsole(QStringLiteral("Location: ") + paikka);
    }
    // Thrown whatever the setting is; HandleException() relies on this to reach its catch block.
    std::rethrow_exception(e);
}

void HandleException(std::exception_ptr e, const QString& paikka)
{
    // Standard error is this program's error log, so the kind and the place
    // always go there, whatever the console setting.
    if (!LogExceptionsToConsole) {
        // With console logging on, LogException() below writes these two lines instead, so they
        // appear once either way.
        TellConsole(QStringLiteral("Exception type: ") + ExceptionName(e));
        TellConsole(QStringLiteral("Location: ") + paikka);
    }
    try {
        // Thrown only to read what(); an exception not derived from std::exception has no text, so
        // it gets no Message line.
        std::rethrow_exception(e);
    } catch (const std::exception& x) {
        TellConsole(QStringLiteral("Message: ") + QString::fromLocal8Bit(x.what()));
    } catch (...) {
    }
    try {
        LogException(e, paikka);
    } catch (...) {
        TellConsole(QStringLiteral("----------------------------"));
        dialogit::naytaViesti(
            LogExceptionsToConsole
                ? QStringLiteral(
                      "An exception was thrown.  Please check the Console for more details.")
                : QStringLiteral(
                      "An exception was thrown.  Please see the error log for more details."));
    }
}
} // namespace DBCModule
