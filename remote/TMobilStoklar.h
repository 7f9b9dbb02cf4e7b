#pragma once

#include "RecordList.h"
#include "TMobilStok.h"

/// A list of stock items that owns its elements.
class TMobilStoklar : public remote::RecordList<TMobilStok>
{
};
