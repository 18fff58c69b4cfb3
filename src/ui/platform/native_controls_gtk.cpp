// Native controls on GTK 3: a multi-line wxTextCtrl is a GtkTextView in a scrolled window.
#include <gtk/gtk.h>
#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/msgdlg.h>
// After <wx/msgdlg.h>, whose base class it needs.
#include <wx/generic/msgdlgg.h>
#include <wx/notebook.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <string>

#include "data/code_page.h"
#include "ui/controls/wx_text.h"
#include "ui/platform/native_controls.h"

namespace scornsmith {
namespace {

// The request waiting on a view, stored one higher so that a keep of 0 is not taken for none.
constexpr char kPendingKeep[] = "scornsmith-pending-keep";
// The box that is to end on a whole line, as a weak reference: it may go before its text is laid
// out.
constexpr char kWholeLineBox[] = "scornsmith-whole-line-box";

// The room between the text and the frame: GTK's own dialogs give their read-only text views 8
// pixels at the sides; above and below, half that.
constexpr int kSidePadding = 8;
constexpr int kEndPadding = 4;

GtkTextView* TextViewOf(wxTextCtrl& box) {
  auto* widget = static_cast<GtkWidget*>(box.GetHandle());
  if (GTK_IS_TEXT_VIEW(widget)) return GTK_TEXT_VIEW(widget);
  if (GTK_IS_BIN(widget)) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(widget));
    if (GTK_IS_TEXT_VIEW(child)) return GTK_TEXT_VIEW(child);
  }
  return nullptr;
}

// The wrapping of a view depends on its width, known once GTK has allocated it.
bool LaidOut(GtkTextView* view) { return gtk_widget_get_allocated_width(GTK_WIDGET(view)) > 1; }

void ScrollNow(GtkTextView* view, int keep) {
  // Scrolled down by the number of displayed lines minus keep, the box shows keep lines from the
  // top of the first shown one, which is keep - 1 displayed lines above the last: the empty line
  // after a final line break where the text ends in one. Walking back from the end lays out only
  // the lines near it; counting every line from the top would lay out the whole text again,
  // seconds of a frozen window for thousands of insults.
  GtkTextIter iter;
  gtk_text_buffer_get_end_iter(gtk_text_view_get_buffer(view), &iter);
  gtk_text_view_backward_display_line_start(view, &iter);
  for (int up = keep - 1; up > 0; --up) {
    if (!gtk_text_view_backward_display_line(view, &iter)) break;
  }
  GdkRectangle line;
  gtk_text_view_get_iter_location(view, &iter, &line);
  // The view's top edge stands the top margin above where the scroll value says.
  gtk_adjustment_set_value(gtk_scrollable_get_vadjustment(GTK_SCROLLABLE(view)),
                           line.y + gtk_text_view_get_top_margin(view));
}

// Runs once GTK has measured the lines (its own measuring runs at a higher priority), so that
// their heights, and with them the place of the first line to show, are exact.
gboolean OnMeasured(gpointer data) {
  auto* view = GTK_TEXT_VIEW(data);
  const int stored = GPOINTER_TO_INT(g_object_steal_data(G_OBJECT(view), kPendingKeep));
  if (stored != 0 && LaidOut(view)) ScrollNow(view, stored - 1);
  return G_SOURCE_REMOVE;
}

// Lets the view scroll until its last line is at the top, with blank space below, as a Windows
// edit control does: otherwise a text only a little longer than the box cannot come to rest
// with its first shown line at the top edge.
void AllowLastLineAtTop(GtkTextView* view) {
  GtkTextIter start;
  gtk_text_buffer_get_start_iter(gtk_text_view_get_buffer(view), &start);
  GdkRectangle line;
  gtk_text_view_get_iter_location(view, &start, &line);
  const int margin = gtk_widget_get_allocated_height(GTK_WIDGET(view)) - line.height;
  if (margin > 0 && gtk_text_view_get_bottom_margin(view) != margin) {
    gtk_text_view_set_bottom_margin(view, margin);
  }
}

void ScrollWhenMeasured(GtkTextView* view) {
  AllowLastLineAtTop(view);
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, OnMeasured, g_object_ref(view), g_object_unref);
}

void OnAllocated(GtkWidget* widget, GdkRectangle*, gpointer) {
  if (!LaidOut(GTK_TEXT_VIEW(widget))) return;
  g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(OnAllocated), nullptr);
  ScrollWhenMeasured(GTK_TEXT_VIEW(widget));
}

