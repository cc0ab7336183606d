#include "app/sovellus.h"

#include "app/aboutikkuna.h"
#include "app/ikkunarekisteri.h"
#include "app/luovutusjarjestys.h"
#include "app/ohjeet.h"
#include "app/painikeikkuna.h"
#include "app/qtkaannokset.h"
#include "app/yksiajo.h"
#include "model/appdata.h"
#include "model/globaalit.h"
#include "model/kpsalaus.h"
#include "model/levy.h"
#include "settings/gui/preffipolku.h"
#include "settings/preferenssit.h"
#include "shell/dialogit.h"
#include "shell/ikkunajarjestys.h"
#include "shell/ikkunatehtaat.h"
#include "shell/komentonimet.h"
#include "shell/projektidokumentti.h"
#include "shell/qteksti.h"
#include "shell/sivuasetukset.h"
#include "shell/tkikkuna.h"
#include "shell/virheraportit.h"
#include "texts/taytto.h"
#include "texts/tk_kielet.h"

#include <QAbstractEventDispatcher>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace
{
// Items that open a window of another area through its factory.
const char* const tehdasKohdat[] = {
    komento::ExtraAineSyotto, komento::ExtraLuonti, komento::ExtraLukuj,
    komento::ExtraSyotto,     komento::ExtraOptiot, komento::ToolsAikaGene,
    komento::ToolsTuonti,     komento::ToolsVienti, komento::konfliktitauki};

bool onTehdasKohta(const QString& k)
{
    for (const char* t : tehdasKohdat)
        if (k == QLatin1String(t))
            return true;
    return false;
}
// Cut, Copy, Paste and Clear act on the text field that has the focus.
bool voiMuokataTekstia()
{
    QWidget* w = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
           qobject_cast<QPlainTextEdit*>(w);
}

bool muokkaaTekstia(const QString& k)
{
    QWidget* w = QApplication::focusWidget();
    if (auto* rivi = qobject_cast<QLineEdit*>(w)) {
        if (k == QLatin1String(komento::EditCut))
            rivi->cut();
        else if (k == QLatin1String(komento::EditCopy))
            rivi->copy();
        else if (k == QLatin1String(komento::EditPaste))
            rivi->paste();
        else
            rivi->del();
        return true;
    }
    auto muokkaa = [&](auto* alue) {
        if (k == QLatin1String(komento::EditCut))
            alue->cut();
        else if (k == QLatin1String(komento::EditCopy))
            alue->copy();
        else if (k == QLatin1String(komento::EditPaste))
            alue->paste();
        else
            alue->textCursor().removeSelectedText();
        return true;
    };
    if (auto* alue = qobject_cast<QTextEdit*>(w))
        return muokkaa(alue);
    if (auto* alue = qobject_cast<QPlainTextEdit*>(w))
        return muokkaa(alue);
    return false;
}
} // namespace

DokumentinLaji tunnistaDokumentti(const QString& polku, QString* syy)
{
    // Read as every file is, so that a pipe or device never holds the program.
    std::string alku;
    const Lukutulos tulos = lueTiedostonAlku(polku.toStdString(), 16, alku);
    if (!tulos) {
        if (syy)
            *syy = teksti(lukuvianSyy(tulos));
        return DokumentinLaji::tuntematon;
    }
    if (alku.starts_with("ljprfile "))
        return DokumentinLaji::projekti;
    if (alku.starts_with("ljljfile "))
        return DokumentinLaji::lukkari;
    return DokumentinLaji::tuntematon;
}

Sovellus::Sovellus()
{
    // Day titles still being typed reach the document first; the windows
    // hear of the write as of any change of settings.
    tallennaPreffit_ = [](QString& virhe) {
        const bool tallennettu = tallennaPreffitLopetuksessa(App(), virhe);
        Projektidokumentti::instanssi().preffitTallennettu(nullptr);
        return tallennettu;
    };
    asetaSovelluksenKomennot(this);
    qApp->installEventFilter(&vahti_);
    qApp->installEventFilter(this);
    // Shortcuts act without opening a menu, so the items follow the project.
    // Documents handed over during a build open once it has ended.
    connect(&Projektidokumentti::instanssi(), &Projektidokumentti::muuttui, this,
            [this](const Muutos& muutos) {
                paivitaKaikkiValikot();
                if (muutos.laji == MuutosLaji::lukitus)
                    ajastaDokumentit();
            });
    // Whatever else held them (a drag, say), they open once the program is
    // idle at its main loop again.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] {
                if (!jono_.isEmpty() && !dokumentinOnOdotettava())
                    ajastaDokumentit();
            });
}

