// Registry values as the program left them; the test shares the program's wineserver and so its
// registry, and reads Korean names and values exactly through the wide API.
#include "Driver.h"

namespace e2e {

namespace {

bool QueryValue(HKEY root, const std::wstring& key, const std::wstring& value, DWORD expectedType,
                std::vector<BYTE>& data)
{
    HKEY handle;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return false;
    DWORD type = 0, size = 0;
    bool ok = RegQueryValueExW(handle, value.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
              (type == expectedType || (expectedType == REG_SZ && type == REG_EXPAND_SZ));
    if (ok) {
        data.assign(size + sizeof(wchar_t), 0);  // room for a terminator the value may lack
        ok = RegQueryValueExW(handle, value.c_str(), nullptr, &type, data.data(), &size) == ERROR_SUCCESS;
    }
    RegCloseKey(handle);
    return ok;
}

}  // namespace

std::optional<std::wstring> RegistryString(HKEY root, const std::wstring& key, const std::wstring& value)
{
    std::vector<BYTE> data;
    if (!QueryValue(root, key, value, REG_SZ, data))
        return std::nullopt;
    return std::wstring(reinterpret_cast<const wchar_t*>(data.data()));
}

std::optional<DWORD> RegistryDword(HKEY root, const std::wstring& key, const std::wstring& value)
{
    std::vector<BYTE> data;
    if (!QueryValue(root, key, value, REG_DWORD, data) || data.size() < sizeof(DWORD))
        return std::nullopt;
    return *reinterpret_cast<const DWORD*>(data.data());
}

bool RegistryKeyExists(HKEY root, const std::wstring& key)
{
    HKEY handle;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

bool DeleteRegistryTree(HKEY root, const std::wstring& key)
{
    // By hand rather than RegDeleteTreeW, which the XP-level headers of the build do not declare.
    HKEY handle;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | KEY_WRITE, &handle) == ERROR_SUCCESS) {
        wchar_t name[256];
        DWORD length = 256;
        // Always the first subkey: deleting one renumbers the rest.
        while (RegEnumKeyExW(handle, 0, name, &length, nullptr, nullptr, nullptr, nullptr) == ERROR_SUCCESS &&
               DeleteRegistryTree(handle, name))
            length = 256;
        RegCloseKey(handle);
        RegDeleteKeyW(root, key.c_str());
    }
    return !RegistryKeyExists(root, key);
}

}  // namespace e2e
