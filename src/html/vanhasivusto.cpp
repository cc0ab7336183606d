/*
 * Writes a small web site into a folder, one page per resource and an index that links them.
 * teeHTMLsarjaVanha first prepares one VanhaSivupohja with the encoded texts and style tags that
 * all pages share, then goes through the chosen kinds, collecting each page's file name and title
 * as it writes. The index is built from those two lists, so it must come last. The first failed
 * write ends the run, with the reason in virhe.
 */
#include "html/vanhasivusto.h"

#include "html/lukkaritaulukko.h"
#include "html/merkit.h"
#include "model/levy.h"
#include "texts/tk_kielet.h"

#include <filesystem>

namespace
{

const char lainaus = '"';

std::string lainattu(const std::string& arvo)
{
    return lainaus + arvo + lainaus;
}

// The head and the coloured body tag that every page of the run opens with.
std::string teeAlku(const VanhaSivupohja& pohja, const std::string& otsikko)
{
    // Leaves body and html open; teeVanhaSivu and teeVanhaHakemisto close them. The title goes in
    // as it stands, so callers pass encoded text.
    return "<html><head><title>" + otsikko +
           "</title><meta http-equiv=" + lainattu("Content-Type") +
           " content=" + lainattu("text/html; charset=iso-8859-1") +
           "></head><body bgcolor=" + lainattu("#" + pohja.taustavari) +
           " text=" + lainattu("#" + pohja.tekstivari) + ">";
}

} // namespace

VanhaSivupohja teeVanhaSivupohja(const HtmlVientiAsetukset& asetukset, const std::string& paivays)
{
    VanhaSivupohja pohja;
    pohja.taustavari = asetukset.taustavari;
    pohja.tekstivari = asetukset.tekstivari;
    // Only the index table uses this border; the timetables come from HtmlLukkarit with their own
    // markup.
    pohja.reunus = teeReunusmaare(asetukset.kehystapa, asetukset.kehysleveys);
    pohja.otsikkofontti = teeFonttiTagit(asetukset.otsifontti, asetukset.otsikoko);
    pohja.solufontti = teeFonttiTagit(asetukset.tuntifontti, asetukset.tuntikoko);
    pohja.otsikko = koodaaHtmlTekstiksi(tk_kielet::lukkarinaytto_Title());
    pohja.paluuteksti = koodaaHtmlTekstiksi(tk_kielet::htmllukkari_tee_ryhmille_paluuteksti());
    pohja.paivitettyteksti = koodaaHtmlTekstiksi(tk_kielet::lukkarinaytto_paivitetty_teksti());
    pohja.hakemistootsikko =
        koodaaHtmlTekstiksi(tk_kielet::htmllukkari_tee_ryhmille_monikkootsikko());
    pohja.paivays = koodaaHtmlTekstiksi(paivays);
    return pohja;
}

std::string teeVanhaSivu(const VanhaSivupohja& pohja, const std::string& nimi,
                         const std::string& taulukko)
{
    // The link is relative, so it works only while the page and index.html share a folder.
    // taulukko is finished markup and must not be encoded again.
    return teeAlku(pohja, pohja.otsikko + " --- " + nimi) + taulukko +
           "\r<p><a href=" + lainattu("index.html") + ">" + pohja.solufontti.avaus +
           pohja.paluuteksti + pohja.solufontti.sulku + "</a>&nbsp;&nbsp;&nbsp;" +
           pohja.paivitettyteksti + "&nbsp;" + pohja.paivays + "</p></body></html>";
}

std::string teeVanhaHakemisto(const VanhaSivupohja& pohja,
                              const std::vector<std::string>& tiedostot,
                              const std::vector<std::string>& nimet)
{
    std::string teksti = teeAlku(pohja, pohja.hakemistootsikko) +
                         "<h2 align=" + lainattu("center") + ">" + pohja.otsikkofontti.avaus +
                         pohja.hakemistootsikko + pohja.otsikkofontti.sulku + "</h2>" +
                         "<table width=" + lainattu("100%") + pohja.reunus + ">";
    // The lists are matched by position and the shorter one sets the end. With no pages the table
    // simply has no rows.
    for (std::size_t k = 0; k < tiedostot.size() && k < nimet.size(); ++k)
        teksti += "<tr>\r<td><p align=" + lainattu("center") +
                  "><a href=" + lainattu(tiedostot[k]) + ">" + pohja.solufontti.avaus + nimet[k] +
                  pohja.solufontti.sulku + "</a></p></td>\r</tr>\r";
    return teksti + "</table></body></html>";
}

VanhaVientiTulos teeHTMLsarjaVanha(const AppData& app, const HtmlVientiAsetukset& asetukset,
                                   const std::string& kansio, const std::string& paivays)
{
    VanhaVientiTulos tulos;
    const VanhaSivupohja pohja = teeVanhaSivupohja(asetukset, paivays);
    std::vector<std::string> tiedostot, nimet;
    // Built once and asked for every page's table, instead of once per page.
    const HtmlLukkarit lukkarit(app);

    // Pages are written as every export file is: what stands at the name is
    // replaced, never followed, and thousands of pages need no flush each.
    auto kirjoita = [&](const std::string& tiedosto, const std::string& teksti) {
        std::string syy;
        if (kirjoitaUusiTiedosto((std::filesystem::path(kansio) / tiedosto).string(), teksti, syy))
            return true;
        // Gives for example "ttr5.html: " and the reason; callers need only return, as the error
        // is already stored.
        tulos.virhe = tiedosto + ": " + syy;
        return false;
    };
    auto kirjoitaSivut = [&](const auto& lista, int32_t laji, const char* etuliite) {
        // Any record type with nimi and idnro will do, which lets one lambda serve all four lists.
        for (const auto& tietue : lista) {
            const std::string nimi = koodaaHtmlTekstiksi(tietue.nimi);
            // The prefix keeps kinds apart when ids coincide: teacher 5 gets tto5.html and class 5
            // gets ttr5.html.
            const std::string tiedosto = etuliite + std::to_string(tietue.idnro) + ".html";
            const std::string sivu =
                teeVanhaSivu(pohja, nimi, lukkarit.taulukko(laji, tietue.idnro));
            // Added before the write, which does no harm: after a failed write no index is made
            // from these lists.
            tiedostot.push_back(tiedosto);
            nimet.push_back(nimi);
            if (!kirjoita(tiedosto, sivu))
                return false;
            // Counted only after a successful write, so a failure on the third page leaves sivuja
            // at 2.
            ++tulos.sivuja;
        }
        return true;
    };

    // A kind that is not chosen never reaches the call; false from the call means virhe is set.
    if (asetukset.teeOpettajat && !kirjoitaSivut(app.opet, lajiOpettaja, "tto"))
        return tulos;
    if (asetukset.teeRyhmat && !kirjoitaSivut(app.ryh, lajiRyhma, "ttr"))
        return tulos;
    if (asetukset.teeTilat && !kirjoitaSivut(app.tilat, lajiTila, "ttt"))
        return tulos;
    if (asetukset.teeAineet && !kirjoitaSivut(app.aineet, lajiAine, "ttk"))
        return tulos;
    // The result can be ignored: a failure is already in virhe, and sivuja does not count the
    // index.
    kirjoita("index.html", teeVanhaHakemisto(pohja, tiedostot, nimet));
    return tulos;
}
