/*
 * Turns the argument list into an Aufruf that holds either the filled Optionen or one message, and
 * supplies the two help texts. LeseOptionen goes over the arguments twice: GewaehlteSprache first
 * picks the language, then the main loop splits each option from its value, maps old spellings to
 * the English name and stores the result. The first message set ends the loop and is the one
 * returned. Combinations of options are checked only after the loop, once the single options have
 * been accepted. The helpers in the unnamed namespace keep no state; what the loop has to remember
 * sits in locals of LeseOptionen and is shared with its lambdas by reference.
 */
#include "Optionen.h"

#include <limits>

#include "../../platform/Zahlen.h"

namespace {

// rfind with start position 0 can only match at the very front, so the rest of a long argument is
// not searched. An empty anfang matches any string.
bool BeginntMit(const std::string& s, const std::string& anfang) { return s.rfind(anfang, 0) == 0; }

// Decimal digits only, no sign, no blanks.
template <class Zahl>
std::optional<Zahl> LeseZahl(const std::string& text) {
  // A leading minus is turned away before Ganzzahl sees the text, so "-5" gives nothing for signed
  // and unsigned types alike. The test for empty comes first because text[0] is no digit or sign
  // of an empty text; that case is left to Ganzzahl.
  if (!text.empty() && text[0] == '-') return std::nullopt;
  return Ganzzahl<Zahl>(text);
}

// The old German spellings still work; --help names only the English ones.
struct AlteSchreibweise {
  // Compared as a whole, so it holds the bare option without "=" or a value.
  const char* alt;
  // Has to be a name that the chain in LeseOptionen compares with; otherwise the old spelling
  // would end up as an unknown option.
  const char* neu;
};
constexpr AlteSchreibweise kAlteSchreibweisen[] = {{"--zuruecksetzen", "--reset-settings"}, {"--dauerlauf", "--soak"}};

// Expects the option with its "=value" already cut off: "--dauerlauf=60" finds its entry only
// because LeseOptionen passes "--dauerlauf".
std::string Englisch(const std::string& name) {
  for (const auto& a : kAlteSchreibweisen)
    if (name == a.alt) return a.neu;
  // No entry fits, which is the normal case: English names, unknown options and plain arguments
  // come back unchanged.
  return name;
}

// "--a", "--a und --b", "--a, --b und --c".
std::string Aufzaehlung(const std::vector<std::string>& namen, Sprache sprache) {
  // An empty list gives an empty text; the caller asks only when at least one window option was
  // seen.
  std::string text;
  // The separator goes before each name. Being first is tested before being last, because a single
  // name is both and must get none. With three names, i = 0 adds nothing, i = 1 adds ", " and i =
  // 2, where i + 1 == 3, adds the translated " und ".
  for (std::size_t i = 0; i < namen.size(); ++i)
    text += (i == 0 ? "" : i + 1 == namen.size() ? Text(sprache, " und ") : ", ") + namen[i];
  return text;
}

// --language decides the language of the messages about the other options too, wherever it stands.
std::optional<Sprache> GewaehlteSprache(const std::vector<std::string>& argumente) {
  // The first valid code wins. An unknown code leaves this empty and the search goes on; the
  // message about that code comes from the main loop, in whatever language was found otherwise.
  std::optional<Sprache> gewaehlt;
  for (std::size_t i = 0; i < argumente.size(); ++i) {
    // The bound on i + 1 keeps a trailing "--language" from reading past the end; here it is
    // simply passed over, and the main loop reports the missing value. In the "=" form, substr(11)
    // skips the eleven characters of "--language=".
    if (argumente[i] == "--language" && i + 1 < argumente.size())
      gewaehlt = SpracheAusKuerzel(argumente[i + 1]);
    else if (BeginntMit(argumente[i], "--language="))
      gewaehlt = SpracheAusKuerzel(argumente[i].substr(11));
    if (gewaehlt) return gewaehlt;
  }
  return std::nullopt;
}

// Ignores the case of the ending: "bild.PNG" is accepted just as "bild.png" is.
bool EndetAufPng(const std::string& pfad) {
  // Four characters could be no more than the bare ending ".png", so at least one more has to
  // stand before it. The test also keeps the subtraction in substr from wrapping around on short
  // paths.
  if (pfad.size() < 5) return false;
  std::string ende = pfad.substr(pfad.size() - 4);
  // Lowers only A to Z by arithmetic, independent of the locale: 'P' - 'A' + 'a' is 'p'. Other
  // bytes, such as those of an umlaut, stay as they are.
  for (char& c : ende) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return ende == ".png";
}

}  // namespace

