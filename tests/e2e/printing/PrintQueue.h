// The test side of real printing: the private CUPS server that tests/tools/cups/start runs,
// with its PDF queue "PDF" as Wine's default printer. Any end-to-end test that prints links
// e2e_print_queue and uses this header.
//
// How it reaches Linux from inside Wine, measured under Wine 8: CreateProcessW of a Unix
// executable (Z:\bin\sh) runs it natively, but gives back no process handle to wait on (and a
// thread handle that is not ours to close), and no output through pipes. So each Unix command
// writes its output into a file under /tmp and renames it when done; the test polls for that
// file with a timeout.
//
// Wine reads the list of printers when a process starts: a program started after StopServer
// has no printer, one started after StartServer has the PDF queue again; a process that was
// already running keeps what it saw. But only when no other process of the Wine session still
// runs that read it (measured: the first one to load winspool.drv keeps a mutex, and while it
// lives every later process gets the list as it was then). So a test that prints must not use
// the printing functions itself, and no program may be left running.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e::printing {

// What the queue produced after a Mark: the newest PDF, once the queue is empty again.
struct PdfReport {
    bool found = false;     // a new PDF appeared
    int pages = 0;          // its page count (pdfinfo)
    bool blank = false;     // every page pure white (pdftoppm -r 20 -gray)
    std::vector<double> ink;  // per page, the share of its pixels that are not white
    bool queued = false;    // without a PDF: a job still waited in the queue
    std::string file;       // its Unix path
    std::string error;      // what the tools complained about, or why there is no report
};

// Runs a shell command line natively (/bin/sh -c) and gives its output (stdout and stderr)
// once it ended, or nullopt-like `ok == false` after timeoutMs. The command must not contain
// double quotes.
struct UnixResult {
    bool ok = false;
    std::string output;
};
UnixResult RunUnix(const std::string& command, DWORD timeoutMs = 20000);

// Starts the server (or checks that it runs) and stops it, with the scripts of tests/tools/cups.
bool StartServer();
bool StopServer();

class PrintQueue {
public:
    // Marks the time: Wait looks only at PDFs written after it.
    PrintQueue();
    // Waits up to timeoutMs for a new PDF whose file name holds namePart (cups-pdf names it
    // after the job, that is the document's title: other programs may print to the same
    // queue meanwhile) and for the queue to drain, and reports on the newest such PDF.
    PdfReport WaitForPdf(const std::string& namePart = "", DWORD timeoutMs = 15000) const;
    // Whether no PDF whose name holds namePart arrived within quietMs, nor any job waits.
    bool NothingPrinted(const std::string& namePart, DWORD quietMs = 1500) const;

private:
    double since_ = 0;   // seconds since 1970
};

}  // namespace e2e::printing
