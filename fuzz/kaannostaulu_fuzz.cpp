// The translation tables: a table that reads, written back with the escapes
// of the format, reads back to the same entries.
#include "texts/kaannostaulu.h"
#include "vaatimus.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace
{
std::string kirjoitaTaulu(const Kaannokset& taulu)
{
    std::string teksti;
    for (const auto& [avain, arvo] : taulu) {
        teksti += avain;
        teksti += '\t';
        for (char c : arvo) {
            switch (c) {
            case '\t':
                teksti += "\\t";
                break;
            case '\r':
                teksti += "\\r";
                break;
            case '\n':
                teksti += "\\n";
                break;
            case '\\':
                teksti += "\\\\";
                break;
            default:
                teksti += c;
            }
        }
        teksti += '\n';
    }
    return teksti;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view sisalto(reinterpret_cast<const char*>(data), size);
    const auto taulu = jasennaKaannostaulu(sisalto);
    if (!taulu)
        return 0;
    const std::string kirjoitettu = kirjoitaTaulu(*taulu);
    if (kirjoitettu.size() > kaannostaulunMaksimikoko)
        return 0;
    const auto uudelleen = jasennaKaannostaulu(kirjoitettu);
    TK_VAADI(uudelleen.has_value());
    TK_VAADI(*uudelleen == *taulu);
    // The locale names of the environment go through the same bytes.
    const std::string kieli = kieliLokaalista(sisalto.substr(0, 64));
    TK_VAADI(kieli.size() <= 3);
    TK_VAADI(kieli.find_first_of("/.\\") == std::string::npos);
    return 0;
}
