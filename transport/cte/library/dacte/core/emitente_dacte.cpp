/*
 * Joins the issuer's registration data and the report's own Site and Email into one
 * newline-separated text. A missing complement, district, site or e-mail drops its whole line, so
 * it leaves no gap in the block.
 */
#include "transport/cte/library/dacte/core/emitente_dacte.h"

#include <QStringList>

#include "transport/cte/library/dacte/core/dacte_rl.h"
#include "transport/cte/library/dacte/core/formatos_dacte.h"
#include "transport/cte/library/model/core/cte.h"

namespace transport::cte {

QString DadosEmitenteDACTe(const TFxCTeDACTeRL& d, const TCTe& c, bool compacto) {
    const TEnderEmit& e = c.Emit().enderEmit();
    QStringList linhas;
    QString rua = e.xLgr;
    // A number of "0" leaves the street alone; any other is appended, so "Rua A" and "12" give
    // "Rua A, 12".
    if (e.nro != QStringLiteral("0")) {
        rua += QStringLiteral(", ") + e.nro;
    }
    linhas << rua;
    if (!e.xCpl.isEmpty()) {
        linhas << e.xCpl;
    }
    if (!e.xBairro.isEmpty()) {
        linhas << e.xBairro;
    }
    linhas << QStringLiteral("CEP: ") + FormatarCEPDACTe(e.CEP) + QStringLiteral(" - ") + e.xMun +
                  QStringLiteral(" - ") + e.UF;
    linhas << QStringLiteral("CNPJ: ") + FormatarCNPJDACTe(c.Emit().CNPJ);
    linhas << QStringLiteral("INSCRIÇÃO ESTADUAL: ") + c.Emit().IE;
    linhas << QStringLiteral("TELEFONE: ") + FormatarFoneDACTe(e.fone);
    // Trimming serves only the test: a site of spaces is skipped, a real one is printed as typed.
    if (!d.Site.trimmed().isEmpty()) {
        linhas << (compacto ? d.Site : QStringLiteral("SITE: ") + d.Site);
    }
    if (!compacto && !d.Email.trimmed().isEmpty()) {
        linhas << QStringLiteral("E-MAIL: ") + d.Email;
    }
    return linhas.join('\n');
}

}  // namespace transport::cte
