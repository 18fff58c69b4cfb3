// The screen probe on GTK 3: tooltips are windows of their own, a text box a GtkTextView.
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>
#include <wx/window.h>
// The generic message box needs the native one declared first.
#include <wx/generic/msgdlgg.h>

#include <algorithm>

#include "screen_probe.h"

namespace scornsmith::testing {
namespace {

// Reads the state of the screen from GTK's widgets, the ATK accessibility tree and the pixels of
// the root window. Nothing is kept between calls, so a caller can poll these functions while it
// pumps events. When there is nothing to read they answer with an empty text, zeros, null or -1
// instead of failing. Lists and counted references obtained from GTK and ATK are released before
// returning, and texts are copied out first.
std::string FirstLabel(GtkWidget* widget) {
  if (GTK_IS_LABEL(widget)) return gtk_label_get_text(GTK_LABEL(widget));
  if (!GTK_IS_CONTAINER(widget)) return std::string();
  std::string found;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  // Depth first, ending at the first label with text; an empty label does not stop the search. The
  // list is freed afterwards, but the widgets in it stay their container's.
  for (GList* child = children; child && found.empty(); child = child->next)
    found = FirstLabel(GTK_WIDGET(child->data));
  g_list_free(children);
  return found;
}

GtkTextView* TextViewOf(wxTextCtrl& box) {
  auto* widget = static_cast<GtkWidget*>(box.GetHandle());
  // A multi-line box has a scrolled window as its handle, with the text view as its child. A
  // single-line box holds no text view and gives null.
  if (GTK_IS_BIN(widget)) widget = gtk_bin_get_child(GTK_BIN(widget));
  return GTK_IS_TEXT_VIEW(widget) ? GTK_TEXT_VIEW(widget) : nullptr;
}

std::string Described(AtkObject* object) {
  const char* name = atk_object_get_name(object);
  if (name && *name) return name;
  // A nameless object is given by its role in brackets, such as "(text)".
  return std::string("(") + atk_role_get_name(atk_object_get_role(object)) + ")";
}

std::vector<std::string> Related(AtkObject* object, AtkRelationType type) {
  std::vector<std::string> names;
  AtkRelationSet* relations = atk_object_ref_relation_set(object);
  if (!relations) return names;
  // The relation and its targets belong to the set, so the names are copied before the set is
  // released.
  if (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type)) {
    GPtrArray* targets = atk_relation_get_target(relation);
    for (guint i = 0; i < targets->len; ++i)
      names.push_back(Described(ATK_OBJECT(g_ptr_array_index(targets, i))));
  }
  g_object_unref(relations);
  return names;
}

void Walk(AtkObject* object, int depth, std::vector<AccessibleNode>& nodes) {
  AccessibleNode node;
  node.depth = depth;
  node.role = atk_role_get_name(atk_object_get_role(object));
  if (const char* name = atk_object_get_name(object)) node.name = name;
  AtkStateSet* states = atk_object_ref_state_set(object);
  node.focusable = atk_state_set_contains_state(states, ATK_STATE_FOCUSABLE);
  node.showing = atk_state_set_contains_state(states, ATK_STATE_SHOWING);
  g_object_unref(states);
  node.labelledBy = Related(object, ATK_RELATION_LABELLED_BY);
  node.labelFor = Related(object, ATK_RELATION_LABEL_FOR);
  // The node goes in before its children, so depths such as 0, 1, 2, 1 are enough to rebuild the
  // tree.
  nodes.push_back(node);
  const int children = atk_object_get_n_accessible_children(object);
  for (int i = 0; i < children; ++i) {
    AtkObject* child = atk_object_ref_accessible_child(object, i);
    // A child may vanish between the count and this call; it is passed over.
    if (!child) continue;
    Walk(child, depth + 1, nodes);
    g_object_unref(child);
  }
}

}  // namespace

std::vector<AccessibleNode> AccessibleTree(wxWindow& window) {
  std::vector<AccessibleNode> nodes;
  Walk(gtk_widget_get_accessible(static_cast<GtkWidget*>(window.GetHandle())), 0, nodes);
  return nodes;
}

std::string FocusedObject(wxWindow& window) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window.GetHandle()));
  // A window remembers its focus widget while another window is active; gtk_widget_has_focus is
  // true only while keys really go there.
  if (!focus || !gtk_widget_has_focus(focus)) return std::string();
  AtkObject* object = gtk_widget_get_accessible(focus);
  return std::string(atk_role_get_name(atk_object_get_role(object))) + " " + Described(object);
}

wxWindow* HoldingFocus(wxWindow& window, const std::vector<wxWindow*>& candidates) {
  GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(window.GetHandle()));
  if (!focus || !gtk_widget_has_focus(focus)) return nullptr;
  // The innermost candidate: a page's control before the tab control holding the page.
  wxWindow* found = nullptr;
  for (wxWindow* candidate : candidates) {
    auto* widget = static_cast<GtkWidget*>(candidate->GetHandle());
    const bool holds = focus == widget || gtk_widget_is_ancestor(focus, widget);
    // With the focus in a page's text box, both the tab control and the box hold it. The box wins
    // in either order, since a candidate replaces the found one only when it lies inside it.
    if (holds &&
        (!found || gtk_widget_is_ancestor(widget, static_cast<GtkWidget*>(found->GetHandle()))))
      found = candidate;
  }
  return found;
}

