// The help screen: a fixed table of lines shown through the paged viewer.
#include "launcher/help_screen.h"

#include "console/console.h"

namespace {
// Console attribute that show_help_screen hands to PagedView with the lines; in the text-mode
// attribute byte the high nibble is the background and the low nibble the foreground.
constexpr int kTitleAttribute = 0x1F;  // bright white on blue

// Each entry is one displayed row, in display order, so its text must fit the console width. Empty
// strings give blank rows. The text is shown as written with no further formatting, so a double
// quote inside a line needs a backslash escape, as in the Compromises section.
const char* const kHelpLines[] = {
    "           Fennick v1.04 - a Quarn script simulation",
    "",
    " Simulation of a working British Railways signalbox based on Fennick Street",
    " Signalbox, Castlebridge, UK based on its configuration in the mid 1980s",
    "",
    " The simulation will run trains in a continual random pattern and although",
    " there are some compromises such as increased speed and frequency, it is",
    " reasonably representative of traffic movements in the mid 1980s",
    "",
    " There is no user-interaction in this simulation. To exit, press ESC",
    "",
    " The signal box worked to the adjacent Dunmere Forest Crossing and Wyver Power",
    " signalbox near Wendle Moor, Castlebridge. All of which have now been replaced",
    "",
    " For a video history see: https://example.org/fennick-street/history",
    "",
    " The simulation embeds a runtime version of the Quarn Tcl script language",
    "",
    " Compromises",
    " -------------------",
    " The real-world details are compressed to fit 80 column text mode",
    " The display is \"sped-up\" compared to actual historical track traversal times",
    " There was no track circuit on the Quillby Colliery Branch on the original",
    " Note tha the original illuminated diagram did not display signal operation",
    " this was displayed on Tyers/SGE repeaters on the block shelf",
    "",
    " A set of WAV sound files will be supplied in the format ding-<code>.wav",
    " and dong-<code>.wav which represent sounds of adjacent block bells",
    " A separate program: chimegen.exe can be used to generate bell codes",
    " Other sounds are included. These may be selectively deleted if desired",
    "",
    " Syntax:  fennick.exe </switches>",
    "",
    " Requires 80 x 30 column or greater console settings or it will not run",
    " Recommended font: 12 x 16 raster font in windowed mode",
    " This program will be supplied UPX compressed",
    "",
    " Command line switches",
    " ---------------------",
    " /NOEXIT     Prevent users from halting simulation other than via CTRL+BREAK",
    "             This can be used to run public-facing console demonstrations",
    " /NOOPEN     Don't ring 5-5-5 (opening signalbox bellcode) on running",
    " /NOGRAPHIC  Don't use internally stored screen graphics",
    "             Startup screen drawing will be slightly slower",
    "             Used for non-standard consoles where the screen fails to display",
    " /SILENT     Don't play sounds even if WAV files are present (or /NOSOUND)",
    " /DEMO       Play a short, abridged demo loop",
    " /WAIT       Wait 10 seconds before executing (for screen recording)",
    " /ECHO       Extract and echo the internal Tcl code to the console",
    "",
    " ",
    "",
    " Website: https://example.org/fennick-street",
    "",
};
}  // namespace

// Builds the vector once, on the first call, from the array's bounds, so adding or removing an
// entry in kHelpLines needs no hand-kept count. Every caller gets a reference to the same vector,
// which lasts until the program ends.
const std::vector<std::string>& help_lines() {
  static const std::vector<std::string> lines(std::begin(kHelpLines), std::end(kHelpLines));
  return lines;
}

void show_help_screen() {
  // The first line of the table is the title bar; the two flags are passed unchanged to the
  // viewer.
  PagedView(help_lines(), kTitleAttribute, true, true);
  // Runs only after PagedView returns, putting back the console title that viewing the help may
  // have changed.
  ResetConsoleTitle();
}
