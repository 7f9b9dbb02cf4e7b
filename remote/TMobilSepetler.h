#pragma once

#include "RecordList.h"
#include "TMobilSepet.h"

/// A list of cart lines that owns its elements.
class TMobilSepetler : public remote::RecordList<TMobilSepet>
{
};
