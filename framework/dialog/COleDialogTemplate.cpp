#include "COleDialogTemplate.h"
#include <cstring>

namespace {
// Reads a template front to back, refusing to step past its end.
class Reader {
public:
    Reader(const BYTE* p, DWORD n) : m_p(p), m_n(n), m_pos(0), m_ok(true) {}
    bool Ok() const { return m_ok; }
    DWORD Pos() const { return m_pos; }
    void Skip(DWORD n)
    {
        if (!m_ok || n > m_n - m_pos)
            m_ok = false;
        else
            m_pos += n;
    }
    // Items start on a DWORD boundary; the padding may be missing after the last one.
    void AlignDword() { Skip(((m_pos + 3) & ~3u) - m_pos); }
    // Fields may be unaligned in a template handed over as bytes.
    template <class T> T Read()
    {
        T value = 0;
        if (m_ok && m_n - m_pos >= sizeof value)
            memcpy(&value, m_p + m_pos, sizeof value);
        Skip(sizeof value);
        return value;
    }
    WORD Word() { return Read<WORD>(); }
    DWORD Dword() { return Read<DWORD>(); }
    short Short() { return (short)Word(); }
    // A zero-terminated UTF-16 text.
    std::wstring Text()
    {
        std::wstring s;
        for (WORD w; m_ok && (w = Word()) != 0;)
            s += (wchar_t)w;
        return s;
    }
    // A text, or 0xFFFF and an ordinal (returned as an empty text), or 0x0000 for none.
    std::wstring TextOrOrdinal()
    {
        WORD w = Word();
        if (w == 0xFFFF) {
            Word();
            return std::wstring();
        }
        std::wstring s;
        for (; m_ok && w != 0; w = Word())
            s += (wchar_t)w;
        return s;
    }

private:
    const BYTE* m_p;
    DWORD m_n;
    DWORD m_pos;
    bool m_ok;
};

bool IsClassIdentifier(const std::wstring& s)
{
    return s.size() >= 2 && s.front() == L'{' && s.back() == L'}';
}
}

COleDialogTemplate::COleDialogTemplate()
    : m_pSystemTemplate(NULL), m_dwSystemSize(0), m_bExtended(FALSE), m_nItems(0)
{
}

BOOL COleDialogTemplate::Load(const void* pTemplate, DWORD dwSize)
{
    m_pSystemTemplate = NULL;
    m_dwSystemSize = 0;
    m_nItems = 0;
    m_copy.clear();
    m_controls.clear();
    if (pTemplate == NULL)
        return FALSE;
    const BYTE* p = (const BYTE*)pTemplate;
    Reader r(p, dwSize);

    // The header: DLGTEMPLATEEX begins with version 1 and the signature 0xFFFF.
    WORD wVersion = r.Word();
    WORD wSignature = r.Word();
    m_bExtended = wVersion == 1 && wSignature == 0xFFFF;
    DWORD dwStyle = MAKELONG(wVersion, wSignature);   // a DLGTEMPLATE starts with its style
    if (m_bExtended) {
        r.Dword();                     // help id
        r.Dword();                     // extended style
        dwStyle = r.Dword();
    } else {
        r.Dword();                     // extended style
    }
    DWORD dwCountOffset = r.Pos();
    m_nItems = r.Word();
    r.Skip(8);                         // x, y, cx, cy
    r.TextOrOrdinal();                 // menu
    r.TextOrOrdinal();                 // window class
    r.Text();                          // caption
    if (dwStyle & (DS_SETFONT | DS_SHELLFONT)) {
        r.Word();                      // point size
        if (m_bExtended)
            r.Skip(4);                 // weight, italic, character set
        r.Text();                      // face name
    }
    if (!r.Ok())
        return FALSE;
    DWORD dwHeaderEnd = r.Pos();

    // The items, each copied whole unless it is an ActiveX control.
    struct Span { DWORD begin, end; };
    std::vector<Span> kept;
    for (int i = 0; i < m_nItems; ++i) {
        r.AlignDword();
        DWORD dwBegin = r.Pos();
        AFX_OLECONTROL_ITEM item;
        if (m_bExtended) {
            r.Dword();                 // help id
            item.dwExStyle = r.Dword();
            item.dwStyle = r.Dword();
        } else {
            item.dwStyle = r.Dword();
            item.dwExStyle = r.Dword();
        }
        item.rectDlgUnits.left = r.Short();
        item.rectDlgUnits.top = r.Short();
        item.rectDlgUnits.right = item.rectDlgUnits.left + r.Short();
        item.rectDlgUnits.bottom = item.rectDlgUnits.top + r.Short();
        item.nID = m_bExtended ? r.Dword() : r.Word();
        item.strClass = r.TextOrOrdinal();
        r.TextOrOrdinal();             // title
        // Creation data: a size word, then that many bytes (the size does not count itself).
        WORD cbExtra = r.Word();
        r.Skip(cbExtra);
        if (!r.Ok())
            return FALSE;
        if (IsClassIdentifier(item.strClass)) {
            if (FAILED(CLSIDFromString(const_cast<LPOLESTR>(item.strClass.c_str()), &item.clsid)))
                item.clsid = GUID_NULL;
            item.nTemplateIndex = i;
            m_controls.push_back(item);
        } else {
            kept.push_back(Span{ dwBegin, r.Pos() });
        }
    }

    if (m_controls.empty()) {
        m_pSystemTemplate = (const DLGTEMPLATE*)pTemplate;
        m_dwSystemSize = dwSize;
        return TRUE;
    }
    // The copy: the header with the smaller count, then the kept items on DWORD boundaries.
    m_copy.assign(p, p + dwHeaderEnd);
    WORD cKept = (WORD)kept.size();
    memcpy(&m_copy[dwCountOffset], &cKept, sizeof cKept);
    for (const Span& s : kept) {
        m_copy.resize((m_copy.size() + 3) & ~(size_t)3, 0);
        m_copy.insert(m_copy.end(), p + s.begin, p + s.end);
    }
    m_pSystemTemplate = (const DLGTEMPLATE*)m_copy.data();
    m_dwSystemSize = (DWORD)m_copy.size();
    return TRUE;
}
