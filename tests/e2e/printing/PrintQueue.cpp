#include "PrintQueue.h"

#include <cstdio>
#include <sstream>
#include <vector>

#ifndef KSP_SOURCE_DIR
#error "KSP_SOURCE_DIR must name the source tree (Unix path)"
#endif

namespace e2e::printing {

namespace {

std::string CupsDir()
{
    char buffer[1024];
    DWORD length = GetEnvironmentVariableA("KSP_CUPS_DIR", buffer, sizeof buffer);
    return length > 0 && length < sizeof buffer ? std::string(buffer, length) : "/tmp/ksp-cups";
}

// The Unix folder the queue's PDFs land in.
std::string PdfFolder() { return CupsDir() + "/pdf"; }

// Z: is the Unix root under Wine.
std::wstring WindowsPath(const std::string& unixPath)
{
    std::wstring path = L"Z:";
    for (char c : unixPath)
        path += c == '/' ? L'\\' : (wchar_t)(unsigned char)c;
    return path;
}

bool ReadFile(const std::wstring& path, std::string& text)
{
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    text.clear();
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return true;
}

std::string Value(const std::string& report, const std::string& key)
{
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line))
        if (line.compare(0, key.size() + 1, key + "=") == 0)
            return line.substr(key.size() + 1);
    return std::string();
}

std::string Tool(const char* name) { return std::string(KSP_SOURCE_DIR) + "/tests/tools/cups/" + name; }

}  // namespace


UnixResult RunUnix(const std::string& command, DWORD timeoutMs)
{
    static LONG serial = 0;
    char name[128];
    snprintf(name, sizeof name, "/tmp/ksp-e2e-unix-%lu-%ld", GetCurrentProcessId(), InterlockedIncrement(&serial));
    std::string out = name, partial = out + ".part";
    // Wine splits the command line the Windows way, so the whole script is one quoted argument.
    std::string script = "PATH=/usr/sbin:/usr/bin:/sbin:/bin; export PATH; ( " + command + " ) >" + partial +
                         " 2>&1 </dev/null; mv -f " + partial + " " + out;
    std::wstring commandLine = L"/bin/sh -c \"";
    for (char c : script)
        commandLine += (wchar_t)(unsigned char)c;
    commandLine += L"\"";

    UnixResult result;
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
    line.push_back(L'\0');
    if (!CreateProcessW(L"Z:\\bin\\sh", line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
        result.output = "cannot start /bin/sh";
        return result;
    }
    // For a Unix program Wine gives no process handle back, and the thread handle it leaves is
    // none of ours (closing it would close some other handle of this process): neither is
    // touched. The renamed file is the sign that the command ended.
    if (process.hProcess != nullptr) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    std::wstring outPath = WindowsPath(out);
    DWORD start = GetTickCount();
    while (GetFileAttributesW(outPath.c_str()) == INVALID_FILE_ATTRIBUTES) {
        if (GetTickCount() - start > timeoutMs) {
            result.output = "timed out: " + command;
            return result;
        }
        Sleep(20);
    }
    result.ok = ReadFile(outPath, result.output);
    DeleteFileW(outPath.c_str());
    return result;
}

bool StartServer()
{
    UnixResult r = RunUnix(Tool("start"));
    return r.ok && r.output.find(PdfFolder()) != std::string::npos;
}

bool StopServer()
{
    UnixResult r = RunUnix(Tool("stop") + "; echo stopped=$?");
    return r.ok && r.output.find("stopped=0") != std::string::npos;
}

PrintQueue::PrintQueue()
{
    // Wine's clock is the system's, as the files' times are.
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    ULONGLONG ticks = ((ULONGLONG)now.dwHighDateTime << 32) | now.dwLowDateTime;
    since_ = (double)(ticks - 116444736000000000ULL) / 1e7;
}

PdfReport PrintQueue::WaitForPdf(const std::string& namePart, DWORD timeoutMs) const
{
    PdfReport report;
    char arguments[96];
    snprintf(arguments, sizeof arguments, " %.3f %.1f ", since_, timeoutMs / 1000.0);
    // The name part goes in single quotes; a quote in it would end them.
    std::string part;
    for (char c : namePart)
        if (c != '\'' && c != '"')
            part += c;
    UnixResult r = RunUnix(Tool("pdf-report") + arguments + "'" + part + "'", timeoutMs + 20000);
    if (!r.ok) {
        report.error = r.output;
        return report;
    }
    report.found = Value(r.output, "found") == "1";
    report.queued = Value(r.output, "queued") == "1";
    report.pages = atoi(Value(r.output, "pages").c_str());
    report.blank = Value(r.output, "blank") == "1";
    report.file = Value(r.output, "file");
    std::istringstream inks(Value(r.output, "ink"));
    for (std::string share; std::getline(inks, share, ',');)
        report.ink.push_back(atof(share.c_str()));
    report.error = Value(r.output, "error");
    if (Value(r.output, "found").empty())
        report.error = r.output;
    return report;
}

bool PrintQueue::NothingPrinted(const std::string& namePart, DWORD quietMs) const
{
    PdfReport report = WaitForPdf(namePart, quietMs);
    return report.error.empty() && !report.found && !report.queued;
}

}  // namespace e2e::printing