Sovellus::~Sovellus()
{
    if (sovelluksenKomennot() == this)
        asetaSovelluksenKomennot(nullptr);
}

void Sovellus::asetaPreffienTallennus(std::function<bool(QString&)> tallenna)
{
    tallennaPreffit_ = std::move(tallenna);
}

QStringList komentorivinDokumentit(const QStringList& argumentit)
{
    QStringList polut;
    for (const QString& a : argumentit) {
        if (a.isEmpty()) {
            polut << a;
            continue;
        }
        // The folder as the system resolves it: in `xl/../koulu.ljpr` the
        // `..` is the parent of the folder xl links to, which dropping
        // `xl/..` as text would miss. The name stays as given, so a file
        // that is itself a link keeps its name and is written through.
        const QFileInfo f(a);
        const QString kansio = QDir(f.path()).canonicalPath();
        polut << (kansio.isEmpty() ? f.absoluteFilePath() : QDir(kansio).filePath(f.fileName()));
    }
    return polut;
}

void Sovellus::asetaAvauksenKoukku(std::function<void(const QString&)> koukku)
{
    avauksenKoukku_ = std::move(koukku);
}

void Sovellus::Event_Open()
{
    KPSalaus::rakennab64taulu();
    Projektidokumentti::instanssi().otaPreffitKayttoon(luePreffitKaynnistyksessa(), nullptr);
    painikeikkuna* paletti = painikeikkuna::instanssi();
    if (kaytettavaPalettiasento(App().avaaPainikPaletti) == 2)
        paletti->vaihdasuuntaan();
    paletti->show();
    Projektidokumentti::instanssi().taydennaPaivalista(nullptr);
}

void Sovellus::Event_OpenDocument(const QString& polku)
{
    avaaDokumentit({polku});
}

void Sovellus::avaaDokumentit(const QStringList& polut)
{
    if (polut.isEmpty()) {
        naytaJokinIkkuna(); // a start without documents
        return;
    }
    jono_ += jarjestaLuovutus(polut);
    ++eria_;
    for (qsizetype i = 0; i < polut.size(); ++i)
        jononErat_ << eria_;
    avaaOdottavat();
}

bool Sovellus::dokumentinOnOdotettava() const
{
    // A dialog or menu runs an event loop of its own, and the window it stands
    // on may be one that an open closes; so may a drag.
    return avataan_ || App().laadintaOnMenossa || QApplication::activeModalWidget() ||
           QApplication::activePopupWidget() || QThread::currentThread()->loopLevel() > perustaso_;
}

void Sovellus::ajastaDokumentit()
{
    if (ajastettu_ || jono_.isEmpty())
        return;
    ajastettu_ = true;
    QTimer::singleShot(0, this, [this] {
        ajastettu_ = false;
        avaaOdottavat();
    });
}

bool Sovellus::eventFilter(QObject* kohde, QEvent* tapahtuma)
{
    // A dialog or menu that closes may be what the documents wait for.
    if (!jono_.isEmpty() && tapahtuma->type() == QEvent::Hide && kohde->isWidgetType() &&
        static_cast<QWidget*>(kohde)->isWindow())
        ajastaDokumentit();
    return false;
}

void Sovellus::avaaOdottavat()
{
    if (jono_.isEmpty() || dokumentinOnOdotettava())
        return;
    avataan_ = true;
    // What is typed in a field and not yet left belongs to the project on
    // screen: taken in before the save question, as a command takes it.
    luovutaMuokkaukset();
    QList<Avausviesti> viat;
    QStringList viestit;
    ymp_.aloitaKerays(&viestit);
    int avauksia = 0;
    while (!jono_.isEmpty() && !App().laadintaOnMenossa) {
        const QString polku = jono_.takeFirst();
        const quint64 era = jononErat_.takeFirst();
        viestit.clear();
        bool peruttu = false, avattu = false;
        suojaa("mmn", [&] { peruttu = !avaaDokumentti(polku, avattu); });
        ++avauksia;
        for (const QString& viesti : viestit)
            viat.append({polku, viesti, avattu, avauksia});
        while (peruttu && !jononErat_.isEmpty() && jononErat_.first() == era) {
            jono_.removeFirst();
            jononErat_.removeFirst();
        }
    }
    ymp_.lopetaKerays();
    kerroAvaamattomat(viat);
    avataan_ = false;
    naytaJokinIkkuna();
    ajastaDokumentit(); // those handed over while the failures were shown
}