// Each pass of the loop handles one option together with its value. The lambdas inside it capture
// i, wert and getippt by reference, so they can consume the following argument and name the option
// as typed. Callers have to ask Gueltig() first: after an error, optionen holds only what was read
// up to that point.
Aufruf LeseOptionen(const std::vector<std::string>& argumente, Sprache sprache) {
  // Settled before the loop, so that an error in the first argument already comes in the language
  // chosen by a later --language. Without a valid code the caller's language stays.
  sprache = GewaehlteSprache(argumente).value_or(sprache);
  // Captures sprache by value, after it was settled the line before. The German text is the key
  // that Text is given, so a changed message here has to be changed for the translation as well.
  const auto uebersetzt = [sprache](std::string_view deutsch, std::initializer_list<std::string_view> werte = {}) {
    return Text(sprache, deutsch, werte);
  };
  Aufruf a;
  a.sprache = sprache;
  Optionen& o = a.optionen;
  // Kept apart from o.pruefen so that a second --check is noticed, and so that the combination
  // checks can ask for the option itself.
  bool pruefenGesehen = false;
  // Options as the user typed them, for the messages after the loop.
  std::vector<std::string> fensterOptionen;
  // Keeps "--dauerlauf" or "--soak" as typed, since getippt exists only inside the loop and the
  // message that needs it comes after.
  std::string soakGetippt;
  // Only the first message is kept. Setting it makes Gueltig() false, which ends the loop at its
  // next test, so a branch may report an error and simply continue.
  auto fehler = [&](std::string text) {
    if (a.fehler.empty()) a.fehler = std::move(text);
  };

  // i is also moved on inside the body wherever an option takes following arguments, so those are
  // not read again as arguments of their own.
  for (std::size_t i = 0; i < argumente.size() && a.Gueltig(); ++i) {
    // getippt: the option as written, for the messages; name: its English spelling.
    std::string getippt = argumente[i];
    // Absent and empty mean different things: "--level" leaves it absent and the next argument may
    // serve, "--level=" makes it present but empty.
    std::optional<std::string> wert;
    // Only arguments with two dashes are split, so a plain argument such as "a=b.txt" stays whole.
    if (BeginntMit(getippt, "--")) {
      // The cut is at the first "=", so the value may contain more of them: "--level=a=b.txt"
      // gives "--level" and "a=b.txt".
      if (const auto gleich = getippt.find('='); gleich != std::string::npos) {
        // The value has to be taken before the next line shortens getippt, or it would be lost.
        wert = getippt.substr(gleich + 1);
        getippt = getippt.substr(0, gleich);
      }
    }
    // From here on the chain compares only this name, so old and new spelling run through the same
    // branch, while messages go on using getippt.
    const std::string name = Englisch(getippt);
    // The value of an option: after "=" or the next argument.
    auto nimmWert = [&](const char* was) -> std::optional<std::string> {
      // A value after "=" has precedence. Otherwise the next argument is taken whatever it looks
      // like, which is what lets "--trace -" receive its "-".
      if (!wert) {
        if (i + 1 >= argumente.size()) {
          fehler(uebersetzt("%1 braucht %2.", {getippt, uebersetzt(was)}));
          return std::nullopt;
        }
        // Moving i here is what marks the argument as used; without it the loop would report the
        // value as an unexpected argument.
        wert = argumente[++i];
      }
      // Catches both ways to an empty value, "--level=" and an empty argument after "--level".
      if (wert->empty()) {
        fehler(uebersetzt("%1 braucht %2, bekommen hat es nichts.", {getippt, uebersetzt(was)}));
        return std::nullopt;
      }
      return wert;
    };
    // Returns true when the option may be stored. Callers ask it before they fetch a value, so a
    // repeated option is reported as repeated even if its second value is missing or malformed.
    auto einmal = [&](bool schonDa) {
      if (schonDa) fehler(uebersetzt("%1 ist mehrfach angegeben.", {getippt}));
      return !schonDa;
    };
    // ziel itself remembers whether the option was seen, and it stays untouched when the value is
    // missing or empty.
    auto text = [&](std::optional<std::string>& ziel, const char* was) {
      if (!einmal(ziel.has_value())) return;
      if (auto w = nimmWert(was)) ziel = *w;
    };
    // The switch is its own memory: already true means it was given before. A value is refused
    // even if it would agree, as in "--headless=1".
    auto schalter = [&](bool& ziel) {
      if (wert)
        fehler(uebersetzt("%1 nimmt keinen Wert.", {getippt}));
      else if (einmal(ziel))
        ziel = true;
    };

    if (name == "--help" || name == "-h")
      schalter(o.hilfe);
    else if (name == "--version")
      schalter(o.version);
    else if (name == "--language") {
      // The continue leads to the loop's condition, which sees the message just set and stops.
      if (!einmal(o.sprache.has_value())) continue;
      const auto w = nimmWert("de oder en");
      if (!w) continue;
      // Stays empty for an unknown code, which the next line turns into the message.
      // GewaehlteSprache has already served the messages; this field tells the caller that the
      // option was given.
      o.sprache = SpracheAusKuerzel(*w);
      if (!o.sprache) fehler(uebersetzt("--language: \"%1\" ist keine Sprache des Spiels (de oder en).", {*w}));
    } else if (name == "--headless")
      schalter(o.headless);
    else if (name == "--fullscreen") {
      schalter(o.vollbild);
      // Noted even when schalter has just refused the option. That does no harm, because an
      // invalid call returns before the list is read.
      fensterOptionen.push_back(getippt);
    } else if (name == "--all-levels") {
      schalter(o.alleLevel);
      fensterOptionen.push_back(getippt);
    } else if (name == "--reset-settings") {
      schalter(o.zuruecksetzen);
      fensterOptionen.push_back(getippt);
    } else if (name == "--zoom") {
      // Noted before the value is checked, for the same reason as with the switches.
      fensterOptionen.push_back(getippt);
      if (!einmal(o.zoom.has_value())) continue;
      const auto w = nimmWert("eine Zahl von 1 bis 4");
      if (!w) continue;
      // Empty for anything that is not a number, so the range test below asks !z before it reads
      // *z. "0" and "5" parse but fall outside 1 to 4; the same range is written into both help
      // texts.
      const auto z = LeseZahl<int>(*w);
      if (!z || *z < 1 || *z > 4)
        fehler(uebersetzt("--zoom: \"%1\" ist keine ganze Zahl von 1 bis 4.", {*w}));
      else
        o.zoom = *z;
    } else if (name == "--editor") {
      // A separate flag is needed because the path may stay empty; editorDatei alone could not
      // tell "--editor" from no editor at all.
      if (!einmal(o.editor)) continue;
      o.editor = true;
      // The value is optional here, so nimmWert, which insists on one, does not fit. The next
      // argument counts as the path only if it does not begin with "-": "--editor --help" leaves
      // the path empty. A file name with a leading dash can still be given as "--editor=-x.txt".
      if (wert)
        o.editorDatei = *wert;
      else if (i + 1 < argumente.size() && !BeginntMit(argumente[i + 1], "-"))
        o.editorDatei = argumente[++i];
    } else if (name == "--level")
      text(o.level, "einen Pfad zur Leveldatei");
    else if (name == "--record")
      text(o.aufnahme, "einen Pfad für die Aufzeichnung");
    else if (name == "--replay")
      text(o.wiedergabe, "einen Pfad zu einer Aufzeichnung");
    else if (name == "--soundfont")
      text(o.soundfont, "einen Pfad zu einer Soundfont (.sf2 oder .sf3)");
    else if (name == "--trace")
      text(o.spur, "einen Pfad oder - für die Standardausgabe");
    else if (name == "--screenshot") {
      text(o.bildschirmfoto, "einen Pfad, der auf .png endet");
      // Gueltig() has to be asked first. If text() found no value, bildschirmfoto is empty and
      // must not be dereferenced.
      if (a.Gueltig() && !EndetAufPng(*o.bildschirmfoto))
        fehler(uebersetzt("--screenshot: \"%1\" endet nicht auf .png.", {*o.bildschirmfoto}));
    } else if (name == "--ticks" || name == "--seed" || name == "--soak") {
      // Three options share the steps for a number, so the field that tells whether one was given
      // before is chosen by name.
      const bool schonDa = name == "--ticks"  ? o.ticks.has_value()
                           : name == "--seed" ? o.saat.has_value()
                                              : o.dauerlauf.has_value();
      if (!einmal(schonDa)) continue;
      const auto w = nimmWert("eine Zahl");
      if (!w) continue;
      // The seed leaves the common path because its range differs: 0 is allowed, and it uses all
      // 64 bits without a sign.
      if (name == "--seed") {
        if (auto z = LeseZahl<std::uint64_t>(*w))
          o.saat = *z;
        else
          fehler(uebersetzt("--seed: \"%1\" ist keine Zahl von 0 bis %2.",
                            {*w, std::to_string(std::numeric_limits<std::uint64_t>::max())}));
        // Without this the seed would go on to the signed parsing below, which rejects 0 and could
        // not hold the upper half of the range.
        continue;
      }
      // Ticks and seconds both have to be at least 1. "0" parses and is refused by the comparison,
      // "-3" already gives nothing in LeseZahl.
      const auto z = LeseZahl<std::int64_t>(*w);
      if (!z || *z < 1) {
        fehler(uebersetzt("%1: \"%2\" ist keine ganze Zahl größer als 0.", {getippt, *w}));
        continue;
      }
      (name == "--ticks" ? o.ticks : o.dauerlauf) = *z;
      if (name == "--soak") soakGetippt = getippt;
    } else if (name == "--check") {
      // "--check=a.txt" is refused because the files are a list of separate arguments, and a
      // single value after "=" does not fit that.
      if (wert) {
        fehler(uebersetzt("--check nimmt die Leveldateien als eigene Argumente: --check DATEI..."));
        continue;
      }
      if (!einmal(pruefenGesehen)) continue;
      // The files run up to the next argument that begins with two dashes: "--check a.txt b.txt
      // --language en" collects two and leaves --language to the loop. A single dash does not end
      // the list, unlike with --editor, so "-x.txt" counts as a file here.
      pruefenGesehen = true;
      while (i + 1 < argumente.size() && !BeginntMit(argumente[i + 1], "--")) o.pruefen.push_back(argumente[++i]);
      // Reached with an empty list when --check stands last or directly before another option.
      if (o.pruefen.empty()) fehler(uebersetzt("--check braucht mindestens eine Leveldatei."));
    } else if (BeginntMit(name, "-")) {
      // Shows the whole argument including "=value", not the shortened getippt. No value was
      // fetched on this path, so i still points at it.
      fehler(uebersetzt("unbekannte Option \"%1\".", {argumente[i]}));
    } else {
      fehler(uebersetzt("unerwartetes Argument \"%1\".", {argumente[i]}));
    }
  }
  // The checks below would judge half-read options, and fehler would drop their messages anyway.
  if (!a.Gueltig()) return a;

  // Options that concern playing a level. The optionals count by being present, not by their
  // value, so "--seed 0" counts too. A new option for playing has to be added here, or --check and
  // --editor would accept it silently.
  const bool spielt = o.level || o.aufnahme || o.wiedergabe || o.headless || o.ticks || o.spur || o.bildschirmfoto ||
                      o.saat || o.dauerlauf || o.soundfont;
  // Help, version and language are in neither group, so they go with the others without complaint.
  const bool fenster = !fensterOptionen.empty();
  // One chain, so a single conflict is reported, the most general first. "--headless --zoom 2
  // --fullscreen" stops at the second case and, with two names listed, gets the plural sentence.
  // "--headless --level a.txt" passes the earlier cases and fails at the last, which wants an end
  // for the run; --soak brings its own end and is exempt there.
  if (o.editor && (spielt || pruefenGesehen || fenster))
    fehler(uebersetzt("--editor öffnet nur den Level-Editor und lässt sich mit keiner anderen Option verbinden."));
  else if ((pruefenGesehen || o.headless || o.dauerlauf) && fenster)
    fehler(uebersetzt(fensterOptionen.size() == 1 ? "%1 gilt nur für das Fenster." : "%1 gelten nur für das Fenster.",
                      {Aufzaehlung(fensterOptionen, sprache)}));
  else if (pruefenGesehen && spielt)
    fehler(uebersetzt("--check prüft nur Leveldateien und lässt sich mit keiner Option zum Spielen verbinden."));
  else if (o.dauerlauf && (o.aufnahme || o.wiedergabe || o.ticks || o.spur || o.bildschirmfoto))
    fehler(uebersetzt("%1 lässt sich nur mit --seed und --level verbinden.", {soakGetippt}));
  else if (o.headless && !o.wiedergabe && !o.ticks && !o.dauerlauf)
    fehler(uebersetzt("--headless braucht --replay DATEI oder --ticks N, sonst endet der Lauf nie."));
  return a;
}

