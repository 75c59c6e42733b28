#pragma once

// The day arithmetic behind the wheel button's badge: which UTC day a spin belongs to and
// whether today's two spins are used. Pure rules, owned by nobody.

namespace zibs {

// The day of a time in Unix seconds: the seconds divided by 86400 and cut to a whole
// number, so days change at midnight UTC.
long long dayOf(long long unixSeconds);

// Whether a spin at `spinTime` was made on the day of `now`.
bool spinUsedToday(long long spinTime, long long now);

// The badge shows while one of today's two spins (the free one, `RoueTime`, and the extra
// one, `ExtraRoueTime`) is still to take.
bool wheelBadgeShown(long long roueTime, long long extraRoueTime, long long now);

}  // namespace zibs
