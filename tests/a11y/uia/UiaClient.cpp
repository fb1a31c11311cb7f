// A small UI Automation client, as a Windows screen reader is one: it finds
// the Kelvaro window, prints its element tree on request and every focus
// change and notification it is told of, one line each, on standard output.
//   uia-client.exe          then on standard input: "tree" prints the tree,
//                           "mark TEXT" prints "mark: TEXT" between events,
//                           "quit" (or the window's end) ends it
// Lines: "tree: <depth spaces><ControlType> \"<name>\" [patterns] value=\"…\" description=\"…\"",
// "focus: <ControlType> \"<name>\"", "notification: <text>", "note: <what failed>".
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <objbase.h>
#include <oleauto.h>
#include <uiautomation.h>

#include <atomic>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <string>

namespace {

// Shared by the main thread, which prints trees and marks, and the event handlers, which print
// from COM's threads; say() is where it is taken.
std::mutex printing;

void say(const std::string& line)
{
    // Held until the flush is done, so text and newline leave as one piece. It covers a single
    // line, so an event line may still fall between two lines of a tree.
    std::lock_guard lock(printing);
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    // Standard output is fully buffered when it goes to a pipe; without the flush a reader waiting
    // for a line would not see it yet.
    std::fflush(stdout);
}

std::string utf8(const wchar_t* text)
{
    // A null BSTR is a valid empty string, so null and "" both come back as an empty string.
    if (!text || !*text)
        return {};
    // With length -1 the count includes the closing NUL: "é" gives size 3, and out gets 2
    // characters. A failed call gives 0, which also leaves out empty.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

std::string hex(HRESULT hr)
{
    // Needs 11 characters: "0x", eight hex digits and the NUL.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(hr));
    return text;
}

const char* controlTypeName(CONTROLTYPEID id)
{
    switch (id) {
    case UIA_ButtonControlTypeId: return "Button";
    case UIA_CheckBoxControlTypeId: return "CheckBox";
    case UIA_ComboBoxControlTypeId: return "ComboBox";
    case UIA_CustomControlTypeId: return "Custom";
    case UIA_EditControlTypeId: return "Edit";
    case UIA_GroupControlTypeId: return "Group";
    case UIA_HyperlinkControlTypeId: return "Hyperlink";
    case UIA_ImageControlTypeId: return "Image";
    case UIA_ListControlTypeId: return "List";
    case UIA_ListItemControlTypeId: return "ListItem";
    case UIA_MenuControlTypeId: return "Menu";
    case UIA_MenuBarControlTypeId: return "MenuBar";
    case UIA_MenuItemControlTypeId: return "MenuItem";
    case UIA_PaneControlTypeId: return "Pane";
    case UIA_RadioButtonControlTypeId: return "RadioButton";
    case UIA_TabControlTypeId: return "Tab";
    case UIA_TabItemControlTypeId: return "TabItem";
    case UIA_TextControlTypeId: return "Text";
    case UIA_TitleBarControlTypeId: return "TitleBar";
    case UIA_WindowControlTypeId: return "Window";
    default: return "Other";
    }
}

std::string describe(IUIAutomationElement* element)
{
    // Starting values that still print if a getter fails without writing: type 0 becomes "Other"
    // and a null name becomes "".
    CONTROLTYPEID type = 0;
    element->get_CurrentControlType(&type);
    BSTR name = nullptr;
    element->get_CurrentName(&name);
    std::string line = std::string(controlTypeName(type)) + " \"" + utf8(name) + "\"";
    // The caller owns the returned BSTR. utf8() has already copied it, and SysFreeString accepts
    // null.
    SysFreeString(name);
    return line;
}

// A property as text: a string, a boolean as "yes"/"no", or "?" with the error.
std::string property(IUIAutomationElement* element, PROPERTYID id)
{
    VARIANT value;
    // Makes the variant VT_EMPTY, so the VariantClear below is valid even when the call fails.
    VariantInit(&value);
    const HRESULT hr = element->GetCurrentPropertyValue(id, &value);
    std::string out;
    // A variant of a type not tested here leaves out empty, which printTree takes as nothing to
    // print.
    if (FAILED(hr))
        out = "?" + hex(hr);
    else if (value.vt == VT_BSTR)
        out = utf8(value.bstrVal);
    else if (value.vt == VT_BOOL)
        out = value.boolVal ? "yes" : "no";
    // Frees the string the variant may hold, so it has to come after the copy into out.
    VariantClear(&value);
    return out;
}

// The patterns a screen reader acts through, as the element says it has them.
std::string patterns(IUIAutomationElement* element)
{
    struct Known {
        PROPERTYID available;
        const char* name;
    };
    static const Known known[] = {
        {UIA_IsInvokePatternAvailablePropertyId, "Invoke"},
        {UIA_IsValuePatternAvailablePropertyId, "Value"},
        {UIA_IsTogglePatternAvailablePropertyId, "Toggle"},
        {UIA_IsSelectionItemPatternAvailablePropertyId, "SelectionItem"},
        {UIA_IsExpandCollapsePatternAvailablePropertyId, "ExpandCollapse"},
        {UIA_IsTextPatternAvailablePropertyId, "Text"},
    };
    std::string out;
    for (const Known& pattern : known) {
        const std::string available = property(element, pattern.available);
        // Only a plain "no" drops a pattern. A failed query stays visible with its error behind
        // the name, as in "Invoke?0x80004005".
        if (available == "no")
            continue;
        out += out.empty() ? "" : " ";
        out += pattern.name;
        if (available != "yes")
            out += available;
    }
    return "[" + out + "]";
}

// Prints the element before its children, depth first, two spaces per level. The element is
// borrowed: the caller releases it.
void printTree(IUIAutomationTreeWalker* walker, IUIAutomationElement* element, int depth)
{
    std::string line = "tree: " + std::string(depth * 2, ' ') + describe(element) + " " + patterns(element);
    const std::string value = property(element, UIA_ValueValuePropertyId);
    if (!value.empty())
        line += " value=\"" + value + "\"";
    const std::string description = property(element, UIA_FullDescriptionPropertyId);
    if (!description.empty())
        line += " description=\"" + description + "\"";
    say(line);
    // Stays null if the walker finds no child or fails, and the loop then does not run.
    IUIAutomationElement* child = nullptr;
    walker->GetFirstChildElement(element, &child);
    while (child) {
        printTree(walker, child, depth + 1);
        // The sibling is looked up from child, so child can be released only afterwards. Each
        // reference the walker hands out is released once here.
        IUIAutomationElement* next = nullptr;
        walker->GetNextSiblingElement(child, &next);
        child->Release();
        child = next;
    }
}

// Handlers are called on COM's own threads: they only print.
template <typename Interface>
class Handler : public Interface {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    // Reaching zero deletes nothing: the handlers are local variables of main, which must keep
    // them alive until they are unregistered.
    ULONG STDMETHODCALLTYPE Release() override { return --references; }
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** object) override
    {
        if (riid == __uuidof(IUnknown) || riid == __uuidof(Interface)) {
            *object = static_cast<Interface*>(this);
            // COM expects a pointer handed out by QueryInterface to carry its own reference.
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

private:
    // Starts at 1 for main's own hold; atomic because COM may count from several threads at once.
    std::atomic<ULONG> references{1};
};

class FocusHandler final : public Handler<IUIAutomationFocusChangedEventHandler> {
public:
    HRESULT STDMETHODCALLTYPE HandleFocusChangedEvent(IUIAutomationElement* sender) override
    {
        // The sender belongs to the caller and is not released here.
        say("focus: " + describe(sender));
        return S_OK;
    }
};

class NotificationHandler final : public Handler<IUIAutomationNotificationEventHandler> {
public:
    HRESULT STDMETHODCALLTYPE HandleNotificationEvent(IUIAutomationElement*, NotificationKind,
                                                      NotificationProcessing, BSTR text, BSTR) override
    {
        say("notification: " + utf8(text));
        return S_OK;
    }
};

HWND findWindow()
{
    // 600 tries 100 ms apart wait about a minute, so the client may be started before the window
    // exists. The title must match in full; the window class is not checked.
    for (int tries = 0; tries < 600; ++tries) {
        if (HWND window = FindWindowW(nullptr, L"Kelvaro"))
            return window;
        Sleep(100);
    }
    return nullptr;
}

} // namespace

int main()
{
    _setmode(_fileno(stdout), _O_BINARY); // lines end in \n alone, as the shell reads them
    // In the multithreaded apartment events arrive on other threads while main blocks in getline,
    // so no message loop is needed.
    if (FAILED(CoInitializeEx(nullptr, COINIT_MULTITHREADED)))
        return 2;
    IUIAutomation* automation = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER, IID_IUIAutomation,
                                  reinterpret_cast<void**>(&automation));
    if (FAILED(hr)) {
        say("note: no UI Automation client: " + hex(hr));
        return 1;
    }
    HWND window = findWindow();
    if (!window) {
        say("note: no Kelvaro window");
        return 1;
    }
    IUIAutomationElement* root = nullptr;
    if (FAILED(hr = automation->ElementFromHandle(window, &root)) || !root) {
        say("note: no element for the window: " + hex(hr));
        return 1;
    }
    // Every element, as CreateTreeWalker takes it: Wine 10 has no ready-made view walkers.
    IUIAutomationCondition* everything = nullptr;
    IUIAutomationTreeWalker* walker = nullptr;
    // The order matters: the walker is built from the condition, and || stops at the first failure
    // with its code in hr.
    if (FAILED(hr = automation->CreateTrueCondition(&everything)) ||
        FAILED(hr = automation->CreateTreeWalker(everything, &walker)) || !walker) {
        say("note: no tree walker: " + hex(hr));
        return 1;
    }

    FocusHandler focus;
    // Focus changes are reported for the whole desktop, so a line may name an element of another
    // window. A failure is only noted; the tree command still works.
    if (FAILED(hr = automation->AddFocusChangedEventHandler(nullptr, &focus)))
        say("note: focus changes not delivered: " + hex(hr));
    NotificationHandler notification;
    IUIAutomation5* automation5 = nullptr;
    // Notification events need this later interface. Without it automation5 stays null, and tree
    // and focus output go on.
    if (SUCCEEDED(automation->QueryInterface(IID_IUIAutomation5, reinterpret_cast<void**>(&automation5)))) {
        if (FAILED(hr = automation5->AddNotificationEventHandler(root, TreeScope_Subtree, nullptr, &notification)))
            say("note: notifications not delivered: " + hex(hr));
    } else {
        say("note: no IUIAutomation5, so no notifications");
    }
    // Printed once both registrations have been tried, so a script can wait for it before acting
    // on the window.
    say("listening");

    std::string command;
    // The window is checked before each read; a getline already waiting returns only on a line or
    // the end of input.
    while (IsWindow(window) && std::getline(std::cin, command)) {
        if (command == "tree") {
            printTree(walker, root, 0);
            say("tree end");
        } else if (command.rfind("mark ", 0) == 0) {
            // Skips the five characters of "mark ": "mark saved" prints "mark: saved".
            say("mark: " + command.substr(5));
        } else if (command == "quit") {
            break;
        }
    }
    // Must come before main returns, as the handlers live on its stack, and before COM is shut
    // down.
    automation->RemoveAllEventHandlers();
    if (automation5)
        automation5->Release();
    walker->Release();
    everything->Release();
    root->Release();
    automation->Release();
    // Comes last, because interface pointers must be released while COM is still initialized on
    // this thread.
    CoUninitialize();
    return 0;
}