std::string Kurzhilfe(Sprache sprache) {
  // Tests for English only; any other value gets the German text. The literals join into one
  // string, so each line needs its own \n. Continuation lines are indented by the width of "Usage:
  // plimmjagd ", which is 17 characters.
  if (sprache == Sprache::Englisch)
    return "Usage: plimmjagd [--level FILE] [--record FILE] [--replay FILE] [--headless]\n"
           "                 [--ticks N] [--trace FILE|-] [--screenshot FILE.png] [--seed N]\n"
           "                 [--soundfont FILE] [--zoom N] [--fullscreen] [--reset-settings]\n"
           "                 [--all-levels] [--language de|en]\n"
           "       plimmjagd --check FILE...\n"
           "       plimmjagd --editor [FILE]\n"
           "More with: plimmjagd --help\n";
  // Here the indent is 18, as "Aufruf: " is one character longer than "Usage: ".
  return "Aufruf: plimmjagd [--level DATEI] [--record DATEI] [--replay DATEI] [--headless]\n"
         "                  [--ticks N] [--trace DATEI|-] [--screenshot DATEI.png] [--seed N]\n"
         "                  [--soundfont DATEI] [--zoom N] [--fullscreen] [--reset-settings]\n"
         "                  [--all-levels] [--language de|en]\n"
         "       plimmjagd --check DATEI...\n"
         "       plimmjagd --editor [DATEI]\n"
         "Mehr mit: plimmjagd --help\n";
}

