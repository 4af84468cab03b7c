/*
 * Drives the process-wide log through its static calls and reads back what the sinks received.
 * Lines go to the installed sinks in turn; CaptureLogSink stores them, and ScopedLogCapture
 * installs such a sink for the length of a block. Because the sink list is shared state, the
 * fixture restores the default after each test. The cases cover what an entry keeps, how the list
 * changes, sinks that log or detach themselves while writing, two threads at once, and the
 * standard error format.
 */
#include "platform/base/Log.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/LogCapture.h"

namespace platform {
namespace {

class LogTest : public ::testing::Test {
protected:
    // Runs even after a failed assertion, so a sink left installed by one test cannot collect
    // lines from the next.
    void TearDown() override { Log::ResetSinks(); }
};

TEST_F(LogTest, EntriesKeepLevelTextAndContextExactly) {
    ScopedLogCapture log;
    const LogContext truck{"Truck02", 17};
    Log::Info("plain");
    Log::Warning("<color=red>[Widget]</color> missing \"Dialog\"\nsecond line", truck);
    // Bytes outside ASCII have to come back unchanged, without re-encoding.
    Log::Error(std::string("\xE6\x8C\x96\xE6\x8E\x98 -> Time:1.5"));

    std::vector<LogEntry> entries = log->entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].level, LogLevel::Info);
    EXPECT_EQ(entries[0].text, "plain");
    EXPECT_FALSE(entries[0].context.has_value());
    // An entry without a context answers with an empty name, so a reader need not test the context
    // first.
    EXPECT_EQ(entries[0].contextName(), "");
    EXPECT_EQ(entries[1].level, LogLevel::Warning);
    EXPECT_EQ(entries[1].text, "<color=red>[Widget]</color> missing \"Dialog\"\nsecond line");
    ASSERT_TRUE(entries[1].context.has_value());
    EXPECT_EQ(entries[1].contextName(), "Truck02");
    EXPECT_EQ(entries[1].context->instanceId, 17);
    EXPECT_EQ(entries[2].level, LogLevel::Error);
    EXPECT_EQ(entries[2].text, "\xE6\x8C\x96\xE6\x8E\x98 -> Time:1.5");

    EXPECT_EQ(log->Lines(), (std::vector<std::string>{entries[0].text, entries[1].text, entries[2].text}));
    EXPECT_TRUE(log->Contains("missing \"Dialog\""));
    EXPECT_TRUE(log->Contains("Time:", LogLevel::Error));
    // The text does occur, but in the Error entry; the level narrows the search.
    EXPECT_FALSE(log->Contains("Time:", LogLevel::Info));
    EXPECT_EQ(log->Count(LogLevel::Info), 1u);
    EXPECT_EQ(log->Count(LogLevel::Error), 1u);
    log->Clear();
    EXPECT_EQ(log->size(), 0u);
}

TEST_F(LogTest, EverySinkReceivesEveryLineUntilRemoved) {
    auto first = std::make_shared<CaptureLogSink>();
    auto second = std::make_shared<CaptureLogSink>();
    Log::SetSink(first);
    Log::AddSink(second);
    Log::Info("both");
    EXPECT_TRUE(Log::RemoveSink(first.get()));
    // The second removal finds nothing and says so by returning false.
    EXPECT_FALSE(Log::RemoveSink(first.get()));
    Log::Info("second only");
    EXPECT_EQ(first->Lines(), std::vector<std::string>{"both"});
    EXPECT_EQ(second->Lines(), (std::vector<std::string>{"both", "second only"}));

    // A null sink empties the list instead of adding a null entry, so the next line reaches nobody
    // and second stays at two lines.
    Log::SetSink(nullptr);
    Log::Error("nobody");
    EXPECT_EQ(second->size(), 2u);
}

TEST_F(LogTest, ResetSinksPutsBackTheStandardErrorSinkAlone) {
    Log::SetSink(std::make_shared<CaptureLogSink>());
    Log::ResetSinks();
    std::vector<std::shared_ptr<LogSink>> sinks = Log::Sinks();
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_NE(dynamic_cast<StandardErrorLogSink*>(sinks[0].get()), nullptr);
}

