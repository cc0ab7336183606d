// The dragged lesson box: a cell-sized box that follows the pointer over the
// grid while a lesson is dragged, showing the picked lesson's text lines.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>
#include <string>
#include <vector>

struct AppData;
struct MalliRivi;

class mallikangasluokka : public QWidget
{
    Q_OBJECT
  public:
    explicit mallikangasluokka(QWidget* parent = nullptr);
    ~mallikangasluokka() override;

    // The pressed point on the canvas (without the scroll offset); it picks
    // the lesson shown for the whole drag.
    int32_t xkohta = 0;
    int32_t ykohta = 0;

    void asetafontti(const QString& nimi) { tekstifontti = nimi; }
    void asetafontti(int koko) { tekstikoko = koko; }
    void asetafontti(bool lihava) { tekstibold = lihava; }
    QString kerrofonttinimi() const { return tekstifontti; }
    int kerrofonttikoko() const { return tekstikoko; }
    bool kerrofonttipaksu() const { return tekstibold; }

    // Takes the lines of the lesson under (xkohta, ykohta) of the timetable
    // of kind laji (0, 1, 3) and id, and repaints the box with them.
    void piirraKohta(const AppData& app, int32_t laji, int32_t id, int32_t rullaus);
    // The lines shown now.
    QStringList rivit() const;

  protected:
    void paintEvent(QPaintEvent* tapahtuma) override;

  private:
    QFont fontti() const;

    QString tekstifontti;
    int tekstikoko = 0;
    bool tekstibold = false;
    std::vector<MalliRivi> rivit_;
};
