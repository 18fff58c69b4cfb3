// Accessibility on GTK 3: every widget has an ATK object, whose name, role and relations
// screen readers read over AT-SPI. wx sets none of them.
#include <gtk/gtk.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include "ui/controls/up_down_button.h"
#include "ui/platform/accessibility.h"

namespace scornsmith {
namespace {

GtkWidget* WidgetOf(wxWindow& window) { return static_cast<GtkWidget*>(window.GetHandle()); }

AtkObject* AccessibleOf(GtkWidget* widget) { return gtk_widget_get_accessible(widget); }

// A window of wx's own holds other controls (a tab page holds the text box): its inside is
// theirs.
bool HoldsOtherControls(GtkWidget* widget) {
  return g_str_has_prefix(G_OBJECT_TYPE_NAME(widget), "wxPizza") || GTK_IS_NOTEBOOK(widget);
}

// The widget and the parts inside it, internal ones included (a combo box's button).
void CollectFocusable(GtkWidget* widget, std::vector<GtkWidget*>& found) {
  if (gtk_widget_get_can_focus(widget)) found.push_back(widget);
  if (GTK_IS_CONTAINER(widget) && !HoldsOtherControls(widget)) {
    gtk_container_forall(
        GTK_CONTAINER(widget),
        [](GtkWidget* child, gpointer data) {
          CollectFocusable(child, *static_cast<std::vector<GtkWidget*>*>(data));
        },
        &found);
  }
}

void RemoveRelation(AtkObject* object, AtkRelationType type) {
  AtkRelationSet* relations = atk_object_ref_relation_set(object);
  if (!relations) return;
  while (AtkRelation* relation = atk_relation_set_get_relation_by_type(relations, type)) {
    atk_relation_set_remove(relations, relation);
  }
  g_object_unref(relations);
}

constexpr char kGuarded[] = "scornsmith-label-of-nothing";

// GTK reports a label's mnemonic widget as the control it labels, and the label on that
// control, once asked: both go. A pairing undone at once has not been asked for.
void ForgetMnemonicWidget(GtkWidget* label, bool reported) {
  GtkWidget* target = gtk_label_get_mnemonic_widget(GTK_LABEL(label));
  if (!target) return;
  gtk_label_set_mnemonic_widget(GTK_LABEL(label), nullptr);
  if (reported) RemoveRelation(AccessibleOf(target), ATK_RELATION_LABELLED_BY);
}

void OnMnemonicWidget(GtkWidget* label, GParamSpec*, gpointer) {
  ForgetMnemonicWidget(label, false);
}

// The up-down arrows are a wx window of their own drawing, whose ATK object (shared in type
// with every wx window) has no value. Their widget gets an object of a type of its own, the
// same plus ATK's value interface, which reads the arrows' number when asked. GTK keeps a
// widget's first object to itself; handing out another takes over the widget class's
// get_accessible, which answers for every other widget as before.
constexpr char kArrows[] = "scornsmith-arrows";
constexpr char kOwnObject[] = "scornsmith-accessible";

using GetAccessible = AtkObject* (*)(GtkWidget*);
GetAccessible original = nullptr;

AtkObject* OwnOrOriginal(GtkWidget* widget) {
  if (auto* own = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), kOwnObject))) {
    return own;
  }
  return original(widget);
}

UpDownButton* ArrowsOf(AtkValue* value) {
  GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(value));
  if (!widget) return nullptr;
  auto* arrows =
      static_cast<wxWeakRef<UpDownButton>*>(g_object_get_data(G_OBJECT(widget), kArrows));
  return arrows ? arrows->get() : nullptr;
}

void InitValue(gpointer interface, gpointer) {
  auto* iface = static_cast<AtkValueIface*>(interface);
  iface->get_value_and_text = [](AtkValue* value, gdouble* number, gchar** text) {
    UpDownButton* arrows = ArrowsOf(value);
    *number = arrows ? arrows->Value() : 0;
    if (text) *text = g_strdup_printf("%d", static_cast<int>(*number));
  };
  iface->get_range = [](AtkValue* value) -> AtkRange* {
    UpDownButton* arrows = ArrowsOf(value);
    return arrows ? atk_range_new(arrows->Minimum(), arrows->Maximum(), nullptr) : nullptr;
  };
  iface->get_increment = [](AtkValue*) { return 1.0; };
}

GType ObjectWithValueType(GType base) {
  static GType type = 0;
  if (type) return type;
  GTypeQuery query;
  g_type_query(base, &query);
  const GTypeInfo info = {
      static_cast<guint16>(query.class_size),    nullptr, nullptr, nullptr, nullptr, nullptr,
      static_cast<guint16>(query.instance_size), 0,       nullptr, nullptr};
  type = g_type_register_static(base, "ScornsmithAccessibleWithValue", &info, GTypeFlags{});
  const GInterfaceInfo value = {InitValue, nullptr, nullptr};
  g_type_add_interface_static(type, ATK_TYPE_VALUE, &value);
  return type;
}

