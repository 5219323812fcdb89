// A dialog template read for the control container. Items whose window class is a class
// identifier in braces ("{3A2B370C-BA0A-11D1-B137-0000F8753F5D}") are ActiveX controls, which
// the system's dialog manager cannot create (it gives up on the whole dialog for a class it does
// not know). Load reads the template, keeps a copy of it without those items for the system,
// and lists them, so that the container can create them itself once the dialog exists.
//
// Both template forms are read: DLGTEMPLATE (the DIALOG statement) and DLGTEMPLATEEX (DIALOGEX).
// Every item begins on a DWORD boundary from the template's start; the copy keeps that.
#pragma once
#include "AfxDefs.h"
#include <string>
#include <vector>

struct AFX_OLECONTROL_ITEM {
    CLSID clsid;          // GUID_NULL when the braces hold no valid class identifier
    std::wstring strClass;
    UINT nID;
    DWORD dwStyle;
    DWORD dwExStyle;
    RECT rectDlgUnits;    // left, top, right, bottom in dialog units
    int nTemplateIndex;   // its place among all the template's items: the tab order
};

class COleDialogTemplate {
public:
    COleDialogTemplate();

    // FALSE when the template is malformed: cut short, or an item's texts running past the end.
    BOOL Load(const void* pTemplate, DWORD dwSize);

    // What to hand the system: the original when it has no ActiveX items, else the copy.
    const DLGTEMPLATE* GetSystemTemplate() const { return m_pSystemTemplate; }
    DWORD GetSystemTemplateSize() const { return m_dwSystemSize; }
    BOOL IsExtended() const { return m_bExtended; }
    int GetItemCount() const { return m_nItems; }   // all items, ActiveX ones included
    const std::vector<AFX_OLECONTROL_ITEM>& GetOleControls() const { return m_controls; }

private:
    const DLGTEMPLATE* m_pSystemTemplate;
    DWORD m_dwSystemSize;
    BOOL m_bExtended;
    int m_nItems;
    std::vector<BYTE> m_copy;
    std::vector<AFX_OLECONTROL_ITEM> m_controls;
};
