// The one menu definition: File, Edit, Tools, Window, Help with every item's
// name, caption and shortcut. Every window's QMenuBar is built from it, so an
// item name means the same command everywhere.
#pragma once

#include <QString>

#include <string>
#include <vector>

struct ValikkoKohta {
    const char* nimi;          // the command's name, e.g. "FileOpen"
    std::string (*teksti)();   // localized caption, or null
    const char* kiinteaTeksti; // fixed caption when teksti is null; "-" a separator
    const char* pikanappain;   // "Ctrl+S" style, or ""
    bool erotin() const
    {
        return !teksti && QString::fromUtf8(kiinteaTeksti) == QLatin1String("-");
    }
    QString kuvateksti() const;
};

struct Valikko {
    const char* nimi; // "FileMenu", "EditMenu", "ToolsMenu", "WindowMenu", "HelpMenu"
    std::string (*teksti)();
    const char* kiinteaTeksti;
    std::vector<ValikkoKohta> kohdat;
    QString kuvateksti() const;
};

// The menus in order. The Window menu's own entries (Minimize, Zoom,
// Bring All To Front and the window list) are added by ikkunavalikko.cpp in
// front of and after the items listed here.
const std::vector<Valikko>& valikkoMaaritys();

// The item of that name, or null.
const ValikkoKohta* etsiValikkoKohta(const QString& nimi);
