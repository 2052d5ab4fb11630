/*
 * Describes the seventeen kinds of record a level can hold, in one table that the loader, the
 * editor and the checks can share. Each entry joins the texts and field descriptions shown to the
 * maker with a sample record line and a factory that builds the game object from a Baukontext.
 * ArtInfo finds an entry by its kind number, which works only while the table stays in the order
 * of those numbers. Artname adds the English labels, kept in a separate list of the same order.
 */
#include "Arten.h"

#include "../objects/Welt.h"
#include "../objects/uBewegtesHinderniss.h"
#include "../objects/uGegner.h"
#include "../objects/uHandWaffe.h"
#include "../objects/uHeiltrank.h"
#include "../objects/uHinderniss.h"
#include "../objects/uMunition.h"
#include "../objects/uPlimm.h"
#include "../objects/uPlusEinLeben.h"
#include "../objects/uRespawn.h"
#include "../objects/uSchluessel.h"
#include "../objects/uStart.h"
#include "../objects/uTeleporter.h"
#include "../objects/uTuer.h"
#include "../objects/uZiel.h"
#include "Datensatz.h"

namespace {

using Objekt = std::unique_ptr<TMap>;
using F = Feldinfo;

// Most kinds show the picture field 10 names and nothing else.
const std::vector<Feldinfo> kNurBild = {{10, "Bild", F::Bild}};

// Entry n has to describe kind n, so a new kind goes at the end. The number after the description
// equals the count of fields in the sample line: kind 2 has 17, from the leading 2 to the closing
// 0. A field added to a kind therefore changes the number, the sample line, the field list and the
// factory together.
std::vector<Artinfo> BaueArten() {
  // Factories read their fields in the order the level reader always has (the first bad field is
  // the one reported) and build the objects' classes unchanged, so runs replay alike.
  return {
      {1,
       "Startmarke",
       "Hier beginnt der Spieler; es gibt nur eine.",
       10,
       kNurBild,
       "1,0,0,40,1,92,1,0,false,start,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Start,
       0,
       [](const Baukontext& k) -> Objekt {
         // Position, size and picture lie ready in the context, so a kind without fields of its
         // own only passes them on.
         return std::make_unique<TStart>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.bild);
       }},
      {2,
       "Beweglicher Block",
       "Fährt in Schritten zwischen MinX/MaxX und MinY/MaxY hin und her.",
       17,
       {{9, "tödlich", F::Flag},
        {10, "Bild", F::Bild},
        {11, "Nummer", F::Platz},
        {12, "MinX", F::Zahl},
        {13, "MaxX", F::Zahl},
        {14, "MinY", F::Zahl},
        {15, "MaxY", F::Zahl},
        {16, "SchrittX", F::Zahl},
        {17, "SchrittY", F::Zahl}},
       "2,0,0,100,1,20,1,0,false,brett,0,0,200,0,0,3,0,",
       {12, 13},
       {14, 15},
       nullptr,
       Liste::Objekte,
       Klasse::BewegtesHinderniss,
       0,
       [](const Baukontext& k) -> Objekt {
         const Datensatz& f = k.felder;
         // C++ leaves the order in which a call's arguments are evaluated open. Reading field 11
         // in a statement of its own makes sure it comes before the others, so a fault in it is
         // the one reported.
         const std::int32_t nummer = f.Zahl(11);
         // The sample line gives a range of 0 to 200 across with a step of 3, and neither range
         // nor step upwards.
         return std::make_unique<TBewegtesHinderniss>(k.bilder, k.x, k.y, k.breite, k.hoehe, nummer, f.Zahl(12),
                                                      f.Zahl(13), f.Zahl(14), f.Zahl(15), f.Zahl(16), f.Zahl(17),
                                                      f.Flag(9), k.bild);
       }},
      {3,
       "Plimm",
       "Sammelstück mit einem Wert.",
       10,
       {{8, "Wert", F::Zahl}, {10, "Bild", F::Bild}},
       "3,0,0,24,1,24,1,1,false,plimm,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Plimm,
       0,
       [](const Baukontext& k) -> Objekt {
         // Field 8 is the value of the piece; the sample line starts it at 1.
         return std::make_unique<TPlimm>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.felder.Zahl(8), k.bild);
       }},
      {4,
       "Maschinengewehr",
       "Maschinengewehr zum Aufheben.",
       10,
       {},
       "4,0,0,40,1,16,1,0,false,mg,",
       {},
       {},
       "mg",
       Liste::Objekte,
       Klasse::HandWaffe,
       0,
       [](const Baukontext& k) -> Objekt {
         // The weapon's numbers and its picture are fixed here and not read from the record, so a
         // change reaches the machine guns of every level and can make recorded runs play
         // differently. The picture name also stands in the entry above; the two belong together.
         return std::make_unique<THandWaffe>(k.bilder, k.x, k.y, k.breite, k.hoehe, 20, 100, 1, 300, "mg", "mg");
       }},
      {5,
       "Laser",
       "Laser zum Aufheben.",
       10,
       {},
       "5,0,0,40,1,16,1,0,false,laser,",
       {},
       {},
       "laser",
       Liste::Objekte,
       Klasse::HandWaffe,
       0,
       [](const Baukontext& k) -> Objekt {
         // The same class as kind 4; the numbers and names in this call are what make it a laser.
         return std::make_unique<THandWaffe>(k.bilder, k.x, k.y, k.breite, k.hoehe, 10, 50, 2, 800, "laser", "laser");
       }},
      {6,
       "Heiltrank",
       "Heilt den Spieler.",
       10,
       kNurBild,
       "6,0,0,30,1,30,1,0,false,heiltrank,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Heiltrank,
       0,
       [](const Baukontext& k) -> Objekt {
         return std::make_unique<THeiltrank>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.bild);
       }},
      {7,
       "Block",
       "Fester Block zum Stehen; auf Wunsch tödlich.",
       11,
       {{9, "tödlich", F::Flag}, {10, "Bild", F::Bild}, {11, "Nummer", F::Platz}},
       "7,0,0,80,1,40,1,0,false,podest,0,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Hinderniss,
       0,
       [](const Baukontext& k) -> Objekt {
         // As for kind 2, the number is read first so that a fault in field 11 is reported before
         // one in field 9.
         const std::int32_t nummer = k.felder.Zahl(11);
         return std::make_unique<THinderniss>(k.bilder, k.x, k.y, k.breite, k.hoehe, nummer, k.felder.Flag(9), k.bild);
       }},
      {8,
       "Munition",
       "Munition für Maschinengewehr oder Laser.",
       10,
       {{8, "Menge", F::Zahl}, {10, "Waffe", F::Waffe}},
       "8,0,0,30,1,26,1,20,false,mg,",
       {},
       {},
       "ammo",
       Liste::Objekte,
       Klasse::Munition,
       0,
       [](const Baukontext& k) -> Objekt {
         // Field 10 names the weapon here, not a picture: the sample line has mg. The picture is
         // therefore the fixed name ammo, which the entry repeats.
         return std::make_unique<TMunition>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.felder.Zahl(8), "ammo",
                                            k.felder.Text(10));
       }},
      {9,
       "Extraleben",
       "Ein Leben mehr.",
       10,
       kNurBild,
       "9,0,0,30,1,26,1,0,false,leben,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::PlusEinLeben,
       0,
       [](const Baukontext& k) -> Objekt {
         return std::make_unique<TPlusEinLeben>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.bild);
       }},
      {10,
       "Rücksetzpunkt",
       "Hier geht es nach einem verlorenen Leben weiter.",
       10,
       kNurBild,
       "10,0,0,40,1,80,1,0,false,respawn,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Respawn,
       0,
       [](const Baukontext& k) -> Objekt {
         return std::make_unique<TRespawn>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.bild);
       }},
      {11,
       "Schlüssel",
       "Öffnet Türen mit derselben Schlüsselnummer (Tore mit Nummer 5).",
       10,
       {{8, "Schlüsselnummer", F::Zahl}, {10, "Bild", F::Bild}},
       "11,0,0,30,1,16,1,1,false,schluessel,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Schluessel,
       0,
       [](const Baukontext& k) -> Objekt {
         // Field 8 links the key to its doors. The sample lines of this kind and of kind 17 both
         // hold 1, so a key and a door left at those values fit each other; a key for a gate of
         // kind 14 needs 5.
         return std::make_unique<TSchluessel>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.felder.Zahl(8), k.bild);
       }},
      {12,
       "Teleporter (sendet)",
       "Bringt den Spieler zu dem Teleporter, zu dem er sendet.",
       10,
       {{8, "Nummer", F::Zahl}, {10, "Bild", F::Bild}},
       "12,0,0,60,1,80,1,1,false,teleporter,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Teleporter,
       13,
       [](const Baukontext& k) -> Objekt {
         // The partner is looked up while the level is being built, so only teleporters already
         // entered in the map can be found. A target with number 1 must stand before the sender
         // with number 1; the order of the records in the file matters.
         const std::int32_t nummer = k.felder.Zahl(8);
         const auto letzter = k.letzterTeleporter.find(nummer);
         TTeleporter* partner = letzter == k.letzterTeleporter.end() ? nullptr : letzter->second;
         // The fault is laid on field 8, since that number found no partner, and worded in the
         // language of the file's messages.
         if (!partner)
           k.felder.Fehlerhaft(8, Text(k.felder.SpracheDerDatei(),
                                       "kein früherer Teleporter mit der Nummer %1 (das Ziel, Art 13, muss vor dem "
                                       "Sender, Art 12, stehen).",
                                       {std::to_string(nummer)}));
         return std::make_unique<TTeleporter>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.bild, partner, nummer);
       }},
      {13,
       "Teleporter (Ziel)",
       "Kommt an, was ein sendender Teleporter schickt.",
       10,
       {{8, "Nummer", F::Zahl}, {10, "Bild", F::Bild}},
       "13,0,0,60,1,80,1,1,false,teleporter,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Teleporter,
       0,
       [](const Baukontext& k) -> Objekt {
         // A target gets no partner: it receives and does not send. Its number is what a later
         // sender is matched by.
         return std::make_unique<TTeleporter>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.bild, nullptr, k.felder.Zahl(8));
       }},
      {14,
       "Tor",
       "Tor, das der Schlüssel mit Nummer 5 öffnet.",
       11,
       {{10, "Bild (zu)", F::Bild}, {11, "Türwert", F::Zahl}},
       "14,0,0,40,1,180,1,0,false,tor,0,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Tuer,
       0,
       [](const Baukontext& k) -> Objekt {
         // The key number 5 is fixed, so field 8 of a gate is not read. Levelformen uses the same
         // 5 to draw the links between keys and gates; both places have to change together. The
         // last picture name is fixed too, where kind 17 derives it from its own picture.
         return std::make_unique<TTuer>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.felder.Zahl(11), 5, k.bild, "d");
       }},
      {15,
       "Ziel",
       "Wer es erreicht, hat den Level geschafft.",
       10,
       kNurBild,
       "15,0,0,60,1,100,1,0,false,ziel,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Ziel,
       0,
       [](const Baukontext& k) -> Objekt {
         return std::make_unique<TZiel>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.bild);
       }},
      {16,
       "Gegner",
       "Gegner, der sich mit TempoX und TempoY bewegt.",
       12,
       {{10, "Bild", F::Bild}, {11, "TempoX", F::Zahl}, {12, "TempoY", F::Zahl}},
       "16,0,0,50,1,50,1,0,false,gegner1,3,0,",
       {},
       {},
       nullptr,
       Liste::Gegner,
       std::nullopt,
       0,
       [](const Baukontext& k) -> Objekt {
         // The two speeds are read in separate steps, TempoX before TempoY, so with both faulty
         // the first is reported. This is the one kind in the enemies' list; that is why the
         // editor passes over it when it looks for the record the player starts at.
         const std::int32_t tx = k.felder.Zahl(11), ty = k.felder.Zahl(12);
         return std::make_unique<TGegner>(k.bilder, k.x, k.y, k.breite, k.hoehe, tx, ty, k.bild);
       }},
      {17,
       "Tür",
       "Tür, die der Schlüssel mit ihrer Schlüsselnummer öffnet.",
       11,
       {{8, "Schlüsselnummer", F::Zahl}, {10, "Bild (zu)", F::Bild}, {11, "Türwert", F::Zahl}},
       "17,0,0,40,1,180,1,1,false,tuer,0,",
       {},
       {},
       nullptr,
       Liste::Objekte,
       Klasse::Tuer,
       0,
       [](const Baukontext& k) -> Objekt {
         // The second picture name is the first with _o added: tuer gives tuer_o. A door with a
         // picture of its own therefore needs both pictures.
         return std::make_unique<TTuer>(k.bilder, k.x, k.y, k.breite, k.hoehe, k.felder.Zahl(11), k.felder.Zahl(8),
                                        k.bild, k.bild + "_o");
       }},
  };
}

}  // namespace

