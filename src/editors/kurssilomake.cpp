/*
 * Carries a course between its record and a form of plain strings, in which a visible text and an
 * id label share one index. For classes, teacher and classroom the label decides what is stored
 * and the name is only for reading, so picking and clearing change both together and
 * paivitaLomakkeenNimet rewrites names from labels. Optional teachers differ: their field text
 * itself is stored. A form is filled by lomakeKurssista or tyhjaKurssiLomake, edited, and turned
 * into a fresh record by kurssiLomakkeesta, which still needs its id from the code that stores it.
 */
#include "editors/kurssilomake.h"

#include "model/globaalit.h"
#include "model/luvut.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::string tyhjaTunniste(int i)
{
    return "[" + std::to_string(i) + "]";
}

bool onTyhjaTunniste(const std::string& tunniste)
{
    // Labels with ids consist of decimal numbers and "|", so a "[" anywhere is enough to recognise
    // the mark.
    return tunniste.find('[') != std::string::npos;
}

KurssiLomake tyhjaKurssiLomake()
{
    KurssiLomake l;
    l.kentat[7] = "1"; // one week, the usual length of a course
    for (int i = 0; i < kurssinTunnisteita; ++i)
        l.idnumerot[size_t(i)] = tyhjaTunniste(i);
    return l;
}

KurssiLomake lomakeKurssista(const AppData& app, const opetusaine& aine)
{
    KurssiLomake l = tyhjaKurssiLomake();
    l.kentat[0] = aine.nimi;
    l.kentat[1] = aine.apunimi;
    std::string nimet, idt;
    for (size_t j = 0; j < aine.ryhmanID.size(); ++j) {
        if (j > 0) {
            nimet += ' ';
            idt += '|';
        }
        // Both strings grow in the same order, but only the ids are read back: classes 3 and 7
        // make the label "3|7".
        nimet += palautaNimi(app.ryh, aine.ryhmanID[j]);
        idt += std::to_string(aine.ryhmanID[j]);
    }
    l.kentat[2] = nimet;
    l.kentat[3] = palautaNimi(app.opet, aine.opettajanID);
    l.kentat[4] = aine.mahdollisetOpettajat;
    l.kentat[5] = palautaNimi(app.tilat, aine.erityistilaID);
    l.kentat[6] = std::to_string(aine.kokoTuntimaara);
    l.kentat[7] = std::to_string(aine.kurssinViikkomaara);
    l.kentat[8] = std::to_string(aine.aloitusviikko);
    l.kentat[9] = std::to_string(aine.kerratKokoJaksoaKohti);
    l.kentat[10] = aine.opsTieto;
    // kurssiLomakkeesta does not read this label back; lisaaAine and paivitaAine set the stored
    // id.
    l.idnumerot[0] = std::to_string(aine.idnro);
    l.idnumerot[2] = idt;
    l.idnumerot[3] = std::to_string(aine.opettajanID);
    l.idnumerot[5] = std::to_string(aine.erityistilaID);
    return l;
}

std::vector<int32_t> lueRyhmaTunnisteet(const std::string& tunniste)
{
    // Empty is what a course without classes shows: it stays without them.
    if (tunniste.empty() || onTyhjaTunniste(tunniste))
        return {};
    return lueIdLista(tunniste, '|');
}

double lueLomakkeenLuku(const std::string& teksti)
{
    size_t alku = teksti.find_first_not_of(" \t");
    if (alku == std::string::npos)
        return 0;
    // The plus sign is stepped over before lueDouble sees the text, so "+3" is read as "3".
    if (teksti[alku] == '+')
        ++alku;
    return lueDouble(std::string_view(teksti).substr(alku));
}

int32_t kokonaisluvuksi(double luku)
{
    constexpr double ala = std::numeric_limits<int32_t>::min();
    constexpr double yla = std::numeric_limits<int32_t>::max();
    // The clamp must come before the cast, since converting a double outside the int32_t range is
    // undefined; trunc cuts toward zero, so 2.9 gives 2 and -2.9 gives -2.
    return int32_t(std::clamp(std::trunc(luku), ala, yla));
}

namespace
{

int32_t tunnisteenLuku(const std::string& tunniste)
{
    return onTyhjaTunniste(tunniste) ? 0 : lueInt32(tunniste);
}

int32_t positiivinen(const std::string& teksti)
{
    const double luku = lueLomakkeenLuku(teksti);
    // A fraction such as 0.5 passes the test and still ends as 0 once its decimals are cut.
    return luku > 0 ? kokonaisluvuksi(luku) : 0;
}

} // namespace

opetusaine kurssiLomakkeesta(const KurssiLomake& l)
{
    opetusaine a;
    a.nimi = l.kentat[0];
    a.apunimi = l.kentat[1];
    a.ryhmanID = lueRyhmaTunnisteet(l.idnumerot[2]);
    a.opettajanID = tunnisteenLuku(l.idnumerot[3]);
    a.mahdollisetOpettajat = l.kentat[4];
    a.erityistilaID = tunnisteenLuku(l.idnumerot[5]);
    a.kokoTuntimaara = positiivinen(l.kentat[6]);
    a.kurssinViikkomaara = positiivinen(l.kentat[7]);
    a.aloitusviikko = positiivinen(l.kentat[8]);
    a.kerratKokoJaksoaKohti = positiivinen(l.kentat[9]);
    a.opsTieto = l.kentat[10];
    a.resurssiID = lajiAine;
    return a;
}

