/*
 * Fills an undo record with the old value and where it belongs. The text setters store a control
 * pointer and go through asetaTeksti, while the two placement setters store numbers only. No
 * setter clears the fields it does not write, so a reused record keeps leftovers from its earlier
 * use.
 */
#include "model/undoluokka.h"

// All four control pointers share kind 1, so the kind alone does not tell which of them was set.
void undoluokka::asetaTeksti(const std::string& teksti, int32_t rivi)
{
    poistettuteksti = teksti;
    poistotyyppi = 1;
    poistetunriviindeksi = rivi;
}

void undoluokka::setkenttatietoF(void* kentta, const std::string& teksti, int32_t rivi)
{
    poistokenttaF = kentta;
    asetaTeksti(teksti, rivi);
}

void undoluokka::setkenttatietoF(void* kentta, const std::string& teksti, int32_t rivi,
                                 int32_t indeksi)
{
    setkenttatietoF(kentta, teksti, rivi);
    poistetunindexitieto = indeksi;
}

void undoluokka::setkenttatietoTeksti(void* kentta, const std::string& teksti, int32_t rivi,
                                      int32_t indeksi)
{
    poistokenttateksti = kentta;
    asetaTeksti(teksti, rivi);
    poistetunindexitieto = indeksi;
}

void undoluokka::setkenttatietoA(void* kentta, const std::string& teksti, int32_t rivi)
{
    poistokenttaA = kentta;
    asetaTeksti(teksti, rivi);
}

void undoluokka::setkenttatietoA(void* kentta, const std::string& teksti, int32_t rivi,
                                 int32_t indeksi)
{
    setkenttatietoA(kentta, teksti, rivi);
    poistetunindexitieto = indeksi;
}

void undoluokka::setkenttatieto(void* kentta, const std::string& teksti, int32_t rivi)
{
    poistokentta = kentta;
    asetaTeksti(teksti, rivi);
}

void undoluokka::setkenttatieto(void* kentta, const std::string& teksti, int32_t rivi,
                                int32_t indeksi)
{
    setkenttatieto(kentta, teksti, rivi);
    poistetunindexitieto = indeksi;
}

void undoluokka::settilamuutos(int32_t osumanNumero, int32_t tilaID)
{
    poistetunindexitieto = osumanNumero;
    // The same field holds a classroom id under kind 2 and a period id under kind 3, so check
    // palautustyyppi before reading it.
    poistettunumero = tilaID;
    poistotyyppi = 2;
}

void undoluokka::setaikamuutos(int32_t osumanNumero, int32_t aikaID)
{
    poistetunindexitieto = osumanNumero;
    poistettunumero = aikaID;
    poistotyyppi = 3;
}
