/*
 * Builds and opens the two read queries behind slip emission: the customers and the receivables
 * still open. The receivables statement grows in steps from a fixed situation filter, and the
 * period and customer conditions join it only when they are given. Each condition is appended
 * together with its values, so the value list stays in placeholder order.
 */
#include "banking/boleto_dm/store/titulos_boleto_firedac.h"

#include <QDateTime>
#include <QTime>
#include <array>

#include "framework/messages/core/tipos_mensagem.h"

namespace banking {

namespace {

// The period's column by the position of the date kind.
constexpr std::array<const char*, 3> kColunasData{"REC_DTCADASTRO", "REC_DTEMISSAO",
                                                  "REC_DTVENCIMENTO"};

}  // namespace

framework::TConsultaComConexao AbrirClientesBoleto() {
    return framework::AbrirConsultaFireDAC(QStringLiteral(
        "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, CLI_SITUACAO, CLI_CNPJCPF, CLI_ENDERECO from "
        "TBCLIENTE order by CLI_RAZAOSOCIAL"));
}

framework::TConsultaComConexao AbrirTitulosEmAberto(int TipoData, int Cliente, const QDate& Inicio,
                                                    const QDate& Fim) {
    // Checked first because TipoData indexes kColunasData below; it is refused even when no period
    // is given.
    if (TipoData < 0 || TipoData >= int(kColunasData.size())) {
        throw framework::EArgumentOutOfRangeException(
            QString::fromUtf8("Selecione o tipo de data."));
    }
    QString sql = QStringLiteral("select * from VWCONTAR where REC_SITUACAO = 'A'");
    QVariantList valores;
    if (Inicio.isValid() && Fim.isValid()) {
        // A column name cannot be a bound parameter, so it is spliced in from the fixed list. The
        // strict upper bound keeps the last day whole: 10 to 20 December becomes >= 10 Dec 00:00
        // and < 21 Dec 00:00, so 20 Dec 23:59:59 still matches.
        sql += QStringLiteral(" and %1 >= :Inicio and %1 < :Fim")
                   .arg(QLatin1String(kColunasData[std::size_t(TipoData)]));
        // From the start day's midnight to the midnight after the end day.
        valores << QDateTime(Inicio, QTime(0, 0)) << QDateTime(Fim.addDays(1), QTime(0, 0));
    }
    if (Cliente > 0) {
        sql += QStringLiteral(" and REC_IDCLIENTE = :Cliente");
        valores << Cliente;
    }
    sql += QStringLiteral(" order by REC_IDRECEBER");
    return framework::AbrirConsultaFireDAC(sql, valores);
}

}  // namespace banking
