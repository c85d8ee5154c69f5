#pragma once

#include <QString>

#include "platform/base/currency.h"
#include "platform/base/date_time.h"

// The formats every DACTE layout prints with, Brazilian whatever the process locale: the
// CT-e number, party documents, postal code, telephone, dates and amounts.

namespace transport::cte {

class TCTe;

// A simplified CT-e, or the substitute of one: the layouts print its own cargo and route.
bool CTeSimplificado(const TCTe& c);
// "name - UF - code" of a municipality of the route.
QString MunicipioDACTe(const QString& xMun, const QString& uf, int cMun);

// Nine digits with a dot every three: 000.001.234.
QString FormatarNumeroCTe(int numero);
// Letters and digits of the text: 11 as 999.999.999-99, 14 as XX.XXX.XXX/XXXX-XX, any other
// count the text as stored.
QString FormatarCNPJCPFDACTe(const QString& documento);
// Always the 14-character form (letters and digits, zeros on the left).
QString FormatarCNPJDACTe(const QString& documento);
// Always the 11-digit form (digits, zeros on the left).
QString FormatarCPFDACTe(const QString& documento);
QString FormatarCEPDACTe(int cep);
QString FormatarFoneDACTe(const QString& fone);
// "DD/MM/YYYY hh:nn:ss" and "DD/MM/YYYY"; a zero moment prints nothing.
QString FormatarDataHoraDACTe(platform::base::TDateTime momento);
QString FormatarDataHoraDACTe(const QDateTime& momento);
QString FormatarDataDACTe(platform::base::TDateTime momento);
// A pattern of the layouts ("#,##0.00", ",0.0000" ...) with "." thousands and "," decimals.
QString FormatarValorDACTe(const QString& padrao, platform::base::Currency valor);
QString FormatarValorDACTe(const QString& padrao, double valor);

}  // namespace transport::cte
