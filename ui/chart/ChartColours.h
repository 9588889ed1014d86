#pragma once

#include <QColor>
#include <QPalette>

#include "comparison/StepKind.h"

// The colour of a kind's points, bars and line: from the Okabe–Ito set, which stays distinct
// for the common kinds of colour blindness, in its darker shades on a light background and its
// lighter ones on a dark background, so that each stands out from the chart's background
// (QPalette::Base) by at least 3 : 1.
QColor SeriesColour(comparison::StepKind kind, const QPalette& palette);
