#include "html/tyylitiedosto.h"

#include "html/sivusto.h"

#include <cstdio>
#include <string_view>
#include <vector>

namespace
{

// A byte above ASCII is taken as part of a UTF-8 character and written as
// the six-digit CSS escape, which needs no blank after it.
std::string ascii(std::string_view teksti)
{
    std::string tulos;
    tulos.reserve(teksti.size());
    size_t i = 0;
    while (i < teksti.size()) {
        unsigned char a = static_cast<unsigned char>(teksti[i]);
        if (a < 0x80) {
            tulos += char(a);
            ++i;
            continue;
        }
        size_t pituus = a >= 0xF0 ? 4 : a >= 0xE0 ? 3 : a >= 0xC0 ? 2 : 1;
        char32_t m = pituus == 1 ? 0xFFFD : char32_t(a & (0x7F >> pituus));
        size_t k = 1;
        for (; k < pituus && i + k < teksti.size(); ++k) {
            unsigned char b = static_cast<unsigned char>(teksti[i + k]);
            if ((b & 0xC0) != 0x80)
                break;
            m = m << 6 | (b & 0x3F);
        }
        if (k < pituus || m > 0x10FFFF || m == 0)
            m = 0xFFFD;
        char koodi[16];
        std::snprintf(koodi, sizeof koodi, "\\%06X", unsigned(m));
        tulos += koodi;
        i += k;
    }
    return tulos;
}

// A setting left empty (or only blanks) gives no declaration at all: "#"
// alone, or a font with no family, is not CSS, and a browser that drops
// such a line may drop what the planner did choose with it.
bool onTyhja(std::string_view arvo)
{
    return arvo.find_first_not_of(" \t") == std::string_view::npos;
}

// One rule: the declarations that have a value, the last one without its
// semicolon. A rule with none keeps its braces.
class Saanto
{
  public:
    explicit Saanto(std::string_view valitsin) : teksti_(std::string(valitsin) + " {\r") {}

    Saanto& maare(std::string_view nimi, const std::string& arvo)
    {
        if (!arvo.empty())
            maareet_.push_back(std::string(nimi) + ": " + arvo);
        return *this;
    }
    Saanto& vari(std::string_view nimi, const std::string& vari)
    {
        return maare(nimi, onTyhja(vari) ? std::string() : "#" + ascii(vari));
    }
    // The font shorthand needs a family, so a size or family alone gets its
    // own declaration; bold stays bold whatever else is missing.
    Saanto& fontti(bool lihava, const std::string& koko, const std::string& perhe)
    {
        const bool onKoko = !onTyhja(koko), onPerhe = !onTyhja(perhe);
        if (onKoko && onPerhe)
            return maare("font", (lihava ? "bold " : "") + ascii(koko) + " " + ascii(perhe));
        if (lihava)
            maare("font-weight", "bold");
        maare("font-size", onKoko ? ascii(koko) : std::string());
        return maare("font-family", onPerhe ? ascii(perhe) : std::string());
    }
    std::string valmis() const
    {
        std::string t = teksti_;
        for (size_t i = 0; i < maareet_.size(); ++i)
            t += maareet_[i] + (i + 1 < maareet_.size() ? ";\r" : "\r");
        return t + "}";
    }

  private:
    std::string teksti_;
    std::vector<std::string> maareet_;
};

} // namespace

std::string teeSolusaanto(int32_t kehystapa, int32_t kehysleveys)
{
    const std::string W = std::to_string(kehysleveys);
    std::string t;
    if (kehystapa == 0) {
        t += "td {\r";
        // A width alone draws nothing: a border needs a style too.
        t += "border-right: " + W + "px solid;\r";
        t += "border-left: " + W + "px solid;\r";
        t += "border-bottom: " + W + "px solid;\r";
        t += "border-top: " + W + "px solid\r";
        t += "}\r\r";
    } else if (kehystapa == 1) {
        t += "td {\r";
        t += "padding: " + W + " " + W + " " + W + " " + W + ";\r";
        t += "border-right: none ;\r";
        t += "border-left: none ;\r";
        t += "border-bottom: none ;\r";
        t += "border-top: none\r";
        t += "}\r\r";
    }
    return t;
}

std::string teeTyylitiedosto(const HtmlVientiAsetukset& a)
{
    std::string t;
    t += Saanto("BODY")
             .vari("background-color", a.taustavari)
             .maare("background-image", "none")
             .maare("font-size", "12pt")
             .vari("color", a.tekstivari)
             .valmis();
    t += "\r\r";
    t += Saanto("H1, H2, H3, H4, H5, H6, H7")
             .fontti(false, {}, a.otsifontti)
             .maare("text-align", "center")
             .valmis();
    t += "\r\r";
    t += Saanto("p").fontti(false, a.tuntikoko, a.tuntifontti).valmis();
    t += "\r\r";
    t += "table {\r";
    t += "text-align: center;\r";
    t += "width: 98%;\r";
    t += "margin-left: 10px\r";
    t += "}\r\r";
    t += teeSolusaanto(a.kehystapa, a.kehysleveys);
    t += "\r";
    t += Saanto("td.wd")
             .fontti(true, a.otsikoko, a.otsifontti)
             .vari("background-color", a.taustaviikonpaiva)
             .valmis();
    t += "\r\r";
    t += Saanto("td.tm")
             .fontti(true, a.aikaotsikoko, a.aikaotsifontti)
             .vari("background-color", a.taustaaikaotsikot)
             .valmis();
    t += "\r\r";
    t += Saanto("td.cll")
             .fontti(false, a.tuntikoko, a.tuntifontti)
             .vari("background-color", a.taustaopptunnit)
             .valmis();
    return t;
}