void Sovellus::kerroAvaamattomat(const QList<Avausviesti>& viat)
{
    if (viat.isEmpty())
        return;
    if (viat.size() == 1) {
        dialogit::naytaViesti(viat.first().viesti);
        return;
    }
    // One window however many: the documents that did not open, counted,
    // then the notes of those that did; of each the first few lines, and
    // how many more.
    QStringList vikarivit, huomiot;
    QList<int> avaamatta;
    for (const Avausviesti& v : viat) {
        const QString rivi =
            v.viesti.startsWith(v.polku) ? v.viesti : v.polku + QStringLiteral(": ") + v.viesti;
        (v.avattu ? huomiot : vikarivit) << rivi;
        if (!v.avattu && !avaamatta.contains(v.avaus))
            avaamatta << v.avaus;
    }
    static constexpr qsizetype naytettavia = 10;
    auto osa = [](const std::string& otsikko, const QStringList& rivit) {
        QString t = teksti(otsikko);
        for (qsizetype i = 0; i < std::min(rivit.size(), naytettavia); ++i)
            t += QLatin1Char('\n') + rivit[i];
        if (rivit.size() > naytettavia)
            t += QLatin1Char('\n') +
                 teksti(taytaTeksti(tk_kielet::dokumentit_avaamatta_lisaa(),
                                    {std::to_string(rivit.size() - naytettavia)}));
        return t;
    };
    QStringList osat;
    if (!vikarivit.isEmpty())
        osat << osa(avaamatta.size() == 1 ? tk_kielet::dokumentti_avaamatta()
                                          : taytaTeksti(tk_kielet::dokumentit_avaamatta(),
                                                        {std::to_string(avaamatta.size())}),
                    vikarivit);
    if (!huomiot.isEmpty())
        osat << osa(tk_kielet::dokumentit_avattu_huomioin(), huomiot);
    dialogit::naytaViesti(osat.join(QStringLiteral("\n\n")));
}

bool Sovellus::avaaDokumentti(const QString& polku, bool& avattu)
{
    avattu = false;
    if (avauksenKoukku_)
        avauksenKoukku_(polku);
    const QString paate = QFileInfo(polku).suffix().toLower();
    if (onTekstiDokumentti(polku)) {
        avaaTekstiDokumentti(polku);
        avattu = true;
        return true;
    }
    bool projekti = paate == QLatin1String("ljpr");
    if (!projekti && paate != QLatin1String("ljlj")) {
        // Another extension or none: the file's first line tells its kind.
        // One that cannot be read is told why, as any read is.
        QString syy;
        const DokumentinLaji laji = tunnistaDokumentti(polku, &syy);
        if (laji == DokumentinLaji::tuntematon) {
            ymp_.naytaTeksti(syy.isEmpty()
                                 ? polku + QLatin1Char(' ') +
                                       teksti(tk_kielet::dialogiteksti_tuntematon_dokumentti())
                                 : polku + QStringLiteral(": ") + syy);
            return true;
        }
        projekti = laji == DokumentinLaji::projekti;
    }
    // A timetable replaces the timetable alone, so the project's changes are
    // not asked about: they stay, and so does their flag.
    if (Projektidokumentti::instanssi().kysyTallennus(!projekti, ymp_))
        return false;
    auto& dokumentti = Projektidokumentti::instanssi();
    if (projekti) {
        // A refused file leaves the project, and so the windows on it, as they were.
        avattu = dokumentti.avaaProjektiPolusta(polku.toStdString(), ymp_);
        if (avattu)
            suljeTyoikkunat();
    } else {
        avattu = dokumentti.avaaLukkariPolusta(polku.toStdString(), ymp_);
    }
    return true;
}

void naytaJokinIkkuna()
{
    for (QWidget* w : IkkunaJarjestys::instanssi().ikkunat())
        if (w->isVisible() && !w->isMinimized())
            return;
    painikeikkuna* paletti = painikeikkuna::instanssi();
    if (paletti->isMinimized())
        paletti->showNormal();
    else
        paletti->show();
    paletti->raise();
    paletti->activateWindow();
}

