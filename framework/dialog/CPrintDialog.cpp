/*
 * Runs the system's print dialog on a scratch copy of m_pd and takes the results over only when
 * the user confirms. DoModal duplicates the printer's global blocks, since the dialog may change
 * or replace them, and on success stores the new ones in the application object, or in this object
 * when there is none. m_pd then refers to the same handles without owning them, whereas it does
 * own its hDC until someone takes it. The name getters and CreatePrinterDC read whatever m_pd
 * refers to at that moment.
 */
#include "CPrintDialog.h"
#include "CWinApp.h"
#include "Encoding.h"
#include <cstring>

IMPLEMENT_DYNAMIC(CPrintDialog, CCommonDialog)

namespace {
// A copy of a movable global block, for the dialog to change without touching the original.
HGLOBAL CopyGlobal(HGLOBAL hSource)
{
    if (hSource == NULL)
        return NULL;
    SIZE_T nSize = ::GlobalSize(hSource);
    HGLOBAL hCopy = ::GlobalAlloc(GMEM_MOVEABLE, nSize);
    if (hCopy == NULL)
        return NULL;
    void* pFrom = ::GlobalLock(hSource);
    void* pTo = ::GlobalLock(hCopy);
    if (pFrom != NULL && pTo != NULL)
        memcpy(pTo, pFrom, nSize);
    ::GlobalUnlock(hCopy);
    ::GlobalUnlock(hSource);
    return hCopy;
}

void FreeGlobal(HGLOBAL& hMem)
{
    if (hMem != NULL)
        ::GlobalFree(hMem);
    hMem = NULL;
}
}

CPrintDialog::CPrintDialog(BOOL bPrintSetupOnly, DWORD dwFlags, CWnd* pParentWnd)
    : CCommonDialog(pParentWnd), m_hOwnedDevMode(NULL), m_hOwnedDevNames(NULL)
{
    memset(&m_pd, 0, sizeof m_pd);
    m_pd.lStructSize = sizeof m_pd;
    m_pd.Flags = dwFlags;
    // The set-up form requests no device context by itself; the print form does.
    if (bPrintSetupOnly)
        m_pd.Flags |= PD_PRINTSETUP;
    else
        m_pd.Flags |= PD_RETURNDC;
    m_pd.nCopies = 1;
}

CPrintDialog::~CPrintDialog()
{
    if (m_pd.hDC != NULL)
        ::DeleteDC(m_pd.hDC);
    // Only the handles kept here are freed: those in m_pd may be the application's, and with no
    // application they are these same ones.
    FreeGlobal(m_hOwnedDevMode);
    FreeGlobal(m_hOwnedDevNames);
}

int CPrintDialog::DoModal()
{
    // Working on a local copy leaves m_pd as it was after a cancel or a failure.
    PRINTDLGW pd = m_pd;
    pd.lStructSize = sizeof pd;
    pd.hwndOwner = m_pd.hwndOwner != NULL ? m_pd.hwndOwner : FindOwner();
    // Our dialogs come from the system as they are: no hooks or templates of ours.
    pd.Flags &= ~(PD_ENABLEPRINTHOOK | PD_ENABLESETUPHOOK | PD_ENABLEPRINTTEMPLATE |
                  PD_ENABLESETUPTEMPLATE | PD_ENABLEPRINTTEMPLATEHANDLE |
                  PD_ENABLESETUPTEMPLATEHANDLE | PD_RETURNDEFAULT);
    pd.hDevMode = CopyGlobal(m_pd.hDevMode);
    pd.hDevNames = CopyGlobal(m_pd.hDevNames);
    // Cleared so that the failure path below cannot delete a context that m_pd still holds.
    pd.hDC = NULL;
    if (!::PrintDlgW(&pd)) {
        // What the dialog left in its structure are our copies (or what it made of them).
        FreeGlobal(pd.hDevMode);
        FreeGlobal(pd.hDevNames);
        if (pd.hDC != NULL)
            ::DeleteDC(pd.hDC);
        TraceFailure("PrintDlgW");
        return IDCANCEL;
    }

    // The printer the user confirmed is the program's printer from now on.
    CWinApp* pApp = AfxGetApp();
    // References, so that the code below replaces the handles in whichever place owns them.
    HGLOBAL& hKeptMode = pApp != NULL ? pApp->m_hDevMode : m_hOwnedDevMode;
    HGLOBAL& hKeptNames = pApp != NULL ? pApp->m_hDevNames : m_hOwnedDevNames;
    // m_pd may still hold the handles freed here, so it must receive the new ones below before
    // anything reads it. The dialog worked on copies, so the confirmed blocks are unaffected.
    FreeGlobal(hKeptMode);
    FreeGlobal(hKeptNames);
    hKeptMode = pd.hDevMode;
    hKeptNames = pd.hDevNames;

    // A context from an earlier run that nobody took is deleted before its handle is overwritten.
    if (m_pd.hDC != NULL)
        ::DeleteDC(m_pd.hDC);
    m_pd.Flags = pd.Flags;
    m_pd.nFromPage = pd.nFromPage;
    m_pd.nToPage = pd.nToPage;
    m_pd.nCopies = pd.nCopies;
    m_pd.hDevMode = pd.hDevMode;
    m_pd.hDevNames = pd.hDevNames;
    m_pd.hDC = pd.hDC;
    return IDOK;
}

HDC CPrintDialog::CreatePrinterDC()
{
    if (m_pd.hDevNames == NULL)
        return NULL;
    const DEVNAMES* pNames = (const DEVNAMES*)::GlobalLock(m_pd.hDevNames);
    if (pNames == NULL)
        return NULL;
    // DEVNAMES offsets count characters from the start of the structure, not bytes, so the base is
    // a WCHAR pointer: offset 4 means byte 8.
    const WCHAR* pBase = (const WCHAR*)pNames;
    const DEVMODEW* pMode =
        m_pd.hDevMode != NULL ? (const DEVMODEW*)::GlobalLock(m_pd.hDevMode) : NULL;
    // The port is not given: the printer's own port is where its output goes.
    HDC hDC = ::CreateDCW(pBase + pNames->wDriverOffset, pBase + pNames->wDeviceOffset, NULL,
                          pMode);
    if (pMode != NULL)
        ::GlobalUnlock(m_pd.hDevMode);
    ::GlobalUnlock(m_pd.hDevNames);
    return hDC;
}

CString CPrintDialog::GetName(NameField field) const
{
    if (m_pd.hDevNames == NULL)
        return CString();
    const DEVNAMES* pNames = (const DEVNAMES*)::GlobalLock(m_pd.hDevNames);
    if (pNames == NULL)
        return CString();
    WORD wOffset = field == kDriver   ? pNames->wDriverOffset
                   : field == kDevice ? pNames->wDeviceOffset
                                      : pNames->wOutputOffset;
    // The text is converted while the block is still locked, as the pointer is good only until the
    // unlock.
    CString name = CString::FromWide((const WCHAR*)pNames + wOffset);
    ::GlobalUnlock(m_pd.hDevNames);
    return name;
}

CString CPrintDialog::GetDeviceName() const { return GetName(kDevice); }
CString CPrintDialog::GetDriverName() const { return GetName(kDriver); }
CString CPrintDialog::GetPortName() const { return GetName(kOutput); }
