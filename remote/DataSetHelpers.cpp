/*
 * Helpers over a client data set: one sets a display format on Float columns between
 * DisableControls and EnableControls, one tests for open data with rows, and one scans the rows
 * for a selection, which moves the data set's cursor.
 */
#include "DataSetHelpers.h"

#include "ClientDataSet.h"

using namespace remote;

void TutarBicimlendir(ClientDataSet& dataSet)
{
    // One notification for all columns rather than one per column.
    dataSet.DisableControls();
    for (int i = 0; i < dataSet.FieldCount(); ++i) {
        if (dataSet.Fields(i).DataType() == FieldType::Float)
            dataSet.SetDisplayFormat(i, QStringLiteral("#,###,##0.00"));
    }
    dataSet.EnableControls();
}

bool VeriVarmi(const ClientDataSet& dataSet)
{
    return dataSet.Active() && dataSet.RecordCount() > 0;
}

bool SecimVarmi(ClientDataSet& dataSet)
{
    if (!VeriVarmi(dataSet))
        return false;
    // The handle is taken once before the loop, and each AsInteger call reads whichever row the
    // cursor stands on at that moment.
    const Field sec = dataSet.FieldByName(QStringLiteral("SEC"));
    for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
        if (sec.AsInteger() == 1)
            return true;
    }
    return false;
}
