// What a screen reader and a keyboard-only user get: every control's role and name in the
// accessibility tree of the main window, its options and the About box, and the focus kept on
// a control when the one holding it is disabled or hidden.
#include <gtk/gtk.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>
#include <functional>

#include "app/texts.h"
#include "real_input.h"
#include "scornsmith/build_config.h"
#include "screen_probe.h"
#include "ui/controls/images.h"
#include "ui/controls/up_down_button.h"
#include "ui/windows/about_box.h"
#include "ui/windows/about_dialog.h"
#include "window_test.h"

namespace scornsmith::testing {
namespace {

// Checks the ATK accessibility tree of live windows and where the keyboard focus lands, with the
// data file written before a window opens. The first test flattens the tree into nodes and
// compares them with tables of expected rows, first with the options folded, then unfolded, then
// for the About box. While the options are open, it also changes the count and reads it back
// through the arrows' accessible object. The second test sends real key presses through cases that
// share one window, so each case starts from the state the previous one left.
class AccessibilityTest : public WindowTest {
 protected:
  void SetUp() override { WriteDataFile(); }
};

// Indents two spaces per level, so a focusable OK button at depth 2 reads as four spaces, then
// push button "OK" focusable.
std::string Line(const AccessibleNode& node) {
  std::string line = std::string(static_cast<std::size_t>(node.depth) * 2, ' ') + node.role +
                     " \"" + node.name + "\"";
  if (node.focusable) line += " focusable";
  if (!node.showing) line += " hidden";
  for (const auto& by : node.labelledBy) line += " labelled-by=\"" + by + "\"";
  for (const auto& target : node.labelFor) line += " label-for=\"" + target + "\"";
  return line;
}

// The whole tree, for the failure message.
std::string Text(const std::vector<AccessibleNode>& tree) {
  std::string text;
  for (const AccessibleNode& node : tree) text += Line(node) + "\n";
  return text;
}

// Names are compared exactly, including the blank at the end of "Generate ".
struct Row {
  const char* role;
  const char* name;
  std::vector<std::string> labelFor = {};  // only for labels: what they name
};

// Each row is in the tree once, shown; labels name what the row says and nothing else; and no
// object that takes the keyboard focus is nameless.
void ExpectTree(wxWindow& window, const std::vector<Row>& rows) {
  const std::vector<AccessibleNode> tree = AccessibleTree(window);
  SCOPED_TRACE(Text(tree));
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.role) + " " + row.name);
    // Counting instead of searching makes a duplicate fail as well as a missing control. Hidden
    // nodes do not count, so a control that exists but is not showing gives 0.
    const auto matches = std::count_if(tree.begin(), tree.end(), [&](const AccessibleNode& node) {
      return node.role == row.role && node.name == row.name && node.showing;
    });
    EXPECT_EQ(matches, 1);
  }
  // The second pass starts from the tree, so it also catches nodes that no row lists, such as a
  // nameless button.
  for (const AccessibleNode& node : tree) {
    if (!node.showing) continue;
    SCOPED_TRACE(Line(node));
    if (node.focusable) {
      EXPECT_FALSE(node.name.empty()) << "a nameless stop";
    }
    if (node.role != "label") continue;
    std::vector<std::string> expected;
    for (const Row& row : rows) {
      // The role has to be compared too, because "Insult level" names both a combo box and a
      // label. A label without a row keeps the empty list, so it fails if it names any control.
      if (node.name == row.name && std::string(row.role) == "label") expected = row.labelFor;
    }
    EXPECT_EQ(node.labelFor, expected);
  }
}

// The object of the tree below top with this role and name, reached child by child as a screen
// reader reaches it; the caller owns a reference.
AtkObject* FindInTree(AtkObject* top, AtkRole role, const std::string& name) {
  const char* own = atk_object_get_name(top);
  // A match on top itself takes a new reference, so the caller releases the result the same way at
  // whatever depth it was found. The name can be null and is tested before the comparison.
  if (atk_object_get_role(top) == role && own && name == own) return ATK_OBJECT(g_object_ref(top));
  for (int i = 0; i < atk_object_get_n_accessible_children(top); ++i) {
    AtkObject* child = atk_object_ref_accessible_child(top, i);
    if (!child) continue;
    AtkObject* found = FindInTree(child, role, name);
    // Safe to drop before returning, even when found is this same child, because found carries its
    // own reference.
    g_object_unref(child);
    if (found) return found;
  }
  return nullptr;
}

