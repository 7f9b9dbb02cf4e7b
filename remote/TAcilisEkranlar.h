#pragma once

#include "RecordList.h"
#include "TAcilisEkran.h"

/// A list of opening screens that owns its elements.
class TAcilisEkranlar : public remote::RecordList<TAcilisEkran>
{
};