void kytkeDokumentit(Dokumenttikuuntelija& kuuntelija, Sovellus& sovellus)
{
    QObject::connect(&kuuntelija, &Dokumenttikuuntelija::dokumentitSaapuivat, &sovellus,
                     [&sovellus](const QStringList& polut) { sovellus.avaaDokumentit(polut); });
}

void Sovellus::suljeTyoikkunat()
{
    {
        OhjelmanSulku sulku;
        const QList<QWidget*> ikkunat = IkkunaJarjestys::instanssi().ikkunat();
        for (qsizetype i = ikkunat.size() - 1; i >= 0; --i) {
            auto* w = qobject_cast<tkIkkuna*>(ikkunat[i]);
            if (w && w->suljetaanProjektinVaihtuessa())
                w->close();
        }
    }
    // A builder window stores its state while closing; the next one starts afresh.
    lukkarinluonti_ajatosumillevalmis = false;
    lukkarinluonti_listausvalmis = false;
    lukkarinluonti_terveysraja = 0.0;
    // The palette may have been closed; with no window left the program
    // could not be reached, so the palette comes back.
    naytaJokinIkkuna();
}

void Sovellus::avaaProjekti()
{
    if (Projektidokumentti::instanssi().kysyTallennus(false, ymp_))
        return;
    if (Projektidokumentti::instanssi().lueProjekti(ymp_))
        suljeTyoikkunat();
}

void Sovellus::uusiProjekti()
{
    if (Projektidokumentti::instanssi().kysyTallennus(false, ymp_))
        return;
    Projektidokumentti::instanssi().uusiProjekti();
    suljeTyoikkunat();
}

bool Sovellus::_FileQuit_Action()
{
    if (Projektidokumentti::instanssi().kysyTallennus(false, ymp_))
        return true;
    QString virhe;
    if (tallennaPreffit_ && !tallennaPreffit_(virhe) && !virhe.isEmpty())
        dialogit::naytaViesti(virhe);
    lopetettu_ = true;
    {
        OhjelmanSulku sulku;
        for (QWidget* w : IkkunaJarjestys::instanssi().ikkunat())
            w->close();
    }
    QCoreApplication::quit();
    return false;
}

bool Sovellus::kasitteleKomento(const QString& k)
{
    auto& dokumentti = Projektidokumentti::instanssi();
    const bool osuja = !App().osut.empty();
    if (k == QLatin1String(komento::FileSaveAs))
        dokumentti.tallenna(true, false, ymp_);
    else if (k == QLatin1String(komento::FileOpen))
        avaaProjekti();
    else if (k == QLatin1String(komento::FileSave))
        dokumentti.tallenna(false, false, ymp_);
    else if (k == QLatin1String(komento::FileExport)) {
        if (osuja)
            dokumentti.tallenna(false, true, ymp_);
    } else if (k == QLatin1String(komento::FileExportAs)) {
        if (osuja)
            dokumentti.tallenna(true, true, ymp_);
    } else if (k == QLatin1String(komento::FileImport)) {
        if (!dokumentti.kysyTallennus(true, ymp_))
            dokumentti.tuoLukkari(ymp_);
    } else if (k == QLatin1String(komento::FileUusiProje))
        uusiProjekti();
    else if (k == QLatin1String(komento::FileQuit))
        _FileQuit_Action();
    else if (k == QLatin1String(komento::FilePageSetUp))
        pagesetuppi();
    else if (k == QLatin1String(komento::Appleabout))
        (new aboutikkuna)->show();
    else if (k == QLatin1String(komento::HelpHelpTuntikaari))
        avaaOhjeTiedosto();
    else if (k == QLatin1String(komento::HelpTutorial))
        avaaTutorialTiedosto();
    else if (k == QLatin1String(komento::HelpReadMe))
        avaaReadMeTiedosto();
    else if (k == QLatin1String(komento::HelpLicenseAgreement))
        avaaLisenssiTiedosto();
    else if (onTehdasKohta(k))
        return avaaIkkunatehtaalla(k);
    else if (k == QLatin1String(komento::EditCut) || k == QLatin1String(komento::EditCopy) ||
             k == QLatin1String(komento::EditPaste) || k == QLatin1String(komento::EditClear))
        return muokkaaTekstia(k);
    else
        return false;
    return true;
}

