#pragma once

#include <QString>
#include <QVector>

#include "banking/boletos/core/dados_titulos_compensados.h"
#include "framework/forms/ui/frm_basica_relatorio_aba.h"

namespace banking {

inline const QString kMsgSemTitulosParaImpressao =
    QStringLiteral("O arquivo selecionado não contém títulos para impressão.");

// "Títulos compensados": the company's header, the file's name, the rows grouped by status as
// they come (a new group each time the status changes), each group with its subtotal, and the
// total of all rows.
class TdmRelatorioTitulosCompensados {
public:
    static platform::report::ReportDefinition Relatorio();
    // The report of the rows with the company's name and address; no rows raise an argument
    // error.
    framework::TRelatorioPtr Carregar(const QString& Arquivo, const QString& RazaoSocial,
                                      const QString& Endereco, const QString& Numero,
                                      const QString& Complemento,
                                      const QVector<TTituloCompensado>& Linhas) const;
};

}  // namespace banking
