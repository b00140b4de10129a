#pragma once

#include "game/framework/utils/ListenerList.h"
#include "game/framework/utils/Singleton.h"

#include <cstdint>

namespace orvane {

// Hears each change of the server time's hour (in the device's time zone).
class HourListener : public Listener {
public:
    virtual void hourTick(int hour) = 0;

protected:
    ~HourListener() = default;
};

// Hears every tick until the server time has passed endTime, and is then dropped.
class TimeLocalListener : public Listener {
public:
    virtual void timeTick(int elapsedSeconds) = 0;

    std::int64_t endTime = 0;

protected:
    ~TimeLocalListener() = default;
};

// Hears the first tick at or after timeStamp, and is then dropped. It may register again from inside timeOut().
class TimeStampListener : public Listener {
public:
    virtual void timeOut() = 0;

    std::int64_t timeStamp = 0;

protected:
    ~TimeStampListener() = default;
};

// The server's clock, in seconds since the epoch: set at role login and moved once a second by the device's clock.
class LocalTimer : public Singleton<LocalTimer> {
public:
    ~LocalTimer();

    void startTimer(std::int64_t serverTime);
    void stopTimer();

    // As of the last tick.
    std::int64_t getCurServerTime() const { return current_; }
    // True once the day has reached that hour.
    bool isTimeOut(int hour) const;

    void addHourListener(HourListener* listener) { hourListeners_.add(listener); }
    void removeHourListener(HourListener* listener) { hourListeners_.remove(listener); }
    bool isHourListenerExist(const HourListener* listener) const { return hourListeners_.contains(listener); }

    void addTimeStampListener(TimeStampListener* listener) { stampListeners_.add(listener); }
    void removeTimeStampListener(TimeStampListener* listener) { stampListeners_.remove(listener); }
    bool isTimeStampListenerExist(const TimeStampListener* listener) const {
        return stampListeners_.contains(listener);
    }

    void addLocalTimerListener(TimeLocalListener* listener) { countDownListeners_.add(listener); }
    void removeLocalTimerListener(TimeLocalListener* listener) { countDownListeners_.remove(listener); }
    bool isLocalTimerListenerExist(const TimeLocalListener* listener) const {
        return countDownListeners_.contains(listener);
    }

private:
    void updateTime();
    void tickCountDowns(int elapsedSeconds);
    void fireDueStamps();

    ListenerList<HourListener> hourListeners_;
    ListenerList<TimeStampListener> stampListeners_;
    ListenerList<TimeLocalListener> countDownListeners_;
    std::int64_t serverLead_ = 0; // server time minus device time
    std::int64_t current_ = 0;
};

} // namespace orvane