// Both texts are complete in themselves and do not go through Text, so a change to one has to be
// carried over to the other by hand.
std::string Hilfetext(Sprache sprache) {
  // The raw string ends only at the closing bracket followed by HILFE and a quote, so quotes and
  // brackets can stand in the text unescaped. Line breaks and blanks are printed as they stand;
  // the text begins right behind the opening bracket to avoid an empty first line.
  if (sprache == Sprache::Englisch)
    return R"HILFE(Usage: plimmjagd [OPTION]...
       plimmjagd --check FILE...
       plimmjagd --editor [FILE]

Without arguments the game starts in its window, as always, with the level "Map101.txt".

Playing:
  --level FILE          begin with this level file instead of "Map101.txt". The path counts
                        from the current directory (or is absolute); the pictures still come
                        from "bilder/" in the game's data folder.
  --seed N              seed the random generator with N at every level start instead of with
                        the clock (the music piece and the sound variants repeat).
  --soundfont FILE      play the music in the window with this soundfont (.sf2 or .sf3).
                        Without the option SDL_SOUNDFONTS counts, then the usual places
                        (/usr/share/sounds/sf2, /usr/share/sounds/sf3, /usr/share/soundfonts).
                        Without a soundfont and without Timidity the music stays silent.

Window:
  --zoom N              show the window N times enlarged (1 to 4); without it the zoom of last
                        time counts, at the first start the largest that fits the screen.
                        Ctrl + Plus / Minus / 0 change it in the game.
  --fullscreen          begin in fullscreen (F11 or Alt + Enter switch).
  --reset-settings      forget the kept settings (zoom, fullscreen, volumes, background music,
                        language, keys) and begin as at the first start.
  --all-levels          open every level of the campaign in the level chooser (Game > Choose
                        level…, Ctrl+L), not only the first and each after a won one.
  A gamepad plays along: d-pad or left stick run, A jumps, X or B fires, the shoulder
  buttons choose the weapon in turn, Start opens the menu.

Language:
  --language de|en      German or English for the window, its boxes, this help and the
                        messages. Without it the window's choice under View > Language counts,
                        then the system's language (LANGUAGE, LC_ALL, LC_MESSAGES, LANG):
                        German where it is German, English everywhere else.

Recording and replaying:
  --record FILE         play in the window and write the run as a recording to FILE when the
                        program ends.
  --replay FILE         let the recording play instead of the keyboard; in the window in real
                        time. After its last line the program ends.
  --headless            without window and sound, as fast as it goes; needs --replay or
                        --ticks. Ends after the recording's last line or after N game ticks,
                        whichever comes first. Game frames are drawn only for --screenshot.
  --ticks N             end after N game ticks (20 ms of game time each). Without a recording
                        a run without window also ends as soon as the menu opens: without
                        input nothing happens after that.
  --trace FILE          write one line of JSON with the world after every game tick (player,
                        platform, objects, enemies, sounds); "-" is standard output.
  --screenshot FILE.png
                        save the last shown picture of the play area as PNG at the end of
                        the run.

Checking level files:
  --check FILE...       read every file as a level start does, pictures included, without
                        playing. Output per file "FILE: OK (N objects, M enemies)" or per
                        problem one line "FILE:LINE: ...", with the field where there is one.
                        Warnings (the file loads all the same): the first record is not a
                        start mark, the number of a block is not its place in the object list.
                        A campaign ("kampagne.txt") is checked with each of its levels and
                        its proof; status 1 when one is missing, does not load or is not
                        proven winnable. The reports speak the language of this help; tools
                        that read them call --check with --language de.

Editing levels:
  --editor [FILE]       open the level editor on FILE; if the file does not exist (or FILE is
                        missing), a new level begins with start mark, ground and goal.
                        If a proof FILE.gewinn.txt lies beside FILE (NAME.txt becomes
                        NAME.gewinn.txt), --check checks it too: "winnable (proof: ...)".

Other:
  -h, --help            show this help
  --version             show the version

Recordings are text. First line "plimmjagd-replay 1"; lines beginning with "#" and empty
lines do not count. Every other line reads "DURATION KEY...": for DURATION milliseconds (a
multiple of 10) exactly the keys named are held. Keys: Space, T, Up, Right, Left, Escape, 1, 2,
3, Ctrl, Down, Tab, Enter. Time begins when the first level start is done; a key held in a line and not in the
line before is pressed at the beginning of the line; the game tick at 20 ms thus sees the line
that covers 20 ms, and every key press since the tick before. A line with DURATION 0 presses
its keys only briefly. Recorded runs also hold:
  saat N                the random generator's seed (only at the very beginning)
  uhr MS                the next clock step lasts MS instead of 10 ms (the window hung)
  maus X Y, klick X Y   the mouse moves over the play area or clicks there
  meldung, fehlermeldung ... ok
                        a message box opens and is closed with OK
  eingabe ... antwort TEXT | abbruch
                        an input box opens and is answered or cancelled
  karte NAME            the level NAME is opened from the menu bar

Exit status: 0 on success; 1 when a level cannot be loaded (--check, --headless), a file
cannot be read or written, or a recording does not fit the run; 2 for wrong arguments.
)HILFE";
  // Reached for German and for any language without a text of its own. Numbers such as the zoom
  // range of 1 to 4 and the 20 ms per tick are written out here, so they have to follow when the
  // code changes.
  return R"HILFE(Aufruf: plimmjagd [OPTION]...
       plimmjagd --check DATEI...
       plimmjagd --editor [DATEI]

