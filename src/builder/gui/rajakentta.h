// The goodness limit's text field: digits, "." and "," are the only text it
// takes; the editing keys (Backspace, Delete, the arrows, Home, End,
// select-all, Tab) work as in any field; Return or Enter commits the typed
// limit, and every other key is swallowed.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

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

// Key filter installed on the field; vahvistettu runs on Return or Enter.
class RajaSuodatin : public QObject
{
    Q_OBJECT
  public:
    RajaSuodatin(QObject* parent, std::function<void()> vahvistettu);

  protected:
    bool eventFilter(QObject* kohde, QEvent* tapahtuma) override;

  private:
    std::function<void()> vahvistettu_;
};