void valitseLomakkeelle(KurssiLomake& l, int i, const std::string& nimi, int32_t id)
{
    // Field 10 has a text but no label, so the bound is the smaller of the two arrays.
    if (i < 0 || i >= kurssinTunnisteita)
        return;
    std::string& kentta = l.kentat[size_t(i)];
    std::string& tunniste = l.idnumerot[size_t(i)];
    const std::string luku = std::to_string(id);
    switch (i) {
    case 2: {
        // A course never names one class twice.
        const std::vector<int32_t> idt = lueRyhmaTunnisteet(tunniste);
        // Leaving before either string is touched keeps the names and the ids in step.
        if (std::find(idt.begin(), idt.end(), id) != idt.end())
            break;
        // Adding class 7 to the label "3" gives "3|7"; on a marked or empty label it gives "7".
        kentta = kentta.empty() ? nimi : kentta + ", " + nimi;
        tunniste = tunniste.empty() || onTyhjaTunniste(tunniste) ? luku : tunniste + "|" + luku;
        break;
    }
    case 4:
        // Each id keeps a comma on both sides: picking 4 and then 9 turns an empty field into
        // ",4," and then ",4,9,".
        kentta = (kentta.empty() ? "," : kentta) + luku + ",";
        // The label holds just the id picked last; kurssiLomakkeesta takes the whole list from the
        // field.
        tunniste = luku;
        break;
    case 3:
    case 5:
        kentta = nimi;
        tunniste = luku;
        break;
    // Fields without a stored id, such as the lesson blocks, change their text and keep their
    // label.
    default:
        kentta = nimi;
        break;
    }
}

void tyhjennaLomakkeenKentta(KurssiLomake& l, int i)
{
    if (i < 0 || i >= kurssinTunnisteita)
        return;
    l.kentat[size_t(i)].clear();
    l.idnumerot[size_t(i)] = tyhjaTunniste(i);
}

std::vector<std::string> jaksoValinnat(const KurssiLomake& l)
{
    std::vector<std::string> rivit;
    for (int i : {6, 7})
        if (!l.kentat[size_t(i)].empty())
            rivit.push_back(l.kentat[size_t(i)]);
    return rivit;
}

void paivitaLomakkeenNimet(const AppData& app, KurssiLomake& l)
{
    auto loytyy = [](const std::vector<resurssi>& lista, int32_t id) {
        return std::any_of(lista.begin(), lista.end(),
                           [id](const resurssi& r) { return r.idnro == id; });
    };
    // A classes label without ids gives nothing to look up, so the label and its field stay
    // untouched.
    if (!onTyhjaTunniste(l.idnumerot[2]) && !l.idnumerot[2].empty()) {
        std::string nimet, idt;
        for (int32_t id : lueRyhmaTunnisteet(l.idnumerot[2])) {
            // A vanished class leaves both the names and the ids: "3|7" becomes "3" when 7 is
            // gone.
            if (!loytyy(app.ryh, id))
                continue;
            // The test is on idt because a kept class may have an empty name, while its id always
            // adds text.
            if (!idt.empty()) {
                nimet += ' ';
                idt += '|';
            }
            nimet += palautaNimi(app.ryh, id);
            idt += std::to_string(id);
        }
        l.kentat[2] = nimet;
        // When no class is left, the label returns to its mark and the field is already empty.
        l.idnumerot[2] = idt.empty() ? tyhjaTunniste(2) : idt;
    }
    const std::pair<int, const std::vector<resurssi>*> yksittaiset[] = {{3, &app.opet},
                                                                        {5, &app.tilat}};
    for (const auto& [i, lista] : yksittaiset) {
        std::string& tunniste = l.idnumerot[size_t(i)];
        if (onTyhjaTunniste(tunniste))
            continue;
        const int32_t id = lueInt32(tunniste);
        // "0" reads back as the same number a marked label gives, so a deleted teacher or
        // classroom is stored as none.
        if (id > 0 && !loytyy(*lista, id))
            tunniste = "0";
        l.kentat[size_t(i)] = palautaNimi(*lista, lueInt32(tunniste));
    }
}

MaaraTieto laskeMaaraTieto(const AppData& app, const opetusaine& aine)
{
    // Summing in 64 bits keeps large class sizes from overflowing before the clamp below.
    int64_t oppilaat = 0;
    for (int32_t id : aine.ryhmanID)
        oppilaat += palautaMaaraResurssi(app.ryh, id);
    MaaraTieto m;
    m.oppilaat = int32_t(std::clamp<int64_t>(oppilaat, std::numeric_limits<int32_t>::min(),
                                             std::numeric_limits<int32_t>::max()));
    m.paikat = palautaMaaraResurssi(app.tilat, aine.erityistilaID);
    // With no classroom the seats are 0, so any students at all make this false.
    m.mahtuu = m.oppilaat <= m.paikat;
    m.teksti = std::to_string(m.oppilaat) + "/" + std::to_string(m.paikat);
    return m;
}

bool jakautuuKerroille(const opetusaine& aine)
{
    // This test also keeps the remainder below from dividing by zero. 4 periods in 2 blocks leave
    // 0 and pass; 4 in 3 leave 1 and fail.
    if (aine.kokoTuntimaara <= 0 || aine.kerratKokoJaksoaKohti <= 0)
        return true;
    return aine.kokoTuntimaara % aine.kerratKokoJaksoaKohti == 0;
}
