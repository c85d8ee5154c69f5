/*
 * Turns the filter of the receivables list into a SQL condition and completes the loaded rows.
 * MontarCondicaoTitulosReceber builds three things in step: the condition text, the values its
 * names refer to, and a readable description. Once the rows are in a table,
 * CalcularListaTitulosReceber reads each one as a title and hands back the calculated values. The
 * customers of the filter come from a query of their own, copied into a table.
 */
#include "finance/receivables/store/lista_titulos_receber.h"

#include "finance/receivables/core/calculos_titulo.h"
#include "finance/receivables/store/consulta_titulos.h"
#include "finance/receivables/store/titulos_receber.h"
#include "framework/messages/core/tipos_mensagem.h"
#include "platform/db/query.h"

#include <QHash>
#include <QStringList>

namespace finance {

QString MontarCondicaoTitulosReceber(const TFiltroTitulosReceber& f, const QDate& Hoje,
                                     QVariantMap& p, QString& Descricao) {
    // Both outputs are emptied before the dates are checked, so a caller that catches the
    // exception does not keep the values of an earlier filter.
    p.clear();
    Descricao.clear();
    // Two blank dates pass and mean no period; the same day twice also passes and covers that one
    // day.
    if (f.Inicio.isValid() != f.Fim.isValid() || (f.Inicio.isValid() && f.Inicio > f.Fim))
        throw framework::EArgumentException(kMsgPeriodoInvalidoReceber);
    QStringList partes;
    static const char* const situacoes[] = {"Todas", "Abertas", "Liquidadas", "Vencidas",
                                            "Canceladas"};
    // An index outside 0 to 4 falls back to "Todas", which also keeps the lookup in situacoes
    // within its bounds.
    const int situacao = f.Situacao >= 0 && f.Situacao < 5 ? f.Situacao : 0;
    switch (situacao) {
        case 1:
            partes << QStringLiteral("(REC_SITUACAO = 'A')");
            break;
        case 2:
            partes << QStringLiteral("(REC_SITUACAO = 'L')");
            break;
        case 3:
            // Due today counts as overdue here (the row colour starts the next day).
            partes << QStringLiteral("(REC_SITUACAO = 'A' AND REC_DTVENCIMENTO <= :Hoje)");
            // Bound in this case alone, so the map holds just the names that appear in the
            // condition.
            p.insert(QStringLiteral("Hoje"), Hoje);
            break;
        case 4:
            partes << QStringLiteral("(REC_SITUACAO = 'C')");
            break;
        default:
            break;
    }
    // The description starts with the situation even when nothing is filtered, and each piece ends
    // in a comma and a space for the next one to follow.
    Descricao = QString::fromUtf8("Situação \"%1\", ").arg(QLatin1String(situacoes[situacao]));
    if (f.Inicio.isValid()) {
        static const char* const tipos[] = {"Data de Cadastro", "Data de Emissao",
                                            "Data de Vencimento", "Data de Pagamento"};
        const int tipo = f.TipoData >= 0 && f.TipoData < 4 ? f.TipoData : 0;
        if (tipo == 0) {
            // The registration is a moment: the whole end day, over the column's index.
            partes << QStringLiteral("(REC_DTCADASTRO >= :Inicio AND REC_DTCADASTRO < :FimMaisUm)");
            p.insert(QStringLiteral("Inicio"), QDateTime(f.Inicio, QTime(0, 0)));
            // With an end date of 31/03 the limit is before 01/04 00:00, so a title registered on
            // 31/03 at 23:10 is included.
            p.insert(QStringLiteral("FimMaisUm"), QDateTime(f.Fim.addDays(1), QTime(0, 0)));
        } else {
            // The column name is spliced into the text because a name cannot be a parameter; it
            // comes from this fixed list, never from the filter. Entry 0 is a placeholder, as type
            // 0 took the branch above.
            static const char* const colunas[] = {"", "REC_DTEMISSAO", "REC_DTVENCIMENTO",
                                                  "REC_DTRECEBIMENTO"};
            partes << QStringLiteral("(%1 BETWEEN :Inicio AND :Fim)")
                          .arg(QLatin1String(colunas[tipo]));
            p.insert(QStringLiteral("Inicio"), f.Inicio);
            p.insert(QStringLiteral("Fim"), f.Fim);
        }
        Descricao = QStringLiteral("%1 %2 entre %3 e %4, ")
                        .arg(Descricao, QLatin1String(tipos[tipo]),
                             f.Inicio.toString(QStringLiteral("dd/MM/yyyy")),
                             f.Fim.toString(QStringLiteral("dd/MM/yyyy")));
    }
    if (f.Cliente > 0) {
        partes << QStringLiteral("(REC_IDCLIENTE = :Cliente)");
        p.insert(QStringLiteral("Cliente"), f.Cliente);
        // Both texts go into one arg call, which replaces the markers in a single pass. With
        // chained calls, a "%2" inside the customer's name would be taken for a marker.
        Descricao = QStringLiteral("%1 Cliente \"%2\", ").arg(Descricao, f.ClienteTexto);
    }
    // The nature and the document type narrow the list without being named in the description.
    if (f.Natureza > 0) {
        partes << QStringLiteral("REC_IDNATLANCAMENTO = :Natureza");
        p.insert(QStringLiteral("Natureza"), f.Natureza);
    }
    if (f.TipoDocumento > 0) {
        partes << QStringLiteral("REC_IDTIPODOCUMENTO = :TipoDocumento");
        p.insert(QStringLiteral("TipoDocumento"), f.TipoDocumento);
    }
    if (!f.Documento.isEmpty()) {
        partes << QStringLiteral("(REC_NUMDOCUMENTO = :Documento)");
        p.insert(QStringLiteral("Documento"), f.Documento);
        Descricao = QString::fromUtf8("%1 Núm.documento \"%2\", ").arg(Descricao, f.Documento);
    }
    // With no filter set the list is empty and so is the condition.
    return partes.join(QStringLiteral(" and "));
}

void CalcularListaTitulosReceber(platform::db::MemoryTable& Lista) {
    for (const char* campo : {"REC_VALOR", "REC_VALOR_RESTANTE"})
        if (Lista.FieldIndex(QLatin1String(campo)) >= 0)
            Lista.FieldDefRef(QLatin1String(campo)).displayFormat = QStringLiteral(",#0.00");
    // The columns looked up once for every row.
    QHash<QString, int> indices;
    // A missing column is remembered too, as a negative index, so it is not searched for again on
    // the next row.
    const auto indice = [&Lista, &indices](const QString& nome) {
        auto it = indices.find(nome);
        if (it == indices.end())
            it = indices.insert(nome, Lista.FieldIndex(nome));
        return *it;
    };
    // The callback reads row i by its index, so it does not depend on which row is current. A
    // missing column reads as null, like an empty value.
    CalcularColunasListaTitulos(Lista, QStringLiteral("calc_Parcela"), [&](int i) {
        const TTituloReceber t = LerTituloReceber([&](const QString& nome) {
            const int c = indice(nome);
            return c < 0 ? QVariant() : Lista.ValueAt(i, c);
        });
        return TColunasCalculadasLinha{CalcularCamposTituloReceber(t), t.Parcela, t.Parcelas};
    });
}

void CarregarClientesFiltroReceber(platform::db::Connection& Conexao,
                                   platform::db::MemoryTable& Destino) {
    platform::db::Query q(Conexao);
    // In SQL a null operand makes the whole concatenation null, so each part of the address is
    // coalesced; without that, one blank part would blank the entire line. A situation other than
    // the three listed gives an empty text.
    q.Open(QStringLiteral(
        "select CLI_IDCLIENTE, CLI_RAZAOSOCIAL, cast(case CLI_SITUACAO when 'L' then 'ATIVO' "
        "when 'B' then 'INATIVO' when 'S' then 'NEGATIVADO' else '' end as varchar(10)) as "
        "SITUACAO, CLI_CNPJCPF, cast(trim(coalesce(CLI_ENDERECO, '') || ', ' || "
        "coalesce(CLI_ENDNUMERO, '') || ' - ' || coalesce(CLI_ENDBAIRRO, '') || ' - ' || "
        "coalesce(CLI_ENDCIDADE, '') || '/' || coalesce(CLI_ENDUF, '')) as varchar(220)) as "
        "ENDERECO from TBCLIENTE order by CLI_RAZAOSOCIAL"));
    // The rows are copied before the query closes, and the table is then left on the first
    // customer.
    Destino.CopyFrom(q);
    q.Close();
    Destino.First();
}

}  // namespace finance