Ohne Argumente startet das Spiel wie immer im Fenster mit dem Level "Map101.txt".

Spielen:
  --level DATEI         mit dieser Leveldatei beginnen statt mit "Map101.txt". Der Pfad gilt
                        vom aktuellen Verzeichnis aus (oder absolut); die Bilder kommen weiter
                        aus "bilder/" im Datenordner des Spiels.
  --seed N              den Zufallsgenerator bei jedem Levelstart mit N säen statt mit der Uhr
                        (Musikstück und Klangvarianten werden wiederholbar).
  --soundfont DATEI     die Musik im Fenster mit dieser Soundfont (.sf2 oder .sf3) spielen.
                        Ohne die Option gilt SDL_SOUNDFONTS, dann die üblichen Orte
                        (/usr/share/sounds/sf2, /usr/share/sounds/sf3, /usr/share/soundfonts).
                        Ohne Soundfont und ohne Timidity bleibt die Musik stumm.

Fenster:
  --zoom N              das Fenster N-fach vergrößert zeigen (1 bis 4); ohne die Angabe gilt die
                        Vergrößerung vom letzten Mal, beim ersten Start die größte, die auf den
                        Bildschirm passt. Strg + Plus / Minus / 0 ändern sie im Spiel.
  --fullscreen          im Vollbild beginnen (F11 oder Alt + Eingabe schalten um).
  --reset-settings      die gemerkten Einstellungen (Vergrößerung, Vollbild, Lautstärken,
                        Hintergrundmusik, Sprache, Tasten) vergessen und wie beim ersten Start beginnen.
  --all-levels          in der Levelwahl (Spiel > Level wählen…, Strg+L) alle Level der Kampagne
                        öffnen, nicht nur das erste und jedes nach einem gewonnenen.
  Ein Spielpad spielt mit: Steuerkreuz oder linker Stick laufen, A springt, X oder B
  feuert, die Schultertasten wählen die Waffe reihum, Start öffnet das Menü.

