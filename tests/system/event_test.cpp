// after, vwait, doevents and the waits that run events, on the virtual clock; ticks and
// timer; the time scale.
#include <gtest/gtest.h>

#include "common/script_harness.h"
#include "strings/arg_errors.h"
#include "console/platform.h"

// The clock is virtual, so ticks advance by exactly the waited amount, and the expected 10 and 20
// show each case starting from zero. A negative delay is due at once. after cancel takes an id or
// the same script words, and an unknown one is ignored. Timers run by due time, not queuing order,
// and the idle event runs first because no timer is due when vwait starts. vwait ends on any
// write, even of the same value, and on a write to an element of the named array.
TEST(EventTest, AfterAndVwait) {
  ExpectScriptCases({
      {"after 100 {set done 1}; vwait done; set done", "", "1", 0},
      {"set t [ticks]; after 100 {set done 1}; vwait done; - [ticks] $t", "", "100", 0},
      {"set t [ticks]; after 250; - [ticks] $t", "", "250", 0},
      {"after -5 {set done 1}; vwait done", "", "", 0},
      {"set x good; set id [after 50 {set x bad}]; after cancel $id; after 100 {set done 1}; vwait done; set x", "",
       "good", 0},
      {"set x good; after 50 set x bad; after cancel set x bad; after 100 {set done 1}; vwait done; set x", "", "good",
       0},
      {"after cancel after#99; after cancel nothing queued", "", "", 0},
      // timers by due time, an idle event once no timer is due
      {"after 20 {lappend l b}; after 10 {lappend l a}; after idle {lappend l i}; after 30 {set done 1}; "
       "vwait done; set l",
       "", "i a b", 0},
      // the same value written again still ends the wait
      {"set done 1; after 10 {set done 1}; vwait done; ticks", "", "10", 0},
      {"after 10 {set a(k) 1}; vwait a; set a(k)", "", "1", 0},
      // events run in the global frame
      {"proc p {} {after 10 {set g 1}; vwait g}; p; set g", "", "1", 0},
      // an event queued by an event
      {"after 10 {after 10 {set done 2}}; vwait done; list $done [ticks]", "", "2 20", 0},
  });
}

// vwait fails at once when nothing is queued, and also when the queue empties during the wait,
// after running what was there, so y is set at tick 10. An error inside an event ends the wait
// with that error and code 1. return ends only its own event, and exit ends the whole script with
// code 5 before done is set.
TEST(EventTest, VwaitWithNothingToWaitFor) {
  ExpectScriptCases({
      {"vwait done", "vwait: can't wait for variable 'done': would wait forever \r\n", "", 1},
      {"after 10 {set y 1}; catch {vwait done} m -quiet; list $y [ticks]", "", "1 10", 0},
      {"after 10 {error boom}; vwait done", "", "boom", 1},
      {"after 10 {set y 1; return}; after 20 {set done 1}; vwait done; set y", "", "1", 0},
      {"after 10 exit; after 20 {set done 1}; vwait done; set done", "", "", 5},
  });
}

// Queued events never run in the middle of a script; only doevents, sleep or a plain after delay
// runs them. doevents runs what is due now, idle events included, but not a timer 10 ticks away,
// nor an event queued while it runs, so two calls give n of 2 instead of looping. sleep and after
// run the timers that fall due inside them.
TEST(EventTest, EventsRunOnlyInsideWaits) {
  ExpectScriptCases({
      {"set x 0; after 0 {set x 1}; set y $x", "", "0", 0},
      {"set x 0; after 0 {set x 1}; doevents; set x", "", "1", 0},
      {"set x 0; after 10 {set x 1}; doevents; set x", "", "0", 0},
      {"set x 0; after idle {set x 1}; doevents; set x", "", "1", 0},
      {"set n 0; proc again {} {incr ::n; after 0 again}; after 0 again; doevents; doevents; set n", "", "2", 0},
      {"set x 0; after 10 {set x 1}; sleep 20; list $x [ticks]", "", "1 20", 0},
      {"set x 0; after 10 {set x 1}; after 20; set x", "", "1", 0},
      {"after 10 {error boom}; sleep 20", "", "boom", 1},
  });
}

// Ids count up from after#0 in creation order, and after info lists them newest first. Asking
// about one id gives its script and kind, and the two words of an idle script are kept as one list
// element.
TEST(EventTest, AfterInfoAndErrors) {
  ExpectScriptCases({
      {"after 10 a; after idle b c; after info", "", "after#1 after#0", 0},
      {"after 10 a; after idle b c; after info after#0", "", "a timer", 0},
      {"after 10 a; after idle b c; after info after#1", "", "{b c} idle", 0},
      {"after info", "", "", 0},
      {"after info after#7", "after: event 'after#7' doesn't exist \r\n", "", 1},
      {"after soon", "after: bad argument 'soon': must be cancel, idle, info or an integer \r\n", "", 1},
  });
  // Each line has a wrong number of words for its command, from a bare after to timer start
  // without a name.
  ExpectWrongArgCounts({"after", "after idle", "after cancel", "after info a b", "doevents now", "vwait", "ticks 1",
                        "timer start", "time"});
}

// timer elapsed reads a running timer without stopping it, and stop returns the time and removes
// the timer. So a runs through both sleeps for 40 + 2 = 42, while b runs only through the last 2.
// After a stop the name is unknown, and the message comes with a result of 0.
TEST(EventTest, TicksAndTimers) {
  ExpectScriptCases({
      {"set t [ticks]; sleep 1234; - [ticks] $t", "", "1234", 0},
      {"timer start a; sleep 40; timer start b; sleep 2; list [timer elapsed a] [timer stop b] [timer stop a]", "",
       "42 2 42", 0},
      {"timer start a; timer stop a; timer elapsed a", "timer: no timer named 'a' \r\n", "0", 1},
      {"timer pause a", "timer: unknown subcommand 'pause': must be start, elapsed or stop \r\n", "", 1},
  });
}

TEST(EventTest, WaitsFollowTheTimeScale) {
  // With a scale of 10 each wait takes a tenth of its ticks: after 1000 becomes 100, and after
  // 1000 plus sleep 500 becomes 100 + 50 = 150.
  PlatformSetTimeScale(10);
  ExpectScriptCases({
      {"set t [ticks]; after 1000 {set done 1}; vwait done; - [ticks] $t", "", "100", 0},
      {"set t [ticks]; after 1000; sleep 500; - [ticks] $t", "", "150", 0},
  });
  // Puts the scale back to 1 so later tests see unscaled waits.
  PlatformSetTimeScale(1);
}

// Delays near 10^18 still end on the virtual clock, with and without a script, and the vwait sees
// d set.
TEST(EventTest, LongWaitsOnTheVirtualClockEnd) {
  ExpectScriptCases({
      {"after 999999999999999999; after 999999999999999999 {set d 1}; after 999999999999999999; "
       "after 999999999999999999 {set d 1}; vwait d; set d",
       "", "1", 0},
  });
}
