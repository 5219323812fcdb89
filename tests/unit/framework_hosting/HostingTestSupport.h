// What the hosting tests share: dialog templates and initial data built in memory, and a fake
// in-process control that records how the container created it and what calls reached it.
#pragma once
#include "Afx.h"

#include <string>
#include <vector>

// {6E0B4C51-2A6F-4D7E-9C3B-1F2E3D4C5B6A}: the fake control, in the framework's table.
extern const CLSID CLSID_FakeControl;
extern const wchar_t kFakeClass[];
// {6E0B4C52-...}: in the table too, but its factory always fails.
extern const wchar_t kFailingClass[];
// A class identifier that nothing registers and the system does not know.
extern const wchar_t kUnknownClass[];

// A dialog template, DLGTEMPLATE or DLGTEMPLATEEX, with the items in the order added and no
// padding after the last one.
class TemplateBuilder {
public:
    TemplateBuilder(bool extended, DWORD style, short cx, short cy);
    // A class given by name ("EDIT", "{...}") or, with atom != 0, by its system atom.
    TemplateBuilder& Item(UINT id, const wchar_t* className, const wchar_t* text, DWORD style,
                          short x, short y, short cx, short cy,
                          const std::vector<BYTE>& creationData = {}, WORD atom = 0);
    std::vector<BYTE> Build() const;

private:
    struct ItemData {
        UINT id;
        std::wstring className, text;
        WORD atom;
        DWORD style;
        short x, y, cx, cy;
        std::vector<BYTE> data;
    };
    bool m_extended;
    DWORD m_style;
    short m_cx, m_cy;
    std::vector<ItemData> m_items;
};

// Initial data (RT_DLGINIT): entries, then the closing zero.
class DlgInitBuilder {
public:
    DlgInitBuilder& Entry(WORD id, WORD message, const std::vector<BYTE>& data);
    std::vector<BYTE> Build() const;   // with the closing zero
    std::vector<BYTE> BuildUnclosed() const { return m_bytes; }

private:
    std::vector<BYTE> m_bytes;
};

// What the fake control saw and does.
struct FakeCall {
    DISPID dispid;
    WORD flags;
    std::vector<VARIANT> args;      // copies, in IDispatch's order (last argument first)
    std::vector<DISPID> named;
    bool wantsResult;
};
struct FakeControlInstance {
    HWND hWnd = NULL;
    HWND hWndParent = NULL;
    RECT rect = {};                 // as given, parent client pixels
    UINT id = 0;
    DWORD style = 0;
    bool hadState = false;
    std::vector<BYTE> state;
    IDispatch* sink = NULL;         // the container's event sink (a reference of ours)
    IDispatch* dispatch = NULL;     // the automation object (FakeDispatch)
};
// Every fake made since the last Reset, oldest first; also what the next call answers.
struct FakeControls {
    std::vector<FakeControlInstance> created;
    std::vector<FakeCall> calls;
    HRESULT invokeResult = S_OK;    // DISP_E_EXCEPTION fills the EXCEPINFO as below
    EXCEPINFO exception = {};       // its texts copied for each call
    bool deferredDescription = false;
    VARIANT result = {};            // what a call that wants a result gets
    static FakeControls& Get();
    void Reset();
};

// A visible top-level window that dialogs can be children of; destroyed with the scope.
class TestParentWindow {
public:
    TestParentWindow();
    ~TestParentWindow();
    HWND hwnd() const { return m_hWnd; }

private:
    HWND m_hWnd;
};

// The window's children, first to last in z-order (the tab order).
std::vector<HWND> ChildrenInOrder(HWND hWnd);
RECT RectInParent(HWND hWnd);
std::wstring Text(HWND hWnd);
void PumpMessages();