Sprache:
  --language de|en      Deutsch oder Englisch für das Fenster, seine Boxen, diese Hilfe und
                        die Meldungen. Ohne die Option gilt die Wahl im Fenster unter Ansicht >
                        Sprache, dann die Sprache des Systems (LANGUAGE, LC_ALL, LC_MESSAGES,
                        LANG): Deutsch, wo es Deutsch ist, sonst Englisch.

Aufzeichnen und Abspielen:
  --record DATEI        im Fenster spielen und den Lauf beim Programmende als Aufzeichnung in
                        DATEI schreiben.
  --replay DATEI        die Aufzeichnung statt der Tastatur spielen lassen; im Fenster in
                        Echtzeit. Nach ihrer letzten Zeile endet das Programm.
  --headless            ohne Fenster und ohne Ton, so schnell es geht; braucht --replay oder
                        --ticks. Endet nach der letzten Zeile der Aufzeichnung oder nach N
                        Spieltakten, was zuerst kommt. Spielbilder werden nur für
                        --screenshot gezeichnet.
  --ticks N             nach N Spieltakten (je 20 ms Spielzeit) enden. Ohne Aufzeichnung endet
                        ein Lauf ohne Fenster auch, sobald das Menü aufgeht: ohne Eingaben
                        geschieht dann nichts mehr.
  --trace DATEI         nach jedem Spieltakt eine Zeile JSON mit dem Welt schreiben
                        (Spieler, Plattform, Objekte, Gegner, Klänge); "-" ist die
                        Standardausgabe.
  --screenshot DATEI.png
                        am Ende des Laufs das zuletzt gezeigte Bild der Spielfläche als PNG
                        speichern.