std::string ShownTooltip() {
  std::string text;
  GList* windows = gtk_window_list_toplevels();
  for (GList* window = windows; window; window = window->next) {
    auto* widget = GTK_WIDGET(window->data);
    // A tooltip's window can outlive its display, hidden, so only a mapped one counts.
    if (gtk_widget_get_mapped(widget) &&
        gtk_window_get_type_hint(GTK_WINDOW(widget)) == GDK_WINDOW_TYPE_HINT_TOOLTIP) {
      text = FirstLabel(widget);
    }
  }
  g_list_free(windows);
  return text;
}

ShownLines LinesShown(wxTextCtrl& box) {
  ShownLines shown;
  GtkTextView* view = TextViewOf(box);
  if (!view) return shown;
  // Measured in pixels: every line of the fixture's text is one font line high.
  GtkTextIter iter;
  gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(view), &iter);
  GdkRectangle first;
  gtk_text_view_get_iter_location(view, &iter, &first);
  gtk_text_buffer_get_end_iter(gtk_text_view_get_buffer(view), &iter);
  GdkRectangle last;
  gtk_text_view_get_iter_location(view, &iter, &last);
  GdkRectangle visible;
  gtk_text_view_get_visible_rect(view, &visible);
  // Before the layout is done the height can be 0; returning here avoids dividing by it and leaves
  // total at 0, which callers can wait on.
  if (first.height <= 0) return shown;
  shown.total = (last.y + last.height - first.y) / first.height;
  // Above the first line lies the view's top margin, none of any line.
  const int below = std::max(visible.y - first.y, 0);
  // Scrolled 40 pixels down at 17 a line, the top line is 2 and 6 pixels of it are cut off.
  shown.top = below / first.height;
  shown.cutOff = below % first.height;
  // Down the display lines from the top edge to the first that reaches past the bottom edge.
  const int bottom = visible.y + visible.height;
  gtk_text_view_get_iter_at_location(view, &iter, 0, std::max(visible.y, first.y));
  gtk_text_view_backward_display_line_start(view, &iter);
  do {
    GdkRectangle line;
    gtk_text_view_get_iter_location(view, &iter, &line);
    // The bottom edge is exclusive: a line starting on it is wholly hidden and not cut. With the
    // edge at 100, a line from 85 to 102 gives a bottomCut of 2.
    if (line.y >= bottom) break;
    if (line.y + line.height > bottom) shown.bottomCut = line.y + line.height - bottom;
  } while (gtk_text_view_forward_display_line(view, &iter));
  return shown;
}

int LowestInk(wxWindow& control, const wxRect& inside) {
  const wxRect rect(control.ClientToScreen(inside.GetPosition()), inside.GetSize());
  // Reads the root window, so anything lying over the control is read in its place.
  GdkPixbuf* pixels = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), rect.x, rect.y,
                                                 rect.width, rect.height);
  if (!pixels) return -1;
  const int stride = gdk_pixbuf_get_rowstride(pixels);
  const int channels = gdk_pixbuf_get_n_channels(pixels);
  const guchar* data = gdk_pixbuf_get_pixels(pixels);
  int lowest = -1;
  for (int y = 0; y < rect.height; ++y) {
    int dark = 0;
    for (int x = 0; x < rect.width; ++x) {
      // Rows may be padded, so the offset uses the stride and not width times channels.
      const guchar* p = data + y * stride + x * channels;
      // Dark means a channel average below 100: (90, 90, 90) counts, (128, 128, 128) does not.
      if (p[0] + p[1] + p[2] < 3 * 100) ++dark;
    }
    // A row dark from end to end is no text on its ground (a window not drawn there yet).
    if (dark > 0 && dark < rect.width) lowest = rect.y + y;
  }
  g_object_unref(pixels);
  return lowest;
}

namespace {

wxDialog* ShownBox() {
  for (wxWindow* top : wxTopLevelWindows) {
    // Other dialogs, such as the about box, are passed over; the first message box on the screen
    // is taken.
    if (auto* box = dynamic_cast<wxGenericMessageDialog*>(top); box && box->IsShownOnScreen()) {
      return box;
    }
  }
  return nullptr;
}

void CollectButtons(wxWindow* window, std::vector<wxRect>& found) {
  for (wxWindow* child : window->GetChildren()) {
    if (dynamic_cast<wxButton*>(child) && child->IsShown()) found.push_back(child->GetScreenRect());
    // Goes down into every child, since buttons may sit inside panels of the dialog.
    CollectButtons(child, found);
  }
}

}  // namespace

std::optional<ShownMessageBox> FindMessageBox() {
  wxDialog* box = ShownBox();
  if (!box) return std::nullopt;
  ShownMessageBox shown{box->GetScreenRect(), {}};
  CollectButtons(box, shown.buttons);
  return shown;
}

void DismissMessageBox() {
  // Ends the box's modal loop with the OK result, so it must be running modally. With no box shown
  // nothing happens.
  if (wxDialog* box = ShownBox()) box->EndModal(wxID_OK);
}

}  // namespace scornsmith::testing
