// One undoable manual edit with the value it replaced: the text of an editor
// control (kind 1), the classroom of a placement (2) or its time (3). Windows
// keep their own lists of these. The control is held as an opaque pointer so
// the record stays free of any GUI type; the window reads it back typed:
//   u.setkenttatieto(lineEdit, teksti, rivi);  ...  u.kenttatieto<QLineEdit>()
#pragma once

#include <cstdint>
#include <string>

class undoluokka
{
  public:
    int32_t osumannumero() const { return poistetunindexitieto; }
    int32_t numerotieto() const { return poistettunumero; }
    const std::string& tekstitieto() const { return poistettuteksti; }
    int32_t palautustyyppi() const { return poistotyyppi; }
    int32_t rivitieto() const { return poistetunriviindeksi; }

    template <class T = void> T* kenttatietoF() const { return static_cast<T*>(poistokenttaF); }
    template <class T = void> T* kenttatietoTeksti() const
    {
        return static_cast<T*>(poistokenttateksti);
    }
    template <class T = void> T* kenttatietoA() const { return static_cast<T*>(poistokenttaA); }
    template <class T = void> T* kenttatieto() const { return static_cast<T*>(poistokentta); }

    // Kind 1. The three-argument forms leave the index as it was.
    void setkenttatietoF(void* kentta, const std::string& teksti, int32_t rivi);
    void setkenttatietoF(void* kentta, const std::string& teksti, int32_t rivi, int32_t indeksi);
    void setkenttatietoTeksti(void* kentta, const std::string& teksti, int32_t rivi,
                              int32_t indeksi);
    void setkenttatietoA(void* kentta, const std::string& teksti, int32_t rivi);
    void setkenttatietoA(void* kentta, const std::string& teksti, int32_t rivi, int32_t indeksi);
    void setkenttatieto(void* kentta, const std::string& teksti, int32_t rivi);
    void setkenttatieto(void* kentta, const std::string& teksti, int32_t rivi, int32_t indeksi);

    // Kind 2: the placement's classroom before the change.
    void settilamuutos(int32_t osumanNumero, int32_t tilaID);
    // Kind 3: the placement's period before the move.
    void setaikamuutos(int32_t osumanNumero, int32_t aikaID);

  protected:
    std::string poistettuteksti;
    int32_t poistettunumero = 0;
    int32_t poistetunindexitieto = 0;
    void* poistokenttaF = nullptr;
    int32_t poistotyyppi = 0;
    int32_t poistetunriviindeksi = 0;
    void* poistokenttateksti = nullptr;
    void* poistokenttaA = nullptr;
    void* poistokentta = nullptr;

  private:
    void asetaTeksti(const std::string& teksti, int32_t rivi);
};
