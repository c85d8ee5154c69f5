/*
 * Searches the received cheques and totals the ones picked for settlement. The search validates
 * the filter, appends one condition per filled-in field to a fixed select and collects the values
 * in a map, which is bound by name once the text is complete. The rows are worked on in a local
 * table and handed over at the end, so a failure on the way leaves the caller's table as it was.
 * The totals are then taken from such a table, calculated amounts included, without going back to
 * the database.
 */
#include "finance/cheques/store/filtro_cheques_recebidos.h"

#include "finance/cheques/store/cheque_recebido.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "framework/startup/store/definicao_conexao.h"
#include "framework/startup/store/dtm_conn.h"
#include "platform/db/query.h"

namespace finance {

using platform::base::Currency;

namespace {

// The result is pasted into the SQL text, since a column name cannot be a bound parameter; it must
// stay one of these fixed names. The registration date leaves the switch and is returned below it.
QString ColunaData(TDataFiltroCheques c) {
    switch (c) {
        case TDataFiltroCheques::dfEmissao:
            return QStringLiteral("CHR_DTEMISSAO");
        case TDataFiltroCheques::dfVencimento:
            return QStringLiteral("CHR_DTVENCIMENTO");
        case TDataFiltroCheques::dfCadastro:
            break;
    }
    return QStringLiteral("CHR_DTCADASTRO");
}

}  // namespace

void ValidarFiltroCheques(const TFiltroChequesRecebidos& f) {
    if (f.Inicio.isValid() && f.Fim.isValid() && f.Inicio > f.Fim)
        throw framework::EArgumentException(kMsgPeriodoInvertidoCheques);
    // A period with one end missing counts as no condition: "Todas" with nothing but a start date
    // is refused, while the other situations may run without further conditions.
    if (f.Situacao == TSituacaoFiltroCheques::sfTodas &&
        (!f.Inicio.isValid() || !f.Fim.isValid()) && f.Cliente < 1 && f.Numero.trimmed().isEmpty())
        throw framework::EArgumentException(kMsgCondicaoBuscaCheques);
}

void ConsultarChequesRecebidos(platform::db::MemoryTable& Destino, const TFiltroChequesRecebidos& f,
                               const QString& Definicao) {
    ValidarFiltroCheques(f);
    // The condition that is true for each row lets the later ones all begin with "and", whichever
    // of them are present.
    QString sql = QStringLiteral("select * from VWCHQRECEBIDO where 1 = 1");
    QVariantMap p;
    switch (f.Situacao) {
        case TSituacaoFiltroCheques::sfAbertas:
            sql += QStringLiteral("\r\nand CHR_SITUACAO = 'A'");
            break;
        case TSituacaoFiltroCheques::sfLiquidadas:
            sql += QStringLiteral("\r\nand CHR_SITUACAO = 'L'");
            break;
        case TSituacaoFiltroCheques::sfVencidas:
            // Cheques good for today count as due.
            sql += QStringLiteral("\r\nand CHR_SITUACAO = 'A' and CHR_DTVENCIMENTO <= :HOJE");
            p.insert(QStringLiteral("HOJE"), f.Hoje);
            break;
        case TSituacaoFiltroCheques::sfTodas:
            break;
    }
    if (f.Inicio.isValid() && f.Fim.isValid()) {
        // Half-open, because a registration carries a time of day: an end of 31/01 becomes "before
        // 01/02 00:00", which still takes in 31/01 at 23:59. The single arg call fills both places
        // of the column.
        sql += QStringLiteral("\r\nand %1 >= :INICIO and %1 < :DIA_SEGUINTE")
                   .arg(ColunaData(f.CampoData));
        p.insert(QStringLiteral("INICIO"), QDateTime(f.Inicio, QTime(0, 0)));
        p.insert(QStringLiteral("DIA_SEGUINTE"), QDateTime(f.Fim.addDays(1), QTime(0, 0)));
    }
    if (f.Cliente > 0) {
        sql += QStringLiteral("\r\nand CHR_IDCLIENTE = :CLIENTE");
        p.insert(QStringLiteral("CLIENTE"), f.Cliente);
    }
    QString numero = f.Numero;
    // Trailing spaces alone are dropped; leading ones stay part of the number that is compared.
    while (numero.endsWith(QLatin1Char(' ')))
        numero.chop(1);
    if (!numero.isEmpty()) {
        if (numero.size() <= 6) {
            sql += QStringLiteral("\r\nand CHR_NUMCHEQUE = :NUMERO");
            p.insert(QStringLiteral("NUMERO"), numero);
        } else {
            // A condition that is false for each row still runs the query, so the caller gets the
            // columns with no rows.
            sql += QStringLiteral("\r\nand 1 = 0");
        }
    }
    auto conexao = framework::CriarConexaoFireDAC(framework::DefinicaoOuPadrao(Definicao));
    platform::db::Query q(*conexao);
    q.SetSQL(sql);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        q.ParamByName(it.key()).SetValue(it.value());
    q.Open();
    platform::db::MemoryTable t;
    t.CopyFrom(q);
    q.Close();
    for (int i = 0; i < t.FieldCount(); ++i)
        if (t.FieldDef(i).type == platform::db::FieldType::Numeric)
            t.FieldDefRef(i).displayFormat = QStringLiteral(",#0.00");
    CalcularCamposCheque(t);
    Destino = t;
    Destino.First();
}

// Skips positions outside the list and cheques that are not open. Repeated positions are not
// detected, so a caller that passes one twice gets its code and amounts twice.
TSelecaoCheques SomarSelecaoCheques(const platform::db::MemoryTable& Lista,
                                    const QVector<int>& Posicoes) {
    TSelecaoCheques s;
    const int codigo = Lista.FieldIndex(QStringLiteral("CHR_IDCHEQUEREC"));
    const int situacao = Lista.FieldIndex(QStringLiteral("CHR_SITUACAO"));
    // Rounds each row before adding, so the sums agree with the figures on screen: two interests
    // of 1.005 show as 1.01 each and add up to 2.02, where rounding the exact sum would give 2.01.
    const auto exibido = [&Lista](int posicao, const char* campo) {
        // The amount as the grid shows it: two decimals.
        return VariantParaMoeda(
                   Lista.ValueAt(posicao, Lista.FieldIndex(QString::fromLatin1(campo))))
            .RoundHalfAwayFromZero(2);
    };
    for (int p : Posicoes) {
        if (p < 0 || p >= Lista.RecordCount() ||
            VariantParaTexto(Lista.ValueAt(p, situacao)) != QLatin1String("A"))
            continue;
        s.Codigos.append(Lista.ValueAt(p, codigo).toLongLong());
        s.Valor += exibido(p, "CHR_VALOR");
        s.Juros += exibido(p, "calc_VlrJuros");
        s.Descontos += exibido(p, "calc_VlrDescontos");
        s.Total += exibido(p, "calc_VlrTotal");
    }
    return s;
}

}  // namespace finance
