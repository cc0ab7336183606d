// The goodness limit's text field: digits and one "." or "," are the only
// text it takes; the editing keys (Backspace, Delete, the arrows, Home, End,
// select-all, Tab) work as in any field; Return or Enter commits the typed
// limit, and every other key is swallowed. Leaving the field commits it too,
// so the limit shown is always the limit a build uses.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

enum class RajaNappain {
    vahvista, // Return or Enter: the text becomes the limit
    kelpaa,   // the field takes the key
    niele,    // the key is swallowed
};

RajaNappain luokitteleRajaNappain(int avain, const QString& teksti,
                                  Qt::KeyboardModifiers muuntimet = Qt::NoModifier);

// The typed text as a limit: the user's locale first, then "." or "," as
// the decimal point. False for text that is no number.
bool tulkitseRaja(const QString& teksti, double& raja);
// The limit as the field shows it ("10", "12.5").
QString rajaTekstiksi(double raja);

// Key filter installed on the field; vahvistettu runs on Return or Enter,
// poistuttu when the field loses the focus.
class RajaSuodatin : public QObject
{
    Q_OBJECT
  public:
    RajaSuodatin(QObject* parent, std::function<void()> vahvistettu,
                 std::function<void()> poistuttu = {});

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

  private:
    std::function<void()> vahvistettu_;
    std::function<void()> poistuttu_;
};

// Makes kentta the limit field: the key filter above, and a validator that
// keeps a second decimal separator (or a pasted letter) out of it. Returns
// the filter, which its owner deletes before the callbacks' object goes.
RajaSuodatin* asetaRajaKentaksi(QLineEdit* kentta, std::function<void()> vahvistettu,
                                std::function<void()> poistuttu);
