// The program's command line as the framework reads it: a file name, and the switches /p
// (print the file), /pt (print it to the printer, driver and port that follow), /dde (the
// shell will send a command), /automation and /embedding (started by another program).
// Switches may start with '/' or '-' and are case-insensitive; unknown ones are ignored.
#pragma once
#include "CObject.h"
#include "CString.h"

class CCommandLineInfo : public CObject {
public:
    CCommandLineInfo();
    ~CCommandLineInfo() override;

    // One argument: bFlag when it was a switch (pszParam then without its '/' or '-'),
    // bLast for the last one, after which the shell command is settled.
    virtual void ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL bLast);

    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, FileNothing = -1 } m_nShellCommand;
    BOOL m_bShowSplash;
    BOOL m_bRunEmbedded;
    BOOL m_bRunAutomated;
    CString m_strFileName;
    CString m_strPrinterName;
    CString m_strDriverName;
    CString m_strPortName;

protected:
    void ParseParamFlag(LPCSTR pszParam);
    void ParseParamNotFlag(LPCSTR pszParam);
    void ParseLast(BOOL bLast);
};
