#include "shell/valikkomaaritys.h"

#include "texts/tk_kielet.h"

namespace tk = tk_kielet;

QString ValikkoKohta::kuvateksti() const
{
    return teksti ? QString::fromStdString(teksti()) : QString::fromUtf8(kiinteaTeksti);
}

QString Valikko::kuvateksti() const
{
    return teksti ? QString::fromStdString(teksti()) : QString::fromUtf8(kiinteaTeksti);
}

const std::vector<Valikko>& valikkoMaaritys()
{
    // Ctrl stands for the Command key; Open stays on the digit zero.
    static const std::vector<Valikko> valikot = {
        {"FileMenu",
         tk::Menu_FileMenu_ItemText,
         "",
         {
             {"FileUusiProje", tk::MenuUusiProjekti, "", ""},
             {"FileOpen", tk::Menu_FileOpen_ItemText, "", "Ctrl+0"},
             {"FileUusi", tk::Menu_FileUusi_ItemText, "", "Ctrl+N"},
             {"FileClose", tk::Menu_Sulje_akkuna, "", "Ctrl+W"},
             {"UntitledMenu8", nullptr, "-", ""},
             {"FileSave", tk::Menu_FileSave_ItemText, "", "Ctrl+S"},
             {"FileSaveAs", tk::Menu_FileSaveAs_ItemText, "", ""},
             {"UntitledMenu7", nullptr, "-", ""},
             {"FileImport", tk::Menu_FileImport_ItemText, "", ""},
             {"FileExport", tk::Menu_FileExport_ItemText, "", ""},
             {"FileExportAs", tk::Menu_FileExportAs_ItemText, "", ""},
             {"TalleHTML", tk::htmllukkari_tee_ryhmille_menukomento, "", ""},
             {"UntitledMenu6", nullptr, "-", ""},
             {"FilePageSetUp", tk::Menu_FilePageSetUp_ItemText, "", ""},
             {"FilePrint", tk::Menu_FilePrint_ItemText, "", "Ctrl+P"},
             {"FilePrintAll", tk::Menu_FilePrint_all_ItemText, "", ""},
             {"UntitledMenu5", nullptr, "-", ""},
             {"FileQuit", tk::Menu_FileQuit_ItemText, "", "Ctrl+Q"},
         }},
        {"EditMenu",
         tk::Menu_EditMenu_ItemText,
         "",
         {
             {"EditUndo", tk::Menu_EditUndo_ItemText, "", "Ctrl+Z"},
             {"UntitledMenu4", nullptr, "-", ""},
             {"EditCut", tk::Menu_EditCut_ItemText, "", "Ctrl+X"},
             {"EditCopy", tk::Menu_EditCopy_ItemText, "", "Ctrl+C"},
             {"EditPaste", tk::Menu_EditPaste_ItemText, "", "Ctrl+V"},
             {"EditClear", tk::Menu_EditClear_ItemText, "", ""},
             {"UntitledMenu3", nullptr, "-", ""},
             {"ExtraOptiot", tk::Menu_ExtraOptiot_ItemText, "", "Ctrl+,"},
         }},
        {"ToolsMenu",
         tk::Menu_ToolsMenu_ItemText,
         "",
         {
             {"ExtraLuonti", tk::Menu_ExtraLuonti_ItemText, "", ""},
             {"ExtraLukuj", tk::Menu_ExtraLukuj_ItemText, "", ""},
             {"UntitledMenu2", nullptr, "-", ""},
             {"ExtraSyotto", tk::Menu_ExtraSyotto_ItemText, "", ""},
             {"ExtraAineSyotto", tk::Menu_ExtraAineSyotto_ItemText, "", ""},
             {"ToolsAikaGene", tk::Menu_ToolsAikaGene_ItemText, "", ""},
             {"UntitledMenu1", nullptr, "-", ""},
             {"ToolsTuonti", tk::Menu_ToolsTuonti_ItemText, "", ""},
             {"ToolsVienti", tk::Menu_ToolsVienti_ItemText, "", ""},
             {"UntitledMenu0", nullptr, "-", ""},
             {"ToolsOptionTools", tk::Menu_ToolsOptionTools_ItemText, "", ""},
             {"konfliktitauki", tk::konflikti_ikkuna_nayta, "", ""},
         }},
        {"WindowMenu",
         tk::Ikkunamenuteksti,
         "",
         {
             {"WindowMinimizeWindow", tk::MenuPienenna, "", "Ctrl+M"},
             {"WindowZoomWindow", tk::MenuZoomaa, "", ""},
             {"WindowSeparator1", nullptr, "-", ""},
             {"WindowBringAllToFront", tk::MenuTuoKaikkiEteen, "", ""},
             {"WindowSeparator3", nullptr, "-", ""},
             {"Appleabout", tk::Menu_About, "", ""},
         }},
        {"HelpMenu",
         nullptr,
         "Help",
         {
             {"HelpHelpTuntikaari", tk::Menu_Help_TuntikaariHelp, "", "Ctrl+?"},
             {"HelpTutorial", nullptr, "Tutorial", ""},
             {"HelpReadMe", nullptr, "Read Me", ""},
             {"HelpLicenseAgreement", nullptr, "License Agreement", ""},
         }},
    };
    return valikot;
}

const ValikkoKohta* etsiValikkoKohta(const QString& nimi)
{
    for (const auto& valikko : valikkoMaaritys())
        for (const auto& kohta : valikko.kohdat)
            if (nimi == QLatin1String(kohta.nimi))
                return &kohta;
    return nullptr;
}
