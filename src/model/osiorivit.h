// The lines of a record section: its Base64 content decoded a piece at a time
// and split at CR, so that neither the decoded text nor its lines stand whole
// in memory beside the records made of them.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

// How a section's last line ends.
enum class ViimeinenRivi {
    cr,   // with a CR, as every other line: text after the last CR is damage
    ilman // without one: the text after the last CR is the last line
};

class OsionRivit
{
  public:
    // Checks that sisalto is whole Base64 and counts its lines. sisalto must
    // outlive this.
    OsionRivit(std::string_view sisalto, ViimeinenRivi loppu);

    // False when the content is not whole Base64: it has no lines.
    bool onBase64() const { return base64_; }
    // How many lines jokaRivi hands over when every one is taken; an empty
    // content has none.
    size_t maara() const { return maara_; }

    // Hands each line, without its CR, to rivi in file order, stopping at the
    // first rivi that returns false. After each decoded piece luettu, when
    // given, gets the number of characters of the content read so far. False
    // when the content is not whole Base64, rivi refused a line, or with
    // ViimeinenRivi::cr text follows the last CR.
    bool jokaRivi(const std::function<bool(std::string_view rivi)>& rivi,
                  const std::function<void(size_t luettu)>& luettu = {}) const;

  private:
    std::string_view sisalto_;
    ViimeinenRivi loppu_;
    bool base64_ = false;
    size_t maara_ = 0;
    size_t pisin_ = 0; // the longest run between CRs, the text after the last one included
};