void OnArrowsDestroyed(GtkWidget* widget, gpointer) {
  if (auto* own = static_cast<AtkObject*>(g_object_get_data(G_OBJECT(widget), kOwnObject))) {
    gtk_accessible_set_widget(GTK_ACCESSIBLE(own), nullptr);
  }
  g_object_set_data(G_OBJECT(widget), kOwnObject, nullptr);
}

void GiveValue(UpDownButton& arrows) {
  GtkWidget* widget = WidgetOf(arrows);
  if (g_object_get_data(G_OBJECT(widget), kOwnObject)) return;
  GtkWidgetClass* widgetClass = GTK_WIDGET_GET_CLASS(widget);
  if (widgetClass->get_accessible != OwnOrOriginal) {
    original = widgetClass->get_accessible;
    widgetClass->get_accessible = OwnOrOriginal;
  }
  const GType type = ObjectWithValueType(G_OBJECT_TYPE(original(widget)));
  auto* own = ATK_OBJECT(g_object_new(type, "widget", widget, nullptr));
  atk_object_initialize(own, widget);
  g_object_set_data_full(G_OBJECT(widget), kArrows, new wxWeakRef<UpDownButton>(&arrows),
                         [](gpointer ref) { delete static_cast<wxWeakRef<UpDownButton>*>(ref); });
  g_object_set_data_full(G_OBJECT(widget), kOwnObject, own, g_object_unref);
  g_signal_connect(widget, "destroy", G_CALLBACK(OnArrowsDestroyed), nullptr);
  // The number is the buddy's text: each change of it is a change of value.
  if (wxTextCtrl* buddy = arrows.Buddy()) {
    buddy->Bind(wxEVT_TEXT, [arrows = wxWeakRef<UpDownButton>(&arrows)](wxCommandEvent& event) {
      if (arrows) g_object_notify(G_OBJECT(AccessibleOf(WidgetOf(*arrows))), "accessible-value");
      event.Skip();
    });
  }
}

}  // namespace

void SetAccessibleName(wxWindow& control, const wxString& name, AccessibleRole role) {
  GtkWidget* widget = WidgetOf(control);
  if (auto* arrows = dynamic_cast<UpDownButton*>(&control)) GiveValue(*arrows);
  std::vector<GtkWidget*> parts{widget};
  CollectFocusable(widget, parts);
  for (GtkWidget* part : parts) {
    AtkObject* object = AccessibleOf(part);
    atk_object_set_name(object, name.utf8_str());
    if (role == AccessibleRole::SpinButton) atk_object_set_role(object, ATK_ROLE_SPIN_BUTTON);
    if (role == AccessibleRole::Alert) atk_object_set_role(object, ATK_ROLE_ALERT);
    // A combo box takes the focus on a button inside it, whose object is what a screen reader
    // is told of on focus: it speaks as the combo box.
    if (part != widget && GTK_IS_COMBO_BOX(widget)) atk_object_set_role(object, ATK_ROLE_COMBO_BOX);
  }
}

void SetLabels(wxWindow& control, const std::vector<wxWindow*>& labels) {
  std::vector<GtkWidget*> targets;
  CollectFocusable(WidgetOf(control), targets);
  if (targets.empty() || targets.front() != WidgetOf(control)) {
    targets.insert(targets.begin(), WidgetOf(control));
  }
  for (GtkWidget* target : targets) RemoveRelation(AccessibleOf(target), ATK_RELATION_LABELLED_BY);
  for (wxWindow* label : labels) {
    SetLabelOfNothing(*label);
    AtkObject* labelObject = AccessibleOf(WidgetOf(*label));
    // The label names the control; each part that takes the focus knows its label.
    atk_object_add_relationship(labelObject, ATK_RELATION_LABEL_FOR,
                                AccessibleOf(WidgetOf(control)));
    for (GtkWidget* target : targets) {
      atk_object_add_relationship(AccessibleOf(target), ATK_RELATION_LABELLED_BY, labelObject);
    }
  }
}

void SetLabelOfNothing(wxWindow& label) {
  GtkWidget* widget = WidgetOf(label);
  if (GTK_IS_LABEL(widget)) {
    ForgetMnemonicWidget(widget, true);
    // wx gives a label the next control in tab order as its mnemonic widget whenever it
    // realises the tab order, which happens later, when the program is idle.
    if (!g_object_get_data(G_OBJECT(widget), kGuarded)) {
      g_object_set_data(G_OBJECT(widget), kGuarded, widget);
      g_signal_connect(widget, "notify::mnemonic-widget", G_CALLBACK(OnMnemonicWidget), nullptr);
    }
  }
  RemoveRelation(AccessibleOf(widget), ATK_RELATION_LABEL_FOR);
}

void TakeNoFocus(wxWindow& window) { gtk_widget_set_can_focus(WidgetOf(window), FALSE); }

void MarkAsAlert(wxWindow& box, const wxString& message) {
  AtkObject* object = AccessibleOf(WidgetOf(box));
  atk_object_set_role(object, ATK_ROLE_ALERT);
  atk_object_set_description(object, message.utf8_str());
}

}  // namespace scornsmith
