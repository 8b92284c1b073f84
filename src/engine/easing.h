#pragma once

namespace engine {

// Maps the share of an action's time that has passed onto the share of its way; 0 to 0 and 1 to 1.
using Easing = double (*)(double);

namespace ease {

double linear(double t);
double in(double t);
double out(double t);
double exponentialOut(double t);
double backIn(double t);
double backInOut(double t);
double elasticIn(double t);
double elasticOut(double t);

}  // namespace ease
}  // namespace engine
