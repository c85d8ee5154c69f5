#pragma once
// What the bank-slip window tests share: their writes into the suite's database, and slips
// printed into a PDF file with no window of their own.

#include "banking/boleto_dm/ui/boleto_dm.h"
#include "banking/boletofc/ui/fx_boleto_fc_impressao.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QPrinter>
#include <QString>
#include <QVariantList>
#include <memory>

namespace banking::teste {

// Runs one statement with its values on a connection of its own (committed when it closes).
inline void ExecutarNoBanco(const platform::db::ConnectionParams& Banco, const QString& Sql,
                            const QVariantList& Valores = {}) {
    platform::db::Connection c(Banco);
    c.Open();
    platform::db::Query q(c);
    q.SetSQL(Sql);
    q.SetParamValues(Valores);
    q.ExecSQL();
}

// Every slip printed from now on goes into the PDF file named.
inline void ImprimirBoletosEm(const QString& Pdf) {
    DefinirCriarImpressoraBoleto([Pdf](const QString&) {
        auto p = std::make_unique<QPrinter>();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(Pdf);
        return p;
    });
}

// The slips' program folder the one given, with no preview, printer setup or progress window.
inline void PrepararBoletoSemJanelas(TBoleto& Boleto, const QString& Pasta) {
    Boleto.PastaPrograma = [Pasta] { return Pasta; };
    Boleto.fxBoletoFCFortes().MostrarPreview = false;
    Boleto.fxBoletoFCFortes().MostrarSetup = false;
    Boleto.fxBoletoFCFortes().MostrarProgresso = false;
}

}  // namespace banking::teste