void Sovellus::paivitaKomennot(KomentoTila& tila)
{
    const AppData& app = App();
    // Save Project on a project that has no file yet asks for one, as Save
    // Project As does.
    for (const char* k :
         {komento::FileSave, komento::FileSaveAs, komento::FileOpen, komento::FileExportAs,
          komento::FileUusiProje, komento::FileQuit, komento::FilePageSetUp, komento::Appleabout,
          komento::HelpHelpTuntikaari, komento::HelpTutorial, komento::HelpReadMe,
          komento::HelpLicenseAgreement})
        tila.salli(QLatin1String(k));
    for (const char* k : tehdasKohdat)
        tila.salli(QLatin1String(k), onIkkunatehdas(QLatin1String(k)));
    tila.salli(QLatin1String(komento::FileExport), !app.osut.empty() && !app.projektiID.empty());
    tila.salli(QLatin1String(komento::ExtraLukuj),
               !app.osut.empty() && onIkkunatehdas(QLatin1String(komento::ExtraLukuj)));
    tila.salli(QLatin1String(komento::ExtraLuonti),
               !app.aineet.empty() && onIkkunatehdas(QLatin1String(komento::ExtraLuonti)));
    tila.salli(QLatin1String(komento::FileImport), !app.aineet.empty());
    // File > Close: enabled unless the palette is the only window. The
    // window in front claims the item with its own handler.
    const QList<QWidget*> ikkunat = IkkunaJarjestys::instanssi().ikkunat();
    const bool vainPaletti = ikkunat.size() == 1 && ikkunat.first() == painikeikkuna::avoin();
    if (ikkunat.isEmpty() || vainPaletti)
        tila.salli(QLatin1String(komento::FileClose), false);
    for (const char* k :
         {komento::EditCut, komento::EditCopy, komento::EditPaste, komento::EditClear})
        tila.salli(QLatin1String(k), voiMuokataTekstia());
}

TkSovellus::TkSovellus(int& argc, char** argv) : QApplication(argc, argv) {}

bool TkSovellus::notify(QObject* kohde, QEvent* tapahtuma)
{
    try {
        return QApplication::notify(kohde, tapahtuma);
    } catch (...) {
        naytaVirhe(std::current_exception(), QStringLiteral("mmn"));
        return false;
    }
}

int ajaSovellus(int argc, char** argv, std::function<void(Sovellus&)> kunAuki)
{
    TkSovellus qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tuntikaari"));
    QApplication::setApplicationVersion(QStringLiteral(TK_VERSION));
    asennaQtKaannokset();
    // The last window closed by hand runs File > Quit instead.
    QApplication::setQuitOnLastWindowClosed(false);
    const QStringList dokumentit = komentorivinDokumentit(QApplication::arguments().mid(1));
    // A program already running takes the documents; this one ends. Without
    // a folder of the user's own no start can reach this one, which is said
    // once, as the hand-over is.
    QString eiOma;
    const QString nimi = ajonNimi(&eiOma);
    if (annaAjossaOlevalle(nimi, dokumentit))
        return 0;
    if (nimi.isEmpty() && !eiOma.isEmpty())
        kerroYksinAjosta(eiOma);
    rekisteroiAlueidenIkkunat();
    Sovellus sovellus;
    Dokumenttikuuntelija kuuntelija;
    // Something else at the socket's name leaves this start alone too.
    if (QString syy; !nimi.isEmpty() && !kuuntelija.kuuntele(nimi, &syy))
        kerroEttaEiKuunnella(nimi, syy);
    kytkeDokumentit(kuuntelija, sovellus);
    // Documents are handled once the Open event has run.
    QTimer::singleShot(0, &sovellus, [&sovellus, dokumentit, kunAuki] {
        sovellus.asetaPerustaso(QThread::currentThread()->loopLevel());
        suojaa("mmn", [&] { sovellus.Event_Open(); });
        sovellus.avaaDokumentit(dokumentit);
        // The smoke test's way out: report the open project and leave
        // through File > Quit like a user would.
        if (qEnvironmentVariableIsSet("TUNTIKAARI_SMOKE_QUIT")) {
            std::printf("project: %s\n", App().nauttonimi.c_str());
            std::fflush(stdout);
            suoritaKomento(QLatin1String(komento::FileQuit));
        }
        if (kunAuki)
            kunAuki(sovellus);
    });
    return qapp.exec();
}
