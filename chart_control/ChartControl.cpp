#include "ChartControl.h"

#include <algorithm>
#include <string>

#include "ChartData.h"
#include "ChartDispatch.h"
#include "ChartPainter.h"
#include "ChartState.h"

// {3A2B370C-BA0A-11D1-B137-0000F8753F5D}
const CLSID CLSID_ChartControl = {
    0x3A2B370C, 0xBA0A, 0x11D1, {0xB1, 0x37, 0x00, 0x00, 0xF8, 0x75, 0x3F, 0x5D}};

namespace {

const wchar_t kClassName[] = L"ChartControlWindow";
const DISPID kClickEvent = 1550;

// Everything a chart window owns, kept in its GWLP_USERDATA from WM_NCCREATE to WM_NCDESTROY.
struct ChartWindow {
  ChartData data;
  IDispatch* sink = nullptr;
  ChartDispatch* dispatch = nullptr;
};

// Passed through CreateWindowEx, so that ChartControl_Create knows whether the window took
// ownership of the ChartWindow before creation failed.
struct Creation {
  ChartWindow* window;
  bool attached;
};

void Paint(HWND hwnd, const ChartWindow& w) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT rc;
  GetClientRect(hwnd, &rc);
  // Drawn off screen and copied in one go, so that the background never shows on its own.
  HDC memory = CreateCompatibleDC(dc);
  HBITMAP bitmap = memory ? CreateCompatibleBitmap(dc, rc.right, rc.bottom) : nullptr;
  if (bitmap) {
    HGDIOBJ old = SelectObject(memory, bitmap);
    ChartPaint(memory, rc, w.data);
    BitBlt(dc, 0, 0, rc.right, rc.bottom, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
  } else {
    ChartPaint(dc, rc, w.data);  // out of memory for the copy: draw directly, flicker and all
  }
  if (memory) DeleteDC(memory);
  EndPaint(hwnd, &ps);
}

void FireClick(const ChartWindow& w, LONG column) {
  IDispatch* sink = w.sink;
  if (!sink) return;
  // The sink may destroy the window (and the ChartWindow) while it handles the event.
  sink->AddRef();
  IDispatch* object = nullptr;
  LONG value = column;
  VARIANTARG args[2];
  VariantInit(&args[0]);
  VariantInit(&args[1]);
  args[0].vt = VT_BYREF | VT_I4;
  args[0].plVal = &value;
  args[1].vt = VT_BYREF | VT_DISPATCH;
  args[1].ppdispVal = &object;
  DISPPARAMS params = {args, nullptr, 2, 0};
  EXCEPINFO exception = {};
  UINT argError = 0;
  sink->Invoke(kClickEvent, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, nullptr,
               &exception, &argError);
  SysFreeString(exception.bstrSource);
  SysFreeString(exception.bstrDescription);
  SysFreeString(exception.bstrHelpFile);
  if (object) object->Release();  // an object stored in the slot is ours to release
  sink->Release();
}

LRESULT CALLBACK ChartWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    Creation* creation =
        static_cast<Creation*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creation->window));
    creation->attached = true;
    creation->window->dispatch = new ChartDispatch(&creation->window->data, hwnd);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  ChartWindow* w = reinterpret_cast<ChartWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!w) return DefWindowProcW(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // WM_PAINT covers every pixel
    case WM_PAINT:
      Paint(hwnd, *w);
      return 0;
    case WM_PRINTCLIENT: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      ChartPaint(reinterpret_cast<HDC>(wParam), rc, w->data);
      return 0;
    }
    case WM_GETTEXTLENGTH:
      return static_cast<LRESULT>(ChartDescribe(w->data).size());
    case WM_GETTEXT: {
      // The accessible text: what the chart shows, for screen readers and tests.
      const std::wstring text = ChartDescribe(w->data);
      wchar_t* buffer = reinterpret_cast<wchar_t*>(lParam);
      if (!buffer || wParam == 0) return 0;
      const size_t n = std::min(text.size(), static_cast<size_t>(wParam) - 1);
      text.copy(buffer, n);
      buffer[n] = L'\0';
      return static_cast<LRESULT>(n);
    }
    case WM_LBUTTONDOWN: {
      RECT rc;
      GetClientRect(hwnd, &rc);
      const POINT pt = {static_cast<SHORT>(LOWORD(lParam)), static_cast<SHORT>(HIWORD(lParam))};
      FireClick(*w, ChartColumnAt(w->data, rc, pt));
      return 0;  // `w` may be gone now
    }
    case WM_NCDESTROY:
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      w->dispatch->Detach();
      w->dispatch->Release();
      if (w->sink) w->sink->Release();
      delete w;
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

bool RegisterChartClass(HINSTANCE instance) {
  WNDCLASSEXW wc = {};
  wc.cbSize = sizeof wc;
  if (GetClassInfoExW(instance, kClassName, &wc)) return true;
  wc.cbSize = sizeof wc;
  wc.style = CS_HREDRAW | CS_VREDRAW;  // the layout depends on the whole size
  wc.lpfnWndProc = ChartWndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW, in its wide form
  wc.lpszClassName = kClassName;
  return RegisterClassExW(&wc) != 0;
}

}  // namespace

HRESULT ChartControl_Create(HWND parent, const RECT& rc, UINT id, DWORD style, const void* state,
                            UINT cbState, IDispatch* eventSink, HWND* phWnd,
                            IDispatch** ppDispatch) {
  if (!phWnd || !ppDispatch) return E_POINTER;
  *phWnd = nullptr;
  *ppDispatch = nullptr;
  HINSTANCE instance = GetModuleHandleW(nullptr);
  if (!RegisterChartClass(instance)) return HRESULT_FROM_WIN32(GetLastError());

  ChartWindow* window = new ChartWindow;
  if (!ChartState_Parse(state, cbState, &window->data)) window->data = ChartDefaultData();
  Creation creation = {window, false};
  HWND hwnd = CreateWindowExW(0, kClassName, L"", style, rc.left, rc.top, rc.right - rc.left,
                              rc.bottom - rc.top, parent,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), instance,
                              &creation);
  if (!hwnd) {
    const DWORD error = GetLastError();
    if (!creation.attached) delete window;  // else WM_NCDESTROY has freed it
    return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
  }
  if (eventSink) {
    eventSink->AddRef();
    window->sink = eventSink;
  }
  window->dispatch->AddRef();
  *ppDispatch = window->dispatch;
  *phWnd = hwnd;
  return S_OK;
}