// The arrows' object carries the count as its value, within the arrows' range, and says so
// whenever the count changes, however it changes.
void ExpectArrowsValue(MainDialog& w, OptionsPanel& panel) {
  AtkObject* object = FindInTree(gtk_widget_get_accessible(GTK_WIDGET(w.GetHandle())),
                                 ATK_ROLE_SPIN_BUTTON, "Change the number of insults");
  // A failed ASSERT leaves only this function; the calling test goes on to the About box.
  ASSERT_NE(object, nullptr);
  ASSERT_TRUE(ATK_IS_VALUE(object));
  UpDownButton& arrows = *panel.Controls().countSpin;
  AtkValue* value = ATK_VALUE(object);
  AtkRange* range = atk_value_get_range(value);
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(atk_range_get_lower_limit(range), arrows.Minimum());
  EXPECT_EQ(atk_range_get_upper_limit(range), arrows.Maximum());
  atk_range_free(range);
  int told = 0;
  // The handler is a plain function pointer and cannot capture, so it reaches told through the
  // user data argument.
  const gulong handler = g_signal_connect(
      object, "notify::accessible-value",
      G_CALLBACK(+[](GObject*, GParamSpec*, gpointer count) { ++*static_cast<int*>(count); }),
      &told);
  // Reads number and text in one call and checks that they agree. If the call filled in neither,
  // -1 against an empty text would fail here.
  const auto now = [&] {
    gdouble number = -1;
    gchar* text = nullptr;
    atk_value_get_value_and_text(value, &number, &text);
    std::string shown = text ? text : "";
    g_free(text);
    EXPECT_EQ(shown, wxString::Format("%d", static_cast<int>(number)).ToStdString());
    return number;
  };
  wxTextCtrl& field = *panel.Controls().countField;
  EXPECT_EQ(now(), std::stoi(field.GetValue().ToStdString())) << "before any change";
  const int top = arrows.Maximum();
  // The order matters, as each step starts from the value before it: 7 is typed, up gives 8, down
  // gives 7 again, and the last entry moves to the maximum and tries to pass it.
  const struct {
    const char* change;
    std::function<void()> make;
    int expected;
  } changes[] = {
      {"typed into the field", [&] { field.SetValue("7"); }, 7},
      {"the up arrow", [&] { arrows.Step(+1); }, 8},
      {"the down arrow", [&] { arrows.Step(-1); }, 7},
      {"the up arrow at the top",
       [&] {
         // Setting the field to the maximum can already supply the notice expected below; the step
         // after it checks that the value does not go past top.
         field.SetValue(wxString::Format("%d", top));
         arrows.Step(+1);
       },
       top},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    // Cleared before each change so that an earlier notice cannot satisfy the check.
    told = 0;
    change.make();
    EXPECT_EQ(now(), change.expected);
    // One change may send several notices, so at least one is required rather than exactly one.
    EXPECT_GE(told, 1) << "no notice of the new value";
  }
  // Must come before told goes out of scope, since the handler writes through its address.
  g_signal_handler_disconnect(object, handler);
  g_object_unref(object);
}