Leveldateien prüfen:
  --check DATEI...      jede Datei lesen wie beim Levelstart, Bilder eingeschlossen, ohne zu
                        spielen. Ausgabe je Datei "DATEI: in Ordnung (N Objekte, M Gegner)"
                        oder je Problem eine Zeile "DATEI:ZEILE: ...", mit dem Feld, wo es
                        eines gibt. Warnungen (die Datei lädt trotzdem): der erste Datensatz
                        ist keine Startmarke, die Nummer eines Blocks ist nicht sein Platz in
                        der Objektliste. Eine Kampagne ("kampagne.txt") wird mit jedem ihrer
                        Level und dessen Beweis geprüft; Status 1, wenn einer fehlt, nicht
                        lädt oder nicht als gewinnbar bewiesen ist. Die Berichte sprechen die
                        Sprache dieser Hilfe; Werkzeuge, die sie lesen, rufen --check mit
                        --language de auf.

Level bearbeiten:
  --editor [DATEI]      den Level-Editor auf DATEI öffnen; gibt es die Datei nicht (oder fehlt
                        DATEI), beginnt ein neuer Level mit Startmarke, Boden und Ziel.
                        Steht neben DATEI ein Beweis DATEI.gewinn.txt (NAME.txt wird zu
                        NAME.gewinn.txt), prüft --check ihn mit: "gewinnbar (Beweis: ...)".