// GTK asks a widget and then its parents for a tooltip; over a page the tab control answers for
// nothing, and the question goes on to the window, which has none.
gboolean OnTabsTooltip(GtkWidget* widget, gint, gint y, gboolean, GtkTooltip*, gpointer) {
  auto* notebook = GTK_NOTEBOOK(widget);
  const int current = gtk_notebook_get_current_page(notebook);
  GtkWidget* page = current < 0 ? nullptr : gtk_notebook_get_nth_page(notebook, current);
  if (!page) return FALSE;
  GtkAllocation tabs, shown;
  gtk_widget_get_allocation(widget, &tabs);
  gtk_widget_get_allocation(page, &shown);
  if (y < shown.y - tabs.y) return FALSE;
  g_signal_stop_emission_by_name(widget, "query-tooltip");
  return FALSE;
}

void KeepRightToLeft(GtkWidget* widget, GtkTextDirection, gpointer) {
  if (gtk_widget_get_direction(widget) != GTK_TEXT_DIR_RTL) {
    gtk_widget_set_direction(widget, GTK_TEXT_DIR_RTL);
  }
}

using BoxRef = wxWeakRef<wxTextCtrl>;

// Runs once GTK has measured the lines: where the view's bottom edge cuts a display line, the box
// loses the part of that line it showed.
gboolean OnMeasuredForWholeLine(gpointer data) {
  auto* view = GTK_TEXT_VIEW(data);
  auto* ref = static_cast<BoxRef*>(g_object_get_data(G_OBJECT(view), kWholeLineBox));
  wxTextCtrl* box = ref ? ref->get() : nullptr;
  if (!box) return G_SOURCE_REMOVE;
  GdkRectangle visible;
  gtk_text_view_get_visible_rect(view, &visible);
  const int bottom = visible.y + visible.height;
  GtkTextIter iter;
  gtk_text_view_get_iter_at_location(view, &iter, 0, bottom - 1);
  gtk_text_view_backward_display_line_start(view, &iter);
  GdkRectangle line;
  gtk_text_view_get_iter_location(view, &iter, &line);
  const int shownPart = bottom - line.y;
  if (line.y + line.height > bottom && line.y > visible.y && shownPart > 0) {
    const wxSize size = box->GetSize();
    box->SetSize(size.x, size.y - shownPart);
  }
  g_object_set_data(G_OBJECT(view), kWholeLineBox, nullptr);
  return G_SOURCE_REMOVE;
}

void OnAllocatedForWholeLine(GtkWidget* widget, GdkRectangle*, gpointer) {
  if (!LaidOut(GTK_TEXT_VIEW(widget))) return;
  g_signal_handlers_disconnect_by_func(widget, reinterpret_cast<gpointer>(OnAllocatedForWholeLine),
                                       nullptr);
  g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, OnMeasuredForWholeLine, g_object_ref(widget),
                  g_object_unref);
}

}  // namespace

void ShowInTextBox(wxTextCtrl& box, std::string_view text) {
  GtkTextView* view = TextViewOf(box);
  if (!view) {
    box.ChangeValue(DisplayText(text));
    return;
  }
  // wx's ChangeValue would read the whole old text back out of the buffer and convert it, to
  // compare it with the new one, then convert the new one to UTF-8: for thousands of insults
  // that costs more than the buffer's own work. The text goes to the buffer in UTF-8 at once.
  // Kept from one text to the next: fresh memory of megabytes costs more to fault in than the
  // conversion itself.
  static std::string utf8;
  Cp1252ToUtf8WithLf(text, utf8);
  GtkTextBuffer* buffer = gtk_text_view_get_buffer(view);
  // wx turns each change of the buffer into a text event; its handler has the box as its data.
  wxTextEntry* entry = &box;
  g_signal_handlers_block_matched(buffer, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, entry);
  gtk_text_buffer_set_text(buffer, utf8.data(), static_cast<gint>(utf8.size()));
  g_signal_handlers_unblock_matched(buffer, G_SIGNAL_MATCH_DATA, 0, 0, nullptr, nullptr, entry);
  GtkTextIter start;
  gtk_text_buffer_get_start_iter(buffer, &start);
  gtk_text_buffer_place_cursor(buffer, &start);
  box.DiscardEdits();
}

