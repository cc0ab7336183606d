// A named pipe in a test's folder, and a guard for a call that might wait on
// one: a call that would hang fails the test instead of holding the run.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes a FIFO at polku; false when it could not be made.
inline bool teePutki(const std::string& polku)
{
    return ::mkfifo(polku.c_str(), 0600) == 0;
}

// Runs kutsu on a thread of its own. The bound is far beyond what the call
// needs, so only a call waiting on the pipe reaches it: that is a failure,
// and the pipe is then opened for writing and closed, which ends the wait
// with an empty read so the test can end too. True when kutsu returned in
// time.
inline bool paattyyOdottamatta(const std::string& putki, const std::function<void()>& kutsu,
                               std::chrono::seconds raja = std::chrono::seconds(30))
{
    std::future<void> tulos = std::async(std::launch::async, kutsu);
    if (tulos.wait_for(raja) == std::future_status::ready) {
        tulos.get();
        return true;
    }
    ADD_FAILURE() << "the call was still waiting on " << putki << " after " << raja.count() << " s";
    while (tulos.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int fd = ::open(putki.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    tulos.get();
    return false;
}
