// The course editor's form without its window: what the fields and the
// hidden id labels show of a course, the course record built back from them,
// the pickers of classes, teachers, classrooms and lesson blocks, and the
// students of a course against its classroom's seats.
//
// Field index i (0 to 10) is one field of the course: 0 nimi, 1 apunimi,
// 2 classes, 3 teacher, 4 optional teachers, 5 classroom, 6 periods a week,
// 7 weeks, 8 starting week, 9 lesson blocks, 10 curriculum reference. Fields
// 0 to 9 have an id label; one that contains "[" holds no id ("[3]" is the
// mark of field 3), and the classes' label joins its ids with "|".
#pragma once

#include "model/appdata.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kurssinKenttia = 11;     // fields 0 to 10
inline constexpr int kurssinTunnisteita = 10; // id labels 0 to 9

struct KurssiLomake {
    std::array<std::string, kurssinKenttia> kentat;
    std::array<std::string, kurssinTunnisteita> idnumerot;
    bool operator==(const KurssiLomake&) const = default;
};

// "[i]", the mark of an id label that holds no id.
std::string tyhjaTunniste(int i);
bool onTyhjaTunniste(const std::string& tunniste);

// The form for the next course: every field empty but the weeks ("1"), every
// label its mark.
KurssiLomake tyhjaKurssiLomake();

// What the form shows of a course: names looked up by id (one blank between
// class names; an id that names nothing shows no name), numbers in decimal,
// label 0 the course's id, labels 2, 3 and 5 its ids (the classes' label
// empty when it has none); the other labels keep their marks.
KurssiLomake lomakeKurssista(const AppData& app, const opetusaine& aine);

// A new record from the form, every field rebuilt: what the form does not
// carry (tuntiaKerrallaan, idnro) is 0. A label with its mark gives no id;
// an empty classes' label gives no class; a number field counts only when
// its number is above 0.
opetusaine kurssiLomakkeesta(const KurssiLomake& lomake);

// The class ids of the classes' label: none for an empty label or one with
// a mark, else the number of every "|"-separated part (an empty part is 0).
std::vector<int32_t> lueRyhmaTunnisteet(const std::string& tunniste);

// A typed number: the decimal number the text begins with after leading
// blanks ("2.5 h" is 2.5), 0 when it begins with none.
double lueLomakkeenLuku(const std::string& teksti);
// Its whole part, clamped to Int32.
int32_t kokonaisluvuksi(double luku);

// A resource chosen in the picker of field i (2 classes, 3 teacher,
// 4 optional teachers, 5 classroom, 9 lesson blocks, with id 0): the classes
// are appended (", " between names, "|" between ids, a mark replaced; a class
// already named stays as it is), the
// optional teachers' ids appended as ",id,", every other field replaced.
void valitseLomakkeelle(KurssiLomake& lomake, int i, const std::string& nimi, int32_t id);
// The picker's last row: field i empty and its label back to its mark.
void tyhjennaLomakkeenKentta(KurssiLomake& lomake, int i);

// The rows of the lesson-block picker before its clearing row: the texts of
// fields 6 and 7, each when it is not empty.
std::vector<std::string> jaksoValinnat(const KurssiLomake& lomake);

// Names of the classes, teacher and classroom written again from the labels
// after the resources changed; an id that names no resource any more is
// dropped from its label, so that it can never be stored.
void paivitaLomakkeenNimet(const AppData& app, KurssiLomake& lomake);

// Students of the course's classes against its classroom's seats.
struct MaaraTieto {
    int32_t oppilaat = 0; // a class named twice counts twice; unknown ids 0
    int32_t paikat = 0;   // 0 with no classroom or one that names none
    bool mahtuu = true;   // oppilaat <= paikat
    std::string teksti;   // "42/40"
};
MaaraTieto laskeMaaraTieto(const AppData& app, const opetusaine& aine);

// False when the periods a week do not divide into the lesson blocks (4 in
// 3): the build cannot make whole lessons of them and leaves the course out.
// A course missing either number is not judged here; its empty field is.
bool jakautuuKerroille(const opetusaine& aine);