void KeepScrollBarShown(wxTextCtrl& box) {
  auto* widget = static_cast<GtkWidget*>(box.GetHandle());
  if (!GTK_IS_SCROLLED_WINDOW(widget)) return;
  auto* scrolled = GTK_SCROLLED_WINDOW(widget);
  gtk_scrolled_window_set_overlay_scrolling(scrolled, FALSE);
  // A box that wraps its lines needs no horizontal bar, which GTK would otherwise put up while it
  // lays the text out for the first time, taking the height of a line away meanwhile.
  GtkPolicyType vertical = GTK_POLICY_AUTOMATIC;
  gtk_scrolled_window_get_policy(scrolled, nullptr, &vertical);
  gtk_scrolled_window_set_policy(scrolled, GTK_POLICY_NEVER, vertical);
}

void PadText(wxTextCtrl& box) {
  GtkTextView* view = TextViewOf(box);
  if (!view) return;
  gtk_text_view_set_left_margin(view, kSidePadding);
  gtk_text_view_set_right_margin(view, kSidePadding);
  gtk_text_view_set_top_margin(view, kEndPadding);
  gtk_text_view_set_bottom_margin(view, kEndPadding);
}

void EndOnWholeLine(wxTextCtrl& box) {
  GtkTextView* view = TextViewOf(box);
  if (!view) return;
  const bool waiting = g_object_get_data(G_OBJECT(view), kWholeLineBox) != nullptr;
  g_object_set_data_full(G_OBJECT(view), kWholeLineBox, new BoxRef(&box),
                         [](gpointer ref) { delete static_cast<BoxRef*>(ref); });
  if (waiting) return;
  if (LaidOut(view)) {
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, OnMeasuredForWholeLine, g_object_ref(view),
                    g_object_unref);
  } else {
    g_signal_connect_after(view, "size-allocate", G_CALLBACK(OnAllocatedForWholeLine), nullptr);
  }
}

void AlignLabelWithField(wxStaticText& label, const wxWindow& field) {
  // An entry centres its line in its height; a label of the same font given the same height and
  // centring puts its line on the same baseline.
  gtk_label_set_yalign(GTK_LABEL(label.GetHandle()), 0.5F);
  const wxRect row = field.GetRect();
  label.SetSize(label.GetPosition().x, row.y, label.GetSize().x, row.height);
}

wxCheckBox* MakeLeftTextCheckBox(wxWindow* parent, int id, const wxString& text, const wxPoint& pos,
                                 const wxSize& size) {
  // wx would build a separate label beside a box without one, which neither takes a click nor
  // names the box. A check button laid out right to left draws its box at the end instead.
  // wx hands its own direction down to a control it moves into another window; the box keeps
  // right to left whatever it is given.
  auto* box = new wxCheckBox(parent, id, text, pos, size);
  auto* widget = static_cast<GtkWidget*>(box->GetHandle());
  gtk_widget_set_direction(widget, GTK_TEXT_DIR_RTL);
  g_signal_connect(widget, "direction-changed", G_CALLBACK(KeepRightToLeft), nullptr);
  return box;
}

void ConfineTooltipToTabStrip(wxNotebook& tabs) {
  g_signal_connect(static_cast<GtkWidget*>(tabs.GetHandle()), "query-tooltip",
                   G_CALLBACK(OnTabsTooltip), nullptr);
}

void ScrollToLastLines(wxTextCtrl& box, int keep) {
  GtkTextView* view = TextViewOf(box);
  if (!view) return;
  const bool waiting = g_object_get_data(G_OBJECT(view), kPendingKeep) != nullptr;
  g_object_set_data(G_OBJECT(view), kPendingKeep, GINT_TO_POINTER(keep + 1));
  if (waiting) return;
  if (LaidOut(view)) {
    ScrollWhenMeasured(view);
  } else {
    g_signal_connect_after(view, "size-allocate", G_CALLBACK(OnAllocated), nullptr);
  }
}

// The message box is a wx dialog there, which centres itself on its parent.
std::unique_ptr<wxDialog> MakeMessageBox(wxWindow* parent, const wxString& text,
                                         const wxString& caption) {
  return std::make_unique<wxGenericMessageDialog>(parent, text, caption, wxOK | wxICON_EXCLAMATION);
}

void KeepClipboardContents() {}

MessageBoxPlacement::MessageBoxPlacement(wxWindow*) {}
MessageBoxPlacement::~MessageBoxPlacement() = default;

wxPoint GroupBoxOrigin(const wxStaticBox& box) {
  // The frame's line, one pixel, lies around the area; its label's height above it.
  int top = 0;
  int other = 0;
  box.GetBordersForSizer(&top, &other);
  return {other + 1, top + 1};
}

}  // namespace scornsmith
