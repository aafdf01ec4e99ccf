/*
 * Runs the record's timed bonus and describes its fields for storage. A bonus is an end time in
 * ticks plus an extra percentage, and the getters compare that end with the clock at each call.
 * The reactive flag is instead refreshed by AfterLoad and then by a one-second interval, which
 * stops itself once the bonus is over. SetBonusTime also goes through AfterLoad, so a new bonus
 * replaces the running timer instead of adding a second.
 */
#include "modules/model/user/UserModel.h"

#include "engine/core/Engine.h"
#include "engine/reactive/Observables.h"
#include "engine/reactive/ReactivePropertyJson.h"

#include <cmath>

namespace Modules::Core::Modules::Scripts::Model::User {
namespace {

// Ticks from year 1 to 1 January 1970: 719,162 days of 864,000,000,000 ticks each.
constexpr std::int64_t TicksAtUnixEpoch = 621'355'968'000'000'000;
// The last instant of year 9999, the end of the stored calendar.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
constexpr double TicksPerSecond = 10'000'000.0;

// Far past any chain of levels or count of tries, and far enough below the int limit that the
// level arithmetic (a level number is the index + 1) cannot overflow on a value read from a file.
constexpr std::int64_t MaxLevelIndex = 999'999;
constexpr std::int64_t MaxCount = 999'999'999;
constexpr engine::IntRange LevelIndexRange{0, MaxLevelIndex};

std::int64_t NowTicks()
{
    // The system clock stands in when no engine is running, so bonus times can be computed without
    // one.
    const auto now = engine::Engine::HasCurrent() ? engine::Engine::Current().WallClock().UtcNow() : std::chrono::system_clock::now();
    return TicksAtUnixEpoch + std::chrono::duration_cast<UserModel::Ticks>(now.time_since_epoch()).count();
}

// Clamped to the calendar: a huge or broken duration must neither overflow nor wrap into the past.
std::int64_t TicksAfter(std::int64_t start, float seconds)
{
    // NaN makes both range checks below false and would reach the integer cast, which is undefined
    // for it.
    if (std::isnan(seconds)) return start;
    // Computed in double so that a huge duration cannot overflow the integer. At present-day dates
    // neighbouring doubles lie 128 ticks apart, so the end is rounded by some microseconds.
    const double end = static_cast<double>(start) + static_cast<double>(seconds) * TicksPerSecond;
    if (end >= static_cast<double>(MaxTicks)) return MaxTicks;
    if (end <= 0.0) return 0;
    return static_cast<std::int64_t>(end);
}

} // namespace

const engine::FieldTable<UserModel::BonusTime>& UserModel::BonusTime::Fields()
{
    static const auto table = engine::FieldTable<BonusTime>{}.Add("AddPercentes", &BonusTime::AddPercentes).Add("EndTime", &BonusTime::EndTime);
    return table;
}

UserModel::~UserModel()
{
    StopBonusTimer();
}

void UserModel::SetBonusTime(float multiplierPercents, float durationSeconds)
{
    FirstBonusTimeReceived = true;
    CurrentTimeBonus.EndTime = TicksAfter(NowTicks(), durationSeconds);
    // A multiplier of 150 is stored as 50 extra percent; GetBonusMultiplier turns that back into
    // 1.5, and GetBonusTime(60) gives 30.
    CurrentTimeBonus.AddPercentes = multiplierPercents - 100.0f;
    AfterLoad();
}

bool UserModel::GetIsBonusTimeActive() const
{
    return CurrentTimeBonus.EndTime > NowTicks();
}

UserModel::Ticks UserModel::GetBonusTimeLeft() const
{
    const std::int64_t now = NowTicks();
    // At the exact end tick the result is zero, in step with the strict comparison in
    // GetIsBonusTimeActive.
    return CurrentTimeBonus.EndTime > now ? Ticks(CurrentTimeBonus.EndTime - now) : Ticks::zero();
}

float UserModel::GetTotalBonusTime(float gameTime) const
{
    return gameTime + GetBonusTime(gameTime);
}

float UserModel::GetBonusTime(float gameTime) const
{
    return GetIsBonusTimeActive() ? CurrentTimeBonus.AddPercentes * gameTime / 100.0f : 0.0f;
}

float UserModel::GetBonusMultiplier() const
{
    return GetIsBonusTimeActive() ? CurrentTimeBonus.AddPercentes / 100.0f + 1.0f : 1.0f;
}

void UserModel::AfterLoad()
{
    // The flag is itself a stored field and may be out of date after a load, so it is recomputed
    // from the end time before deciding on a timer.
    RefreshBonusState();
    if (m_isBonusTimeActive.Value()) StartBonusTimer();
}

void UserModel::RefreshBonusState()
{
    m_isBonusTimeActive.SetValue(GetIsBonusTimeActive());
    // This is how the interval ends: the first tick at or after the end time clears the flag and
    // stops the timer that delivered it.
    if (!m_isBonusTimeActive.Value()) StopBonusTimer();
}

void UserModel::StartBonusTimer()
{
    StopBonusTimer();
    // Without a frame loop nothing could tick; the state is still refreshed on every load.
    if (!engine::Engine::HasCurrent()) return;
    // The callback holds a bare pointer to this record, which is why the destructor stops the
    // timer.
    m_activeBonusWaiter = engine::Observables::Interval(1.0f).Subscribe([this](const std::int64_t&) { RefreshBonusState(); });
}

void UserModel::StopBonusTimer()
{
    if (!m_activeBonusWaiter) return;
    // Cleared before disposing: a tick may be what stops the timer.
    const engine::Subscription timer = std::move(m_activeBonusWaiter);
    timer->Dispose();
}

const engine::FieldTable<UserModel>& UserModel::Fields()
{
    // CurrentLevelNumber may reach 1,000,000, one above the highest index. AttemptsLevel has to
    // admit -1, its default, which lies outside the level index range and so matches no level.
    static const auto table = engine::FieldTable<UserModel>{}
                                  .Add("CurrentTimeBonus", &UserModel::CurrentTimeBonus)
                                  .Add("IsBonusTimeActive", &UserModel::m_isBonusTimeActive)
                                  .Add("CurrentLevelNumber", &UserModel::CurrentLevelNumber, engine::IntRange{1, MaxLevelIndex + 1})
                                  .Add("CurrentLevelIndex", &UserModel::CurrentLevelIndex, LevelIndexRange)
                                  .Add("CurrentSubLevel", &UserModel::CurrentSubLevel, engine::IntRange{0, MaxCount})
                                  .Add("AttemptsLevel", &UserModel::AttemptsLevel, engine::IntRange{-1, MaxLevelIndex})
                                  .Add("AttemptsCount", &UserModel::AttemptsCount, engine::IntRange{0, MaxCount})
                                  .Add("Id", &UserModel::Id)
                                  .Add("PlayTime", &UserModel::PlayTime)
                                  .Add("FirstBonusTimeReceived", &UserModel::FirstBonusTimeReceived)
                                  .Add("SoundEnabled", &UserModel::SoundEnabled)
                                  .Add("VibrationEnabled", &UserModel::VibrationEnabled)
                                  .Add("Items", &UserModel::m_items)
                                  .Add("EquippedItems", &UserModel::m_equippedItems)
                                  .WriteOnly("FailsCount", &UserModel::m_failsCount);
    return table;
}

} // namespace Modules::Core::Modules::Scripts::Model::User
