#pragma once
#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <cstdint>

// While a modal box is open Qt drops the window system's request to close the window behind it,
// and the player could end the game only by killing it. The guard hears that request itself
// (X11: WM_DELETE_WINDOW) and hands the window a close of its own. Elsewhere it does nothing.
class Schliesswache : public QAbstractNativeEventFilter {
 public:
  explicit Schliesswache(QWidget& fenster);
  ~Schliesswache() override;
  Schliesswache(const Schliesswache&) = delete;
  Schliesswache& operator=(const Schliesswache&) = delete;

  bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr* ergebnis) override;

 private:
  QPointer<QWidget> fenster_;
  std::uint32_t protokolle_ = 0, loeschen_ = 0;  // the atoms WM_PROTOCOLS and WM_DELETE_WINDOW
};