// Built at the first call and not changed afterwards, so references and the pointers from ArtInfo
// stay valid while the program runs.
const std::vector<Artinfo>& Arten() {
  static const std::vector<Artinfo> arten = BaueArten();
  return arten;
}

// Kind 1 is at index 0 and kind 17 at index 16. Zero, negative numbers and 18 or more give
// nullptr, which callers have to expect, as a level file can hold any number there.
const Artinfo* ArtInfo(int art) {
  const auto& arten = Arten();
  return art >= 1 && static_cast<std::size_t>(art) <= arten.size() ? &arten[static_cast<std::size_t>(art - 1)]
                                                                   : nullptr;
}

std::string Artname(const Artinfo& a, Sprache s) {
  // By kind number; a kind added without a label here keeps its German name.
  static constexpr const char* kEnglisch[] = {"start marker",
                                              "moving block",
                                              "Plimm",
                                              "machine gun",
                                              "laser",
                                              "healing potion",
                                              "block",
                                              "ammo",
                                              "extra life",
                                              "respawn point",
                                              "key",
                                              "teleporter (sending)",
                                              "teleporter (target)",
                                              "gate",
                                              "goal",
                                              "enemy",
                                              "door"};
  // Kind 14 takes index 13, the gate. A kind number of 0 would wrap round to a huge index, and an
  // eighteenth kind would get index 17, just past the end; the test below sends both to the German
  // name.
  const auto i = static_cast<std::size_t>(a.art - 1);
  if (s == Sprache::Englisch && a.art >= 1 && i < std::size(kEnglisch)) return kEnglisch[i];
  return a.name;
}
