#pragma once

#include <string>
#include <vector>

#include "services/ServiceSlot.h"

namespace game {

// The system clipboard as the game uses it: texts only.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void SetText(const std::string& text) = 0;
    virtual std::string GetText() = 0;
};

// Without a system clipboard (headless): the text stays inside the process.
class LocalClipboard : public ClipboardService {
public:
    void SetText(const std::string& text) override { content = text; }
    std::string GetText() override { return content; }

private:
    std::string content;
};

// For tests: every text copied, oldest first.
class FakeClipboard : public ClipboardService {
public:
    void SetText(const std::string& text) override { copied.push_back(text); }
    std::string GetText() override { return copied.empty() ? std::string() : copied.back(); }
    std::vector<std::string> copied;
};

using Clipboards = ServiceSlot<ClipboardService, LocalClipboard>;

// The game's one way to the clipboard.
class Util {
public:
    static void SetClipboard(const std::string& text) { Clipboards::Current().SetText(text); }
    static std::string GetClipboard() { return Clipboards::Current().GetText(); }
};

}  // namespace game
