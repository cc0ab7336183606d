/*
 * Keeps the whole menu structure in one table and turns its rows into captions. A row holds a
 * command name, a text function or a fixed caption, and a shortcut. Because the function is stored
 * and not its result, a caption is fetched anew at each kuvateksti() call, while text already put
 * in a menu stays as it was. Windows walk the table through valikkoMaaritys(); etsiValikkoKohta()
 * searches the same rows by name.
 */
#include "shell/valikkomaaritys.h"

#include "shell/komentonimet.h"
#include "texts/tk_kielet.h"

namespace tk = tk_kielet;

QString ValikkoKohta::kuvateksti() const
{
    // The text function wins when a row has both. A row such as HelpReadMe has none and gives its
    // fixed "Read Me"; a separator gives "-", which tkIkkuna replaces with an empty text.
    return teksti ? QString::fromStdString(teksti()) : QString::fromUtf8(kiinteaTeksti);
}

QString Valikko::kuvateksti() const
{
    // The same choice for a menu's title; HelpMenu is the one menu here without a text function,
    // so its title is the fixed "Help".
    return teksti ? QString::fromStdString(teksti()) : QString::fromUtf8(kiinteaTeksti);
}

// NOLINTNEXTLINE(readability-function-size): the menu table itself
const std::vector<Valikko>& valikkoMaaritys()
{
    // Ctrl stands for the Command key; Open stays on the digit zero.
    static const std::vector<Valikko> valikot = {
        {"FileMenu",
         tk::Menu_FileMenu_ItemText,
         "",
         {
             {komento::FileUusiProje, tk::MenuUusiProjekti, "", ""},
             {komento::FileOpen, tk::Menu_FileOpen_ItemText, "", "Ctrl+0"},
             {komento::FileUusi, tk::Menu_FileUusi_ItemText, "", "Ctrl+N"},
             {komento::FileClose, tk::Menu_Sulje_akkuna, "", "Ctrl+W"},
             {"UntitledMenu8", nullptr, "-", ""},
             {komento::FileSave, tk::Menu_FileSave_ItemText, "", "Ctrl+S"},
             {komento::FileSaveAs, tk::Menu_FileSaveAs_ItemText, "", ""},
             {"UntitledMenu7", nullptr, "-", ""},
             {komento::FileImport, tk::Menu_FileImport_ItemText, "", ""},
             {komento::FileExport, tk::Menu_FileExport_ItemText, "", ""},
             {komento::FileExportAs, tk::Menu_FileExportAs_ItemText, "", ""},
             {komento::TalleHTML, tk::htmllukkari_tee_ryhmille_menukomento, "", ""},
             {"UntitledMenu6", nullptr, "-", ""},
             {komento::FilePageSetUp, tk::Menu_FilePageSetUp_ItemText, "", ""},
             {komento::FilePrint, tk::Menu_FilePrint_ItemText, "", "Ctrl+P"},
             {komento::FilePrintAll, tk::Menu_FilePrint_all_ItemText, "", ""},
             {"UntitledMenu5", nullptr, "-", ""},
             {komento::FileQuit, tk::Menu_FileQuit_ItemText, "", "Ctrl+Q"},
         }},
        {"EditMenu",
         tk::Menu_EditMenu_ItemText,
         "",
         {
             {komento::EditUndo, tk::Menu_EditUndo_ItemText, "", "Ctrl+Z"},
             {"UntitledMenu4", nullptr, "-", ""},
             {komento::EditCut, tk::Menu_EditCut_ItemText, "", "Ctrl+X"},
             {komento::EditCopy, tk::Menu_EditCopy_ItemText, "", "Ctrl+C"},
             {komento::EditPaste, tk::Menu_EditPaste_ItemText, "", "Ctrl+V"},
             {komento::EditClear, tk::Menu_EditClear_ItemText, "", ""},
             {"UntitledMenu3", nullptr, "-", ""},
             {komento::ExtraOptiot, tk::Menu_ExtraOptiot_ItemText, "", "Ctrl+,"},
         }},
        {"ToolsMenu",
         tk::Menu_ToolsMenu_ItemText,
         "",
         {
             {komento::ExtraLuonti, tk::Menu_ExtraLuonti_ItemText, "", ""},
             {komento::ExtraLukuj, tk::Menu_ExtraLukuj_ItemText, "", ""},
             {"UntitledMenu2", nullptr, "-", ""},
             {komento::ExtraSyotto, tk::Menu_ExtraSyotto_ItemText, "", ""},
             {komento::ExtraAineSyotto, tk::Menu_ExtraAineSyotto_ItemText, "", ""},
             {komento::ToolsAikaGene, tk::Menu_ToolsAikaGene_ItemText, "", ""},
             {"UntitledMenu1", nullptr, "-", ""},
             {komento::ToolsTuonti, tk::Menu_ToolsTuonti_ItemText, "", ""},
             {komento::ToolsVienti, tk::Menu_ToolsVienti_ItemText, "", ""},
             {"UntitledMenu0", nullptr, "-", ""},
             {komento::ToolsOptionTools, tk::Menu_ToolsOptionTools_ItemText, "", ""},
             {komento::konfliktitauki, tk::konflikti_ikkuna_nayta, "", ""},
         }},
        {"WindowMenu",
         tk::Ikkunamenuteksti,
         "",
         {
             {komento::WindowMinimizeWindow, tk::MenuPienenna, "", "Ctrl+M"},
             {komento::WindowZoomWindow, tk::MenuZoomaa, "", ""},
             {"WindowSeparator1", nullptr, "-", ""},
             {komento::WindowBringAllToFront, tk::MenuTuoKaikkiEteen, "", ""},
             {"WindowSeparator3", nullptr, "-", ""},
             {komento::Appleabout, tk::Menu_About, "", ""},
         }},
        {"HelpMenu",
         nullptr,
         "Help",
         {
             {komento::HelpHelpTuntikaari, tk::Menu_Help_TuntikaariHelp, "", "Ctrl+?"},
             {komento::HelpTutorial, nullptr, "Tutorial", ""},
             {komento::HelpReadMe, nullptr, "Read Me", ""},
             {komento::HelpLicenseAgreement, nullptr, "License Agreement", ""},
         }},
    };
    // Built at the first call and kept until the program ends, so references and pointers to its
    // rows stay valid. A new row needs a name of its own, separators included, because the lookups
    // by name stop at the first match. That name also becomes the action's object name and so the
    // command that kasitteleKomento() receives; a row whose name no handler knows would show an
    // item that does nothing. Rows appear in the menus in the order they have here.
    return valikot;
}

// Covers the items, separators among them, but not the menus themselves: "FileMenu" gives null.
// The result points into the static table and must not be deleted.
const ValikkoKohta* etsiValikkoKohta(const QString& nimi)
{
    // The loops go by reference because the address of a row is returned; a copy would be gone by
    // then. The whole name must match, case included: "WindowSeparator3" passes File, Edit and
    // Tools and is found as the fifth row of the Window menu.
    for (const auto& valikko : valikkoMaaritys())
        for (const auto& kohta : valikko.kohdat)
            if (nimi == QLatin1String(kohta.nimi))
                return &kohta;
    return nullptr;
}
