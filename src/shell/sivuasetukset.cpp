#include "shell/sivuasetukset.h"

#include "model/appdata.h"
#include "shell/projektidokumentti.h"

#include <QMessageLogContext>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QStringList>

namespace
{
std::function<std::optional<QPageLayout>(const QPageLayout&)>& koukku()
{
    static std::function<std::optional<QPageLayout>(const QPageLayout&)> k;
    return k;
}

// Qt's page setup warns on stderr whenever the printer is not a native one,
// which is every printer of a machine without a print system: ours writes
// PDF and the dialog serves it well, so that one warning is dropped while
// the dialog is open. Every other message goes on as before.
QtMessageHandler edellinenKasittelija = nullptr;

void ohitaEiNatiivi(QtMsgType tyyppi, const QMessageLogContext& yhteys, const QString& viesti)
{
    if (tyyppi == QtWarningMsg &&
        viesti.startsWith(QLatin1String("QPageSetupDialog: Cannot be used on non-native")))
        return;
    if (edellinenKasittelija)
        edellinenKasittelija(tyyppi, yhteys, viesti);
}

class EiNatiiviVaroitusta
{
  public:
    EiNatiiviVaroitusta() { edellinenKasittelija = qInstallMessageHandler(ohitaEiNatiivi); }
    ~EiNatiiviVaroitusta() { qInstallMessageHandler(edellinenKasittelija); }
    EiNatiiviVaroitusta(const EiNatiiviVaroitusta&) = delete;
    EiNatiiviVaroitusta& operator=(const EiNatiiviVaroitusta&) = delete;
};

std::optional<double> luku(const QString& s)
{
    bool ok = false;
    const double d = s.toDouble(&ok); // QString::toDouble reads "." whatever the locale
    if (!ok || d < 0 || d > 10000)
        return std::nullopt;
    return d;
}
} // namespace

QString sivuasetusTeksti(const QPageLayout& asettelu)
{
    const QSizeF koko = asettelu.pageSize().size(QPageSize::Millimeter);
    const QMarginsF m = asettelu.margins(QPageLayout::Millimeter);
    auto n = [](double d) { return QString::number(d, 'f', 2); };
    return QStringLiteral("tkpage1;w=%1;h=%2;o=%3;m=%4,%5,%6,%7")
        .arg(n(koko.width()), n(koko.height()))
        .arg(asettelu.orientation() == QPageLayout::Landscape ? 1 : 0)
        .arg(n(m.left()), n(m.top()), n(m.right()), n(m.bottom()));
}

std::optional<QPageLayout> lueSivuasetukset(const QString& teksti)
{
    const QStringList osat = teksti.split(QLatin1Char(';'));
    if (osat.size() != 5 || osat[0] != QLatin1String("tkpage1"))
        return std::nullopt;
    auto arvo = [&](int i, const char* nimi) -> QString {
        const QString etu = QString::fromLatin1(nimi) + QLatin1Char('=');
        return osat[i].startsWith(etu) ? osat[i].mid(etu.size()) : QString();
    };
    const auto w = luku(arvo(1, "w"));
    const auto h = luku(arvo(2, "h"));
    const QString o = arvo(3, "o");
    const QStringList m = arvo(4, "m").split(QLatin1Char(','));
    // No paper is under a millimetre; a smaller size would be written back
    // as 0 and never read again.
    if (!w || !h || *w < 1 || *h < 1 || (o != QLatin1String("0") && o != QLatin1String("1")) ||
        m.size() != 4)
        return std::nullopt;
    double reunat[4];
    for (int i = 0; i < 4; ++i) {
        const auto r = luku(m[i]);
        if (!r)
            return std::nullopt;
        reunat[i] = *r;
    }
    QPageLayout asettelu(QPageSize(QSizeF(*w, *h), QPageSize::Millimeter),
                         o == QLatin1String("1") ? QPageLayout::Landscape : QPageLayout::Portrait,
                         QMarginsF(reunat[0], reunat[1], reunat[2], reunat[3]),
                         QPageLayout::Millimeter);
    if (!asettelu.isValid())
        return std::nullopt;
    return asettelu;
}

void asetaSivuasetusKoukku(std::function<std::optional<QPageLayout>(const QPageLayout&)> k)
{
    koukku() = std::move(k);
}

bool kysySivuasetukset(QPrinter& tulostin, QWidget* isanta)
{
    std::optional<QPageLayout> uusi;
    if (koukku()) {
        uusi = koukku()(tulostin.pageLayout());
        if (uusi)
            tulostin.setPageLayout(*uusi);
    } else {
        const EiNatiiviVaroitusta hiljaa;
        QPageSetupDialog dialogi(&tulostin, isanta);
        if (dialogi.exec() == QDialog::Accepted)
            uusi = tulostin.pageLayout();
    }
    if (!uusi)
        return false;
    // Kept in the preferences file, so it has to be written at quit.
    const std::string teksti = sivuasetusTeksti(*uusi).toStdString();
    Projektidokumentti::instanssi().asetaSivuasetukset(teksti, nullptr);
    return true;
}

void pagesetuppi()
{
    QPrinter tulostin(QPrinter::HighResolution);
    if (const auto vanha = lueSivuasetukset(QString::fromStdString(App().sivuasetukset)))
        tulostin.setPageLayout(*vanha);
    kysySivuasetukset(tulostin, nullptr);
}