Sonstiges:
  -h, --help            diese Hilfe zeigen
  --version             die Version zeigen

Aufzeichnungen sind Text. Erste Zeile "plimmjagd-replay 1"; Zeilen mit "#" am Anfang und
leere Zeilen zählen nicht. Jede andere Zeile heißt "DAUER TASTE...": DAUER Millisekunden
(ein Vielfaches von 10) lang sind genau die genannten Tasten gedrückt. Tasten: Space, T, Up,
Right, Left, Escape, 1, 2, 3, Ctrl, Down, Tab, Enter. Die Zeit beginnt, wenn der erste
Levelstart fertig ist; eine Taste, die in einer Zeile gedrückt ist und in der Zeile davor
nicht, wird zu Beginn der Zeile gedrückt; der Spieltakt bei 20 ms sieht also die Zeile, die 20 ms überdeckt, und jeden
Tastendruck seit dem Takt davor. Eine Zeile mit DAUER 0 drückt ihre Tasten nur kurz. Aufgenommene Läufe
enthalten außerdem:
  saat N                der Startwert des Zufallsgenerators (nur ganz am Anfang)
  uhr MS                der nächste Uhrschritt dauert MS statt 10 ms (das Fenster hing)
  maus X Y, klick X Y   die Maus bewegt sich über der Spielfläche bzw. klickt dort
  meldung, fehlermeldung ... ok
                        ein Meldungsfenster geht auf und wird mit OK geschlossen
  eingabe ... antwort TEXT | abbruch
                        ein Eingabefenster geht auf und wird beantwortet oder abgebrochen
  karte NAME            der Level NAME wird über die Menüleiste geöffnet

Rückgabewert: 0 bei Erfolg; 1, wenn ein Level nicht geladen werden kann (--check, --headless),
eine Datei nicht gelesen oder geschrieben werden kann oder eine Aufzeichnung nicht zum Lauf
passt; 2 bei falschen Argumenten.
)HILFE";
}
