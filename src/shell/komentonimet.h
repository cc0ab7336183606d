// The names of the menu commands, one constant each, so a mistyped name fails
// to compile instead of quietly matching nothing. The menu definition and
// every handler use these.
#pragma once

namespace komento
{
// Each value spells its constant's own identifier, capitals included. The handlers compare these
// texts exactly, so a changed letter makes a different command.
inline constexpr char Appleabout[] = "Appleabout";
inline constexpr char EditClear[] = "EditClear";
inline constexpr char EditCopy[] = "EditCopy";
inline constexpr char EditCut[] = "EditCut";
inline constexpr char EditPaste[] = "EditPaste";
// Turned off during a build even when a handler has enabled it.
inline constexpr char EditUndo[] = "EditUndo";
// The Extra names also serve as keys in the window factory registry, so an area that registers
// with a string literal must spell it exactly the same.
inline constexpr char ExtraAineSyotto[] = "ExtraAineSyotto";
inline constexpr char ExtraLukuj[] = "ExtraLukuj";
inline constexpr char ExtraLuonti[] = "ExtraLuonti";
inline constexpr char ExtraOptiot[] = "ExtraOptiot";
inline constexpr char ExtraSyotto[] = "ExtraSyotto";
inline constexpr char FileClose[] = "FileClose";
inline constexpr char FileExport[] = "FileExport";
inline constexpr char FileExportAs[] = "FileExportAs";
inline constexpr char FileImport[] = "FileImport";
inline constexpr char FileOpen[] = "FileOpen";
inline constexpr char FilePageSetUp[] = "FilePageSetUp";
inline constexpr char FilePrint[] = "FilePrint";
inline constexpr char FilePrintAll[] = "FilePrintAll";
inline constexpr char FileQuit[] = "FileQuit";
inline constexpr char FileSave[] = "FileSave";
inline constexpr char FileSaveAs[] = "FileSaveAs";
// Not the same command as FileUusiProje below: the build lock covers that one and leaves this one
// alone.
inline constexpr char FileUusi[] = "FileUusi";
inline constexpr char FileUusiProje[] = "FileUusiProje";
inline constexpr char HelpHelpTuntikaari[] = "HelpHelpTuntikaari";
inline constexpr char HelpLicenseAgreement[] = "HelpLicenseAgreement";
inline constexpr char HelpReadMe[] = "HelpReadMe";
inline constexpr char HelpTutorial[] = "HelpTutorial";
inline constexpr char TalleHTML[] = "TalleHTML";
inline constexpr char ToolsAikaGene[] = "ToolsAikaGene";
inline constexpr char ToolsOptionTools[] = "ToolsOptionTools";
inline constexpr char ToolsTuonti[] = "ToolsTuonti";
inline constexpr char ToolsVienti[] = "ToolsVienti";
// This and the two names below are handled by the shared target in ikkunavalikko.cpp, after the
// front window has had its turn.
inline constexpr char WindowBringAllToFront[] = "WindowBringAllToFront";
inline constexpr char WindowMinimizeWindow[] = "WindowMinimizeWindow";
inline constexpr char WindowZoomWindow[] = "WindowZoomWindow";
// Begins with a small letter, unlike the other names, and must stay so, as the factory registry
// uses this spelling too.
inline constexpr char konfliktitauki[] = "konfliktitauki";
} // namespace komento
