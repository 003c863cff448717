// A small clipboard manager after the freedesktop clipboard-manager convention, for the test of
// the code on the clipboard outliving the generator. It owns the CLIPBOARD_MANAGER selection; when
// a program about to exit asks it to SAVE_TARGETS, it fetches the clipboard's text, takes over the
// CLIPBOARD selection and serves that text from then on. Prints "ready" once it owns the selection.

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {
// Shared by every helper below and set once in main, before any of them runs.
xcb_connection_t* Connection = nullptr;
// The manager's own input-only window. It owns the selections, and the converted clipboard text is
// delivered into a property on it.
xcb_window_t Window = 0;

// Passing 0 for only_if_exists creates the atom if it does not exist yet. With no reply the result
// is XCB_ATOM_NONE, and std::free of a null reply does nothing.
xcb_atom_t Atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Answers a selection request with a SelectionNotify sent to the requestor. The time, selection
// and target are copied from the request so the requestor can match the answer. A property of NONE
// tells it the request was refused. The flush sends the event before the caller blocks again in
// xcb_wait_for_event.
void Notify(const xcb_selection_request_event_t* request, xcb_atom_t property) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request->time;
    notify.requestor = request->requestor;
    notify.selection = request->selection;
    notify.target = request->target;
    notify.property = property;
    xcb_send_event(Connection, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
    xcb_flush(Connection);
}

// Waits for the answer to a conversion that this window asked for, and reads its text.
bool FetchText(xcb_atom_t property, std::string& text) {
    while (xcb_generic_event_t* event = xcb_wait_for_event(Connection)) {
        // Masking with 0x7f clears the bit that marks an event sent by another client. Every event
        // other than the notify is freed and dropped, including selection requests that arrive
        // while this waits.
        const bool answer = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
        const xcb_atom_t got = answer ? reinterpret_cast<xcb_selection_notify_event_t*>(event)->property : 0;
        std::free(event);
        if (!answer)
            continue;
        // The clipboard's owner could not convert its contents to UTF8_STRING.
        if (got == XCB_ATOM_NONE)
            return false;
        // Passing delete = 1 removes the property once it has been read. The length limit of 1 <<
        // 24 is counted in 32-bit units.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            Connection,
            xcb_get_property(Connection, 1, Window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24),
            nullptr);
        if (!reply)
            return false;
        // For 8-bit UTF8_STRING data, the value length is a count of bytes.
        text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                    size_t(xcb_get_property_value_length(reply)));
        std::free(reply);
        return true;
    }
    return false;
}
} // namespace

int main() {
    int screenNumber = 0;
    Connection = xcb_connect(nullptr, &screenNumber);
    // Every failure to set up ends the program with 2 and without printing "ready".
    if (xcb_connection_has_error(Connection))
        return 2;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(Connection)).data;
    Window = xcb_generate_id(Connection);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(Connection, XCB_COPY_FROM_PARENT, Window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t manager = Atom("CLIPBOARD_MANAGER");
    const xcb_atom_t clipboard = Atom("CLIPBOARD");
    const xcb_atom_t saveTargets = Atom("SAVE_TARGETS");
    const xcb_atom_t targets = Atom("TARGETS");
    const xcb_atom_t utf8 = Atom("UTF8_STRING");
    const xcb_atom_t saved = Atom("KAARTLEGGING_SAVED");
    // xcb_set_selection_owner gets no reply, so ownership is checked afterwards by asking for the
    // owner. Another manager may already hold the selection.
    xcb_set_selection_owner(Connection, Window, manager, XCB_CURRENT_TIME);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(Connection, xcb_get_selection_owner(Connection, manager), nullptr);
    if (!owner || owner->owner != Window)
        return 2;
    std::free(owner);
    // Printed only once ownership is confirmed, and flushed at once so a parent reading the pipe
    // sees it without waiting for the buffer to fill.
    std::printf("ready\n");
    std::fflush(stdout);

    std::string text;
    // True once the clipboard's text has been fetched and this window has taken over CLIPBOARD.
    // Until then, requests for the clipboard are refused.
    bool holding = false;
    while (xcb_generic_event_t* event = xcb_wait_for_event(Connection)) {
        if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
            const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            if (request.selection == manager && request.target == saveTargets) {
                // Asks the clipboard's current owner, the program about to exit, to convert its
                // text to UTF8_STRING into `saved` on this window. It uses the request's timestamp
                // rather than the current time.
                xcb_convert_selection(Connection, Window, clipboard, utf8, saved, request.time);
                xcb_flush(Connection);
                // Blocks until the conversion is answered. Other selection requests that arrive
                // during the wait are not answered.
                holding = FetchText(saved, text);
                if (holding)
                    xcb_set_selection_owner(Connection, Window, clipboard, XCB_CURRENT_TIME);
                // The answer to SAVE_TARGETS: the requestor's property on success, NONE if the
                // text could not be fetched.
                Notify(&request, holding ? request.property : xcb_atom_t(XCB_ATOM_NONE));
            } else if (request.selection == clipboard && holding && request.target == targets) {
                // The TARGETS answer is a list of two atoms in 32-bit format: TARGETS itself and
                // UTF8_STRING.
                const xcb_atom_t offered[] = {targets, utf8};
                xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    XCB_ATOM_ATOM, 32, 2, offered);
                Notify(&request, request.property);
            } else if (request.selection == clipboard && holding && request.target == utf8) {
                // The saved bytes are written as 8-bit UTF8_STRING, replacing whatever the
                // requestor's property held.
                xcb_change_property(Connection, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                    utf8, 8, uint32_t(text.size()), text.data());
                Notify(&request, request.property);
            } else {
                // Every other request is refused: other targets, other selections, and clipboard
                // requests before any text is held.
                Notify(&request, XCB_ATOM_NONE);
            }
        }
        // Each event is freed after it is handled, including those that are not selection
        // requests.
        std::free(event);
    }
    return 0;
}