TEST_F(LogTest, ScopedCaptureSilencesOthersAndPutsThemBack) {
    auto outer = std::make_shared<CaptureLogSink>();
    Log::SetSink(outer);
    {
        ScopedLogCapture silent;
        Log::Error("expected by the test");
        EXPECT_TRUE(silent->Contains("expected by the test"));
        {
            // Passing false leaves the sinks already installed in place, so silent hears this line
            // as well and ends up with two.
            ScopedLogCapture alongside(false);
            Log::Info("seen by both captures");
            EXPECT_EQ(alongside->size(), 1u);
        }
        EXPECT_EQ(silent->size(), 2u);
    }
    Log::Info("after");
    // Neither of the lines logged inside the block reached outer; it is back in the list once
    // silent is destroyed.
    EXPECT_EQ(outer->Lines(), std::vector<std::string>{"after"});
}

// A sink may log or change the sinks while it writes (a test sink that detaches itself on the first
// error, say): that must neither deadlock nor disturb the line being written.
class SelfRemovingSink final : public LogSink {
public:
    // The text is stored before anything else, so the nested Info call happens after "first" is
    // safe in lines. The size test limits the detaching and the extra line to the first write.
    void Write(const LogEntry& entry) override {
        lines.push_back(entry.text);
        if (lines.size() == 1) {
            Log::RemoveSink(this);
            Log::Info("logged from inside a sink");
        }
    }
    std::vector<std::string> lines;
};

TEST_F(LogTest, SinkMayLogAndDetachItselfWhileWriting) {
    auto capture = std::make_shared<CaptureLogSink>();
    // This pointer keeps the sink alive after the log has dropped it, so its lines can still be
    // read.
    auto self = std::make_shared<SelfRemovingSink>();
    Log::SetSink(self);
    Log::AddSink(capture);
    Log::Error("first");
    Log::Error("second");
    EXPECT_EQ(self->lines, std::vector<std::string>{"first"});
    // The nested line comes first: self stands ahead of capture and logs from inside its own
    // Write, before "first" has been passed on to capture. Although self has left the list by
    // then, capture still gets "first".
    EXPECT_EQ(capture->Lines(), (std::vector<std::string>{"logged from inside a sink", "first", "second"}));
}

TEST_F(LogTest, LinesFromAnotherThreadArriveWhole) {
    ScopedLogCapture log;
    constexpr int kLines = 2000;
    std::thread other([] {
        for (int i = 0; i < kLines; ++i) Log::Info("from the SDK thread");
    });
    for (int i = 0; i < kLines; ++i) {
        Log::Warning("from the main thread");
        // Changes the sink list halfway, at i = 1000, while the other thread may be in the middle
        // of a write.
        if (i == kLines / 2) Log::AddSink(std::make_shared<CaptureLogSink>());
    }
    // Both counts are final only after the join.
    other.join();
    EXPECT_EQ(log->Count(LogLevel::Info), static_cast<std::size_t>(kLines));
    EXPECT_EQ(log->Count(LogLevel::Warning), static_cast<std::size_t>(kLines));
    for (const std::string& line : log->Lines()) {
        ASSERT_TRUE(line == "from the SDK thread" || line == "from the main thread") << line;
    }
}

TEST_F(LogTest, StandardErrorLineShowsLevelTextAndContext) {
    LogEntry entry;
    entry.level = LogLevel::Warning;
    entry.text = "<color=red>x</color>";
    EXPECT_EQ(StandardErrorLogSink::FormatLine(entry), "[Warning] <color=red>x</color>");
    entry.context = LogContext{"Main Camera", 3};
    // The context adds its name in brackets; the instance id 3 is not printed.
    EXPECT_EQ(StandardErrorLogSink::FormatLine(entry), "[Warning] <color=red>x</color> (Main Camera)");
}

}  // namespace
}  // namespace platform
