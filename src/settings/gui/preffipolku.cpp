/*
 * Works out the preferences path anew for the read at start-up and for the write at quit. A
 * failure comes back as an empty text or as false with a reason.
 */
#include "settings/gui/preffipolku.h"

#include "texts/tk_kielet.h"

#include "model/levy.h"
#include "settings/gui/optiot.h"
#include "settings/preferenssit.h"

#include <QDir>
#include <QStandardPaths>

QString preffiTiedostonPolku()
{
    const QString kansio = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // mkpath also succeeds when the folder already exists, so only a real failure gives the empty
    // path.
    if (kansio.isEmpty() || !QDir().mkpath(kansio))
        return {};
    return QDir(kansio).filePath(QStringLiteral("TuntikaariPref"));
}

std::string luePreffitKaynnistyksessa()
{
    // A file that cannot be read counts as missing: the defaults stay.
    const QString polku = preffiTiedostonPolku();
    std::string teksti, virhe;
    if (polku.isEmpty() || !lueKokoTiedosto(polku.toStdString(), teksti, virhe))
        return {};
    return teksti;
}

bool tallennaPreffitLopetuksessa(const AppData& app, QString& virhe)
{
    // Must come before the flag is tested and the file is built: a title taken in later would miss
    // this save.
    optiot::kirjaaKaikkienPaivanimet();
    if (!app.preferenssejaOnMuutettu)
        return true;
    const QString polku = preffiTiedostonPolku();
    if (polku.isEmpty()) {
        virhe = QString::fromStdString(tk_kielet::preferenssit_ei_kansiota());
        return false;
    }
    std::string syy;
    if (tallennaPreffit(app, polku.toStdString(), syy))
        return true;
    // syy already names the file, so only the localized lead goes before it.
    virhe = QString::fromStdString(tk_kielet::preferenssit_ei_tallennettu()) +
            QString::fromStdString(syy);
    return false;
}