TEST_F(AccessibilityTest, EveryControlHasItsRoleAndNameInTheTree) {
  MainDialog& w = Open();
  const std::vector<Row> mainRows = {
      {"push button", "About"},
      {"push button", "Again please!"},
      {"push button", "Copy to clipboard"},
      {"icon", "Picture of the Arabian style"},
      {"text", "Insult"},
      {"label", "99,999 combinations available"},
      {"push button", "Previous insult"},
      {"push button", "Next insult"},
      {"page tab list", "Style"},
      {"page tab", "Arabian"},
      {"page tab", "Shakespearean"},
  };
  // The rows shared by both states are copied, because the same button reads "More >>" when folded
  // and "Less <<" when unfolded.
  std::vector<Row> closed = mainRows;
  closed.push_back({"push button", "More >>"});
  {
    SCOPED_TRACE("options folded away");
    ExpectTree(w, closed);
  }
  Click(Main().more);
  // The tree is read again on each try, since the panel's controls appear only as events are
  // processed.
  ASSERT_TRUE(PumpUntil([&] {
    const auto tree = AccessibleTree(w);
    return std::any_of(tree.begin(), tree.end(), [](const AccessibleNode& node) {
      return node.name == "Enable ToolTips" && node.showing;
    });
  })) << "the options panel's last control never showed";
  std::vector<Row> open = mainRows;
  const std::vector<Row> panelRows = {
      {"push button", "Less <<"},
      {"panel", "Settings"},
      {"label", "Generate ", {"Generate insults each time"}},
      {"spin button", "Generate insults each time"},
      {"spin button", "Change the number of insults"},
      {"label", "insults each time", {"Generate insults each time"}},
      {"check box", "Capitalize initial word"},
      {"check box", "Always on top"},
      {"combo box", "Insult level"},
      {"label", "Insult level", {"Insult level"}},
      {"push button", "Set default tab"},
      {"check box", "Enable ToolTips"},
  };
  open.insert(open.end(), panelRows.begin(), panelRows.end());
  {
    SCOPED_TRACE("options folded out");
    ExpectTree(w, open);
  }
  {
    SCOPED_TRACE("the arrows' value");
    ExpectArrowsValue(w, Panel());
  }
  // Shown without a modal loop, so the test keeps control and can read the tree while the box is
  // up.
  AboutDialog box("Scornsmith", "v3.01", AboutDescription(), ProgramImage(kProgramIcon), &w);
  box.Show();
  box.OnInitDialog();
  ASSERT_TRUE(PumpUntil([&] { return box.IsShownOnScreen(); }));
  SCOPED_TRACE("About box");
  ExpectTree(box, {
                      {"push button", "OK"},
                      {"label", "Scornsmith v3.01"},
                      {"label", build::kCopyright},
                      {"text", "Description"},
                      {"icon", "Scornsmith icon"},
                      {"push button", "Visit the website"},
                      {"push button", "Mail the author"},
                      {"push button", "Read the documentation"},
                  });
}

TEST_F(AccessibilityTest, FocusStaysOnAControlWhenItsControlIsDisabledHiddenOrClosed) {
  if (!RealInputAvailable()) GTEST_SKIP() << "no xdotool or no display";
  MainDialog& w = Open();
  w.SetAboutOpener(OpenAboutBox);
  // Two clicks here match the two spaces in the first case, after which the back button is
  // expected to be disabled.
  Click(Main().again);
  Click(Main().again);
  w.Raise();
  PointAt(&w, wxPoint(2, 2));
  // Answers the About box with a real Escape once it is up.
  wxTimer escape;
  // The test holds no pointer to the box that the opener creates, so each tick looks for it among
  // the top-level windows.
  escape.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    for (wxWindow* top : wxTopLevelWindows) {
      if (dynamic_cast<AboutDialog*>(top) && top->IsShownOnScreen()) {
        // Stopped before the key is sent, so that a later tick cannot send a second Escape.
        escape.Stop();
        PressKeys("Escape");
      }
    }
  });
  struct Case {
    const char* name;
    std::function<void()> act;
    // Looked for as a substring of the focused object's description, role first and then name.
    std::string focused;
  };
  const Case cases[] = {
      {"\"<\" pressed until it greys out",
       [&] {
         w.Page().back->SetFocus();
         // Lets the focus change take effect before real keys are sent to whatever holds it.
         Pump();
         PressKeys("space space");
         PumpUntil([&] { return !w.Page().back->IsEnabled(); });
       },
       "push button Next insult"},
      {"the options folded away with the focus inside",
       [&] {
         // The same shortcut unfolds and folds the panel. This case ends with it folded again,
         // which the last case relies on.
         PressKeys("alt+e");
         PumpUntil([&] { return Panel().IsShownOnScreen(); });
         Panel().Controls().countField->SetFocus();
         Pump();
         PressKeys("alt+e");
         PumpUntil([&] { return !Panel().IsShown(); });
       },
       "push button More >>"},
      {"the About box closed with Escape",
       [&] {
         w.Controls().about->SetFocus();
         Pump();
         // Has to be ticking before the shortcut opens the box, because nothing else in this case
         // closes it.
         escape.Start(100);
         PressKeys("alt+b");
       },
       "push button About"},
      {"the level list reached by Tab",
       [&] {
         // Unfolds the panel that the second case left folded.
         PressKeys("alt+e");
         PumpUntil([&] { return Panel().IsShownOnScreen(); });
         Panel().Controls().alwaysOnTop->SetFocus();
         Pump();
         PressKeys("Tab");
       },
       "combo box Insult level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    // Polled, because focus moves as events are processed. The waits inside the steps are not
    // asserted, so this check decides the case.
    EXPECT_TRUE(PumpUntil([&] { return FocusedObject(w).find(c.focused) != std::string::npos; }))
        << "focused: " << FocusedObject(w);
  }
}

}  // namespace
}  // namespace scornsmith::testing
