/*
 * Listens to the raw xcb events of the application for a close request that arrives while a modal
 * window is open. The constructor looks up two atoms and installs the object as a native event
 * filter; the filter compares client messages with them and posts a QCloseEvent to the guarded
 * window. Built without PLIMM_XCB, it installs nothing.
 */
#include "Schliesswache.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QWindow>

#ifdef PLIMM_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace {
#ifdef PLIMM_XCB
// The 1 asks for an existing atom without creating one, so 0 means an unknown name or a failed
// request. The reply belongs to the caller and has to be freed.
std::uint32_t Atom(xcb_connection_t* verbindung, const char* name) {
  const auto frage = xcb_intern_atom(verbindung, 1, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* antwort = xcb_intern_atom_reply(verbindung, frage, nullptr);
  if (!antwort) return 0;
  const std::uint32_t atom = antwort->atom;
  std::free(antwort);
  return atom;
}
#endif
}  // namespace

Schliesswache::Schliesswache(QWidget& fenster) : fenster_(&fenster) {
#ifdef PLIMM_XCB
  auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  protokolle_ = Atom(x11->connection(), "WM_PROTOCOLS");
  loeschen_ = Atom(x11->connection(), "WM_DELETE_WINDOW");
  if (protokolle_ && loeschen_) QCoreApplication::instance()->installNativeEventFilter(this);
#endif
}

Schliesswache::~Schliesswache() {
  if (auto* app = QCoreApplication::instance()) app->removeNativeEventFilter(this);
}

bool Schliesswache::nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) {
#ifdef PLIMM_XCB
  // With no modal window Qt delivers the close itself, and posting another would double it.
  if (art != "xcb_generic_event_t" || !fenster_ || !QGuiApplication::modalWindow()) return false;
  const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
  // The top bit marks events sent by another client, as a window manager's are: 0xa1 & 0x7f gives
  // 33, XCB_CLIENT_MESSAGE.
  if ((e->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
  const auto* m = static_cast<const xcb_client_message_event_t*>(nachricht);
  QWindow* fenster = fenster_->windowHandle();
  // WM_PROTOCOLS carries other requests too, so the first data word decides.
  if (!fenster || m->format != 32 || m->type != protokolle_ || m->data.data32[0] != loeschen_ ||
      m->window != static_cast<xcb_window_t>(fenster->winId()))
    return false;
  // The same path as an unblocked close: the widget's QWindow gets it, from the event loop
  // of the box (or, during a pause, after it, like every close).
  QCoreApplication::postEvent(fenster, new QCloseEvent);
#else
  (void)art;
  (void)nachricht;
#endif
  // The event is never swallowed: Qt still handles it as usual.
  return false;
}
