#pragma once
// The newer garage's three stat values, which its bars compare between the equipped and the browsed
// set-up. Part ids count in single precision; "half" is an id halved and rounded down first.

/// The stats of one set-up, about 0 to 1.
struct CarSetupStats {
    float speed = 0;
    float acceleration = 0;
    float grip = 0;

    /// Car `c` with chassis `ch`, tyres `t` and engine `e`.
    static CarSetupStats Of(int c, int ch, int t, int e);
    /// A browsed prize car's fixed values (16 to 19); all 0 for any other id carrying the prize flag.
    static CarSetupStats OfPrizeCar(int carId);
};
